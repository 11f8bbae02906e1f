/*
 * Builds sequences out of tweens, intervals and callbacks, advances the fixture's time and checks
 * which events were recorded, in what order and at what time. Markers make the timeline itself
 * visible, while tweens of the fixture's value show what a nested tween reads and writes. Later
 * tests cover loops, killing, rewinding, nesting, dying targets and unscaled time. Sequences are
 * assembled before the first advance, because a started one refuses changes.
 */
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gmock/gmock.h>

namespace engine::tween {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
 protected:
  // A linear tween of nothing that records when it starts and completes.
  Tween marker(const std::string& name, double seconds) {
    // The end is recorded by the delayed call itself and the start by onStart, so one marker shows
    // both edges of its span.
    return delayedCall(seconds, recordAt(name + " end")).onStart(recordAt(name + " start"));
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndPrepend) {
  Sequence s = sequence();
  s.append(marker("A", 1));                   // A at 0 .. 1
  s.join(marker("B", 0.5).setDelay(0.25));    // with A, after its own delay: 0.25 .. 0.75
  s.appendInterval(0.5);                      // 1 .. 1.5
  s.append(marker("C", 0.5));                 // 1.5 .. 2
  s.insert(0.5, marker("D", 0.25));           // 0.5 .. 0.75
  s.join(marker("F", 0.125));                 // with D: 0.5 .. 0.625
  // Appending goes to the end of the whole timeline, at 2, and not behind F, which was added last
  // but ends at 0.625.
  s.appendCallback(recordAt("callback"));     // 2
  s.prependInterval(0.5);                     // everything 0.5 later
  s.prepend(marker("E", 0.25));               // E at 0 .. 0.25, the rest 0.25 later again
  s.onComplete(recordAt("sequence end"));
  // The 2 s timeline moves back by 0.5 and then by 0.25, giving 2.75. C, placed at 1.5, therefore
  // starts at 2.25.
  EXPECT_DOUBLE_EQ(s.duration(), 2.75);
  advance(3);
  // Something placed at 0 is first seen at the first update, 1/64 s in. Events that share a time
  // follow the order of adding: D starts before F at 1.25, and B ends before D at 1.5.
  EXPECT_THAT(events, ElementsAre("E start@0.015625", "E end@0.25",  //
                                  "A start@0.75", "B start@1", "D start@1.25", "F start@1.25",
                                  "F end@1.375", "B end@1.5", "D end@1.5", "A end@1.75",  //
                                  "C start@2.25", "C end@2.75", "callback@2.75", "sequence end@2.75"));
}

TEST_F(SequenceTest, InsertingACallbackPastTheEndLengthensTheSequence) {
  Sequence s = sequence();
  // The callback has no length of its own, yet it moves the end from 1 to 1.5 and leaves a gap
  // after A.
  s.append(marker("A", 1)).insertCallback(1.5, recordAt("late"));
  EXPECT_DOUBLE_EQ(s.duration(), 1.5);
  s.join(marker("B", 0.25));  // joins the callback: 1.5 .. 1.75
  EXPECT_DOUBLE_EQ(s.duration(), 1.75);
  advance(2);
  EXPECT_THAT(events, ElementsAre("A start@0.015625", "A end@1", "late@1.5", "B start@1.5", "B end@1.75"));
}

TEST_F(SequenceTest, ANestedTweenStartsFromTheValueItFindsWhenReached) {
  Sequence s = sequence();
  s.append(tweenValue(1, 0.5).setEase(Ease::Linear));
  // Runs from 1 to 3, so it is at 2 halfway, at 0.75 s. Had it read its start when the sequence
  // was built, it would run from 0 and show 1.5.
  s.append(tweenValue(3, 0.5).setEase(Ease::Linear));
  advance(0.75);
  EXPECT_FLOAT_EQ(value, 2.f);
  advance(0.25);
  EXPECT_EQ(value, 3.f);
}

TEST_F(SequenceTest, CallbacksFireOnceEachInTheOrderAdded) {
  Sequence s = sequence();
  s.appendCallback(record("first at 0")).appendCallback(record("second at 0"));
  s.append(tweenValue(1, 0.25).onComplete(record("tween complete")));
  s.appendCallback(record("after the tween"));
  // Added last but fires third: position on the timeline comes first, and the order of adding only
  // settles ties.
  s.insertCallback(0.125, record("at 0.125"));
  advance(1);
  EXPECT_THAT(events, ElementsAre("first at 0", "second at 0", "at 0.125", "tween complete", "after the tween"));
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimeline) {
  Sequence s = sequence();
  s.appendCallback(record("begin"));
  s.append(tweenValue(1, 1).setEase(Ease::Linear));
  s.setLoops(2).onStepComplete(record("loop")).onComplete(record("done"));
  // The duration includes the loops: two passes of 1 s. The elapsed share further down is
  // therefore 1.25 of 2.
  EXPECT_DOUBLE_EQ(s.duration(), 2.0);
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.25f);
  advance(1);
  EXPECT_FLOAT_EQ(value, 0.25f);  // the second loop plays from the start value again
  EXPECT_FLOAT_EQ(s.elapsedPercentage(), 1.25f / 2);
  advance(1);
  EXPECT_EQ(value, 1.f);
  // The callback at 0 fires again on each pass, and the last step callback comes before the
  // completion callback.
  EXPECT_THAT(events, ElementsAre("begin", "loop", "begin", "loop", "done"));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  float second = 0;
  Sequence s = sequence();
  s.append(tweenValue(1, 0.5).setEase(Ease::Linear));
  s.append(to(nullptr, [&] { return second; }, [&](float v) { second = v; }, 1.f, 0.5).setEase(Ease::Linear));
  s.setLoops(-1, LoopType::Yoyo);
  advance(1.25);  // back 0.25 from the end: in the second tween
  EXPECT_FLOAT_EQ(value, 1.f);
  EXPECT_FLOAT_EQ(second, 0.5f);
  advance(0.5);  // back 0.75: in the first tween, the second at its start
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(second, 0.f);
  advance(0.25);  // at the start: forward again
  EXPECT_EQ(value, 0.f);
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // 2.25 s have passed over a 1 s timeline, and the backward pass counts as a loop of its own.
  EXPECT_EQ(s.completedLoops(), 2);
}

