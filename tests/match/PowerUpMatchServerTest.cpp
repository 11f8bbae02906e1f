// Power-ups in a match against the local game server, in each connection
// type: the player heals at one heart through the deck (one use on each
// transport, with its exact body, charged and announced once), and the bot's
// key limiter and hidden word reach the screen once each, whether by push or
// by poll. The time from the tap, and from the bot's use, to the announced
// effect is logged.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/InfoBuilder.h"
#include "powerups/PowerUpApplier.h"
#include "powerups/PowerUpDeckController.h"
#include "tests/match/support/MatchPlay.h"

namespace {

using matchtest::kHidden;
using Clock = std::chrono::steady_clock;

class PowerUpMatch : public matchtest::MatchPlay {
 protected:
  PowerUpMatch() {
    announced_ = PowerUpApplier::PowerUpUsed().add([this](const UsedPowerUpPtr& use, bool opponent) {
      if (use) uses_.push_back({use->Ability(), opponent, Clock::now()});
    });
  }
  ~PowerUpMatch() override { announced_.disconnect(); }

  struct Announced {
    PowerUpAbility ability;
    bool opponent;
    Clock::time_point at;
  };

  PowerUpCardView& card(PowerUpAbility ability) {
    return *PowerUpDeckController::Instance()->GetPowerUp(ability)->getComponent<PowerUpCardView>();
  }
  int coins() {
    const json::Tree reply = control.get("accounts");
    for (const auto& account : reply["accounts"]) {
      if (account["userId"] == userId()) return account["coin"].get<int>();
    }
    return -1;
  }
  void expireTurn() { control.post("games/expire-turn", {{"userId", userId()}}); }
  static double millisSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
  }

  engine::Connection announced_;
  std::vector<Announced> uses_;
};

TEST_P(PowerUpMatch, AHealAtOneHeartAndTheBotsLimiterAndHiddenWordAreEachShownOnce) {
  // The bot plays at once in turns 2 and 4 and leaves turn 6 open for its uses.
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال", nullptr, "گربه"}));
  start();
  for (int turn : {1, 3}) {
    ASSERT_TRUE(reachTurn(turn)) << "turn " << turn;
    expireTurn();
  }
  ASSERT_TRUE(reachTurn(5));
  ASSERT_EQ(panel().userInfoBuilder->InGameUser()->health, 1);
  PowerUpCardView& heal = card(PowerUpAbility::HEAL);
  ASSERT_TRUE(play([&] { return heal.Interactable() && heal.priceText->text() == "100"; }, 5000))
      << "the heal card is priced and pressable at one heart";
  const int coinsBefore = coins();
  clearOperations();

  const Clock::time_point tapped = Clock::now();
  heal.button->onClick();
  ASSERT_TRUE(play([&] { return !uses_.empty(); }, 5000)) << "the heal was not announced";
  const double ownMs = millisSince(tapped, uses_[0].at);
  play([&] { return false; }, 600);  // a twin reply would land by now
  ASSERT_EQ(uses_.size(), 1u);
  EXPECT_EQ(uses_[0].ability, PowerUpAbility::HEAL);
  EXPECT_FALSE(uses_[0].opponent);
  EXPECT_EQ(panel().userInfoBuilder->InGameUser()->health, 2);
  EXPECT_EQ(heal.TimesUsed(), 1);
  EXPECT_EQ(coins(), coinsBefore - 100);
  const auto sent = operationsNamed("UsePowerUp", "use_power_up");
  ASSERT_EQ(static_cast<int>(sent.size()), transports());
  for (const auto& op : sent) EXPECT_EQ(op.body, R"({"ability":2,"rarity":0})") << op.transport;

  // The bot's turn: its limiter, then its hidden word.
  expireTurn();
  ASSERT_TRUE(reachTurn(6));
  std::vector<double> botMs;
  for (const char* ability : {"KEY_LIMITER", "HIDE_WORD"}) {
    const std::size_t before = uses_.size();
    const Clock::time_point used = Clock::now();
    const json::Tree reply = control.post("games/opponent-power-up", {{"userId", userId()}, {"ability", ability}});
    ASSERT_TRUE(reply.contains("use")) << json::dump(reply);
    ASSERT_TRUE(play([&] { return uses_.size() > before; }, 5000)) << ability << " was not announced";
    botMs.push_back(millisSince(used, uses_.back().at));
  }
  play([&] { return false; }, 2000);  // more polls and pushes of the same lists
  ASSERT_EQ(uses_.size(), 3u);
  EXPECT_EQ(uses_[1].ability, PowerUpAbility::KEY_LIMITER);
  EXPECT_EQ(uses_[2].ability, PowerUpAbility::HIDE_WORD);
  EXPECT_TRUE(uses_[1].opponent && uses_[2].opponent);
  engine::Log::info("Power-up announced: own heal {:.0f} ms after the tap; the bot's uses {:.0f} ms and {:.0f} ms after them",
                    ownMs, botMs[0], botMs[1]);
  RecordProperty("own_use_ms", static_cast<int>(ownMs));
  RecordProperty("opponent_use_ms", static_cast<int>(std::max(botMs[0], botMs[1])));
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, PowerUpMatch,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         matchtest::connectionName);

}  // namespace
