#pragma once
// A test engine with one target object and a float property to tween. Frames
// are 1/64 s, a binary fraction, so that frame times land exactly on the
// quarter and eighth seconds that the timelines use.

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::tween {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 64;

  // Declared before the engine: callbacks may still write to it at teardown.
  std::vector<std::string> events;
  engine::testing::TestEngine engine;
  GameObject& target = GameObject::create("Target");
  float value = 0;

  Tween tweenValue(float end, double seconds) {
    return to(&target, [this] { return value; }, [this](float v) { value = v; }, end, seconds);
  }
  void advance(double seconds) { engine.runFor(seconds, kStep); }
  double now() const { return engine.time().time; }
  // A callback that records its name.
  std::function<void()> record(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  // A callback that records its name and the game time of the frame it ran in.
  std::function<void()> recordAt(std::string name) {
    return [this, name] { events.push_back(fmt::format("{}@{}", name, now())); };
  }
};

}  // namespace engine::tween
