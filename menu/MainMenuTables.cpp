// The main menu's entrance-fee and end-of-match reward tables.

#include <exception>
#include <limits>
#include <stdexcept>

#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "json/Text.h"
#include "menu/GameModeKey.h"
#include "menu/LoadingDataCacheManager.h"
#include "menu/MainMenuPanel.h"
#include "menu/MainMenuReplies.h"
#include "menu/MenuDataHolder.h"
#include "menu/modes/GameModeSelector.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"

using namespace MainMenuReplies;
using Modules::Shop::Models::Price;

namespace {

// A fee's or a reward's amount, when it is a whole number.
std::optional<int> WholeNumber(const RewardValue& value) {
  // The range check comes before the cast, since narrowing a 64-bit number straight to int could
  // change the amount without notice. With a 32-bit int, 3000000000 yields none rather than a
  // negative reward.
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
  }
  // Amounts may also come as text. A value held as neither a 64-bit integer nor text falls through
  // to none, which ReadModeRewards turns into a refusal of the whole mode.
  if (const auto* text = std::get_if<std::string>(&value)) return json::parseInteger<int>(*text);
  return std::nullopt;
}

// Counts as not mocked while there is no game manager, so the real rewards request is then sent.
bool GameModeMock() {
  return Managers::MasterManager::GameManager && Managers::MasterManager::GameManager->IsGameModeMock();
}

using Outcomes = std::map<std::string, std::map<::Difficulty, std::shared_ptr<IReward>>>;
using Summary = std::map<std::string, std::map<::Difficulty, int>>;

// One mode's rows and amounts; throws (naming the fault) when the mode's
// table cannot be read: a kind other than coins or keys, mixed kinds, a
// value that is not a whole number, a table without a VERY_EASY reward.
std::pair<Outcomes, Summary> ReadModeRewards(const Outcomes& reply) {
  Outcomes rows;
  Summary summary;
  for (const char* outcome : {"Win", "Draw", "Lose"}) {
    // Indexing creates the entry before the lookup, so the result holds all three outcomes
    // whatever the reply has. A reply with only "Win" gives filled "Win" maps and empty "Draw" and
    // "Lose" ones.
    auto& row = rows[outcome];
    auto& amounts = summary[outcome];
    const auto found = reply.find(outcome);
    // An absent or empty outcome is accepted and stays empty. Only one that has rewards must also
    // have a VERY_EASY reward.
    if (found == reply.end() || found->second.empty()) continue;
    const auto first = found->second.find(::Difficulty::VERY_EASY);
    if (first == found->second.end() || !first->second) {
      throw std::runtime_error(std::string(outcome) + " has no VERY_EASY reward");
    }
    // The VERY_EASY reward sets the kind that the outcome's other difficulties must match. The
    // kind is fixed per outcome, so "Win" may pay coins while "Draw" pays keys.
    const RewardType kind = first->second->RewardType();
    if (kind != RewardType::COIN && kind != RewardType::KEY) {
      throw std::runtime_error(std::string(outcome) + " rewards neither coins nor keys");
    }
    for (const auto& [difficulty, reward] : found->second) {
      if (!reward || reward->RewardType() != kind) {
        throw std::runtime_error(std::string(outcome) + " mixes reward kinds");
      }
      const std::optional<int> amount = WholeNumber(reward->Value());
      if (!amount) throw std::runtime_error(std::string(outcome) + " has a reward that is not a whole number");
      // Both maps are filled in the same step and so hold the same difficulties: `row` keeps the
      // reward object, `amounts` its plain number for the selector.
      amounts[difficulty] = *amount;
      row[difficulty] = reward;
    }
  }
  return {std::move(rows), std::move(summary)};
}

}  // namespace

// The handlers are attached before the request goes out, so that no reply can arrive unheard. With
// Keep::UntilReply each transport detaches only itself, so the handler runs twice if both answer.
// Answered is called even when the reply was unusable, because the handling routine returns
// normally in that case.
void MainMenuPanel::MatchMakeEntranceFee() {
  engine::Ref<MainMenuPanel> self(*this);
  AttachPair(*this, feeSocket_, feeRest_, Operations::EntranceFee, Keep::UntilReply, [self](const std::string& json) {
    if (!self) return;
    self->HandleMatchMakeEntranceFee(json);
    self->Answered(FeeAnswer);
  });
  SendRead(Operations::EntranceFee);
}

