// The in-match deck: which cards can be pressed, and how the server's
// power-up replies reach the event hub (each use once, every state).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Widgets.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/PowerUpApplier.h"
#include "powerups/PowerUpDeckController.h"

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

std::string use(int ability, int turn, const std::string& effect = "1") {
  return R"({"ability":)" + std::to_string(ability) + R"(,"rarity":0,"turnNumber":)" + std::to_string(turn) +
         R"(,"effect":)" + effect + "}";
}

std::string state(const std::vector<std::string>& uses) {
  std::string list;
  for (const auto& u : uses) list += (list.empty() ? "" : ",") + u;
  return R"({"userId":"me","usedPowers":[)" + list + "]}";
}

struct DeckFixture : ::testing::Test {
  DeckFixture() {
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& root = engine::GameObject::create("Deck");
    deck = &root.addComponent<PowerUpDeckController>();
    for (auto ability : {PowerUpAbility::KEY_LIMITER, PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpAbility::HEAL,
                         PowerUpAbility::HIDE_WORD}) {
      auto& cardObject = engine::GameObject::create("Card" + std::to_string(static_cast<int>(ability)), &root);
      auto& card = cardObject.addComponent<PowerUpCardView>();
      card.config.ability = ability;
      card.button = engine::ui::createButton(cardObject, "Button");
      deck->cards.emplace_back(card);
    }
    used = PowerUpApplier::PowerUpUsed().add([this](const UsedPowerUpPtr& u, bool opponent) {
      uses.emplace_back(u ? u->Ability() : PowerUpAbility::KEY_LIMITER, opponent);
      turns.push_back(u ? u->TurnNumber() : -1);
    });
    modified = PowerUpApplier::LiveUserPowerUpModified().add([this](const LiveUserPowerUp& s) {
      states.push_back(s.UsedPowers ? s.UsedPowers->size() : 0);
    });
  }
  ~DeckFixture() override {
    used.disconnect();
    modified.disconnect();
    PowerUpDeckController::TurnNumberSource = nullptr;
  }
  PowerUpCardView& card(PowerUpAbility ability) { return *deck->GetPowerUp(ability).getComponent<PowerUpCardView>(); }
  std::vector<bool> pressable() {
    std::vector<bool> out;
    for (const auto& c : deck->cards) out.push_back(c->Interactable());
    return out;
  }

  engine::testing::TestEngine t;
  PowerUpDeckController* deck = nullptr;
  engine::Connection used, modified;
  std::vector<std::pair<PowerUpAbility, bool>> uses;
  std::vector<int> turns;
  std::vector<std::size_t> states;
};

TEST_F(DeckFixture, TheOwnUseReplyRaisesItsNewestUseOnceThenTheStateEveryTime) {
  const std::string reply = state({use(2, 1), use(1, 3, "10")});
  // Both transports deliver the same reply; a failed use's reply is read too.
  SocketIOHandler::UsePowerUp()(SocketIO3Response{200, "UsePowerUp", reply});
  RestHandler::UsePowerUp()(RestResponse(200, "use_power_up", reply));
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0], std::pair(PowerUpAbility::SUBMIT_TIME_INCREASE, false));
  EXPECT_EQ(states, (std::vector<std::size_t>{2, 2}));

  RestHandler::UsePowerUp()(RestResponse(402, "use_power_up", state({use(2, 1), use(1, 3, "10"), use(3, 5)})));
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[1], std::pair(PowerUpAbility::HIDE_WORD, false));

  // A state without uses, or a body that is no state, raises no use.
  RestHandler::UsePowerUp()(RestResponse(200, "use_power_up", state({})));
  RestHandler::UsePowerUp()(RestResponse(500, "use_power_up", "oops"));
  EXPECT_EQ(uses.size(), 2u);
}

TEST_F(DeckFixture, EachOpponentUseIsRaisedOnceHoweverOftenItIsReported) {
  const std::string first = "[" + use(2, 2) + "]";
  SocketIOHandler::OpponentUsedPowerUp()(SocketIO3Response{200, "OpponentUsedPowerUp", first});
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", first));
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", first));
  // Only the newest entry of a list is considered.
  const std::string twice = "[" + use(2, 2) + "," + use(2, 2) + "," + use(0, 4, R"(["ک"])") + "]";
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", twice));
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", twice));
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", "[]"));
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", "{bad"));
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[0], std::pair(PowerUpAbility::HEAL, true));
  EXPECT_EQ(uses[1], std::pair(PowerUpAbility::KEY_LIMITER, true));
  EXPECT_TRUE(states.empty());

  // A new match starts without the last one's uses.
  deck->ResetUsed();
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", first));
  EXPECT_EQ(uses.size(), 3u);
}

TEST_F(DeckFixture, EveryPowerUpStateIsRaisedAndKeptForTheDeck) {
  SocketIOHandler::GetUserPowerUp()(SocketIO3Response{200, "GetUserPowerUp", state({use(0, 1, R"(["ک"])")})});
  RestHandler::GetUserPowerUp()(RestResponse(200, "get_user_power_up", state({use(0, 1, R"(["ک"])"), use(0, 3, R"(["ب"])")})));
  RestHandler::GetUserPowerUp()(RestResponse(200, "get_user_power_up", "not json"));
  EXPECT_EQ(states, (std::vector<std::size_t>{1, 2}));
  EXPECT_TRUE(uses.empty());
  ASSERT_TRUE(deck->LatestState());

  static int turn = 0;
  turn = 4;
  PowerUpDeckController::TurnNumberSource = [] { return turn; };
  deck->ApplyLatestServerState();
  EXPECT_EQ(deck->Round(), 4);
  EXPECT_EQ(card(PowerUpAbility::KEY_LIMITER).usedCount, 2);
  EXPECT_EQ(card(PowerUpAbility::KEY_LIMITER).lastUsedTurn, 3);
  EXPECT_EQ(card(PowerUpAbility::HEAL).usedCount, 0);
}

TEST_F(DeckFixture, CardsArePressableOnlyUnlockedAndOutOfCooldown) {
  t.step();
  deck->EnableAllCards();
  EXPECT_EQ(pressable(), std::vector<bool>(4, true));
  // The opponent's turn: locked, and each card waits for the next round.
  deck->ResetCooldownsAndDisableUntilNextRound();
  deck->DisableAllCards();
  EXPECT_EQ(pressable(), std::vector<bool>(4, false));
  deck->EnableAllCards();
  EXPECT_EQ(pressable(), std::vector<bool>(4, false));  // still this round
  deck->NextRound();
  EXPECT_EQ(pressable(), std::vector<bool>(4, true));

  card(PowerUpAbility::HEAL).soldOut = true;
  deck->NextRound();
  EXPECT_EQ(pressable(), (std::vector<bool>{true, true, false, true}));
  deck->DisableAllCards();
  deck->NextRound();
  EXPECT_EQ(pressable(), std::vector<bool>(4, false));  // locked stays locked across rounds

  deck->ResetUsed();
  EXPECT_EQ(deck->Round(), 0);
  EXPECT_FALSE(card(PowerUpAbility::HEAL).soldOut);
  EXPECT_THROW(
      {
        deck->cards.pop_back();
        deck->GetPowerUp(PowerUpAbility::HIDE_WORD);
      },
      std::out_of_range);
}

}  // namespace
