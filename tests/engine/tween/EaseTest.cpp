/*
 * Compares evaluate() with a table of reference values, then checks the ends, out-of-range input
 * and the shape of the overshooting curves. The table drives the first two tests, so a new row is
 * covered by both. Inner points allow a small rounding error, while the ends must be exact,
 * because a tween has to land on its end value.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine::tween {
namespace {

struct EaseRow {
  Ease ease;
  const char* name;
  float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values worked out from the textbook forms of the formulas.
const std::vector<EaseRow> kTable = {
    {Ease::Linear, "Linear", {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
    {Ease::InSine, "InSine", {0.f, 0.07612047f, 0.2928932f, 0.6173166f, 1.f}},
    {Ease::OutSine, "OutSine", {0.f, 0.3826834f, 0.7071068f, 0.9238795f, 1.f}},
    {Ease::InOutSine, "InOutSine", {0.f, 0.1464466f, 0.5f, 0.8535534f, 1.f}},
    {Ease::InQuad, "InQuad", {0.f, 0.0625f, 0.25f, 0.5625f, 1.f}},
    {Ease::OutQuad, "OutQuad", {0.f, 0.4375f, 0.75f, 0.9375f, 1.f}},
    {Ease::InOutQuad, "InOutQuad", {0.f, 0.125f, 0.5f, 0.875f, 1.f}},
    {Ease::OutCubic, "OutCubic", {0.f, 0.578125f, 0.875f, 0.984375f, 1.f}},
    {Ease::InBack, "InBack", {0.f, -0.06413656f, -0.0876975f, 0.1825903f, 1.f}},
    {Ease::OutBack, "OutBack", {0.f, 0.8174097f, 1.087697f, 1.064137f, 1.f}},
    {Ease::InBounce, "InBounce", {0.f, 0.02734375f, 0.234375f, 0.5273438f, 1.f}},
    {Ease::OutBounce, "OutBounce", {0.f, 0.4726562f, 0.765625f, 0.9726562f, 1.f}},
    {Ease::InOutElastic, "InOutElastic", {0.f, 0.01196944f, 0.5f, 0.9880306f, 1.f}},
};

TEST(EaseTest, ValuesAtSamplePoints) {
  const float ts[5] = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
  for (const EaseRow& row : kTable) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(evaluate(row.ease, ts[i]), row.at[i], 2e-6) << row.name << " at t=" << ts[i];
    }
  }
}

TEST(EaseTest, EndsAreExactAndInputIsClamped) {
  for (const EaseRow& row : kTable) {
    EXPECT_EQ(evaluate(row.ease, 0.f), 0.f) << row.name;
    EXPECT_EQ(evaluate(row.ease, 1.f), 1.f) << row.name;
    EXPECT_EQ(evaluate(row.ease, -0.5f), 0.f) << row.name;
    EXPECT_EQ(evaluate(row.ease, 3.f), 1.f) << row.name;
    // NaN fails every ordered comparison, so a clamp that only tests for below 0 and above 1 would
    // let it through; it has to give 0.
    EXPECT_EQ(evaluate(row.ease, std::numeric_limits<float>::quiet_NaN()), 0.f) << row.name;
  }
}

TEST(EaseTest, BackOvershootsAndElasticOscillates) {
  // OutBack peaks above 1 (about 10% with the usual overshoot) before settling.
  float peak = 0;
  // The table's highest OutBack sample is 1.0877 at t = 0.5, short of the peak, so the curve is
  // scanned in steps of 0.001.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, evaluate(Ease::OutBack, static_cast<float>(i) / 1000));
  EXPECT_NEAR(peak, 1.1, 0.005);
  // 0.4 and 0.6 mirror each other around the midpoint, so a dip below 0 on one side pairs with a
  // rise above 1 on the other.
  EXPECT_LT(evaluate(Ease::InOutElastic, 0.4f), 0.f);
  EXPECT_GT(evaluate(Ease::InOutElastic, 0.6f), 1.f);
}

}  // namespace
}  // namespace engine::tween