// Takes the reply section by section. The optional sections are stored as they are read, so they
// stay in force even if the fees turn out to be missing. Without a fee object the method ends
// early: no rewards are requested, the default mode is not applied and the open modes are not
// recomputed.
void MainMenuPanel::HandleMatchMakeEntranceFee(const std::string& response) {
  auto parsed = json::parse(response);
  if (!parsed || !parsed->is_object()) {
    engine::Log::error("The entrance-fee reply is not a JSON object");
    return;
  }
  const json::Tree& reply = *parsed;

  if (const json::Tree* keys = content::memberIgnoringCase(reply, "difficultyKeyboardNumber");
      keys && keys->is_object()) {
    for (const auto& [name, value] : keys->items()) {
      const std::optional<::Difficulty> difficulty = json::enumFromText<::Difficulty>(name);
      // The first value stored for a difficulty wins; a later reply does not replace it.
      if (!difficulty || difficultyGameModeKeys.count(*difficulty)) continue;
      // A value with no scalar text, such as an object, is kept as its JSON text.
      difficultyGameModeKeys[*difficulty] = content::scalarText(value).value_or(json::dump(value));
    }
  }

  // Only the first reward of the array is used. The emptiness test must come before the [0]
  // access.
  if (const json::Tree* ad = content::memberIgnoringCase(reply, "watchVideoAtTheEndOfTheGameRewards");
      ad && ad->is_array() && !ad->empty() && (*ad)[0].is_object()) {
    const json::Tree* type = content::memberIgnoringCase((*ad)[0], "Type");
    const json::Tree* value = content::memberIgnoringCase((*ad)[0], "Value");
    const std::optional<std::string> typeText = type ? content::scalarText(*type) : std::nullopt;
    // Nothing is stored unless the type is recognised, so the two entries are put in the bag
    // together. A missing value becomes an empty std::string, because a reader taking this key
    // expects that exact type.
    if (const auto kind = typeText ? json::enumFromText<::RewardType>(*typeText) : std::nullopt) {
      MenuDataHolder::AddObject("EndGameAdRewardType", *kind);
      MenuDataHolder::AddObject("EndGameAdRewardValue",
                                value ? content::scalarText(*value).value_or(json::dump(*value)) : std::string());
    }
  }

  if (const json::Tree* soon = content::memberIgnoringCase(reply, "comingSoonGameMode"); soon && soon->is_object()) {
    // Cleared only once the section is known to be present: a mode dropped from a new list stops
    // being announced, while a reply without the section keeps the old list.
    _comingSoonGameMode.clear();
    for (const auto& [name, value] : soon->items()) {
      const std::optional<::GameMode> mode = json::enumFromText<::GameMode>(name);
      if (!mode) continue;
      // A null or unreadable date still leaves the mode in the map, with no date, so it remains
      // marked as coming soon.
      std::optional<engine::UtcTime> date;
      if (!value.is_null()) {
        auto read = json::fromTree<json::TimePoint>(value);
        if (read) date = *read;
        else engine::Log::warning("comingSoonGameMode {}: not a date", name);
      }
      _comingSoonGameMode[*mode] = date;
    }
  }

  // Held back until the fees have been read, and applied near the end of the method.
  std::optional<::GameMode> remembered;
  if (const json::Tree* mode = content::memberIgnoringCase(reply, "defaultGameMode")) {
    auto read = json::fromTree<::GameMode>(*mode);
    if (read) remembered = *read;
    else engine::Log::warning("defaultGameMode is not a game mode: {}", read.error().describe());
  }

  const json::Tree* fees = content::memberIgnoringCase(reply, "gameEntranceFee");
  if (!fees || !fees->is_object()) {
    engine::Log::error("Unexpected JSON format: expected an object.");
    return;
  }
  for (const auto& [name, value] : fees->items()) {
    const std::optional<::GameMode> mode = GameModeOfKey(name, true);
    if (!mode) continue;
    // A mode's prices are read as a whole, so one bad price skips the mode and leaves any fees
    // stored for it earlier.
    auto prices = json::fromTree<std::map<::Difficulty, Price>>(value);
    if (!prices) {
      engine::Log::warning("The fees of game mode {} could not be read: {}", name, prices.error().describe());
      continue;
    }
    GameModeEntranceFees[*mode] = std::move(*prices);
  }
  // This tests the stored table, not just this reply: fees kept from an earlier reply count too.
  if (GameModeEntranceFees.empty()) {
    engine::Log::error("No valid GameMode-Price pairs found in response.");
  } else if (GameModeMock()) {
    // In mock mode the selector is set up at once with a made-up win reward of 20 for each listed
    // mode, and no rewards request is sent.
    std::map<::GameMode, GameModeSelector::GameModeInfo> summary;
    for (::GameMode mode : {::GameMode::PVP_TURN_BASE, ::GameMode::PVP_TURN_BASE_REAL_REWARD,
                            ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, ::GameMode::DISABLED}) {
      summary.emplace(mode, GameModeSelector::GameModeInfo({{"Win", {{::Difficulty::VERY_EASY, 20}}}}));
    }
    if (gameModeSelector) gameModeSelector->Init(std::move(summary), _comingSoonGameMode);
  } else {
    RequestEndgameRewards();
  }
  if (remembered) DefaultGameMode = *remembered;
  engine::Log::info("Default GameMode is: {}", static_cast<int>(DefaultGameMode));
  ActiveGameModeUpdate();
}

