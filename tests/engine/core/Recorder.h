/*
 * Each overridden callback appends one string to a log that the test owns, so recorders given the
 * same log show their order relative to each other.
 */
#pragma once
// A behaviour that records every lifecycle call into a shared log, for tests
// of callback order.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine::testing {

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>* log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override {
    // Counted even while logUpdates is off, so frames can be checked without flooding the log.
    ++updates;
    if (logUpdates) note("update");
  }
  void lateUpdate() override {
    if (logUpdates) note("lateUpdate");
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onApplicationPause(bool p) override { note(p ? "pause" : "resume"); }
  void onApplicationQuit() override { note("quit"); }

  int updates = 0;
  bool logUpdates = false;

 private:
  // Tag "A" gives "A:awake", an empty tag just "awake". The log must outlive the recorder, since
  // onDestroy writes too.
  void note(const char* what) { log_->push_back(tag_.empty() ? what : tag_ + ":" + what); }
  std::vector<std::string>* log_;
  std::string tag_;
};

}  // namespace engine::testing
