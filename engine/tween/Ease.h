#pragma once
// Easing functions: map the elapsed fraction of a tween (0..1) to the fraction
// of the change applied. The formulas are the classic Penner ones (back
// overshoot 1.70158; elastic with amplitude 1 and period 0.45).

namespace engine::tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InBack,
  OutBack,
  InBounce,
  OutBounce,
  InOutElastic,
};

// What a tween uses when no easing is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` is clamped to 0..1; the result is exactly 0 at 0 and exactly 1 at 1.
float evaluate(Ease ease, float t);

}  // namespace engine::tween
