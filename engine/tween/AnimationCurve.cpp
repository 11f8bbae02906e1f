/*
 * Sorts the keyframes by time once, on construction, so that evaluate can clamp against the end
 * keys and find the surrounding pair by binary search before blending them.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Negated so that a NaN time also gives the first value.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  // Here a.time <= time < b.time, so span is positive even when several keys share a time.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const double span = static_cast<double>(b.time) - a.time;
  const double s = (time - a.time) / span;
  const double s2 = s * s;
  const double s3 = s2 * s;
  const double h00 = 2 * s3 - 3 * s2 + 1;
  const double h10 = s3 - 2 * s2 + s;
  const double h01 = -2 * s3 + 3 * s2;
  const double h11 = s3 - s2;
  // Tangents are slopes per unit of time; span rescales them to s, which runs from 0 to 1.
  return static_cast<float>(h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent);
}

}  // namespace engine