TEST_F(SequenceTest, TheSequenceControlsItsNestedTweens) {
  LogCapture log;
  Tween nested = tweenValue(1, 1).setEase(Ease::Linear);
  Sequence s = sequence();
  s.append(nested);
  advance(0.25);
  nested.kill();  // refused: the sequence drives it
  nested.pause();
  EXPECT_TRUE(log.contains("nested", LogLevel::Warning));
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // The refused pause left no mark on the nested tween; its playing state follows the sequence, as
  // the next steps show.
  EXPECT_TRUE(nested.isPlaying());

  s.pause();
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FALSE(nested.isPlaying());
  s.play();
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.75f);
  EXPECT_EQ(TweenManager::current().tweenCount(), 1u);  // only the sequence is a root

  s.kill();
  // Killing the sequence also ends the tweens inside it, so the value stays where it was.
  EXPECT_FALSE(nested.isActive());
  advance(0.25);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(SequenceTest, KillWithCompleteSetsEveryEndValueAndRunsOnlyTheSequencesOnComplete) {
  float second = 0;
  Sequence s = sequence();
  s.append(tweenValue(1, 0.5).onComplete(record("first complete")));
  s.appendCallback(record("callback"));
  s.append(to(nullptr, [&] { return second; }, [&](float v) { second = v; }, 2.f, 0.5));
  s.onComplete(record("sequence complete")).onKill(record("sequence kill"));
  advance(0.25);
  // Stopped halfway through the first tween, when the second has not begun; it must still be set
  // to its end value of 2.
  s.kill(true);
  EXPECT_EQ(value, 1.f);
  EXPECT_EQ(second, 2.f);
  EXPECT_THAT(events, ElementsAre("sequence complete", "sequence kill"));
}

