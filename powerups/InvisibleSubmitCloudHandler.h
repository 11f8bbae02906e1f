#pragma once
// The clouds over a word row hidden by the hide-word power-up: they grow in
// one after another (or appear at once) and then bob up and down without
// end. Each of the two operations runs once per row.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

#include <vector>

class InvisibleSubmitCloudHandler : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ui::Image>> clouds;
  float yOffset = 10;
  float scalingDuration = 0.3f;
  float movementLoopDuration = 2;
  float delayPerEach = 0.2f;
  bool isEnabled = false;

  void EnableClouds();
  void InstantEnable();

  void onCloned(const engine::CloneMap& map) override {
    for (auto& c : clouds) c = map.resolve(c);
  }

 private:
  void bob(engine::Transform& cloud, double delay);
};
