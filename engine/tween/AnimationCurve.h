#pragma once
// An editor curve given as keyframes: each key has a time, a value and the
// slopes on either side. Between two keys the value follows the cubic Hermite
// spline of their values and tangents; before the first key and after the last
// the curve holds the end value.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // 0 for a curve without keys. An infinite tangent makes a step: the value
  // holds until the next key.
  float evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
