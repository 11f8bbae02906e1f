/*
 * Checks that work queued from other threads runs during the engine's next frame, in order, and
 * that the dispatcher stays a single object. The tests queue lambdas on the invoker, call step()
 * to run one frame and compare what the lambdas left in ran. The last test covers how adding a
 * GameDebugLog component silences the log.
 */
#include "core/managers/GameDebugLog.h"
#include "core/managers/MainThreadDispatcher.h"
#include "core/managers/MainThreadInvoker.h"

#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Managers::MainThreadDispatcher;
using Managers::MainThreadInvoker;

class MainThreadTest : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  std::vector<std::string> ran;
};

TEST_F(MainThreadTest, ActionsFromAnotherThreadRunInOrderOnTheNextFrame) {
  MainThreadInvoker* invoker = MainThreadInvoker::Instance();
  std::thread producer([&] {
    invoker->Enqueue([&] { ran.push_back("a"); });
    invoker->Enqueue([&] { ran.push_back("b"); });
  });
  // Joining first puts both actions in the queue before the frame starts. The empty check then
  // shows that queueing alone runs nothing on the producer's thread.
  producer.join();
  EXPECT_TRUE(ran.empty());
  t.step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MainThreadTest, ActionsMayEnqueueFromAnyThreadWhileTheyRun) {
  MainThreadInvoker* invoker = MainThreadInvoker::Instance();
  invoker->Enqueue([&] {
    ran.push_back("a");
    // Queued while the drain is under way yet expected within the same step(), so the drain must
    // also pick up what its own actions add.
    invoker->Enqueue([&] { ran.push_back("from main"); });
    // A producer on another thread must not wait for this action to end.
    std::thread producer([&] { invoker->Enqueue([&] { ran.push_back("from pool"); }); });
    // The join also fixes the expected order: "from pool" enters the queue after "from main".
    producer.join();
  });
  t.step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "from main", "from pool"}));
}

TEST_F(MainThreadTest, ThrowingActionEndsTheDrainAndTheRestRunNextFrame) {
  MainThreadInvoker* invoker = MainThreadInvoker::Instance();
  invoker->Enqueue([&] { throw std::runtime_error("boom"); });
  invoker->Enqueue([&] { ran.push_back("later"); });
  engine::LogCapture log;
  t.step();
  EXPECT_TRUE(log.contains("boom", engine::LogLevel::Error));
  EXPECT_TRUE(ran.empty());
  // The exception cost only its own frame: the second action stayed queued and runs here.
  t.step();
  EXPECT_EQ(ran, (std::vector<std::string>{"later"}));
}

TEST_F(MainThreadTest, DispatcherStaysSingle) {
  MainThreadDispatcher* first = MainThreadDispatcher::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "MainThreadDispatcher");
  EXPECT_EQ(MainThreadDispatcher::Instance(), first);

  engine::Ref<engine::GameObject> second = &engine::GameObject::create("Placed");
  second->addComponent<MainThreadDispatcher>();
  t.step();
  // The Ref turned false because the later dispatcher's object was destroyed, while the first one
  // keeps its place.
  EXPECT_FALSE(second);
  EXPECT_EQ(MainThreadDispatcher::Instance(), first);
}

TEST_F(MainThreadTest, LogIsSilentOnceTheBootSceneStarts) {
  engine::LogCapture log;
  GameDebugLog::Log("before");
  engine::GameObject::create("Boot").addComponent<GameDebugLog>();
  GameDebugLog::Log("after");
  GameDebugLog::LogWarning("after warning");
  // A direct engine log call is swallowed too, so the silence is wider than GameDebugLog's own
  // methods.
  engine::Log::info("direct");
  EXPECT_TRUE(log.contains("before"));
  EXPECT_FALSE(log.contains("after"));
  EXPECT_FALSE(log.contains("direct"));
}

}  // namespace
