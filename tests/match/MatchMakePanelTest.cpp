// The match-making screen without a server, its replies handed to it
// directly: a match found once whichever transport brings it, replies
// without an opponent ignored, the opponent's record for the match screen,
// the cancel rules (pressable only after the third tutorial, again after a
// failed reply, one main menu for both transports' successes), pausing, and
// the mode's backgrounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <algorithm>
#include <string>

#include "MatchMakeStack.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "match/panels/MatchMakePanel.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "tests/support/ScreenLegibility.h"
#include "network/ServerAndData/UserData.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using Managers::GameManager;
using Panels::MatchMakePanel;
using RestResponse = MatchMakePanel::RestResponse;
using SocketIO3Response = MatchMakePanel::SocketIO3Response;

// The cancel's deciding reply, as the call hands it over.
Modules::Network::Common::CallReply cancelReply(std::int32_t status) {
  // The name and the empty object body stay the same in each reply, so the cancel tests differ
  // only in the status they pass, such as 200, 409 or 500.
  return {Modules::Network::Common::CallReply::Via::Rest,
          Modules::Network::Common::EnvelopeFields{status, "cancel_match_make", "{}"}};
}

// The adjacent literals join into one JSON text. User "me" has the id that SetUp gives the player,
// which leaves AI_7 as the opponent; the tests look for its id, its name and the cosmetic Index 4.
constexpr const char* kFound =
    R"({"users":[{"userId":"me","username":"من"},)"
    R"({"userId":"AI_7","username":"حریف","cosmetic":[{"Type":3,"Value":{"Type":1,"Rarity":0,"Index":4}}]}],)"
    R"("userTournaments":[{"userId":"AI_7","activeTournament":[{"gameMode":1,"score":340}]}]})";

// Builds a signed-in player, the managers and a panel stack for each test. A test calls show(),
// hands replies straight to the panel's handlers, moves time on with t.runFor(), then reads the
// outcome from the stack's top, the log and MenuDataHolder.
class MatchMakePanelTest : public ::testing::Test {
 protected:
  // The links are copied to saved_ before they are overwritten; in the other order TearDown would
  // put the fakes back and later tests would run with them.
  void SetUp() override {
    auto& links = Modules::Network::Common::GameLinks::Get();
    saved_ = links;
    links.userId = [] { return std::string("me"); };
    links.connectionType = [] { return ConnectionType::Rest; };
    // This data is static, so a record left by another test would otherwise make the checks for a
    // missing opponent record fail.
    MenuDataHolder::data.clear();
    User me;
    me.userId = "me";
    me.username = "من";
    ServerAndData::UserData::LatestUserData = me;
    // Set for each test because the mode is shared by the whole process and the backgrounds test
    // leaves another one behind.
    GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
    // The application's pause reaches the screen through the game manager.
    engine::GameObject::create("GameManager").addComponent<GameManager>();
    tutorials_ = &engine::GameObject::create("Tutorials").addComponent<TutorialMasterManager>();
    // Points the manager at the fixture's own store, the one passTutorials() writes to.
    tutorials_->preferences = &prefs_;
    // With three tutorials passed the cancel button starts pressable. A test that needs fewer
    // calls passTutorials() again before show().
    passTutorials(3);
    stack_.emplace();
    t.step();
  }
  // The links, the user data and the menu data outlive the fixture, so they are put back here by
  // hand.
  void TearDown() override {
    Modules::Network::Common::GameLinks::Get() = saved_;
    ServerAndData::UserData::LatestUserData.reset();
    MenuDataHolder::data.clear();
  }

  // Writes all three flags each time, so it can lower the progress as well as raise it: a count of
  // 2 stores 1, 1 and 0.
  void passTutorials(int count) {
    prefs_.setInt(TutorialMasterManager::FirstGamePlayTutorialKey, count >= 1);
    prefs_.setInt(TutorialMasterManager::SecondGamePlayTutorialKey, count >= 2);
    prefs_.setInt(TutorialMasterManager::ThirdGamePlayTutorialKey, count >= 3);
  }