// Called from the fee handler after the coming-soon list was updated, because the rewards handler
// passes that list on to the selector.
void MainMenuPanel::RequestEndgameRewards() {
  engine::Ref<MainMenuPanel> self(*this);
  AttachPair(*this, rewardsSocket_, rewardsRest_, Operations::EndgameRewards, Keep::UntilReply,
             [self](const std::string& json) {
               if (!self) return;
               self->HandleGetEndgameRewards(json);
               self->Answered(RewardsAnswer);
             });
  SendRead(Operations::EndgameRewards);
}

// A mode is open when its VERY_EASY fee is a whole number of zero or more: "0" and "50" open it,
// "-1" or a missing fee closes it. Modes without an entry in the fee table keep their earlier
// state.
void MainMenuPanel::ActiveGameModeUpdate() {
  for (const auto& [mode, byDifficulty] : GameModeEntranceFees) {
    const auto fee = byDifficulty.find(::Difficulty::VERY_EASY);
    const std::optional<int> amount =
        fee == byDifficulty.end() ? std::nullopt : json::parseInteger<int>(fee->second.Value);
    if (!amount) {
      engine::Log::warning("Game mode {} has no whole VERY_EASY fee; it counts as closed", static_cast<int>(mode));
    }
    ActiveGameModeState[mode] = amount && *amount >= 0;
  }
  // A throwing listener must not escape into the reply handler, where it would skip the call to
  // Answered.
  try {
    OnActiveGameModeUpdated(ActiveGameModeState);
  } catch (const std::exception& e) {
    engine::Log::error("A listener of the open game modes failed: {}", e.what());
  }
}

void MainMenuPanel::HandleGetEndgameRewards(const std::string& response) {
  auto reply = json::parse(response);
  const json::Tree* table =
      reply && reply->is_object() ? content::memberIgnoringCase(*reply, "endGameRewards") : nullptr;
  if (!table || !table->is_object()) {
    engine::Log::error("The end-of-match reward reply has no reward table; ignored");
    return;
  }
  // Each mode is read on its own, so that one the reader refuses (a value
  // that is no reward) costs only that mode.
  std::map<::GameMode, GameModeSelector::GameModeInfo> summary;
  for (const auto& [name, outcomes] : table->items()) {
    // Wraps the single mode in the shape of the full reply, {"endGameRewards": {name: outcomes}},
    // so that the same DTO reader can be used.
    json::Tree one = json::Tree::object();
    one["endGameRewards"][name] = outcomes;
    auto dto = json::fromTree<EndGameRewardsDto>(one);
    try {
      // Turned into an exception so that reader failures and ReadModeRewards failures share one
      // catch.
      if (!dto) throw std::runtime_error(dto.error().describe());
      for (const auto& [mode, rewards] : dto->EndGameRewards) {
        // Runs before anything is stored, so a refused mode keeps its earlier GameModeRewards
        // entry and is left out of the summary.
        auto [rows, amounts] = ReadModeRewards(rewards);
        GameModeRewards[mode] = std::move(rows);
        summary.insert_or_assign(mode, GameModeSelector::GameModeInfo(std::move(amounts)));
      }
    } catch (const std::exception& e) {
      engine::Log::warning("The end-of-match rewards of game mode {} are skipped: {}", name, e.what());
    }
  }
  // Listeners run once GameModeRewards is filled but before the selector is set up. Catching here
  // lets the selector be set up even if one fails.
  try {
    OnEndGameRewardsFilled();
  } catch (const std::exception& e) {
    engine::Log::error("A listener of the end-of-match rewards failed: {}", e.what());
  }
  if (gameModeSelector) gameModeSelector->Init(std::move(summary), _comingSoonGameMode);
}
