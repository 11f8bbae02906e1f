// The tutorial matches against the local game server, in the home region,
// in each connection type: every step moved on by the player's touches on
// the tutorials' overlay and the highlighted keys, the held opponent word
// released by the tutorial, the matches played to the win, and what the
// server heard of the player's reading (busy at each step's start, proceed
// at each completion of the first tutorial, once in the second).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "core/managers/GameManager.h"
#include "engine/ui/testing/UiTesting.h"
#include "tests/match/support/MatchPlay.h"
#include "tutorials/GamePlayTutorialOverlay.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using engine::ui::testing::click;
using Tutorial = GamePlayTutorialOverlay::Tutorial;

constexpr const char* kTutorialWord = "کلمه";

class TutorialMatch : public matchtest::MatchPlay {
 protected:
  TutorialMatch() { EXPECT_TRUE(t.clock().setTimeZone("Asia/Tehran")); }
  // The scripts go with the test, so that no later match plays them.
  ~TutorialMatch() override { control.post("tutorials", {{"reset", true}}); }

  // A new player in the home region is sent to the first tutorial match
  // from the sign-in: the loading panel asks for it.
  void start() {
    TutorialMasterManager::Instance()->StartTutorials();
    highlighter_ = GamePlayTutorialOverlay::Build(nullptr).getComponent<GamePlayTutorialOverlay>();
    signIn();
    ASSERT_TRUE(play([&] { return Managers::GameManager::ActiveGameMode == GameMode::First_GamePlay_TUTORIAL; }));
    ASSERT_TRUE(play([&] { return !game().is_null(); })) << "no match made";
    EXPECT_EQ(game()["mode"], 2);
    showGamePanel();
  }
  // Waits (bounded) until the overlay shows that step of the tutorial.
  bool reachStep(int step) {
    return play([&] { return highlighter_->shownTutorial() == shown_ && highlighter_->shownStep() == step; });
  }
  ::testing::AssertionResult tapAt(int step) {
    if (!reachStep(step)) return ::testing::AssertionFailure() << "step " << step << " was not shown";
    return click(t, *highlighter_->tapArea);
  }
  // The reading notices the match received over each transport in use:
  // {busy, proceed}, the same on both when both are on.
  std::pair<int, int> pausesReceived() {
    const json::Tree pauses = game()["pauses"];
    auto count = [&](const char* name, const char* transport) { return pauses[name][transport].get<int>(); };
    const char* transport = socketOn() ? "socket" : "rest";
    const std::pair<int, int> heard{count("tutorial_busy", transport), count("tutorial_proceed", transport)};
    if (socketOn() && restOn()) {
      EXPECT_EQ(heard, std::make_pair(count("tutorial_busy", "rest"), count("tutorial_proceed", "rest")));
    } else {
      const char* other = socketOn() ? "rest" : "socket";
      EXPECT_EQ(std::make_pair(count("tutorial_busy", other), count("tutorial_proceed", other)), std::make_pair(0, 0));
    }
    return heard;
  }
  Tutorial shown_ = Tutorial::First;
  ::testing::AssertionResult press(const std::string& letter) {
    engine::GameObject* key = keyboard().GetKeyObject(letter);
    if (!key) return ::testing::AssertionFailure() << "no key " << letter;
    return click(t, *key);
  }
  ::testing::AssertionResult pressWord(const std::string& word, int firstStep) {
    int step = firstStep;
    for (const auto& letter : matchtest::lettersOf(word)) {
      if (step >= 0 && !reachStep(step++)) return ::testing::AssertionFailure() << "no step for " << letter;
      if (auto pressed = press(letter); !pressed) return pressed;
    }
    if (step >= 0 && !reachStep(step)) return ::testing::AssertionFailure() << "no submit step";
    return click(t, keyboard().submitWordButton->gameObject());
  }

  GamePlayTutorialOverlay* highlighter_ = nullptr;
};

TEST_P(TutorialMatch, TheFirstTutorialIsPlayedToTheWinWithAWordInEachOfThePlayersTurns) {
  setUpMatch(kTutorialWord, json::Tree::array({"دریا", "زمین", "خانه"}));
  start();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(tapAt(0));
  ASSERT_TRUE(pressWord("سلام", 1));
  for (int step : {6, 7, 8, 9, 10}) ASSERT_TRUE(tapAt(step));
  ASSERT_TRUE(reachTurn(3));
  EXPECT_TRUE(panel().IsPlayerTurn());
  EXPECT_TRUE(panel().OpponentVirtualKeyboards.at(0)->HasBeenFilled);
  ASSERT_TRUE(pressWord("بتاک", -1));
  ASSERT_TRUE(tapAt(11));
  EXPECT_EQ(panel().currentTurnCache, 5);
  ASSERT_TRUE(pressWord(kTutorialWord, 12));
  ASSERT_TRUE(tapAt(17));
  ASSERT_TRUE(reachEnd());

  EXPECT_TRUE(wonBy(userId()));
  expectWordsSent({"سلام", "بتاک", kTutorialWord});
  EXPECT_EQ(panel().CurrentInGameMainUser->health, 3) << "a turn of the player ran out";
  EXPECT_TRUE(TutorialMasterManager::Instance()->IsFirstGamePlayTutorialPassed());
  EXPECT_EQ(highlighter_->shownTutorial(), Tutorial::None);
  // Each of the 18 steps started once and was completed once.
  EXPECT_EQ(pausesReceived(), std::make_pair(18, 18));
}

