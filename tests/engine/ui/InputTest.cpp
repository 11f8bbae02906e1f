/*
 * Tests key state as game code polls it and the event raised for the back key. Queued keys are
 * applied when the engine steps, and the poller then logs what it sees in that frame's update.
 */
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "engine/ui/testing/UiTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Polls the keys in update(), as game code does.
class KeyPoller : public Behaviour {
 public:
  explicit KeyPoller(std::vector<std::string>* log) : log_(log) {}
  // The checks run in a fixed order, so a frame in which several are true logs "down" before
  // "held" before "up".
  void update() override {
    if (Input::getKeyDown(Key::Escape)) log_->push_back("down");
    if (Input::getKey(Key::Escape)) log_->push_back("held");
    if (Input::getKeyUp(Key::Escape)) log_->push_back("up");
  }

 private:
  std::vector<std::string>* log_;
};

TEST(InputTest, KeyStateLastsTheFrameItChangedIn) {
  std::vector<std::string> log;
  engine::testing::TestEngine t;
  GameObject::create("Handler").addComponent<KeyPoller>(&log);
  Input& input = Input::current();
  input.queueKeyDown(Key::Escape);
  t.step();
  t.step();
  input.queueKeyUp(Key::Escape);
  t.step();
  t.step();
  // The first step logs "down" and "held", the second "held", the third only "up" and the fourth
  // nothing.
  EXPECT_THAT(log, ::testing::ElementsAre("down", "held", "held", "up"));
}

TEST(InputTest, BackPressIsSeenOnceByPollingAndByTheEvent) {
  std::vector<std::string> log;
  int backs = 0;
  engine::testing::TestEngine t;
  GameObject::create("Handler").addComponent<KeyPoller>(&log);
  Input::current().onBack += [&] { ++backs; };
  ui::testing::pressBack(t);
  t.step();
  EXPECT_EQ(backs, 1);
  // There is no "held": by the time update() runs the key is already up again, yet both of its
  // edges are still reported.
  EXPECT_THAT(log, ::testing::ElementsAre("down", "up")) << "pressed and released within the frame";
  EXPECT_FALSE(Input::getKeyDown(Key::Escape));
  EXPECT_FALSE(Input::getKeyDown(Key::Return));
}

}  // namespace
}  // namespace engine::ui
