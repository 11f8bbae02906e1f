// The tutorial matches against the local game server, in the home region,
// in each connection type: every step moved on by the player's taps on its
// overlay (the ring around a copy of the step's key or submit key, or the
// screen), which press nothing; the server plays the words those steps spell
// when it hears their notices, and its statuses draw them; the held opponent
// word released by the tutorial, the matches played to the win, and what the
// server heard of the player's reading (busy at each step's start, proceed
// at each completion of the first tutorial, once in the second).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "core/managers/GameManager.h"
#include "engine/ui/testing/UiTesting.h"
#include "engine/resources/Resources.h"
#include "tests/match/support/MatchPlay.h"
#include "tests/support/GamePlayTutorialSteps.h"
#include "tutorials/GamePlayTutorialConfigurers.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using engine::ui::testing::click;

constexpr const char* kTutorialWord = "کلمه";
// The second tutorial's script with chosen bot words: those of the built-in
// script otherwise, "شروع" played 1.5 s after turn 12's fifth busy notice.
const json::Tree kSecondTutorialWord =
    json::Tree::array({{{"word", "شروع"}, {"turn", 12}, {"afterBusies", 5}, {"delayMs", 1500}}});

class TutorialMatch : public matchtest::MatchPlay {
 protected:
  TutorialMatch() { EXPECT_TRUE(t.clock().setTimeZone("Asia/Tehran")); }
  // The scripts go with the test, so that no later match plays them.
  ~TutorialMatch() override { control.post("tutorials", {{"reset", true}}); }

