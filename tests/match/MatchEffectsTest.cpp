/*
 * Plays the match screen's small animations on a test engine whose clock moves only through step
 * and runFor, and samples alpha, fill, scale, rotation or position at chosen moments. Calls to
 * runFor add up, so the time of a check is the sum of the waits since the effect began. Sample
 * points sit a little before or after a change, with tolerances where a value is still moving.
 * Several cases then start, stop or show the effect again, to check that nothing from the earlier
 * run is left over.
 */
#include "engine/testing/TestEngine.h"
#include "engine/ui/Widgets.h"
#include "match/animation/GridAnimationLoader.h"
#include "match/effects/ExclamationMarkHandler.h"
#include "match/effects/FakeIndependentMask.h"
#include "match/effects/FreezeEffectFillHandler.h"
#include "match/effects/MatchMakeJucification.h"
#include "match/effects/PlayerTurnJucifier.h"
#include "match/effects/RadialFadeEffect.h"
#include "match/effects/WarningPulser.h"
#include "match/effects/WordEmptyErrorAnimator.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::TestEngine;
namespace ui = engine::ui;

TEST(WarningPulser, PulsesOnceHoweverOftenStartedAndFadesOutWhenStopped) {
  TestEngine t;
  GameObject& go = GameObject::create("Warning");
  auto& image = go.addComponent<ui::Image>();
  auto& pulser = go.addComponent<WarningPulser>();
  pulser.warningImage = image;
  pulser.StopPulsing();  // idle: nothing
  EXPECT_EQ(image.alpha(), 1.0f);
  pulser.StartPulsing();
  EXPECT_EQ(image.alpha(), 0.0f);
  t.runFor(0.4);
  // Taken in mid-rise and compared exactly below: a restart would put the alpha back to 0.
  const float rising = image.alpha();
  pulser.StartPulsing();  // no restart
  EXPECT_EQ(image.alpha(), rising);
  t.runFor(0.4);
  EXPECT_GT(image.alpha(), 0.95f);
  // The waits so far make 1.48 s, close to the end of the first pulse.
  t.runFor(0.68);
  EXPECT_LT(image.alpha(), 0.1f);  // and back down by 1.5 s
  // Moves into the second pulse, so that the stop has a visible image to fade out.
  t.runFor(0.4);
  pulser.StopPulsing();
  // The pulser counts as stopped at once, while the image still needs a moment to fade.
  EXPECT_FALSE(pulser.started());
  t.runFor(0.25);
  EXPECT_EQ(image.alpha(), 0.0f);
  t.runFor(1);
  EXPECT_EQ(image.alpha(), 0.0f);
}

TEST(FreezeEffectFillHandler, FillsTowardTheAmountAndRunsTheAfterDurationActionOnTime) {
  TestEngine t;
  GameObject& go = GameObject::create("Frost");
  auto& frost = go.addComponent<FreezeEffectFillHandler>();
  double afterAt = -1, completeAt = -1;
  const double t0 = t.time().time;
  // The second argument runs when the fill is reached, at about 2 s; the third runs earlier, at
  // about 1.75 s, whatever the fill is doing.
  frost.FadeIn(0.5f, [&] { completeAt = t.time().time - t0; }, [&] { afterAt = t.time().time - t0; });
  t.runFor(1.0);
  // Halfway through the 2 s the fill is already past half of its 0.5 target, so it rises faster at
  // the start than at the end.
  EXPECT_GT(frost.fill(), 0.25f);
  EXPECT_LT(frost.fill(), 0.5f);
  t.runFor(1.1);
  EXPECT_FLOAT_EQ(frost.fill(), 0.5f);
  EXPECT_NEAR(afterAt, 1.75, 0.04);
  EXPECT_NEAR(completeAt, 2.0, 0.04);

  // A fade-out a second into a new fade-in turns back from where the fill is,
  // and the fade-in's own action still runs on time; its onComplete does not.
  frost.SetFillInstantly(0);
  afterAt = completeAt = -1;
  const double t1 = t.time().time;
  bool inCompleted = false, outCompleted = false;
  frost.FadeIn(1, [&] { inCompleted = true; }, [&] { afterAt = t.time().time - t1; });
  t.runFor(1.0);
  const float reached = frost.fill();
  // Comes at 1.0 s, before the action due at 1.75 s. The action must survive the change of
  // direction, while the completion of the abandoned fade-in must not run.
  frost.FadeOut([&] { outCompleted = true; });
  t.step();
  // One frame later the fill may not exceed the value reached, which rules out a jump to full
  // before fading.
  EXPECT_LE(frost.fill(), reached);
  t.runFor(2.1);
  EXPECT_FLOAT_EQ(frost.fill(), 0.0f);
  EXPECT_NEAR(afterAt, 1.75, 0.04);
  EXPECT_FALSE(inCompleted);
  EXPECT_TRUE(outCompleted);

  frost.ToggleFade();
  t.runFor(2.1);
  EXPECT_FLOAT_EQ(frost.fill(), 1.0f);
  frost.ToggleFade();
  t.runFor(2.1);
  EXPECT_FLOAT_EQ(frost.fill(), 0.0f);
}

