/*
 * Plays power-up animations in simulated time and checks which effects have started, where the
 * icon ends up, and when the frost and the warning sound change. The fixture builds the deck,
 * icon, title, markers and effects that the animator needs, and each effect carries a feedback
 * player whose play count shows whether that step has begun. Its tests run one frame first, then
 * trigger a use and move the time on to just before and just after a step is due. The glow test at
 * the end needs none of this and sets up its own engine.
 */
#include "engine/testing/TestEngine.h"
#include "engine/ui/Widgets.h"
#include "match/powerups/InGamePowerUpAnimator.h"
#include "match/powerups/OuterGlowColorSetter.h"
#include "match/timer/GameTimer.h"
#include "powerups/PowerUpDeckController.h"

#include <gtest/gtest.h>

#include <map>

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Records when each effect started (its start feedback player's plays).
struct Effects {
  // Filled by make() and keyed by effect name, so names must be unique: a second effect of the
  // same name would replace the first one's counter.
  std::map<std::string, FeedbackPlayer*> starts;

  engine::Ref<GridAnimationLoader> make(GameObject& parent, const std::string& name, int frames = 3) {
    GameObject& host = GameObject::create(name, &parent);
    ui::Image& image = ui::createImage(host, "Image");
    image.gameObject().setActive(false);
    auto& loader = host.addComponent<GridAnimationLoader>();
    // The 30 by 10 sheet is cut into one row of `frames` columns, so the default 3 gives cells of
    // 10 by 10.
    loader.spriteSheet = ui::Texture("Fx" + name, 30, 10);
    loader.columns = frames;
    loader.rows = 1;
    loader.totalFrames = frames;
    loader.uiImage = image;
    auto& started = host.addComponent<FeedbackPlayer>();
    loader.player = started;
    starts[name] = &started;
    return loader;
  }
  // at() throws for a name that was not made, so a misspelt name fails the test instead of
  // counting as zero plays.
  int plays(const std::string& name) { return starts.at(name)->plays(); }
};

struct PowerUpFixture : ::testing::Test {
  PowerUpFixture() {
    // A static flag that the extra-time tests turn off. It is set both here and in the destructor,
    // so a test that stops halfway cannot silence the next one.
    GameTimer::shouldPlayWarningSound = true;
    engine::Engine::LifecycleBatch batch(t.engine());
    GameObject& root = GameObject::create("Canvas");
    auto& deck = root.addComponent<PowerUpDeckController>();
    for (auto [ability, name] : {std::pair{PowerUpAbility::KEY_LIMITER, "حذف حرف"}, std::pair{PowerUpAbility::HEAL, "جان"},
                                 std::pair{PowerUpAbility::SUBMIT_TIME_INCREASE, "زمان"},
                                 std::pair{PowerUpAbility::HIDE_WORD, "پنهان"}}) {
      auto& card = GameObject::create(name, &root).addComponent<PowerUpCardView>();
      // The animator finds the icon and title through the deck card of the used ability; the name
      // is part of the sprite's name, so a test can tell which card was picked.
      card.config.ability = ability;
      card.config.name = name;
      card.config.iconSprite = ui::Sprite{std::string("Icon-") + name, "PowerUps", {}, {}, {}};
      deck.cards.emplace_back(card);
    }
    GameObject& iconObject = GameObject::create("Icon", &root);
    auto& icon = iconObject.addComponent<AnimatedPowerUpUse>();
    icon.powerUpIcon = ui::createImage(iconObject, "PowerUpIcon");
    icon.backGlow = ui::createImage(iconObject, "Glow");
    // HEAL alone has a glow colour; the other abilities show the glow fully transparent, which the
    // second-use test relies on.
    icon.powerUpColors[PowerUpAbility::HEAL] = {0.2f, 1, 0.3f, 1};
    GameObject& titleObject = GameObject::create("Title", &root);
    auto& title = titleObject.addComponent<PowerUpTitleAnimator>();
    title.powerUpTitle = ui::createText(titleObject, "Text");
    title.powerUpTitleBack = GameObject::create("Banner", &titleObject).transform();
    animator = &root.addComponent<InGamePowerUpAnimator>();
    animator->animatedPowerUp = icon;
    animator->titleAnimator = title;
    // The markers differ in x only, and the sign tells the sides apart: an own use leaves at 20,
    // an opponent's at -20.
    for (auto [marker, x] : {std::pair{&animator->startPos, 0.f}, std::pair{&animator->waitPos, 5.f},
                             std::pair{&animator->selfUseEndPos, 10.f}, std::pair{&animator->enemyUseEndPos, -10.f},
                             std::pair{&animator->selfUseOutPos, 20.f}, std::pair{&animator->enemyUseOutPos, -20.f}}) {
      GameObject& m = GameObject::create("Marker", &root);
      m.transform().setPosition({x, 0, 0});
      *marker = m.transform();
    }
    GameObject& fx = GameObject::create("Effects", &root);
    animator->burnEarlyAnimation = effects.make(fx, "burnEarly");
    animator->burnEarlyAnimation2 = effects.make(fx, "burnEarly2");
    animator->burnLateAnimationPre = effects.make(fx, "burnLatePre");
    animator->burnLateAnimation = effects.make(fx, "burnLate");
    animator->burnLateAnimation2 = effects.make(fx, "burnLate2");
    animator->hideWordStart1 = effects.make(fx, "hideStart1");
    animator->hideWordWait1 = effects.make(fx, "hideWait1");
    animator->hideWordWait2 = effects.make(fx, "hideWait2");
    animator->hideWordLate1 = effects.make(fx, "hideLate1");
    animator->hideWordLate2 = effects.make(fx, "hideLate2");
    animator->freezeAnimationStart1 = effects.make(fx, "freezeStart1");
    animator->freezeAnimationWait = effects.make(fx, "freezeWait");
    ui::Image& frost = ui::createImage(root, "Frost");
    auto& pulser = frost.gameObject().addComponent<WarningPulser>();
    pulser.warningImage = frost;
    animator->freezePUEffect = pulser;
    // Off until a flight switches it on, so activeSelf() tells whether the icon is in use.
    iconObject.setActive(false);
  }
  ~PowerUpFixture() override { GameTimer::shouldPlayWarningSound = true; }
  AnimatedPowerUpUse& icon() { return *animator->animatedPowerUp; }

  // Declared first and so destroyed last: the pointers in the members below do not outlive the
  // engine.
  engine::testing::TestEngine t;
  Effects effects;
  InGamePowerUpAnimator* animator = nullptr;
};

}  // namespace

