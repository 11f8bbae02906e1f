/*
 * Drives tweens through a real engine in fixed frames and checks the values they write, the order
 * of their callbacks and when they are removed. Most tests set up a tween, advance the clock and
 * compare the fixture's value and its list of recorded events with results worked out by hand.
 * Steps of 1/64 s make the frame times exact, so a check at 0.25 s falls on a frame instead of
 * close to one. Later tests cover the awkward lifetimes: destroyed targets, throwing callbacks,
 * control calls from inside callbacks, and handles that outlive their tween or engine.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine::tween {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TweenTest : public TweenFixture {};

// Runs a function from its first update() (inside the frame, before the
// frame's tween update).
class FromUpdate : public Behaviour {
 public:
  std::function<void()> fn;
  void update() override {
    // The exchange empties fn before the call, so the function runs once even though update()
    // comes every frame, and f may safely store a new function in fn for the next frame.
    if (auto f = std::exchange(fn, nullptr)) f();
  }
};

// OutQuad is 1 - (1 - t)², so a quarter of the way gives 1 - 0.5625 = 0.4375 and halfway gives
// 0.75. Tests that expect proportional values must therefore set Ease::Linear.
TEST_F(TweenTest, WithoutAnEaseUsesOutQuad) {
  tweenValue(1, 1);
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.4375f);
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

// The start value is read at the first update, not at creation: from 0.5 towards 1, a quarter of
// the way is 0.5 + 0.25 * 0.5 = 0.625. Reading it at creation would give 0.25.
TEST_F(TweenTest, StartsAtTheNextUpdateFromTheValueFoundThen) {
  Tween t = tweenValue(1, 1).setEase(Ease::Linear).onStart(record("start"));
  value = 0.5f;  // changed before the tween's first update: that is its start
  EXPECT_TRUE(t.isPlaying());
  EXPECT_TRUE(events.empty());
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.625f);
  EXPECT_THAT(events, ElementsAre("start"));
}

// The spawner's update() runs before the tween update of the same frame, so the new tween is
// reached at once. It starts there but is not charged for time that passed before it existed; the
// second frame moves it by 1/64.
TEST_F(TweenTest, CreatedInAFrameTakesItsFirstStepInThatFrameWithoutMoving) {
  auto& spawner = GameObject::create("Spawner").addComponent<FromUpdate>();
  Tween t;
  spawner.fn = [&] { t = tweenValue(1, 1).setEase(Ease::Linear).onStart(record("start")); };
  engine.step(kStep);
  EXPECT_THAT(events, ElementsAre("start"));
  EXPECT_EQ(value, 0.f);
  engine.step(kStep);
  EXPECT_FLOAT_EQ(value, static_cast<float>(kStep));
}

// The second tween is made during the tween update at 0.25 s. Sixteen more frames take it a
// quarter of the way from 1 to 0, which is 0.75; charging it for the frame that created it would
// give 1 - 17/64, about 0.734.
TEST_F(TweenTest, ATweenStartedFromOnCompleteCountsFromThatFrame) {
  tweenValue(1, 0.25).onComplete([this] { tweenValue(0, 1).setEase(Ease::Linear); });
  advance(0.25);
  EXPECT_EQ(value, 1.f);
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

// Frames of 1/60 s do not add up exactly in binary, so completion has to tolerate a tiny rounding
// error on frame 30. The final comparison is exact: the end value itself must be written, not an
// eased result near it.
TEST_F(TweenTest, CompletesOnTheExactEndValue) {
  value = 0.1f;
  int completions = 0;
  Tween t = tweenValue(0.7f, 0.5).setEase(Ease::InOutSine).onComplete([&] { ++completions; });
  for (int frame = 0; frame < 29; ++frame) engine.step(1.0 / 60);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(value, 0.7f);
  engine.step(1.0 / 60);  // 30 frames of 1/60 s: half a second, give or take the sum's rounding
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(value, 0.7f);
  EXPECT_FALSE(t.isActive());  // removed once complete
}

// The value changes halfway through the delay and must survive, since the tween neither writes nor
// reads before the delay ends at 0.5 s. From there a quarter of the way gives 0.5 + 0.25 * 0.5 =
// 0.625.
TEST_F(TweenTest, DelayHoldsTheStartValueAndOnStart) {
  Tween t = tweenValue(1, 1).setEase(Ease::Linear).setDelay(0.5).onStart(record("start"));
  advance(0.25);
  EXPECT_TRUE(events.empty());
  value = 0.5f;  // read when the delay is over
  advance(0.25);
  EXPECT_THAT(events, ElementsAre("start"));
  EXPECT_EQ(value, 0.5f);
  advance(0.25);
  EXPECT_THAT(events, ElementsAre("start"));
  EXPECT_FLOAT_EQ(value, 0.625f);
  EXPECT_FLOAT_EQ(t.elapsedPercentage(), 0.25f);  // the delay is not part of it
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  struct Case {
    LoopType type;
    float at[4];  // at 0.25, 1.25 and 2.25 s, and at the end (3 s)
  };
  // At 1.25 s the second loop is a quarter done: Restart repeats 0.25, Yoyo runs backwards to 1 -
  // 0.25 = 0.75, and Incremental adds the finished loop for 1.25. With three loops Yoyo ends on a
  // forward pass, hence 1, while Incremental ends on 3.
  const Case cases[] = {
      {LoopType::Restart, {0.25f, 0.25f, 0.25f, 1.f}},
      {LoopType::Yoyo, {0.25f, 0.75f, 0.25f, 1.f}},
      {LoopType::Incremental, {0.25f, 1.25f, 2.25f, 3.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    int steps = 0, completions = 0;
    Tween t = tweenValue(1, 1).setEase(Ease::Linear).setLoops(3, c.type);
    t.onStepComplete([&] { ++steps; }).onComplete([&] { ++completions; });
    // The total duration includes all loops; passing false asks for one loop. The percentages
    // below follow the same split: 1.25 s is 1.25 / 3 of the whole but 0.25 of its loop.
    EXPECT_DOUBLE_EQ(t.duration(), 3.0);
    EXPECT_DOUBLE_EQ(t.duration(false), 1.0);
    advance(0.25);
    EXPECT_FLOAT_EQ(value, c.at[0]);
    advance(1);
    EXPECT_FLOAT_EQ(value, c.at[1]);
    EXPECT_EQ(t.completedLoops(), 1);
    EXPECT_FLOAT_EQ(t.elapsedPercentage(), 1.25f / 3);
    EXPECT_FLOAT_EQ(t.elapsedPercentage(false), 0.25f);
    advance(1);
    EXPECT_FLOAT_EQ(value, c.at[2]);
    EXPECT_FLOAT_EQ(t.elapsedPercentage(), 0.75f);
    advance(0.75);
    EXPECT_EQ(value, c.at[3]);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
  }
}

// OutBack overshoots its end value on the way, so the exact comparison shows that the last
// backward pass lands on the stored start rather than on a computed neighbour.
TEST_F(TweenTest, AYoyoWithAnEvenLoopCountEndsExactlyWhereItStarted) {
  value = 0.3f;
  tweenValue(0.9f, 0.5).setEase(Ease::OutBack).setLoops(2, LoopType::Yoyo);
  advance(1);
  EXPECT_EQ(value, 0.3f);
}

// 10.25 s holds 20 full loops of 0.5 s and half of another, hence 20 steps and 0.5. An endless
// tween has no end to jump to, so even kill(true) reports only the kill.
TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndKillingDoesNotCompleteThem) {
  int steps = 0;
  Tween t = tweenValue(1, 0.5).setLoops(-1, LoopType::Yoyo).onStepComplete([&] { ++steps; });
  t.onComplete(record("complete")).onKill(record("kill"));
  advance(10.25);
  EXPECT_TRUE(t.isActive());
  EXPECT_EQ(steps, 20);
  EXPECT_FLOAT_EQ(t.elapsedPercentage(), 0.5f);  // of the current loop
  t.kill(true);
  EXPECT_FALSE(t.isActive());
  EXPECT_THAT(events, ElementsAre("kill"));
}

// Two seconds with a time scale of 0 are enough for the unscaled tween and call to finish, while
// the scaled ones gain no time. Once the scale is back at 1, the scaled call needs its full 0.5 s.
TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensAndDelayedCallsButNotUnscaledOnes) {
  float unscaledValue = 0;
  Tween scaledTween = tweenValue(1, 1).setEase(Ease::Linear);
  Tween unscaledTween =
      to(&target, [&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.f, 1).setUnscaled();
  delayedCall(0.5, record("scaled call"));
  delayedCall(0.5, record("unscaled call"), true);
  engine.engine().setTimeScale(0);
  advance(2);
  EXPECT_EQ(value, 0.f);
  EXPECT_TRUE(scaledTween.isPlaying());
  EXPECT_EQ(unscaledValue, 1.f);
  EXPECT_FALSE(unscaledTween.isActive());
  EXPECT_THAT(events, ElementsAre("unscaled call"));

  engine.engine().setTimeScale(1);
  advance(0.5);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_THAT(events, ElementsAre("unscaled call", "scaled call"));
}

// With complete set, kill() jumps to the end value and runs onComplete before onKill. Without it
// the value stays where the last frame left it; the extra quarter second shows that nothing writes
// afterwards.
TEST_F(TweenTest, KillWithAndWithoutComplete) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    events.clear();
    value = 0;
    Tween t = tweenValue(2, 1).onComplete(record("complete")).onKill(record("kill"));
    advance(0.25);
    const float reached = value;
    t.kill(complete);
    EXPECT_FALSE(t.isActive());
    advance(0.25);
    if (complete) {
      EXPECT_EQ(value, 2.f);
      EXPECT_THAT(events, ElementsAre("complete", "kill"));
    } else {
      EXPECT_EQ(value, reached);
      EXPECT_THAT(events, ElementsAre("kill"));
    }
  }
}

// The tween has not started when it is killed, so it has not yet read a start value. Completing it
// must still write the end value, taking 5 straight to 1.
TEST_F(TweenTest, KillWithCompleteDuringTheDelayStillReachesTheEnd) {
  value = 5;
  Tween t = tweenValue(1, 1).setDelay(2).onComplete(record("complete"));
  advance(0.5);
  t.kill(true);
  EXPECT_EQ(value, 1.f);
  EXPECT_THAT(events, ElementsAre("complete"));
}

// A delayed call belongs to a target only through setTarget(). Killing it runs its onKill but not
// the call itself, so "mine 2" must not appear. The second killAll() finds nothing left and
// returns 0.
TEST_F(TweenTest, KillAllKillsTheTweensOfOneTarget) {
  auto& other = GameObject::create("Other");
  float otherValue = 0;
  tweenValue(1, 1).onKill(record("mine 1"));
  delayedCall(5, record("mine 2")).setTarget(&target).onKill(record("mine 2 killed"));
  Tween theirs = to(&other, [&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.f, 1);
  advance(0.25);
  EXPECT_EQ(killAll(target), 2);
  EXPECT_THAT(events, ElementsAre("mine 1", "mine 2 killed"));
  EXPECT_TRUE(theirs.isActive());
  EXPECT_EQ(TweenManager::current().tweenCount(), 1u);
  EXPECT_EQ(killAll(target), 0);
}

// Destroying the target differs from kill(): not even onKill runs. The count of 4 takes the
// sequence as one tween, whatever was appended to it.
TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutAnyCallback) {
  auto& doomed = GameObject::create("Doomed");
  Transform& transform = doomed.transform();
  int setterCalls = 0;
  to(&doomed, [] { return 0.f; }, [&](float) { ++setterCalls; }, 1.f, 1)
      .onUpdate(record("update"))
      .onComplete(record("complete"))
      .onKill(record("kill"));
  scale(transform, 2, 1).onComplete(record("scale complete")).onKill(record("scale kill"));
  delayedCall(0.5, record("call")).setTarget(&doomed);
  sequence().appendInterval(1).appendCallback(record("sequence callback")).setTarget(&doomed);
  advance(0.25);
  ASSERT_EQ(TweenManager::current().tweenCount(), 4u);
  // The first quarter second has already recorded updates; they are dropped so that the list shows
  // only what happens after the destruction.
  events.clear();
  const int callsBefore = setterCalls;

  engine.engine().destroyImmediate(doomed);
  advance(2);
  EXPECT_EQ(setterCalls, callsBefore);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(events.empty()) << events.front();
  EXPECT_EQ(TweenManager::current().tweenCount(), 0u);
}

// Creation order matters here: the destroying tween is made first and so updates before the one on
// doomed. The first advance stops one frame short of 0.5 s, and the next frame both destroys the
// object and would otherwise reach its tween.
TEST_F(TweenTest, ATargetDestroyedByAnEarlierTweenInTheSameUpdateGetsNoMoreCalls) {
  auto& doomed = GameObject::create("Doomed");
  int setterCalls = 0;
  bool destroyed = false;
  tweenValue(1, 1).onUpdate([&] {
    if (engine.time().time >= 0.5 && !destroyed) {
      // The flag is set before the call so that later updates do not use the doomed reference
      // again.
      destroyed = true;
      engine.engine().destroyImmediate(doomed);
    }
  });
  to(&doomed, [] { return 0.f; }, [&](float) { ++setterCalls; }, 1.f, 1).onUpdate(record("update"));
  advance(0.5 - kStep);
  const int callsBefore = setterCalls;
  advance(kStep);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(setterCalls, callsBefore);
}

// An exception from onUpdate costs only that callback: the tween keeps moving, reaches 1 and still
// completes. The second tween has no target, which is allowed, and shows that the rest of the
// update goes on.
TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweensGoOn) {
  LogCapture log;
  float otherValue = 0;
  tweenValue(1, 0.5).onUpdate([] { throw std::runtime_error("update failed"); }).onComplete(record("complete"));
  to(nullptr, [&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.f, 0.5);
  advance(0.5);
  EXPECT_TRUE(log.contains("update failed", LogLevel::Error));
  EXPECT_THAT(log.entries().front().message, HasSubstr("Target"));  // names the target's object
  EXPECT_EQ(value, 1.f);
  EXPECT_EQ(otherValue, 1.f);
  EXPECT_THAT(events, ElementsAre("complete"));
}

// Unlike a throwing onUpdate, a throwing setter ends its tween. A single error after 16 frames
// shows that the setter is not tried again.
TEST_F(TweenTest, AThrowingSetterIsLoggedAndOnlyThatTweenStops) {
  LogCapture log;
  Tween broken = to(&target, [] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1)
                     .onKill(record("kill"));
  Tween fine = tweenValue(1, 1);
  advance(0.25);
  EXPECT_TRUE(log.contains("bad setter", LogLevel::Error));
  EXPECT_EQ(log.count(LogLevel::Error), 1u);
  EXPECT_FALSE(broken.isActive());
  EXPECT_TRUE(fine.isActive());
  EXPECT_GT(value, 0.f);
}

// restart() and rewind() both write the start value at once, but only restart() goes on playing;
// rewind() waits for play(). onStart belongs to the first start and is not repeated.
TEST_F(TweenTest, PausePlayRestartAndRewind) {
  Tween t = tweenValue(1, 1).setEase(Ease::Linear).onStart(record("start"));
  advance(0.25);
  t.pause();
  advance(0.5);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(t.isPlaying());
  t.play();
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);

  t.restart();  // back to the start value at once, then on from there
  EXPECT_EQ(value, 0.f);
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_THAT(events, ElementsAre("start"));

  t.rewind();
  EXPECT_EQ(value, 0.f);
  EXPECT_FALSE(t.isPlaying());
  advance(0.5);
  EXPECT_EQ(value, 0.f);
  t.play();
  advance(0.5);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

// With auto-kill off, a finished tween stays active yet is not playing. The handle can then
// restart it, and the second run calls onComplete again.
TEST_F(TweenTest, ATweenKeptAfterCompletionCanBeRestarted) {
  Tween t = tweenValue(1, 0.5).setAutoKill(false).onComplete(record("complete"));
  advance(1);
  EXPECT_TRUE(t.isActive());
  EXPECT_TRUE(t.isComplete());
  EXPECT_FALSE(t.isPlaying());
  t.restart();
  EXPECT_EQ(value, 0.f);
  advance(0.5);
  EXPECT_EQ(value, 1.f);
  EXPECT_THAT(events, ElementsAre("complete", "complete"));
}

// The tween lasts exactly two frames, hence two updates. On the last one, the step and completion
// callbacks follow onUpdate, and onKill comes after them when the tween is removed.
TEST_F(TweenTest, CallbackOrderAtTheEnd) {
  tweenValue(1, 2 * kStep)
      .onStart(record("start"))
      .onUpdate(record("update"))
      .onStepComplete(record("step"))
      .onComplete(record("complete"))
      .onKill(record("kill"));
  advance(1);
  EXPECT_THAT(events, ElementsAre("start", "update", "update", "step", "complete", "kill"));
}

TEST_F(TweenTest, ControlCallsFromItsOwnCallbacks) {
  // Killed from onUpdate: nothing more runs after that callback.
  Tween a;
  // The handle is declared first and captured by reference because the callback needs the very
  // handle that this assignment fills in.
  a = tweenValue(1, 1).onUpdate([&] {
    events.push_back("update");
    if (now() >= 0.25) a.kill();
  });
  a.onComplete(record("complete")).onKill(record("kill"));
  advance(1);
  EXPECT_EQ(events.back(), "kill");
  EXPECT_EQ(std::count(events.begin(), events.end(), "kill"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);
  EXPECT_LT(value, 1.f);

  // Restarted from onComplete: it plays again instead of being removed.
  float b = 0;
  int completions = 0;
  Tween again;
  again = to(nullptr, [&] { return b; }, [&](float v) { b = v; }, 1.f, 0.25).onComplete([&] {
    // The first two completions restart the tween and the third lets it go, so three runs of 0.25
    // s fit into the second that follows.
    if (++completions < 3) again.restart();
  });
  advance(1);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(again.isActive());
}

// Calls on an empty or stale handle do nothing, and setters still chain. A stale handle must not
// reach a newer tween in the same slot, so pausing and killing first leaves second playing.
TEST_F(TweenTest, HandlesAreHarmlessOnceTheirTweenIsGone) {
  Tween empty;
  EXPECT_FALSE(empty.isActive());
  empty.kill();
  empty.setEase(Ease::InQuad).onComplete(record("never"));

  Tween first = tweenValue(1, 0.25);
  advance(0.5);
  ASSERT_FALSE(first.isActive());
  Tween second = tweenValue(0, 1);  // may reuse the first one's slot
  EXPECT_NE(first, second);
  first.pause();
  first.kill();
  EXPECT_TRUE(second.isPlaying());
  EXPECT_TRUE(events.empty());
}

// Each delayed call is the first tween of its engine, so its position alone could not tell the two
// apart. The old handle must not match the fresh tween.
TEST(TweenHandleTest, AHandleOutlivingItsEngineIsInactive) {
  Tween old;
  {
    engine::testing::TestEngine first;
    old = delayedCall(1, [] {});
  }
  engine::testing::TestEngine second;
  Tween fresh = delayedCall(1, [] {});
  EXPECT_FALSE(old.isActive());
  old.kill();
  EXPECT_TRUE(fresh.isActive());
}

// After 0.375 s the integer stands at 3.75 and rounds to 4 instead of being cut to 3. For relative
// tweens the end is an offset: 3 - 0.375 = 2.625 on the way and 3 - 1 = 2 at the end.
TEST_F(TweenTest, ValueKinds) {
  int count = 0;
  to(&target, [&] { return count; }, [&](int v) { count = v; }, 10, 1).setEase(Ease::Linear);
  Color color = Color::black();
  to(&target, [&] { return color; }, [&](Color c) { color = c; }, Color::white(), 1).setEase(Ease::Linear);
  Vec2 point{};
  to(&target, [&] { return point; }, [&](Vec2 p) { point = p; }, Vec2{1, 2}, 1).setEase(Ease::Linear).setRelative();
  value = 3;
  tweenValue(-1, 1).setEase(Ease::Linear).setRelative();
  advance(0.375);
  EXPECT_EQ(count, 4);  // 3.75 rounded
  EXPECT_FLOAT_EQ(color.g, 0.375f);
  EXPECT_FLOAT_EQ(point.y, 0.75f);
  EXPECT_FLOAT_EQ(value, 2.625f);
  advance(1);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(color, Color::white());
  EXPECT_EQ(value, 2.f);
}

// All three loops of the looped call finish within one update, each reporting a step, and the call
// itself runs once after the last.
TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  tweenValue(4, 0).onComplete(record("complete"));
  delayedCall(0, record("call"));
  delayedCall(0, record("looped call")).setLoops(3).onStepComplete(record("loop"));
  engine.step(kStep);
  EXPECT_EQ(value, 4.f);
  EXPECT_THAT(events, ElementsAre("complete", "call", "loop", "loop", "loop", "looped call"));
}

TEST_F(TweenTest, AnEditorCurveEasesOverTheWholeTween) {
  // The curve spans two time units; the tween maps its duration onto them.
  const AnimationCurve curve({{0, 0, 0, 0}, {1, 0.8f, 0, 0}, {2, 1, 0, 0}});
  tweenValue(10, 1).setEase(curve);
  advance(0.5);
  EXPECT_FLOAT_EQ(value, 8.f);
  advance(0.5);
  EXPECT_EQ(value, 10.f);
}

}  // namespace
}  // namespace engine::tween
