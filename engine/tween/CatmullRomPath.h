#pragma once
// A Catmull-Rom spline through a list of points, walked at constant speed:
// `at(f)` is the point at fraction `f` of the path's length. The length is
// measured with `resolution` straight pieces per segment, once, when the path
// is built.

#include "engine/core/Math.h"

#include <vector>

namespace engine::tween {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vec3> points, int resolution);

  const std::vector<Vec3>& points() const { return points_; }
  float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  // The first point at 0, the last at 1 (exactly); `fraction` is clamped.
  Vec3 at(float fraction) const;
  // The curve of segment `segment` (from point i to point i + 1) at parameter t.
  Vec3 segmentPoint(std::size_t segment, float t) const;

 private:
  std::vector<Vec3> points_;
  int resolution_ = 1;
  // Cumulative length at each sample: samples are evenly spaced in the curve
  // parameter, `resolution_` per segment, starting with 0 at the first point.
  std::vector<float> lengths_;
};

}  // namespace engine::tween