  // Must come before cancelButton(), which reads panel_. Each call moves panel_ to the newest
  // panel, and the frame stepped here lets that panel start before the test looks at it.
  MatchMakePanel& show() {
    panel_ = &stack_->push();
    t.step();
    return *panel_;
  }
  std::string top() const { return stack_->top(); }
  int pushes(const std::string& name) const { return stack_->count(name); }
  // Adds one for each log entry whose whole message matches. The capture lasts for the whole test,
  // so the counts add up over several shown panels.
  int designEvents(std::string_view id) const {
    int n = 0;
    for (const auto& entry : log_.entries()) n += entry.message == "Design event: " + std::string(id);
    return n;
  }
  engine::ui::Button& cancelButton() const { return *panel_->cancelMatchMakeButton; }

  // Declared first, so the engine is constructed before the other members and destroyed after
  // them, the panel stack included.
  engine::testing::TestEngine t;
  engine::LogCapture log_;
  Modules::Network::Common::GameLinks saved_;
  engine::PreferenceStore prefs_;
  TutorialMasterManager* tutorials_ = nullptr;
  // Optional so that SetUp can build it after the managers, and so that a test can replace it with
  // a fresh one.
  std::optional<matchtest::MatchMakeStack> stack_;
  MatchMakePanel* panel_ = nullptr;
};

TEST_F(MatchMakePanelTest, AMatchFoundOnEveryTransportIsTakenOnceAndTheMatchScreenFollowsThreeSecondsLater) {
  MatchMakePanel& panel = show();
  EXPECT_EQ(designEvents("MatchMake:Start"), 1);
  EXPECT_TRUE(panel.Polling());

  // The same match arrives three times, by the socket, the poll and the REST reply. Only the first
  // may count, hence the single Find event below.
  panel.OnGameCreated(SocketIO3Response{200, "GameCreated", kFound});
  panel.OnMatchMakeReady(RestResponse(302, "match_make_ready", kFound));
  panel.OnGameCreated(RestResponse(200, "game_created", kFound));
  EXPECT_TRUE(panel.IsGameCreatedResponseCollected);
  EXPECT_EQ(designEvents("MatchMake:Find"), 1);
  EXPECT_FALSE(cancelButton().interactable()) << "no cancel once found";
  EXPECT_TRUE(panel.foundedOpponentSection->activeSelf());
  EXPECT_FALSE(panel.foundedOpponentMagnifier->activeSelf());

  auto opponent = MenuDataHolder::Take<User>(MatchMakePanel::OpponentInfoKey);
  ASSERT_TRUE(opponent.has_value());
  EXPECT_EQ(opponent->userId, "AI_7");
  EXPECT_EQ(opponent->username, "حریف");
  ASSERT_EQ(opponent->cosmetic.size(), 1u);
  EXPECT_EQ(opponent->cosmetic[0].Index, 4);

  // The two runs bracket the three-second delay: at 2.9 s the search screen is still on top, at
  // 3.1 s the match screen has replaced it.
  t.runFor(2.9);
  EXPECT_EQ(top(), MatchMakePanel::TemplateName);
  t.runFor(0.2);
  EXPECT_EQ(top(), MatchMakePanel::GamePanelTemplate);
  EXPECT_EQ(pushes(MatchMakePanel::GamePanelTemplate), 1);
  EXPECT_FALSE(panel.Polling()) << "hidden: the poll stops";
  EXPECT_FALSE(panel.juiceStarted);

  // A late 302 reaches no handler: the screen is hidden.
  Modules::Network::Rest::API::RestHandler::MatchMakeReady()(RestResponse(302, "match_make_ready", kFound));
  // Longer than the three-second delay, so a second match screen started by the late reply would
  // have appeared by now.
  t.runFor(3.5);
  EXPECT_EQ(pushes(MatchMakePanel::GamePanelTemplate), 1);
}

TEST_F(MatchMakePanelTest, TheSearchAndTheOpponentFoundCanBeReadAndTapped) {
  MatchMakePanel& panel = show();
  t.runFor(1.0);
  auto picture = [](const char* name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); };
  auto problems = screencheck::check(t.engine(), panel.gameObject(), {.picture = picture("match-making.png")});
  EXPECT_TRUE(problems.empty()) << "searching:" << screencheck::join(problems);
  panel.OnGameCreated(SocketIO3Response{200, "GameCreated", kFound});
  t.runFor(2.9);  // the found look in place, just before the match screen
  problems = screencheck::check(t.engine(), panel.gameObject(), {.picture = picture("match-found.png")});
  EXPECT_TRUE(problems.empty()) << "found:" << screencheck::join(problems);
}