TEST_F(SequenceTest, RewindRestoresTheFirstStartValues) {
  Sequence s = sequence();
  // Without this the sequence would be killed on finishing at 0.5 s, and there would be nothing
  // left to rewind.
  s.append(tweenValue(1, 0.25)).append(tweenValue(2, 0.25)).setAutoKill(false);
  advance(1);
  EXPECT_EQ(value, 2.f);
  s.rewind();
  // The second tween started from 1 and the first from 0, so they have to be undone last to first;
  // the other order would leave 1.
  EXPECT_EQ(value, 0.f);
  s.play();
  advance(1);
  EXPECT_EQ(value, 2.f);
}

TEST_F(SequenceTest, NestedSequencesAndDelays) {
  Sequence inner = sequence();
  inner.append(marker("inner A", 0.25)).append(marker("inner B", 0.25));
  Sequence outer = sequence();
  outer.append(marker("outer", 0.5));
  outer.append(inner.setDelay(0.25));
  // The nested delay counts towards the length: 0.5 for the marker, 0.25 of delay and 0.5 for the
  // inner sequence.
  EXPECT_DOUBLE_EQ(outer.duration(), 1.25);
  outer.setDelay(0.5);  // a root's delay comes before its timeline
  advance(2);
  EXPECT_THAT(events, ElementsAre("outer start@0.5", "outer end@1", "inner A start@1.25", "inner A end@1.5",
                                  "inner B start@1.5", "inner B end@1.75"));
}

TEST_F(SequenceTest, ATweenThatHasStartedCannotBeNestedAndAStartedSequenceCannotGrow) {
  LogCapture log;
  Tween running = tweenValue(1, 1);
  advance(0.25);
  Sequence s = sequence();
  s.append(running);
  EXPECT_TRUE(log.contains("already started", LogLevel::Error));
  // The refused tween adds no length, and it goes on playing by itself.
  EXPECT_DOUBLE_EQ(s.duration(), 0.0);
  EXPECT_TRUE(running.isPlaying());

  Sequence playing = sequence();
  playing.appendInterval(1);
  advance(0.25);
  // Drops the error from the first half, so that the next check can only match the new one.
  log.clear();
  playing.appendInterval(1);
  EXPECT_TRUE(log.contains("cannot change", LogLevel::Error));
  EXPECT_DOUBLE_EQ(playing.duration(), 1.0);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
  auto& doomed = GameObject::create("Doomed");
  int setterCalls = 0;
  Sequence s = sequence();
  s.append(to(&doomed, [] { return 0.f; }, [&](float) { ++setterCalls; }, 1.f, 1).onComplete(record("never")));
  // Runs alongside the doomed tween, to show that the sequence still plays to its end after the
  // target is gone.
  s.join(tweenValue(1, 1));
  s.onComplete(record("sequence complete"));
  advance(0.25);
  // The count is taken just before the target is destroyed; a single setter call after that would
  // change it.
  const int before = setterCalls;
  engine.engine().destroyImmediate(doomed);
  advance(1);
  EXPECT_EQ(setterCalls, before);
  EXPECT_EQ(value, 1.f);
  EXPECT_THAT(events, ElementsAre("sequence complete"));
}

TEST_F(SequenceTest, AnUnscaledSequenceRunsWhileTheGameIsFrozen) {
  Sequence s = sequence();
  s.appendInterval(0.5).appendCallback(recordAt("unscaled")).setUnscaled();
  engine.engine().setTimeScale(0);
  advance(0.5);
  // The recorded time comes from the frozen game clock and stays at 0, although the sequence has
  // run its 0.5 s.
  EXPECT_THAT(events, ElementsAre("unscaled@0"));
}

}  // namespace
}  // namespace engine::tween
