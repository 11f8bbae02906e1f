/*
 * Turns a list of points into a curve that can be walked by distance. The constructor samples each
 * segment with segmentPoint and stores the running length in lengths_. For a given fraction, at
 * searches that table, turns the sample index back into a segment and a curve parameter, and calls
 * segmentPoint again. Both sides must therefore divide segments by the same resolution_.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

float distance(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  // Returning here also keeps size() - 1 from wrapping round. A single point gets a table holding
  // just 0.
  if (points_.empty()) return;
  const std::size_t segments = points_.size() - 1;
  lengths_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
  lengths_.push_back(0);
  Vec3 previous = points_.front();
  for (std::size_t s = 0; s < segments; ++s) {
    for (int i = 1; i <= resolution_; ++i) {
      const Vec3 p = segmentPoint(s, static_cast<float>(i) / static_cast<float>(resolution_));
      lengths_.push_back(lengths_.back() + distance(previous, p));
      previous = p;
    }
  }
}

Vec3 CatmullRomPath::segmentPoint(std::size_t segment, float t) const {
  // The ends are extended by reflecting the neighbour, so the curve leaves the
  // first point and arrives at the last along the end chords.
  const std::size_t n = points_.size();
  const Vec3 p1 = points_[segment];
  const Vec3 p2 = points_[segment + 1];
  const Vec3 p0 = segment == 0 ? p1 + (p1 - p2) : points_[segment - 1];
  const Vec3 p3 = segment + 2 >= n ? p2 + (p2 - p1) : points_[segment + 2];
  // Gives the end points exactly, without rounding from the polynomial.
  if (t <= 0) return p1;
  if (t >= 1) return p2;
  const float t2 = t * t;
  const float t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

Vec3 CatmullRomPath::at(float fraction) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || !(fraction > 0)) return points_.front();
  if (fraction >= 1) return points_.back();
  const float total = length();
  if (total <= 0) return points_.back();
  const float wanted = fraction * total;
  // The search skips entry 0 so that sample - 1 is a valid index.
  const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
  const std::size_t sample = static_cast<std::size_t>(it - lengths_.begin());  // 1..count-1
  const float before = lengths_[sample - 1];
  const float piece = lengths_[sample] - before;
  // A piece between coinciding samples has no length and would divide by zero.
  const float within = piece > 0 ? (wanted - before) / piece : 1;
  const std::size_t res = static_cast<std::size_t>(resolution_);
  const std::size_t segment = (sample - 1) / res;
  // With resolution 10, sample 13 and within 0.5, segment is 12 / 10 = 1 and t is (2 + 0.5) / 10 =
  // 0.25.
  const float t = (static_cast<float>((sample - 1) % res) + within) / static_cast<float>(resolution_);
  return segmentPoint(segment, t);
}

}  // namespace engine::tween