TEST_F(MatchMakePanelTest, RepliesThatNameNoOpponentLeaveTheSearchAsItWas) {
  MatchMakePanel& panel = show();
  const char* replies[] = {
      R"({"users":[{"userId":"me"}],"userTournaments":[]})",
      R"({"users":[],"userTournaments":[]})",
      R"({"searching":true})",
      "",
      "not json",
  };
  // Both handlers get each body with a status they accept for a real match, so the body alone is
  // what gets it turned down.
  for (const char* reply : replies) {
    panel.OnGameCreated(SocketIO3Response{200, "GameCreated", reply});
    panel.OnMatchMakeReady(RestResponse(302, "match_make_ready", reply));
    EXPECT_FALSE(panel.IsGameCreatedResponseCollected) << reply;
    EXPECT_TRUE(cancelButton().interactable()) << reply;
    EXPECT_FALSE(MenuDataHolder::Contains(MatchMakePanel::OpponentInfoKey)) << reply;
  }
  // Only a 302 of the poll is a match.
  panel.OnMatchMakeReady(RestResponse(200, "match_make_ready", kFound));
  EXPECT_FALSE(panel.IsGameCreatedResponseCollected);
  EXPECT_EQ(designEvents("MatchMake:Find"), 0);

  // The same body with 302 is taken, which also shows that the replies turned down before did not
  // block the search.
  panel.OnMatchMakeReady(RestResponse(302, "match_make_ready", kFound));
  EXPECT_TRUE(panel.IsGameCreatedResponseCollected);
  t.runFor(3.1);
  EXPECT_EQ(top(), MatchMakePanel::GamePanelTemplate);
}

TEST_F(MatchMakePanelTest, AnOpponentRecordLeftByAnEarlierSearchIsReplaced) {
  User earlier;
  earlier.userId = "earlier";
  MenuDataHolder::AddObject(MatchMakePanel::OpponentInfoKey, earlier);
  show().OnGameCreated(SocketIO3Response{200, "GameCreated", kFound});
  EXPECT_EQ(MenuDataHolder::Take<User>(MatchMakePanel::OpponentInfoKey)->userId, "AI_7");
}

TEST_F(MatchMakePanelTest, ACancelLeavesOnceForTheMainMenuAndAFailedOneCanBeRetried) {
  MatchMakePanel& panel = show();
  ASSERT_TRUE(cancelButton().interactable());
  cancelButton().onClick();
  EXPECT_TRUE(panel.CancelPending());
  EXPECT_FALSE(cancelButton().interactable()) << "unpressable while the cancel is on its way";

  // The failed reply must do two things: free the button and leave the player on this screen.
  panel.OnCancelMatchMakeComplete(cancelReply(500));
  EXPECT_TRUE(cancelButton().interactable()) << "a failed cancel may be tried again";
  EXPECT_EQ(top(), MatchMakePanel::TemplateName);

  cancelButton().onClick();
  // Two successes stand for the two transports' answers to one cancel. The second must add neither
  // a main menu nor another Cancel event, and the failed attempt before counts for no event
  // either.
  panel.OnCancelMatchMakeComplete(cancelReply(200));
  panel.OnCancelMatchMakeComplete(cancelReply(200));
  EXPECT_EQ(top(), MatchMakePanel::MainMenuTemplate);
  EXPECT_EQ(pushes(MatchMakePanel::MainMenuTemplate), 1);
  EXPECT_EQ(designEvents("MatchMake:Cancel"), 1);
}

TEST_F(MatchMakePanelTest, ACancelAnsweredAfterTheMatchWasFoundLeadsToTheMatchScreen) {
  for (const int status : {200, 409}) {
    // A new stack for each status, so the match screen reached in the first round cannot satisfy
    // the checks of the second.
    stack_.emplace();
    t.step();
    MatchMakePanel& panel = show();
    cancelButton().onClick();
    panel.OnGameCreated(SocketIO3Response{200, "GameCreated", kFound});
    panel.OnCancelMatchMakeComplete(cancelReply(status));
    // A 409 is a failed cancel too, but once a match is found it must not free the button as the
    // 500 does in the retry test.
    EXPECT_FALSE(cancelButton().interactable()) << status;
    t.runFor(3.1);
    EXPECT_EQ(top(), MatchMakePanel::GamePanelTemplate) << status;
    EXPECT_EQ(pushes(MatchMakePanel::MainMenuTemplate), 0) << status;
    EXPECT_EQ(designEvents("MatchMake:Cancel"), 0) << status;
  }
}

