#pragma once
// Drifts a cloud image endlessly back and forth between its resting place
// and one point picked at random near it.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class CloudMovement : public engine::Behaviour {
 public:
  // Largest drift on x and y.
  engine::Vec2 MoveDistance{0.5f, 0.2f};
  float BaseMoveDuration = 5;
  // Seconds before the drift starts.
  float MoveDelay = 1;
  // The resting position, taken when first started.
  engine::Vec3 StartPosition{};

  void MoveCloud(float duration);

 protected:
  void start() override;

 private:
  engine::tween::Tween drift_;
};
