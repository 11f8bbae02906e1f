#pragma once
// A particle effect. Headless, it only keeps whether it plays and records
// "play" and "stop" in order.

#include "engine/core/Behaviour.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine::ui {

class ParticleSystem : public Behaviour, public engine::Describable {
 public:
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // "play" and "stop", in order.
  const std::vector<std::string>& history() const { return history_; }
  void clearHistory() { history_.clear(); }

  void onDisable() override { playing_ = false; }
  std::string describe() const override { return playing_ ? "ParticleSystem playing" : "ParticleSystem stopped"; }

 private:
  bool playing_ = false;
  std::vector<std::string> history_;
};

}  // namespace engine::ui