// The player's turn after the opponent's first word runs out while step 10
// is still shown: the opponent's second word comes before the tap, and the
// tap then starts step 11.
TEST_P(TutorialMatch, TheFirstTutorialGoesOnWhenTheOpponentsSecondWordCameBeforeTheTap) {
  setUpMatch(kTutorialWord, json::Tree());
  control.post("tutorials", {{"mode", 2}, {"botWords", json::Tree::array({"دریا", "زمین"})},
                             {"botDelaysMs", json::Tree::array({300, 0})}});
  start();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(tapAt(0));
  ASSERT_TRUE(pressWord("سلام", 1));
  for (int step : {6, 7, 8, 9}) ASSERT_TRUE(tapAt(step));
  ASSERT_TRUE(reachStep(10));
  ASSERT_TRUE(reachTurn(3));  // the player's turn, the opponent's first word drawn
  control.post("games/expire-turn", {{"userId", userId()}});
  ASSERT_TRUE(reachTurn(5));
  EXPECT_EQ(FirstGamePlayTutorialManager::Instance()->currentStepIndex, 10);
  ASSERT_TRUE(tapAt(10));
  EXPECT_TRUE(reachStep(11));
}

// The second tutorial: the bot plays first, so the player has turn 12, and
// from turn 4 the player has no hearts left.
TEST_P(TutorialMatch, TheSecondTutorialWarnsOnceJumpsAtTurn12AndProceedsOnlyAtItsHandOver) {
  setUpMatch("شروع", json::Tree());
  control.post("tutorials", {{"mode", 3},
                             {"botWords", json::Tree::array({"دریا", "زمین", "خانه", "درخت", "کوچه", "میوه"})},
                             {"botDelaysMs", json::Tree::array({1500, 300, 300, 300, 300, 300})},
                             {"botStarts", true},
                             {"drainHealthFromTurn", 4}});
  PlayerPrefsUtility::Store()->setInt(TutorialMasterManager::FirstGamePlayTutorialKey, 1);
  TutorialMasterManager::Instance()->StartTutorials();
  highlighter_ = GamePlayTutorialOverlay::Build(nullptr).getComponent<GamePlayTutorialOverlay>();
  shown_ = Tutorial::Second;
  signIn();
  ASSERT_TRUE(matchMake([] {
    Managers::GameManager::ChangeActiveGameMode(GameMode::Second_GamePlay_TUTORIAL);
    Managers::GameManager::SendMatchMakeRequest();
  }));
  showGamePanel();
  ASSERT_TRUE(reachStep(0));
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  int warnings = 0;
  engine::ScopedConnection counting = tutorial->OnStepChanged.add([&](int step) { warnings += step == 2; });
  ASSERT_TRUE(tapAt(0));
  // The bot's first word comes while the player reads step 1: held, and the
  // player reads on for longer than 2 s.
  ASSERT_TRUE(reachStep(1));
  ASSERT_TRUE(play([&] { return panel().tutorialOponentResponse.has_value(); })) << "the opponent's word was not held";
  const double until = t.time().time + 2.5;
  play([&] { return t.time().time >= until; });
  EXPECT_FALSE(panel().OpponentVirtualKeyboards.at(0)->HasBeenFilled);
  ASSERT_TRUE(tapAt(1));

  const std::vector<std::string> mine{"بتاک", "نامه", "دفتر", "چشمه", "پسته"};
  for (std::size_t i = 0; i < mine.size(); ++i) {
    const int turn = 2 * static_cast<int>(i) + 2;
    ASSERT_TRUE(reachTurn(turn)) << "turn " << turn;
    if (turn == 4) {
      ASSERT_TRUE(tapAt(2)) << "no warning without hearts";
    }
    type(mine[i]);
    submit();
  }
  ASSERT_TRUE(reachTurn(12));
  EXPECT_EQ(warnings, 1);
  ASSERT_TRUE(pressWord("شروع", 3));
  ASSERT_TRUE(reachEnd());
  EXPECT_TRUE(wonBy(userId()));
  EXPECT_EQ(tutorial->currentStepIndex, 7) << "the menu's steps are left for the menu";

  // Busy at the starts of steps 0, 1 and 3 to 7 (the warning tells nothing),
  // and once more 2 s after a held opponent word that came over REST.
  const auto [busy, proceed] = pausesReceived();
  const int heldOverRest = GetParam() == ConnectionType::Rest ? 1 : GetParam() == ConnectionType::Socket ? 0 : busy - 7;
  EXPECT_EQ(busy, 7 + heldOverRest);
  EXPECT_TRUE(heldOverRest == 0 || heldOverRest == 1) << busy;
  EXPECT_EQ(proceed, 1) << "only the hand-over proceeds";
}

INSTANTIATE_TEST_SUITE_P(Connections, TutorialMatch,
                         ::testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         matchtest::connectionName);

}  // namespace