TEST_F(MatchMakePanelTest, BeforeTheThirdTutorialOnlyAPauseCancels) {
  passTutorials(2);
  MatchMakePanel& panel = show();
  EXPECT_FALSE(cancelButton().interactable());
  // A failed cancel does not make the button pressable for such a player.
  t.engine().setPaused(true);
  EXPECT_TRUE(panel.CancelPending());
  panel.OnCancelMatchMakeComplete(cancelReply(500));
  EXPECT_FALSE(cancelButton().interactable());
  t.engine().setPaused(false);
  EXPECT_TRUE(log_.contains("MatchMake Game Un-Paused!"));
}

TEST_F(MatchMakePanelTest, APauseAfterAMatchWasFoundDoesNotCancelIt) {
  MatchMakePanel& panel = show();
  panel.OnGameCreated(SocketIO3Response{200, "GameCreated", kFound});
  t.engine().setPaused(true);
  // Shows that the pause did reach the panel, so the missing cancel below is the panel's choice
  // and not a pause that went unheard.
  EXPECT_TRUE(log_.contains("MatchMake Game Paused!"));
  EXPECT_FALSE(panel.CancelPending());
  t.engine().setPaused(false);
  t.runFor(3.1);
  EXPECT_EQ(top(), MatchMakePanel::GamePanelTemplate);
}

TEST_F(MatchMakePanelTest, ThePauseBeforeAMatchCancelsIt) {
  MatchMakePanel& panel = show();
  t.engine().setPaused(true);
  EXPECT_TRUE(panel.CancelPending());
  t.engine().setPaused(false);
}

TEST_F(MatchMakePanelTest, TheModeChoosesTheBackgroundsAndTutorialsGetTheDefaults) {
  // The background is checked while searching, the left and right halves only after the opponent
  // is found.
  struct Case {
    GameMode mode;
    int tutorialsPassed;
    const char* background;
    const char* left;
    const char* right;
  };
  const Case cases[] = {
      {GameMode::PVP_TURN_BASE, 3, "MatchMake_1_Background", "MatchMake_1_Left", "MatchMake_1_Right"},
      {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, 3, "MatchMake_6_Background", "MatchMake_6_Left", "MatchMake_6_Right"},
      {GameMode::Third_GamePlay_Tutorial, 2, "MatchMake_Default_Background", "MatchMake_Default_Left",
       "MatchMake_Default_Right"},
      {GameMode::First_GamePlay_TUTORIAL, 0, "MatchMake_Default_Background", "MatchMake_Tutorial_Right",
       "MatchMake_Default_Right"},
  };
  for (const Case& c : cases) {
    GameManager::ActiveGameMode = c.mode;
    passTutorials(c.tutorialsPassed);
    MenuDataHolder::data.clear();
    MatchMakePanel& panel = show();
    EXPECT_EQ(panel.background->sprite()->name, c.background);
    panel.OnGameCreated(SocketIO3Response{200, "GameCreated", kFound});
    EXPECT_EQ(panel.leftFakeBack->sprite()->name, c.left);
    EXPECT_EQ(panel.rightFakeBack->sprite()->name, c.right);
    // The halves are revealed once the opponent's half has come in (1.5 s), the left after 0.5 s more.
    t.runFor(2.6);
    EXPECT_FLOAT_EQ(panel.rightFakeBack->fillAmount(), 1);
    // The left half starts at about 2.0 s (1.5 + 0.5), so at 2.6 s it has had some 0.6 s to fill
    // and must be past half.
    EXPECT_GT(panel.leftFakeBack->fillAmount(), 0.5f);
    // Brings the total to 3.1 s, just past the delay before the match screen.
    t.runFor(0.5);
    EXPECT_EQ(top(), MatchMakePanel::GamePanelTemplate);
    EXPECT_FLOAT_EQ(panel.vsSign->transform().localScale().x, MatchMakePanel::VsSignRestScale) << "reset when hidden";
  }
  // The log spans all four cases, so of the four matches found exactly one may record this event.
  EXPECT_EQ(designEvents("FTUE:2:Matchmake Done"), 1);
}

}  // namespace