// The last argument is false for an own use and true for the opponent's. The checks fall at about
// 0.02, 1.07, 1.17, 1.39, 1.59 and 3.09 s, so each late step is seen both before and after it
// starts; changing one runFor shifts all the later checks.
TEST_F(PowerUpFixture, OwnKeyLimiterBurnsInFourSteps) {
  t.step();
  animator->AnimatePowerUpIcon(PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON, false);
  EXPECT_EQ(icon().powerUpIcon->sprite()->name, "Icon-حذف حرف");
  t.step();
  EXPECT_EQ(effects.plays("burnEarly"), 1);
  EXPECT_EQ(effects.plays("burnEarly2"), 1);
  EXPECT_EQ(animator->titleAnimator->powerUpTitle->text(), "حذف حرف");
  t.runFor(1.05);  // 1.07 s
  EXPECT_EQ(effects.plays("burnLatePre"), 0);
  t.runFor(0.1);  // 0.3 + 0.8
  EXPECT_EQ(effects.plays("burnLatePre"), 1);
  EXPECT_EQ(effects.plays("burnLate"), 0);
  t.runFor(0.22);  // 1.39 s
  EXPECT_EQ(effects.plays("burnLate"), 1);
  EXPECT_EQ(effects.plays("burnLate2"), 0);
  t.runFor(0.2);
  EXPECT_EQ(effects.plays("burnLate2"), 1);
  t.runFor(1.5);  // 3.1 s: flown out
  EXPECT_FALSE(icon().gameObject().activeSelf());
  EXPECT_NEAR(icon().transform().position().x, 20.0f, 0.01f);
}

TEST_F(PowerUpFixture, OpponentKeyLimiterPlaysOnlyTheFirstTwoSteps) {
  t.step();
  animator->AnimatePowerUpIcon(PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON, true);
  // Longer than the whole flight of about 3 s, so a count of 0 below means the step was left out,
  // not that it is still to come.
  t.runFor(3.2);
  EXPECT_EQ(effects.plays("burnEarly"), 1);
  EXPECT_EQ(effects.plays("burnLatePre"), 1);
  EXPECT_EQ(effects.plays("burnLate"), 0);
  EXPECT_NEAR(icon().transform().position().x, -20.0f, 0.01f);
}

TEST_F(PowerUpFixture, OwnExtraTimeSilencesTheWarningAndFrostsForEighteenSeconds) {
  t.step();
  animator->AnimatePowerUpIcon(PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpRarity::RARE, false);
  t.step();
  EXPECT_FALSE(GameTimer::shouldPlayWarningSound);
  EXPECT_FALSE(animator->freezePUEffect->started());
  // Now at about 1.37 s. The frost is still on at 19.27 s and gone by 19.47 s, which fits 18 s
  // counted from a start shortly before this check.
  t.runFor(1.35);
  EXPECT_TRUE(animator->freezePUEffect->started());
  t.runFor(17.9);  // 19.27 s
  EXPECT_TRUE(animator->freezePUEffect->started());
  t.runFor(0.2);
  EXPECT_FALSE(animator->freezePUEffect->started());
  EXPECT_TRUE(GameTimer::shouldPlayWarningSound);
}

