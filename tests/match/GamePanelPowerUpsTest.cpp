// The match screen's power-up effects: what each use and each power-up
// state change on the screen, for the player's uses and the opponent's.
#include "MatchScreenFixture.h"

#include <gtest/gtest.h>

#include "json/Json.h"
#include "powerups/PowerUpApplier.h"
#include "powerups/PowerUpDeckController.h"

namespace {

using Panels::GamePanel;

// A use built directly, so that the screen's own guards see effects the
// reader would refuse.
UsedPowerUpPtr use(int ability, int turn, const std::string& effect = "1") {
  // The effect is JSON text and must parse, since the result is dereferenced at once. A JSON
  // string therefore needs its own quotes: "1" is the number one, "\"1\"" is a string.
  json::Tree value = *json::parse(effect);
  const auto rarity = PowerUpRarity::RARE;
  // Each number picks one class: 0 removes letters, 1 adds submit time, 2 heals and 3 hides a
  // word. Any other number gives a null use. Just one case runs, so the value is moved from at
  // most once.
  switch (ability) {
    case 0: return std::make_shared<KeyLimiter>(rarity, std::move(value), turn);
    case 1: return std::make_shared<SubmitTimeIncrease>(rarity, std::move(value), turn);
    case 2: return std::make_shared<Heal>(rarity, std::move(value), turn);
    case 3: return std::make_shared<HideWord>(rarity, std::move(value), turn);
    default: return nullptr;
  }
}

// Builds the state of the player "me". With no uses the list is empty but the pointer to it is
// still set, which is what the deck test passes in.
LiveUserPowerUp state(std::vector<UsedPowerUpPtr> uses) {
  LiveUserPowerUp s;
  s.UserId = "me";
  s.UsedPowers = std::make_shared<UsedPowerUpList>(std::move(uses));
  return s;
}

// The screen is shown from the constructor, so the base class must have its panel ready once its
// own constructor is done. The log is a member and exists before the constructor's body runs, so
// it also catches what that first showing writes.
struct PowerUpEffects : matchtest::MatchScreenFixture {
  PowerUpEffects() { show(); }
  bool pressable(const char* letter) { return key(letter)->KeyButton->interactable(); }
  // Rows count from 0, and the player's turns are the odd ones, so a turn's row is (turn - 1) / 2:
  // turn 1 is row 0 and turn 5 is row 2.
  bool clouds(int row) { return panel->UserVirtualKeyboards[row]->invisibleSubmitCloudHandler->isEnabled; }
  engine::LogCapture log;
};

TEST_F(PowerUpEffects, EachUsePlaysItsSoundAndOnlyThePlayersUseSendsAnAnalytic) {
  panel->HandleGameStatus(status(1, "me"));
  struct Case {
    int ability;
    const char* effect;
    const char* sound;
    const char* analytic;
  };
  for (const Case& c : {Case{2, "1", "sfx_power_heal", "Power-Life-RARE"},
                        Case{0, R"(["ه"])", "sfx_power_remove_word", "Power-Remove-RARE"},
                        Case{1, "10", "sfx_power_freeze_time", "Power-Time-RARE"},
                        Case{3, "null", "sfx_power_hide_word", "Power-Hide-RARE"}}) {
    // The second argument is true for a use by the opponent. That use comes first because the log
    // keeps growing: once the player's own use has written its line, its absence could no longer
    // be checked.
    PowerUpApplier::RaiseUsed(use(c.ability, 1, c.effect), true);
    EXPECT_EQ(plays(c.sound), 1) << c.sound;
    EXPECT_FALSE(log.contains(c.analytic)) << c.analytic;
    PowerUpApplier::RaiseUsed(use(c.ability, 1, c.effect), false);
    // The count covers both uses, so 2 means one sound for the opponent's use and one for the
    // player's.
    EXPECT_EQ(plays(c.sound), 2) << c.sound;
    EXPECT_TRUE(log.contains(std::string("Games:P1VP:") + c.analytic)) << c.analytic;
  }
  // An empty use does nothing.
  PowerUpApplier::RaiseUsed(nullptr, false);
}

TEST_F(PowerUpEffects, AHealAddsItsHeartsOnTheCardOfWhoeverUsedIt) {
  panel->HandleGameStatus(status(2, "bot", 1, 0, 2));
  InfoBuilder& mine = *panel->userInfoBuilder;
  InfoBuilder& theirs = *panel->opponentInfoBuilder;
  ASSERT_EQ(theirs.InGameUser()->health, 3);

  // The player starts with 2 hearts and the opponent with 3. The opponent's heal makes 3 + 1 = 4
  // and leaves the player at 2, then the player's own makes 2 + 2 = 4.
  PowerUpApplier::RaiseUsed(use(2, 2, "1"), true);
  EXPECT_EQ(theirs.InGameUser()->health, 4);
  EXPECT_EQ(mine.InGameUser()->health, 2);
  PowerUpApplier::RaiseUsed(use(2, 3, "2"), false);
  EXPECT_EQ(mine.InGameUser()->health, 4);
  // Hearts that are not a whole number change nothing.
  PowerUpApplier::RaiseUsed(use(2, 3, "0.5"), false);
  // This effect is a JSON string that merely looks like a number. It is refused like the fraction,
  // so both cards stay at 4.
  PowerUpApplier::RaiseUsed(use(2, 3, "\"1\""), true);
  EXPECT_EQ(mine.InGameUser()->health, 4);
  EXPECT_EQ(theirs.InGameUser()->health, 4);
}

TEST_F(PowerUpEffects, ThePlayersKeyLimiterTakesItsLettersOffAndTheOpponentsTakesNone) {
  panel->HandleGameStatus(status(1, "me"));
  // The opponent's limiter is still heard here, though the player's keys stay pressable.
  PowerUpApplier::RaiseUsed(use(0, 1, R"(["ک","ب"])"), true);
  EXPECT_TRUE(pressable("ک"));
  EXPECT_TRUE(pressable("ب"));
  EXPECT_EQ(plays("sfx_power_remove_word"), 1);

  PowerUpApplier::RaiseUsed(use(0, 1, R"(["ک","ب"])"), false);
  EXPECT_FALSE(pressable("ک"));
  EXPECT_FALSE(pressable("ب"));
  EXPECT_TRUE(pressable("س"));
  // The state repeats the use on every poll, and a new own turn keeps them off.
  PowerUpApplier::RaiseModified(state({use(0, 1, R"(["ک","ب"])"), use(0, 3, "5")}));
  panel->HandleGameStatus(status(2, "bot", 1));
  panel->HandleGameStatus(status(3, "me", 1, 1));
  PowerUpApplier::RaiseModified(state({use(0, 1, R"(["ک","ب"])")}));
  EXPECT_FALSE(pressable("ک"));
  EXPECT_FALSE(pressable("ب"));
  EXPECT_TRUE(pressable("س"));
}

TEST_F(PowerUpEffects, ExtraSubmitTimeHoldsTheCountdownAndASecondUseRestartsTheHold) {
  panel->gameTimer->SetTimer(30);
  t.step();
  // Despite its name the value falls as time passes, so a held countdown keeps it still and a
  // running one lowers it.
  const float before = panel->gameTimer->elapsedTimeCache;
  PowerUpApplier::RaiseUsed(use(1, 2, "10"), true);
  t.runFor(5);
  EXPECT_NEAR(panel->gameTimer->elapsedTimeCache, before, 0.05f);
  // The first hold would end at 10 s. This second use, at 5 s, moves the end to 15 s rather than
  // adding up to 20: the value is still held at 14.9 s and has dropped by more than half a second
  // at 16 s.
  PowerUpApplier::RaiseUsed(use(1, 2, "10"), false);  // 10 s from now
  t.runFor(9.9);
  EXPECT_NEAR(panel->gameTimer->elapsedTimeCache, before, 0.05f);
  t.runFor(1.1);
  EXPECT_LT(panel->gameTimer->elapsedTimeCache, before - 0.5f);

  // Seconds that are not a whole number hold nothing.
  const float running = panel->gameTimer->elapsedTimeCache;
  PowerUpApplier::RaiseUsed(use(1, 2, "\"ten\""), true);
  t.runFor(2);
  EXPECT_LT(panel->gameTimer->elapsedTimeCache, running - 1.5f);
}

TEST_F(PowerUpEffects, TheFreezeLookEndsAfterSixteenAndAHalfSecondsOrWithTheNextStatus) {
  panel->HandleGameStatus(status(2, "bot", 1));
  PowerUpApplier::RaiseUsed(use(1, 2, "10"), true);
  // The checks at 16.4 s and 16.6 s enclose the end of the look, which is recognised by the match
  // music being played again.
  t.runFor(16.4);
  EXPECT_EQ(plays("music_ingame"), 0);
  t.runFor(0.2);
  EXPECT_EQ(plays("music_ingame"), 1);

  PowerUpApplier::RaiseUsed(use(1, 2, "10"), true);
  t.runFor(5);
  ASSERT_TRUE(panel->PowerUps()->freezeEffectCo);
  panel->HandleGameStatus(status(3, "bot", 1, 1));
  EXPECT_FALSE(panel->PowerUps()->freezeEffectCo);
  // With the five seconds before the status this makes 20 s, well past the 16.5 s of an
  // undisturbed look. The count staying at 1 shows that the cancelled effect does not play the
  // music later.
  t.runFor(15);
  EXPECT_EQ(plays("music_ingame"), 1);
}

TEST_F(PowerUpEffects, AHiddenWordShowsItsCloudsOnceItsTurnIsOver) {
  panel->HandleGameStatus(status(5, "me", 2, 2));
  // Turns 3 (row 1) and 1 (row 0) are over; turn 5 is still running; turns
  // 0 and 13 belong to no row.
  PowerUpApplier::RaiseModified(state({use(3, 3, "null"), use(3, 5, "null"), use(3, 0, "null"), use(3, 13, "null")}));
  EXPECT_TRUE(clouds(1));
  for (int row : {0, 2, 3, 4, 5}) EXPECT_FALSE(clouds(row)) << row;
  ASSERT_TRUE(panel->PowerUps()->liveUserPowerUp);
  // The state is kept whole, including the uses that show no clouds yet.
  EXPECT_EQ(panel->PowerUps()->liveUserPowerUp->UsedPowers->size(), 4u);

  panel->HandleGameStatus(status(7, "me", 3, 3));
  // Turn 5 is over now, so the use that changed nothing before covers row 2.
  PowerUpApplier::RaiseModified(state({use(3, 3, "null"), use(3, 5, "null")}));
  EXPECT_TRUE(clouds(2));
}

TEST_F(PowerUpEffects, AWordHiddenInTheTurnJustOverTakesItsCloudsAtTheEndOfItsAnimation) {
  panel->HandleGameStatus(status(3, "me", 1, 1));
  PowerUpApplier::RaiseModified(state({use(3, 3, "null")}));
  // This status ends turn 3 and brings its word, which belongs in row 1.
  panel->HandleGameStatus(status(4, "bot", 2, 1));
  EXPECT_FALSE(clouds(1));  // the newest word is still on its way
  t.runFor(4);
  EXPECT_TRUE(clouds(1));
  // The next word, not hidden, keeps its row clear.
  panel->HandleGameStatus(status(5, "me", 2, 2));
  panel->HandleGameStatus(status(6, "bot", 3, 2));
  t.runFor(4);
  EXPECT_FALSE(clouds(2));
}

TEST_F(PowerUpEffects, ThePlayersHideWordGivesTheSubmitKeyItsLookAndAMagentaOutline) {
  panel->HandleGameStatus(status(1, "me"));
  PowerUpApplier::RaiseUsed(use(3, 1, "null"), true);
  // The opponent's use comes first, while the outline still has its ordinary colour. Afterwards a
  // magenta one could not be traced to either side.
  EXPECT_NE(panel->wordOutlineHandler->GetCurrentOutlineColor(), OutlineColors::Magenta);
  PowerUpApplier::RaiseUsed(use(3, 1, "null"), false);
  EXPECT_EQ(panel->wordOutlineHandler->GetCurrentOutlineColor(), OutlineColors::Magenta);
  const auto& sprite = keyboard().submitWordButton->buttonImage->sprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, keyboard().submitWordButton->buttonStates.at(SubmitButtonState::PowerUpInvis).defaultSprite->name);
}

