// The first tutorial match against the local game server, in the home
// region, in each connection type: every step moved on by the player's
// touches on the tutorials' overlay and the highlighted keys, the held
// opponent word released by the tutorial, and the match played to the win
// with a word sent in each of the player's turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // Waits (bounded) until the overlay shows that step of the first tutorial.
  bool reachStep(int step) {
    return play([&] {
      return highlighter_->shownTutorial() == Tutorial::First && highlighter_->shownStep() == step;
    });
  }
  ::testing::AssertionResult tapAt(int step) {
    if (!reachStep(step)) return ::testing::AssertionFailure() << "step " << step << " was not shown";
    return click(t, *highlighter_->tapArea);
  }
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
}

INSTANTIATE_TEST_SUITE_P(Connections, TutorialMatch,
                         ::testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         matchtest::connectionName);

}  // namespace
