/*
 * Checks the play button's face and press, and the reward bubble's timing, inside the full play
 * layout. The button tests set a wallet, pass a price to SetButtonVisuals and read back sprites,
 * label position and text colour. The bubble tests call UpdateVisual and step the clock through
 * pop-in, hold and shrink, where the text changes only once the old amount has gone. The wallet,
 * the active mode and the scroll hook are process-wide, and the layout fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/menu/modes/PlayLayoutFixture.h"

using Modules::Shop::Enums::CurrencyType;
using Modules::Shop::Models::Price;

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

class PlayButton : public PlayLayoutFixture, public ::testing::Test {
 protected:
  MatchMakeButton& play() { return find<MatchMakeButton>(); }
  std::string background() { return play().buttonImage->sprite()->name; }
  std::string labelSprite() { return play().textImage->sprite()->name; }
  // The text's parent is what gets switched, so the price tag around the number is judged along
  // with it.
  bool priceShown() { return play().priceField->gameObject().parent()->activeSelf(); }
  engine::Vec2 labelAt() {
    const engine::Vec3 p = play().textImage->transform().localPosition();
    return {p.x, p.y};
  }
};

TEST_F(PlayButton, EachPriceShowsItsFace) {
  struct Case {
    const char* name;
    Price price;
    // Coins first, then keys, as wallet takes them.
    std::optional<std::pair<int, int>> coinsAndKeys;
    bool interactable;
    const char* background;
    const char* label;
    bool priceShown;
    bool labelPriced;
    std::optional<bool> red;  // none: the text's colour is not judged
  };
  // A price that is negative or not a number locks the button, and 0 is free. Otherwise only the
  // price's own currency counts: 500 coins do not help with a price of 5 keys when 4 are held.
  // Holding exactly the price is enough, as 50 against 50 is not red. A short balance reddens the
  // number but leaves the button usable.
  const Case cases[] = {
      {"coming soon", {CurrencyType::COIN, "-1"}, {{0, 0}}, false, "PlayButtonLocked", "PlayLabelComingSoonEn", false,
       false, std::nullopt},
      {"not a number", {CurrencyType::COIN, "ten"}, {{0, 0}}, false, "PlayButtonLocked", "PlayLabelComingSoonEn", false,
       false, std::nullopt},
      {"free", {CurrencyType::COIN, "0"}, {{0, 0}}, true, "PlayButtonFree", "PlayLabelAvailableEn", false, false,
       std::nullopt},
      {"coins short", {CurrencyType::COIN, "50"}, {{40, 500}}, true, "PlayButtonPriced", "PlayLabelAvailableEn", true,
       true, true},
      {"coins enough", {CurrencyType::COIN, "50"}, {{50, 0}}, true, "PlayButtonPriced", "PlayLabelAvailableEn", true,
       true, false},
      {"keys short", {CurrencyType::KEY, "5"}, {{500, 4}}, true, "PlayButtonPriced", "PlayLabelAvailableEn", true, true,
       true},
      {"keys enough", {CurrencyType::KEY, "5"}, {{0, 5}}, true, "PlayButtonPriced", "PlayLabelAvailableEn", true, true,
       false},
  };
  // One button serves all the rows, so each call must also undo what the previous face left
  // behind, such as the lock or the shown price.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.coinsAndKeys) wallet(c.coinsAndKeys->first, c.coinsAndKeys->second);
    play().SetButtonVisuals(c.price);
    EXPECT_EQ(play().locked, !c.interactable);
    EXPECT_EQ(play().button->interactable(), c.interactable);
    EXPECT_EQ(background(), c.background);
    EXPECT_EQ(labelSprite(), c.label);
    EXPECT_EQ(priceShown(), c.priceShown);
    EXPECT_EQ(labelAt(), c.labelPriced ? play().pricedTextImagePosition : play().noPriceTextImagePosition);
    if (c.priceShown) {
      EXPECT_EQ(play().priceField->text(), c.price.Value);
      EXPECT_EQ(play().priceTag->image->sprite()->name,
                c.price.Currency == CurrencyType::KEY ? "CurrencyKey" : "CurrencyCoin");
    }
    if (c.red) {
      EXPECT_EQ(play().priceField->color() == kRed, *c.red);
    }
  }
}

TEST_F(PlayButton, WithoutAWalletAPricedButtonKeepsItsColour) {
  wallet(10);
  play().SetButtonVisuals({CurrencyType::COIN, "50"});
  ASSERT_EQ(play().priceField->color(), kRed);
  // With no balance to compare against, the number is updated but the red from 50 against 10 coins
  // stays.
  ServerAndData::UserData::UserShop.reset();
  play().SetButtonVisuals({CurrencyType::COIN, "60"});
  EXPECT_EQ(play().priceField->text(), "60");
  EXPECT_EQ(play().priceField->color(), kRed);
}

TEST_F(PlayButton, APressFreezesTheCarouselExceptInTheDifficultyMode) {
  std::vector<bool> calls;
  // The hook refers to the local vector, so it must be unset before the test returns.
  ButtonInfinitScroll::AllowScroll = [&calls](bool allow) { calls.push_back(allow); };
  Managers::GameManager::ActiveGameMode = ::GameMode::PVP_TURN_BASE;
  play().button->onClick();
  Managers::GameManager::ActiveGameMode = ::GameMode::PVP_DIFFICULTY_FREE;
  play().button->onClick();
  // The press in the difficulty mode still calls the hook, but with true, which leaves scrolling
  // allowed.
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
  ButtonInfinitScroll::AllowScroll = nullptr;
  play().button->onClick();  // unset: nothing to call
}

class RewardHint : public PlayLayoutFixture, public ::testing::Test {
 protected:
  GameModeRewardHint& hint() { return find<GameModeRewardHint>(); }
  float scale() { return hint().transform().localScale().x; }
  std::string text() { return hint().rewardTMP->text(); }
};

TEST_F(RewardHint, PopsInWithTheRewardHoldsAndShrinksAway) {
  EXPECT_EQ(scale(), 0) << "hidden until a reward is shown";
  hint().UpdateVisual(30);
  EXPECT_EQ(text(), "30");
  t.runFor(0.2);
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  EXPECT_EQ(hint().LatestBumpState, GameModeRewardHint::BumpState::In);
  // 3.1 seconds after the reward was shown the bubble is still full size; by 3.5 seconds it has
  // gone.
  t.runFor(2.9);
  EXPECT_FLOAT_EQ(scale(), 1.2f) << "held for three seconds";
  t.runFor(0.4);
  EXPECT_EQ(scale(), 0);
  EXPECT_EQ(hint().LatestBumpState, GameModeRewardHint::BumpState::Out);
}

TEST_F(RewardHint, ANewRewardWhileUpShrinksThenPopsInWithTheNewAmount) {
  hint().UpdateVisual(30);
  t.runFor(1.0);
  hint().UpdateVisual(60);
  EXPECT_EQ(text(), "30") << "the old amount shrinks away first";
  t.runFor(0.1);
  EXPECT_LT(scale(), 1.2f);
  EXPECT_EQ(text(), "30");
  // 0.25 seconds after the second reward the shrink is over and the text has been swapped.
  t.runFor(0.15);
  EXPECT_EQ(text(), "60");
  t.runFor(0.2);
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  // This is 4.25 seconds after the first reward, when its own hold would have ended: the hold is
  // counted afresh for the second amount.
  t.runFor(2.8);
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  t.runFor(0.5);
  EXPECT_EQ(scale(), 0);
}

TEST_F(RewardHint, ARewardOfZeroShrinksAtOnceAndNoKilledBumpPopsAnOldAmountLater) {
  struct Case {
    const char* name;
    // 0.1 falls in the shrink, where the text is still 30; 0.27 falls just after the swap, where
    // it is 60.
    double secondsBeforeZero;  // after UpdateVisual(30) then UpdateVisual(60)
  };
  // While the bubble shrinks to swap 30 for 60, and while 60 pops in.
  for (const Case c : {Case{"while shrinking", 0.1}, Case{"while popping in", 0.27}}) {
    SCOPED_TRACE(c.name);
    hint().UpdateVisual(30);
    t.runFor(1.0);
    hint().UpdateVisual(60);
    t.runFor(c.secondsBeforeZero);
    // Taken before the zero arrives, since zero must shrink the bubble without writing a text of
    // its own.
    const std::string shown = text();
    hint().UpdateVisual(0);
    t.runFor(0.3);
    EXPECT_EQ(scale(), 0);
    // Longer than a swap, a pop-in and the three-second hold together, so a step left over from
    // the killed bump would show up here.
    t.runFor(5);
    EXPECT_EQ(scale(), 0) << "nothing pops in again";
    EXPECT_EQ(text(), shown) << "no text changes";
    EXPECT_EQ(hint().LatestBumpState, GameModeRewardHint::BumpState::Out);
  }
}

}  // namespace