TEST(RadialFadeEffect, StartsFadedOutAndTogglesBetweenTheTwoRadii) {
  TestEngine t;
  GameObject& go = GameObject::create("Radial");
  auto& fade = go.addComponent<RadialFadeEffect>();
  t.step();
  EXPECT_FLOAT_EQ(fade.radius(), -0.2f);
  fade.ToggleFade();
  // A little longer than the fade takes, so the end radius can be compared exactly.
  t.runFor(2.1);
  EXPECT_FLOAT_EQ(fade.radius(), 0.4f);
  fade.ToggleFade();
  t.runFor(2.1);
  EXPECT_FLOAT_EQ(fade.radius(), -0.2f);
}

TEST(FakeIndependentMask, ContentKeepsItsSizeWhileTheMaskGrowsHoldsAndShrinks) {
  TestEngine t;
  GameObject& mask = GameObject::create("Mask");
  GameObject& content = GameObject::create("Content", &mask);
  auto& effect = mask.addComponent<FakeIndependentMask>();
  effect.maskedImage = content.transform();
  effect.StartGrowAnimation();
  // The mask drops to its small scale within the call itself, before any frame has run.
  EXPECT_FLOAT_EQ(mask.transform().localScale().x, 1.0f / 30);
  for (double at : {1.0, 2.0, 3.0}) {
    t.runFor(1.0);
    // World scale is the product of parent and child, so the content must grow as the mask
    // shrinks: at a mask scale of 1/30 the content needs 30 to stay at 1.
    EXPECT_NEAR(content.transform().lossyScale().x, 1.0f, 1e-4) << at;
  }
  t.runFor(1.1);
  EXPECT_FLOAT_EQ(mask.transform().localScale().x, 1.0f);
  // The waits now make 17.6 s with the mask still at full size; by 22.2 s it is back at 1/30.
  t.runFor(13.5);
  EXPECT_FLOAT_EQ(mask.transform().localScale().x, 1.0f);  // held
  t.runFor(4.6);
  EXPECT_NEAR(mask.transform().localScale().x, 1.0f / 30, 1e-5);
  EXPECT_NEAR(content.transform().lossyScale().y, 1.0f, 1e-4);
}

TEST(PlayerTurnJucifier, BannerSquashesFliesOutBurstsAndComesHomeAtScaleZero) {
  TestEngine t;
  GameObject& root = GameObject::create("Turn");
  auto& juicer = root.addComponent<PlayerTurnJucifier>();
  GameObject& container = GameObject::create("Banner", &root);
  // A home away from the origin, so that coming back to it cannot be mistaken for a reset to zero.
  container.transform().setPosition({3, 4, 0});
  ui::Image& text = ui::createImage(container, "Text");
  GameObject& out = GameObject::create("Out", &root);
  out.transform().setPosition({-9, 0, 0});
  GameObject& burstHost = GameObject::create("Burst", &root);
  ui::Image& burstImage = ui::createImage(burstHost, "Image");
  // Hidden at first, so that the image becoming active marks the start of the burst.
  burstImage.gameObject().setActive(false);
  auto& burst = burstHost.addComponent<GridAnimationLoader>();
  burst.spriteSheet = ui::Texture("TurnBurst", 40, 40);
  burst.columns = burst.rows = 2;
  burst.totalFrames = 4;
  burst.uiImage = burstImage;
  juicer.playerTextImage = text;
  juicer.outIndicator = out.transform();
  juicer.animator = burst;
  juicer.playerTurn = ui::Sprite{"YourTurn", "Banners", {}, {}, {}};
  juicer.opponentTurn = ui::Sprite{"TheirTurn", "Banners", {}, {}, {}};
  t.step();

  juicer.PlayPlayerTurn(false);
  EXPECT_EQ(text.sprite()->name, "TheirTurn");
  // The banner overshoots to 1.2 at 0.45 s and settles at 1.0 by 0.65 s.
  t.runFor(0.45);
  EXPECT_NEAR(container.transform().localScale().x, 1.2f, 0.01f);
  t.runFor(0.2);
  EXPECT_NEAR(container.transform().localScale().x, 1.0f, 0.01f);
  t.runFor(0.45);  // 1.1 s: squashing, no burst yet
  EXPECT_FALSE(burstImage.gameObject().activeSelf());
  t.runFor(0.1);  // 1.2 s
  EXPECT_TRUE(burstImage.gameObject().activeSelf());
  t.runFor(0.3);  // 1.5 s: gone to scale 0 at the out marker
  EXPECT_EQ(container.transform().localScale().x, 0.0f);
  EXPECT_NEAR(container.transform().position().x, -9.0f, 0.01f);
  t.runFor(0.25);  // back home
  EXPECT_EQ(container.transform().position(), (engine::Vec3{3, 4, 0}));
  EXPECT_EQ(container.transform().localScale().x, 0.0f);

  // The first run left the banner at scale 0, and the second has to bring it back from there.
  juicer.PlayPlayerTurn(true);
  EXPECT_EQ(text.sprite()->name, "YourTurn");
  t.runFor(0.45);
  EXPECT_NEAR(container.transform().localScale().x, 1.2f, 0.01f);  // grows from 0
}

