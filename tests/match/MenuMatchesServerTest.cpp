// Three matches in a row started from the main menu's play request against
// the local game server, in each connection type: each match is asked for
// by the play request and paid for, and the match screen shown again for
// the next one shows nothing of the last (rows, key colours, timer, turn).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "menu/MainMenuPanel.h"
#include "tests/menu/support/StandInPanel.h"
#include "network/ServerAndData/UserData.h"
#include "tests/match/support/MatchPlay.h"

namespace {

using Managers::GameManager;
using matchtest::kHidden;

class MatchesFromTheMenu : public matchtest::MatchPlay {
 protected:
  ~MatchesFromTheMenu() override {
    if (stack_) engine::destroy(stack_->gameObject());
  }

  // The main menu on a panel stack whose match-making screen is a stand-in:
  // the test shows the match screen itself.
  MainMenuPanel& showMenu() {
    auto& resources = engine::Resources::current();
    MainMenuPanel::AddTemplate(resources);
    menutest::AddStandInPanel(MainMenuPanel::MatchMakeTemplate);
    stack_ = &engine::GameObject::create("Stack").addComponent<engine::PanelStack>();
    stack_->push(MainMenuPanel::TemplateName);
    MainMenuPanel& menu = *stack_->top()->getComponent<MainMenuPanel>();
    EXPECT_TRUE(play([&] { return MainMenuPanel::ActiveGameModeState.count(GameMode::PVP_TURN_BASE) > 0 &&
                                  ServerAndData::UserData::GetUserShop().has_value(); }));
    return menu;
  }
  std::string top() const { return stack_->top() ? stack_->top()->templateName() : ""; }

  engine::PanelStack* stack_ = nullptr;
};

TEST_P(MatchesFromTheMenu, ThreeMatchesInARowEachStartedByThePlayRequest) {
  const std::vector<std::string> theirs{"دریا"};
  setUpMatch(kHidden, json::Tree(theirs));
  signIn();
  MainMenuPanel* menu = &showMenu();
  GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
  GameManager::ChangeDifficulty(Difficulty::VERY_EASY);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("match " + std::to_string(round + 1));
    clearOperations();
    ASSERT_TRUE(matchMake([&] { menu->MatchMakeRequest(); })) << "no match found";
    EXPECT_EQ(top(), MainMenuPanel::MatchMakeTemplate);
    const auto asked = operationsNamed("MatchMakeRequest", "match_make_request");
    ASSERT_FALSE(asked.empty()) << "the play request went out";
    EXPECT_NE(asked.front().body.find(R"("GameMode":1)"), std::string::npos) << asked.front().body;
    forgetTurns();
    showGamePanel();
    // playMatch checks at each of my turns that the rows and keys show this
    // match's words only and that the timer counts from this turn's start.
    playMatch({"سلام", kHidden}, theirs);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ends(), round + 1);
    EXPECT_TRUE(wonBy(userId()));

    // Back on the menu, as the results' OK does.
    hideGamePanel();
    stack_->close(*stack_->top());
    ASSERT_TRUE(play([&] { return top() == MainMenuPanel::TemplateName; }));
    menu = stack_->top()->getComponent<MainMenuPanel>();
    drain(300);
  }
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, MatchesFromTheMenu,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const testing::TestParamInfo<ConnectionType>& info) {
                           return std::string(json::enumName(info.param).value_or("Unknown"));
                         });

}  // namespace
