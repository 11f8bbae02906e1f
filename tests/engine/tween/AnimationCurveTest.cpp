#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, HermiteBetweenKeys) {
  // Flat tangents: the smoothstep 3s^2 - 2s^3.
  const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(flat.evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(flat.evaluate(0.75f), 0.84375f);

  // Tangents are slopes per unit of time, so a two-second segment scales them:
  // at s = 1/2, h10 = 1/8 and the out-tangent 2 adds 1/8 * 2 s * 2 = 0.5.
  const AnimationCurve steep({{0, 0, 0, 2}, {2, 1, 0, 0}});
  EXPECT_FLOAT_EQ(steep.evaluate(1.f), 1.f);
  // Linear tangents reproduce a straight line.
  const AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
  EXPECT_FLOAT_EQ(line.evaluate(0.3f), 0.3f);
}

TEST(AnimationCurveTest, ThreeKeysPassThroughTheMiddleKey) {
  const AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 2.f);
  EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 1.f);   // halfway up the first flat segment
  EXPECT_FLOAT_EQ(curve.evaluate(0.75f), 1.5f);  // halfway down the second
}

TEST(AnimationCurveTest, ClampedOutsideTheKeysAndSorted) {
  const AnimationCurve curve({{1, 5, 0, 0}, {0.5f, 3, 0, 0}});  // given out of order
  EXPECT_FLOAT_EQ(curve.keys().front().time, 0.5f);
  EXPECT_FLOAT_EQ(curve.evaluate(-10.f), 3.f);
  EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 3.f);
  EXPECT_FLOAT_EQ(curve.evaluate(1.f), 5.f);
  EXPECT_FLOAT_EQ(curve.evaluate(7.f), 5.f);
}

TEST(AnimationCurveTest, DegenerateCurves) {
  EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.f);
  EXPECT_EQ(AnimationCurve({{0.2f, 4, 1, 1}}).evaluate(0.9f), 4.f);
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve stepped({{0, 1, 0, inf}, {1, 2, inf, 0}});
  EXPECT_EQ(stepped.evaluate(0.99f), 1.f);
  EXPECT_EQ(stepped.evaluate(1.f), 2.f);
}

}  // namespace
}  // namespace engine
