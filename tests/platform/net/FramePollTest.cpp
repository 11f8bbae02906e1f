/*
 * Shows that work posted to the event loop runs only when the engine steps a frame, first with a
 * FramePoll bound by hand and then with the loop that the engine's own LoopModule provides.
 */
#include "platform/net/FramePoll.h"
#include "platform/net/LoopModule.h"

#include "engine/testing/TestEngine.h"

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(FramePoll, CompletionsRunInTheFrameAndStopWithTheBinding) {
  engine::testing::TestEngine t;
  EventLoop loop;
  int ran = 0;
  {
    FramePoll poll(t.engine(), loop);
    boost::asio::post(loop.context(), [&] { ++ran; });
    EXPECT_EQ(ran, 0);  // nothing runs outside the frame
    t.step();
    EXPECT_EQ(ran, 1);
    // A loop that ran out of work keeps serving later work.
    boost::asio::post(loop.context(), [&] { ++ran; });
    t.step();
    EXPECT_EQ(ran, 2);
  }
  // The binding ended with the scope above, so this handler stays queued although the engine steps
  // again.
  boost::asio::post(loop.context(), [&] { ++ran; });
  t.step();
  EXPECT_EQ(ran, 2);
}

TEST(LoopModule, TheEnginesLoopIsPolledInEveryFrame) {
  engine::testing::TestEngine t;
  EventLoop& loop = LoopModule::current().loop();
  EXPECT_EQ(&loop, &t.engine().module<LoopModule>().loop());
  int ran = 0;
  boost::asio::post(loop.context(), [&] { ++ran; });
  EXPECT_EQ(ran, 0);
  t.step();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace platform::net
