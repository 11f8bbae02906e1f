/*
 * Maps a time fraction to an eased fraction, working in double until the final result. The public
 * evaluate settles both ends itself and hands compute just the values strictly between 0 and 1.
 * Some formulas, such as the elastic one, do not land exactly on 0 and 1, so the exact ends depend
 * on that clamp.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.45;

// Four parabolas that meet at height 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and
// the second dips to 0.75 at t = 1.5 / 2.75 before rising again.
double outBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double inOutElastic(double t) {
  // Amplitude 1, so the phase shift is a quarter of the period.
  constexpr double shift = kElasticPeriod / 4;
  const double u = 2 * t - 1;
  const double wave = std::sin((u - shift) * 2 * kPi / kElasticPeriod);
  // At u = 0 the wave is -1, so both halves give 0.5 and join without a jump.
  if (u < 0) return -0.5 * std::pow(2.0, 10 * u) * wave;
  return 0.5 * std::pow(2.0, -10 * u) * wave + 1;
}

double compute(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      const double u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutElastic: return inOutElastic(t);
  }
  // A value outside the enumerators eases linearly.
  return t;
}

}  // namespace

float evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also maps NaN to the start
  if (t >= 1) return 1;
  return static_cast<float>(compute(ease, t));
}

}  // namespace engine::tween
