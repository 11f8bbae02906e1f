/*
 * Drives the two tweens and the mode handler on a test engine whose clock moves only through
 * runFor, so each expectation is tied to a known moment of a one-second animation or a 0.4-second
 * transition. The scale tween queues a request made while it plays, whereas the move tween drops
 * what it is doing and turns round at once. Completion callbacks are counted to show which
 * animation ran them. The last test feeds transitions to the handler and reads the button, the
 * price and the items' alpha.
 */
#include <gtest/gtest.h>

#include "core/widgets/PlayVfx.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "menu/modes/ChangeModeHandler.h"
#include "menu/modes/ModeTweens.h"

namespace {

// Nothing hands this to the tween: sitting on the same object and implementing IPlayVfx is what
// connects them.
struct CountingVfx : engine::Behaviour, IPlayVfx {
  int played = 0, stopped = 0;
  void PlayVFX() override { ++played; }
  void StopVFX() override { ++stopped; }
};

class ScaleTween : public ::testing::Test {
 protected:
  ScaleTween() {
    auto& go = engine::GameObject::create("Emblem");
    vfx = &go.addComponent<CountingVfx>();
    tween = &go.addComponent<ScaleAnimationTween>();
    tween->easeType = engine::tween::Ease::Linear;
    tween->animationDuration = 1;
    // A completion removes its subscribers, so this one counts the first completion of each test
    // and no later one.
    tween->onCompleteCallback += [this] { ++completions; };
  }
  float scale() const { return tween->transform().localScale().x; }

  engine::testing::TestEngine t;
  CountingVfx* vfx = nullptr;
  ScaleAnimationTween* tween = nullptr;
  int completions = 0;
};

TEST_F(ScaleTween, AFreshEmblemIsHiddenAndAFirstExitStillPlaysAndCompletes) {
  EXPECT_EQ(scale(), 0);
  EXPECT_EQ(tween->LastRequestedState, AnimationTweenState::Exit);
  tween->Exit();
  EXPECT_TRUE(tween->IsPlaying());
  // The animation lasts 1 second; the extra 0.1 puts the check past its end.
  t.runFor(1.1);
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(vfx->stopped, 1);
}

TEST_F(ScaleTween, RequestsDuringAnAnimationWaitAndOnlyTheLastIsPlayed) {
  tween->Enter();
  t.runFor(1.1);
  ASSERT_FLOAT_EQ(scale(), 1);
  ASSERT_EQ(completions, 1);
  EXPECT_EQ(vfx->played, 1);

  // Exit, then Enter and Exit again while it plays: the exit runs to its
  // end and nothing more plays.
  int exits = 0;
  tween->onCompleteCallback += [&exits] { ++exits; };
  tween->Exit();
  t.runFor(0.5);
  tween->Enter();
  tween->Exit();
  EXPECT_EQ(tween->LastRequestedState, AnimationTweenState::Exit);
  t.runFor(0.6);
  EXPECT_EQ(scale(), 0);
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_EQ(vfx->played, 1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(completions, 1) << "one-shot: removed by the first completion";

  // Exit, then Enter while it plays: when the exit ends the subscribers
  // run, then the entrance plays with its effects.
  int late = 0;
  tween->Exit();
  t.runFor(0.5);
  tween->Enter();
  tween->onCompleteCallback += [&late] { ++late; };
  // The exit began at scale 0, so it has nothing to shrink, yet it still takes its full second and
  // holds back the entrance.
  EXPECT_LT(scale(), 0.01f);
  t.runFor(0.6);
  EXPECT_EQ(late, 1) << "run by the exit that was playing, not the entrance it was added for";
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_EQ(vfx->played, 2);
  // The entrance began about 0.1 seconds before this, so it is over by now.
  t.runFor(1.0);
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_EQ(late, 1);
}

TEST(MoveTween, ANewRequestInterruptsAndStartsFromWhereTheObjectIs) {
  engine::testing::TestEngine t;
  auto& move = engine::GameObject::create("Banner").addComponent<MoveAnimationTween>();
  move.enterPosition = {0, 0};
  move.exitPosition = {0, -500};
  move.animationDuration = 1;
  EXPECT_EQ(move.transform().anchoredPosition(), (engine::Vec2{0, -500}));
  move.Enter();
  t.runFor(1.1);
  EXPECT_EQ(move.transform().anchoredPosition(), (engine::Vec2{0, 0}));
  int done = 0;
  // Plain assignment, so this is the sole subscriber for both the exit and the entrance that
  // interrupts it.
  move.onCompleteCallback = [&done] { ++done; };
  move.Exit();
  t.runFor(0.5);
  const float halfway = move.transform().anchoredPosition().y;
  // Half of the one-second exit covers half of the 500 units.
  EXPECT_NEAR(halfway, -250, 20);
  move.Enter();
  t.runFor(0.1);
  EXPECT_GT(move.transform().anchoredPosition().y, halfway) << "back up from where the exit stopped";
  t.runFor(1.0);
  EXPECT_EQ(move.transform().anchoredPosition(), (engine::Vec2{0, 0}));
  EXPECT_EQ(done, 1) << "the interrupted exit did not complete; the entrance ran the callback once";
}

TEST(ChangeModeHandlerTest, OnlyThePlayableElementOffersPlayAndIndicesOutsideTheListChangeNothing) {
  engine::testing::TestEngine t;
  auto& root = engine::GameObject::create("Modes");
  auto& handler = root.addComponent<ChangeModeHandler>();
  for (int i = 0; i < 3; ++i) {
    auto& item = engine::GameObject::create("Mode" + std::to_string(i), &root).addComponent<ModePanelItem>();
    item.group = &item.gameObject().addComponent<engine::ui::CanvasGroup>();
    item.group->setAlpha(0);
    handler.GameModes.emplace_back(item);
  }
  handler.PlayButton = &engine::GameObject::create("Play", &root).addComponent<engine::ui::Button>();
  handler.priceField = &engine::GameObject::create("Price", &root);
  // Index 1 of the three items is the playable one, so the Play button and price follow that
  // index, not the selected item's alpha.
  handler.ElementNumber = 1;
  t.runFor(0.4);
  EXPECT_EQ(handler.GameModes[0]->group->alpha(), 1) << "the first item starts in colour";

  // The new index comes first, then the one being left: item 1 fades in and item 0 fades out.
  handler.OnTransition(1, 0);
  t.runFor(0.4);
  EXPECT_TRUE(handler.PlayButton->interactable());
  EXPECT_TRUE(handler.priceField->activeSelf());
  EXPECT_EQ(handler.GameModes[1]->group->alpha(), 1);
  EXPECT_EQ(handler.GameModes[0]->group->alpha(), 0);

  // Both 7 and -1 lie outside the three items: no alpha changes, but 7 is not the playable index,
  // so play is still withdrawn.
  handler.OnTransition(7, -1);
  t.runFor(0.4);
  EXPECT_FALSE(handler.PlayButton->interactable());
  EXPECT_FALSE(handler.priceField->activeSelf());
  EXPECT_EQ(handler.GameModes[1]->group->alpha(), 1);
}

}  // namespace
