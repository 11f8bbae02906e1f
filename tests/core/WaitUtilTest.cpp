/*
 * Runs delayed jobs on a simulated clock and checks how the id given to a job governs it. Jobs
 * built by record() append their label to ran, so that vector shows which jobs ran and in what
 * order. With an id still pending, Wait keeps the earlier job, while WaitAndCancelPrev keeps the
 * later one.
 */
#include "core/events/WaitUtil.h"

#include "core/events/EventBus.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Modules::EventBus;
using Modules::WaitUtil;

class Host : public engine::Behaviour {};

class WaitUtilTest : public ::testing::Test {
 protected:
  Host& host(const char* name = "Host") { return engine::GameObject::create(name).addComponent<Host>(); }
  std::function<void()> record(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
  engine::testing::TestEngine t;
  std::vector<std::string> ran;
};

TEST_F(WaitUtilTest, NamedWaitIsDroppedWhileOneIsPendingAndAcceptedAfter) {
  Host& h = host();
  WaitUtil::Wait(1, h, record("first"), "x");
  WaitUtil::Wait(1, h, record("second"), "x");
  EXPECT_TRUE(EventBus::HasLock("x"));
  t.runFor(1.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(EventBus::HasLock("x"));

  WaitUtil::Wait(1, h, record("third"), "x");
  t.runFor(1.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

TEST_F(WaitUtilTest, ZeroWaitRunsOnALaterFrameAndUnnamedWaitsDoNotLock) {
  Host& h = host();
  WaitUtil::Wait(0, h, record("a"));
  WaitUtil::Wait(0, h, record("b"));
  // Even a zero delay does not run the job inside the Wait call, so a caller can finish its own
  // work first.
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(EventBus::HasLock(""));
  t.step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(WaitUtilTest, HostGoneFirstDropsTheJobAndReleasesItsId) {
  Host& h = host();
  WaitUtil::Wait(1, h, record("never"), "x");
  engine::destroy(h.gameObject());
  t.runFor(1.5);
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(EventBus::HasLock("x"));

  Host& inactive = host("Inactive");
  // An inactive host cannot carry the wait, and the id must not stay locked for a job that will
  // not run.
  inactive.gameObject().setActive(false);
  WaitUtil::Wait(1, inactive, record("never"), "y");
  EXPECT_FALSE(EventBus::HasLock("y"));
}

TEST_F(WaitUtilTest, CancelPrevReplacesThePendingJobWhateverItsHost) {
  for (bool sameHost : {true, false}) {
    ran.clear();
    Host& first = host("First");
    Host& second = sameHost ? first : host("Second");
    WaitUtil::WaitAndCancelPrev(3, first, record("a"), "k");
    t.runFor(1);
    // The first job was due at 3 s and this one is due at 1 + 3 = 4 s. Nothing has run at 3.9 s,
    // which proves the cancellation, and "b" has run by 4.1 s.
    WaitUtil::WaitAndCancelPrev(3, second, record("b"), "k");
    t.runFor(2.9);
    EXPECT_TRUE(ran.empty()) << "same host " << sameHost;
    t.runFor(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"b"})) << "same host " << sameHost;
    EXPECT_FALSE(WaitUtil::StartedRoutineDic().contains("k"));
    t.runFor(2);
    EXPECT_EQ(ran.size(), 1u);
  }
}

TEST_F(WaitUtilTest, JobThatStartsTheNextOfItsIdKeepsItCancellable) {
  Host& h = host();
  // The running job starts its successor under its own id. If the end of the outer job cleared the
  // entry for "k", the replacement could not cancel "chained", and both labels would be in ran by
  // 2.6 s.
  WaitUtil::WaitAndCancelPrev(1, h, [&] { WaitUtil::WaitAndCancelPrev(1, h, record("chained"), "k"); }, "k");
  t.runFor(1.1);
  WaitUtil::WaitAndCancelPrev(1, h, record("replacement"), "k");
  t.runFor(1.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"replacement"}));
}

}  // namespace