TEST_F(PowerUpFixture, ANewTurnEndsTheFrostAtOnce) {
  t.step();
  animator->AnimatePowerUpIcon(PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpRarity::RARE, true);
  t.runFor(2);
  ASSERT_TRUE(animator->freezePUEffect->started());
  // No frame runs between this call and the checks, so the routine has to end the frost and
  // restore the sound as it starts, in spite of the 0.1 s it is given.
  animator->startRoutine(animator->DisableFreezeEffectsAfterSeconds(0.1f, true));
  EXPECT_FALSE(animator->freezePUEffect->started());
  EXPECT_TRUE(GameTimer::shouldPlayWarningSound);
}

TEST_F(PowerUpFixture, HideWordEndsWithTheLateVeilAfterTheReversedWait) {
  t.step();
  animator->AnimatePowerUpIcon(PowerUpAbility::HIDE_WORD, PowerUpRarity::RARE, false);
  t.runFor(0.7);  // wait 2 starts at 0.63 s and runs 3 frames (0.2 s)
  EXPECT_EQ(effects.plays("hideWait2"), 1);
  EXPECT_EQ(effects.plays("hideLate1"), 0);
  // At 0.9 s, past the end of wait 2 at 0.63 + 0.2 = 0.83 s; the check at 0.7 s fell inside it.
  t.runFor(0.2);
  EXPECT_EQ(effects.plays("hideLate1"), 1);
  EXPECT_EQ(effects.plays("hideLate2"), 1);
}

TEST_F(PowerUpFixture, ASecondUseCutsTheFirstFlightOff) {
  t.step();
  animator->AnimatePowerUpIcon(PowerUpAbility::HEAL, PowerUpRarity::RARE, false);
  EXPECT_EQ(icon().backGlow->color(), (engine::Color{0.2f, 1, 0.3f, 1}));
  t.runFor(1);
  // The checks below run before any frame, so the call itself must put the icon back at startPos
  // with scale 0 and clear the glow left by HEAL.
  animator->AnimatePowerUpIcon(PowerUpAbility::KEY_LIMITER, PowerUpRarity::RARE, true);
  EXPECT_EQ(icon().transform().position().x, 0.0f);
  EXPECT_EQ(icon().transform().localScale().x, 0.0f);
  EXPECT_EQ(icon().backGlow->color(), (engine::Color{0, 0, 0, 0}));
  // 3 s after the first use but 2 s into the second: had the first flight gone on, it would have
  // switched the icon off by now.
  t.runFor(2.0);  // the first flight would have ended at 2.95 s; the second is still flying
  EXPECT_TRUE(icon().gameObject().activeSelf());
  // 3.1 s into the second flight, past its own end at about 2.95 s.
  t.runFor(1.1);
  EXPECT_FALSE(icon().gameObject().activeSelf());
}

TEST_F(PowerUpFixture, WithoutADeckCardNothingIsAnimated) {
  t.step();
  // Cleared after the first frame, so the card has to be missed at the moment of use.
  PowerUpDeckController::Instance()->cards.clear();
  animator->AnimatePowerUpIcon(PowerUpAbility::HEAL, PowerUpRarity::RARE, false);
  t.runFor(0.5);
  EXPECT_FALSE(animator->flying());
}

TEST(OuterGlowColorSetter, BlinksThenHidesItsObject) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::create("Glow");
  go.setActive(false);
  auto& setter = go.addComponent<OuterGlowColorSetter>();
  setter.outerGlow = ui::createImage(go, "Image");
  // The alpha here is 0, so the 0.7 read later comes from the blink and not from this colour.
  setter.outerGlowColors[PowerUpOuterGlowColor::HealthRestore] = {0, 1, 0, 0};
  // The clicked component sits on an object of its own, as the glow's object is inactive until the
  // click turns it on.
  GameObject& button = GameObject::create("Test");
  auto& test = button.addComponent<GlowTest>();
  test.setter = setter;
  test.testPower = PowerUpOuterGlowColor::HealthRestore;
  test.OnClicked();
  EXPECT_TRUE(go.activeSelf());
  t.runFor(0.95);
  EXPECT_NEAR(setter.outerGlow->alpha(), 0.7f, 0.02f);
  t.runFor(2.4);
  EXPECT_FALSE(go.activeSelf());
}
