/*
 * Joins three tables of the main menu into one record per difficulty for a single game mode. The
 * start method only subscribes; each later event runs FillData, which empties the map, looks the
 * figures up again and stores a record where all three are integers. OnDataFilled is raised last,
 * so listeners read a finished map.
 */
#include "menu/modes/LevelSelectionPanelDataProvider.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "json/Enum.h"
#include "json/Text.h"
#include "menu/MainMenuPanel.h"
#include "network/content/IReward.h"

namespace {

constexpr ::Difficulty kDifficulties[] = {::Difficulty::VERY_EASY, ::Difficulty::EASY,      ::Difficulty::MEDIUM,
                                          ::Difficulty::HARD,      ::Difficulty::VERY_HARD, ::Difficulty::EXPERT};

// Gives a pointer into the map, or null for an absent key, and unlike operator[] adds no entry.
// The pointer holds only while that entry stays in the map.
template <class Map, class Key>
auto findIn(const Map& map, const Key& key) -> const typename Map::mapped_type* {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

// The reward's value as an integer: a number, or a text holding one.
std::optional<int> rewardAmount(const IReward& reward) {
  const RewardValue& value = reward.Value();
  if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<int>(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return json::parseInteger<int>(*text);
  return std::nullopt;
}

}  // namespace

void DifficultyTurnBasedPanelDataProvider::start() {
  rewardsFilled_ = MainMenuPanel::OnEndGameRewardsFilled.add(this, &DifficultyTurnBasedPanelDataProvider::FillData);
}

void DifficultyTurnBasedPanelDataProvider::FillData() {
  LevelSelectionPanelData.clear();
  const auto* fees = findIn(MainMenuPanel::GameModeEntranceFees, gameMode);
  const auto* rewards = findIn(MainMenuPanel::GameModeRewards, gameMode);
  // A mode absent from the rewards leaves this null too, so every difficulty is then logged and
  // skipped below.
  const auto* wins = rewards ? findIn(*rewards, std::string("Win")) : nullptr;
  for (const ::Difficulty difficulty : kDifficulties) {
    const auto* fee = fees ? findIn(*fees, difficulty) : nullptr;
    const auto* win = wins ? findIn(*wins, difficulty) : nullptr;
    const auto* keys = findIn(MainMenuPanel::difficultyGameModeKeys, difficulty);
    const std::optional<int> entryPrice = fee ? json::parseInteger<int>(fee->Value) : std::nullopt;
    const std::optional<int> reward = win && *win ? rewardAmount(**win) : std::nullopt;
    const std::optional<int> keyboards = keys ? json::parseInteger<int>(*keys) : std::nullopt;
    // One gap is enough, and the log names only the first: with fee and keyboard count both absent
    // it says "entrance fee".
    if (!entryPrice || !reward || !keyboards) {
      engine::Log::warning("Difficulty picker of mode {}: no {} for {}; its button keeps its placeholder",
                           json::enumName(gameMode).value_or("?"), !entryPrice ? "entrance fee" : !reward ? "win reward" : "keyboard count",
                           json::enumName(difficulty).value_or("?"));
      continue;
    }
    LevelSelectionPanelData[difficulty] =
        std::make_shared<DifficultyTurnBasedPanelData>(*entryPrice, *reward, *keyboards, fee->Currency);
  }
  // Raised even if no record was stored, so listeners also learn that earlier figures are gone.
  OnDataFilled();
}