  // A new player in the home region is sent to the first tutorial match
  // from the sign-in: the loading panel asks for it.
  void start() {
    startTutorials();
    signIn();
    ASSERT_TRUE(play([&] { return Managers::GameManager::ActiveGameMode == GameMode::First_GamePlay_TUTORIAL; }));
    ASSERT_TRUE(play([&] { return !game().is_null(); })) << "no match made";
    EXPECT_EQ(game()["mode"], 2);
    showGamePanel();
  }
  void startTutorials() {
    engine::Resources& resources = engine::Resources::current();
    if (!resources.has(FirstGamePlayTutorialStepPrefab::TemplateName)) TutorialStepPrefab::AddTemplates(resources);
    // The tutorials' own configurer data, as the program reads it at boot.
    auto& loader = engine::GameObject::create("TutorialsMasterConfigurers")
                       .addComponent<TutorialsMasterConfigurersAddressableLoader>();
    ASSERT_TRUE(LoadGamePlayTutorialConfigurers(loader));
    TutorialMasterManager::Instance()->StartTutorials();
  }
  // The step shown now of the tutorial this match plays.
  TutorialStepPrefab* shown() { return tutorialtest::shownGamePlayStep(second_); }
  int currentStep() { return tutorialtest::currentGamePlayStep(second_); }
  // Waits (bounded) until that step of the tutorial shows.
  bool reachStep(int step) {
    return play([&] { return shown() && currentStep() == step; });
  }
  ::testing::AssertionResult tapAt(int step) {
    if (!reachStep(step)) return ::testing::AssertionFailure() << "step " << step << " was not shown";
    engine::GameObject* where = tutorialtest::tapTarget(*shown());
    if (!where) return ::testing::AssertionFailure() << "step " << step << " takes no tap";
    return click(t, *where);
  }
  // Taps the rings of `count` steps from `firstStep` on (the letters' keys,
  // then the submit key): none types anything.
  ::testing::AssertionResult tapRings(int firstStep, int count) {
    for (int step = firstStep; step < firstStep + count; ++step) {
      if (!play([&] { return shown() && currentStep() == step && shown()->targetCopy; })) {
        return ::testing::AssertionFailure() << "step " << step << " was not shown ringing its target";
      }
      if (auto tapped = tapAt(step); !tapped) return tapped;
      if (!keyboard().CharacterPlaceholder->GetCharactersList().empty()) {
        return ::testing::AssertionFailure() << "the ring of step " << step << " typed on the keyboard";
      }
    }
    return ::testing::AssertionSuccess();
  }
  // The words the server has for each player of the match.
  std::vector<std::string> wordsOnServer(bool bot) {
    const json::Tree match = game();
    for (const auto& player : match["players"]) {
      if (player["bot"].get<bool>() != bot) continue;
      std::vector<std::string> words;
      for (const auto& word : player["words"]) words.push_back(word.get<std::string>());
      return words;
    }
    return {};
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
  bool second_ = false;
};

TEST_P(TutorialMatch, TheFirstTutorialIsPlayedToTheWinWithTheServerPlayingTheRingedWords) {
  setUpMatch(kTutorialWord, json::Tree::array({"دریا", "زمین", "خانه"}));
  start();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(tapAt(0));
  ASSERT_TRUE(tapRings(1, 5));
  // The submit step's proceed has the server play the word; its status draws it.
  ASSERT_TRUE(play([&] { return panel().UserVirtualKeyboards.at(0)->HasBeenFilled; })) << "the first word is not drawn";
  for (int step : {6, 7, 8, 9, 10}) ASSERT_TRUE(tapAt(step));
  ASSERT_TRUE(reachTurn(3));
  EXPECT_TRUE(panel().IsPlayerTurn());
  EXPECT_TRUE(panel().OpponentVirtualKeyboards.at(0)->HasBeenFilled);
  // The second word is the player's own, typed on the keyboard (without the
  // letters the first word showed absent).
  type("بتکه");
  EXPECT_EQ(keyboard().CharacterPlaceholder->GetCharactersList().size(), 4u);
  submit();
  EXPECT_TRUE(keyboard().wordSent());
  ASSERT_TRUE(tapAt(11)) << json::dump(game());
  EXPECT_EQ(panel().currentTurnCache, 5);
  ASSERT_TRUE(tapRings(12, 5));
  ASSERT_TRUE(tapAt(17));
  ASSERT_TRUE(reachEnd());

  EXPECT_TRUE(wonBy(userId()));
  EXPECT_EQ(wordsOnServer(false), (std::vector<std::string>{"سلام", "بتکه", kTutorialWord}));
  expectWordsSent({"بتکه"});
  EXPECT_EQ(panel().CurrentInGameMainUser->health, 3) << "a turn of the player ran out";
  EXPECT_TRUE(TutorialMasterManager::Instance()->IsFirstGamePlayTutorialPassed());
  EXPECT_EQ(shown(), nullptr);
  // Each of the 18 steps started once and was completed once.
  EXPECT_EQ(pausesReceived(), std::make_pair(18, 18));
}

// The player's turn after the opponent's first word runs out while step 10
// is still shown: the opponent's second word comes before the tap, and the
// tap then starts step 11.
TEST_P(TutorialMatch, TheFirstTutorialGoesOnWhenTheOpponentsSecondWordCameBeforeTheTap) {
  setUpMatch(kTutorialWord, json::Tree());
  control.post("tutorials", {{"mode", 2}, {"botWords", json::Tree::array({"دریا", "زمین"})},
                             {"botDelaysMs", json::Tree::array({300, 0})},
                             {"playerWords", json::Tree::array({{{"word", "سلام"}, {"afterProceeds", 6}}})}});
  start();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(tapAt(0));
  ASSERT_TRUE(tapRings(1, 5));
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
                             {"drainHealthFromTurn", 4},
                             {"playerWords", kSecondTutorialWord}});
  PlayerPrefsUtility::Store()->setInt(TutorialMasterManager::FirstGamePlayTutorialKey, 1);
  startTutorials();
  second_ = true;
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
  // The last word's keys and submit key ringed in turn; the server plays it.
  ASSERT_TRUE(tapRings(3, 5));
  ASSERT_TRUE(reachEnd());
  EXPECT_TRUE(wonBy(userId()));
  EXPECT_EQ(wordsOnServer(false).back(), "شروع");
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