TEST_F(PowerUpEffects, TheScreenListensOnlyWhileShownAndOncePerShowing) {
  hide();
  PowerUpApplier::RaiseUsed(use(2, 1), true);
  EXPECT_EQ(plays("sfx_power_heal"), 0);
  show();
  hide();
  show();
  // The screen has been shown three times by now, counting the fixture's own showing. A listener
  // left over from an earlier one would raise the count above 1.
  PowerUpApplier::RaiseUsed(use(2, 1), true);
  EXPECT_EQ(plays("sfx_power_heal"), 1);
}

TEST_F(PowerUpEffects, TheDeckTakesOnlyTheFirstStateAfterTheScreenIsShown) {
  panel->HandleGameStatus(status(3, "me", 1, 1));
  PowerUpDeckController* deck = PowerUpDeckController::Instance();
  ASSERT_NE(deck, nullptr);
  PowerUpApplier::RaiseModified(state({}));
  EXPECT_EQ(deck->Round(), 3);
  // The deck is moved to 4 by hand so that it differs from the status's turn 3. Had the second
  // state been taken as well, the round would be back at 3.
  deck->NextRound();
  PowerUpApplier::RaiseModified(state({}));
  EXPECT_EQ(deck->Round(), 4);
  // The turns move the deck: the player's turn is a new round, the opponent's locks it.
  panel->HandleGameStatus(status(4, "bot", 2, 1));
  EXPECT_TRUE(deck->Locked());
  panel->HandleGameStatus(status(5, "me", 2, 2));
  EXPECT_FALSE(deck->Locked());
  EXPECT_EQ(deck->Round(), 5);
}

}  // namespace
