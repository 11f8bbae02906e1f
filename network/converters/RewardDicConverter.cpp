/*
 * Walks nested JSON objects from game mode through outcome to difficulty and hands the innermost
 * ones to RewardConverter::ParseReward. Mode and difficulty names must pass declaredKey, while
 * outcome names are kept as they come. The table is built aside and replaces the caller's after
 * the whole walk has succeeded, so an error leaves the old one in place.
 */
#include "network/converters/RewardDicConverter.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "json/Errors.h"
#include "json/Reader.h"
#include "network/content/IReward.h"
#include "network/converters/RewardConverter.h"

namespace {

template <class E>
std::optional<E> declaredKey(const std::string& name) {
  const auto parsed = json::enumFromText<E>(name);
  // Parsing alone is not enough: the result must also be a declared member, which keeps undefined
  // numbers out of the table.
  if (!parsed || !json::isDeclared(*parsed)) return std::nullopt;
  return parsed;
}

}  // namespace

void RewardDicConverter::read(const json::Tree& tree, EndGameRewardTable& table, const json::Reader& reader) const {
  if (!tree.is_object()) json::detail::expected("object", tree);
  EndGameRewardTable result;
  for (auto mode = tree.begin(); mode != tree.end(); ++mode) {
    const auto gameMode = declaredKey<GameMode>(mode.key());
    if (!gameMode || !mode->is_object()) {
      engine::Log::warning("end-of-match rewards: game mode '{}' skipped", mode.key());
      continue;
    }
    json::within(std::string_view(mode.key()), [&] {
      std::map<std::string, std::map<Difficulty, std::shared_ptr<IReward>>> outcomes;
      for (auto outcome = mode->begin(); outcome != mode->end(); ++outcome) {
        // The entry is made before the shape check, so an outcome that is not an object stays in
        // the table with no difficulties.
        auto& byDifficulty = outcomes[outcome.key()];
        byDifficulty.clear();
        if (!outcome->is_object()) continue;
        json::within(std::string_view(outcome.key()), [&] {
          for (auto entry = outcome->begin(); entry != outcome->end(); ++entry) {
            const auto difficulty = declaredKey<Difficulty>(entry.key());
            if (!difficulty || !entry->is_object()) {
              engine::Log::warning("end-of-match rewards: difficulty '{}' skipped", entry.key());
              continue;
            }
            std::shared_ptr<IReward> reward;
            json::within(std::string_view(entry.key()), [&] { reward = RewardConverter::ParseReward(*entry, reader); });
            // A dropped reward leaves its difficulty free.
            if (!reward) continue;
            // Different spellings can mean one difficulty: "HARD" and "3" both give HARD, and the
            // second one fails here.
            if (!byDifficulty.emplace(*difficulty, std::move(reward)).second) {
              throw json::ReadError("difficulty '" + entry.key() + "' given twice");
            }
          }
        });
      }
      // Leaves the lambda, not the loop: a mode without outcomes gets no entry and the next mode
      // follows.
      if (outcomes.empty()) return;
      if (!result.emplace(*gameMode, std::move(outcomes)).second) {
        throw json::ReadError("game mode given twice");
      }
    });
  }
  table = std::move(result);
}