TEST(WordEmptyErrorAnimator, PopsAndHidesItselfEveryTimeItIsShown) {
  TestEngine t;
  GameObject& mark = GameObject::create("EmptyWord");
  // Hidden before the component is added, so that its first showing is the activation inside the
  // loop.
  mark.setActive(false);
  mark.addComponent<WordEmptyErrorAnimator>();
  for (int i = 0; i < 2; ++i) {
    mark.setActive(true);
    // Checked before any frame runs: the start pose has to be set on activation. In the second
    // round this also shows that the pose left by the first is gone.
    EXPECT_EQ(mark.transform().localScale().x, 0.0f);
    EXPECT_EQ(mark.transform().localRotationZ(), -25.0f);
    t.runFor(0.25);
    EXPECT_NEAR(mark.transform().localScale().x, 1.0f, 0.05f);
    EXPECT_NEAR(mark.transform().localRotationZ(), 10.0f, 1.0f);
    t.runFor(0.3);
    // The object hides itself by 0.55 s, which is what lets the loop show it again.
    EXPECT_FALSE(mark.activeSelf());
  }
}

TEST(ExclamationMarkHandler, ShakesWhileEnabledAndStraightensWhenDisabled) {
  TestEngine t;
  GameObject& go = GameObject::create("Exclamation");
  GameObject& mark = GameObject::create("Mark", &go);
  // The object is off while the handler gets its mark, so the handler is enabled only once the
  // transform it turns is set.
  go.setActive(false);
  auto& handler = go.addComponent<ExclamationMarkHandler>();
  handler.rectTransform = mark.transform();
  go.setActive(true);
  t.runFor(0.1);
  EXPECT_NEAR(mark.transform().localRotationZ(), -15.0f, 1.0f);
  t.runFor(0.35);  // shake over, pausing
  EXPECT_NEAR(mark.transform().localRotationZ(), 0.0f, 0.5f);
  t.runFor(2.05);  // 2.5 s: the next shake has begun
  EXPECT_LT(mark.transform().localRotationZ(), -1.0f);
  go.setActive(false);
  // Disabling straightens the mark at once, without a frame. The further second checks that no
  // shake goes on behind it.
  EXPECT_EQ(mark.transform().localRotationZ(), 0.0f);
  t.runFor(1);
  EXPECT_EQ(mark.transform().localRotationZ(), 0.0f);
}

TEST(MatchMakeJucification, VersusSignGrowsInThenTheSmokeBursts) {
  TestEngine t;
  GameObject& root = GameObject::create("MatchMake");
  ui::Image& vs = ui::createImage(root, "VS");
  // The sign starts at no size and fully transparent, so both values reaching 1 are the
  // animation's work.
  vs.transform().setLocalScale({0, 0, 0});
  vs.setAlpha(0);
  GameObject& smokeHost = GameObject::create("Smoke", &root);
  ui::Image& smokeImage = ui::createImage(smokeHost, "Image");
  smokeImage.gameObject().setActive(false);
  auto& smoke = smokeHost.addComponent<GridAnimationLoader>();
  smoke.spriteSheet = ui::Texture("VSSmoke", 40, 40);
  smoke.columns = smoke.rows = 2;
  smoke.totalFrames = 4;
  smoke.uiImage = smokeImage;
  auto& juice = root.addComponent<MatchMakeJucification>();
  juice.VSSign = vs;
  juice.VSSmokeAnimation = smoke;
  juice.AnimateMatchMakeDone();
  // At 0.9 s the smoke is still hidden; by 1.05 s the sign is at full size and the smoke shows, so
  // the burst waits for the growth.
  t.runFor(0.9);
  EXPECT_FALSE(smokeImage.gameObject().activeSelf());
  t.runFor(0.15);
  EXPECT_FLOAT_EQ(vs.transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(vs.alpha(), 1.0f);
  EXPECT_TRUE(smokeImage.gameObject().activeSelf());
}
