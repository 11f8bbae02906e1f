/*
 * Starts the transform shortcuts on a child of a moved and rotated parent, advances to the end and
 * compares the result in world or local space. The Catmull-Rom path is first sampled on its own
 * for its points and its even speed, then driven through tweens. Expected values rest on the
 * starting pose from makeChild(), so changing that pose means reworking the table of cases.
 */
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <cmath>
#include <limits>

namespace engine::tween {
namespace {

class TransformTweenTest : public TweenFixture {
 protected:
  // A child whose parent is moved, rotated and scaled, so that world and
  // local values differ.
  Transform& makeChild() {
    auto& parent = GameObject::create("Parent");
    parent.transform().setLocalPosition({100, 50, 0});
    // With the parent at 10 degrees, a world angle of 30 means a local one of 20, and a local 30
    // means a world 40; the two rotation cases expect exactly that.
    parent.transform().setLocalRotationZ(10);
    auto& child = GameObject::create("Child", &parent);
    // Three different coordinates, so a one-axis move that touched another axis would show:
    // localMoveX to -5 must leave 20 and 0.
    child.transform().setLocalPosition({10, 20, 0});
    return child.transform();
  }
};

float distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweenTest, EachShortcutReachesItsEndAndLeavesTheOtherAxesAlone) {
  struct Case {
    const char* name;
    std::function<Tween(Transform&)> start;
    std::function<Vec3(const Transform&)> read;
    Vec3 expected;
  };
  // Packs two coordinates into a Vec3 with z at 0, so that all cases share one comparison.
  auto anchored = [](const Transform& t) { return Vec3{t.anchoredPosition().x, t.anchoredPosition().y, 0}; };
  // Reads the world and the local angle together, so a shortcut that mixes up the two spaces
  // fails.
  auto rotations = [](const Transform& t) { return Vec3{t.rotationZ(), t.localRotationZ(), 0}; };
  const Case cases[] = {
      {"scale", [](Transform& t) { return scale(t, 2, 1); }, &Transform::localScale, {2, 2, 2}},
      {"scale xyz", [](Transform& t) { return scale(t, Vec3{2, 3, 4}, 1); }, &Transform::localScale, {2, 3, 4}},
      {"scaleX", [](Transform& t) { return scaleX(t, 3, 1); }, &Transform::localScale, {3, 1, 1}},
      {"scaleY", [](Transform& t) { return scaleY(t, 0.5f, 1); }, &Transform::localScale, {1, 0.5f, 1}},
      {"move", [](Transform& t) { return move(t, {-5, 7, 1}, 1); }, &Transform::position, {-5, 7, 1}},
      {"localMove", [](Transform& t) { return localMove(t, {-5, 7, 1}, 1); }, &Transform::localPosition, {-5, 7, 1}},
      {"localMoveX", [](Transform& t) { return localMoveX(t, -5, 1); }, &Transform::localPosition, {-5, 20, 0}},
      {"localMoveY", [](Transform& t) { return localMoveY(t, -5, 1); }, &Transform::localPosition, {10, -5, 0}},
      {"anchorMove", [](Transform& t) { return anchorMove(t, {3, 4}, 1); }, anchored, {3, 4, 0}},
      {"anchorMoveX", [](Transform& t) { return anchorMoveX(t, 3, 1); }, anchored, {3, 20, 0}},
      {"anchorMoveY", [](Transform& t) { return anchorMoveY(t, 4, 1); }, anchored, {10, 4, 0}},
      {"rotateZ", [](Transform& t) { return rotateZ(t, 30, 1); }, rotations, {30, 20, 0}},
      {"localRotateZ", [](Transform& t) { return localRotateZ(t, 30, 1); }, rotations, {40, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new child for each case, since the previous one was left at its end values.
    Transform& t = makeChild();
    Tween tween = c.start(t);
    advance(0.5);
    // Still playing at half time and inactive after the full second, so a tween that jumps
    // straight to its end does not pass.
    EXPECT_TRUE(tween.isPlaying());
    advance(0.5);
    EXPECT_FALSE(tween.isActive());
    expectNear(c.read(t), c.expected);
  }

  // World moves on one axis keep the other world coordinate.
  Transform& t = makeChild();
  // Read before the move starts. Under a rotated parent, a move along world x changes both local x
  // and local y, so only world coordinates can show that y was kept.
  const Vec3 before = t.position();
  moveX(t, 0, 1);
  advance(1);
  expectNear(t.position(), {0, before.y, before.z});
  moveY(t, 0, 1);
  advance(1);
  // x is 0 here because the previous move left it there.
  expectNear(t.position(), {0, 0, before.z});
}

TEST_F(TransformTweenTest, AbsoluteRotationTakesTheShortWayAndRelativeRotationTurnsByTheAmount) {
  Transform& t = GameObject::create("Spinner").transform();
  t.setLocalRotationZ(350);
  localRotateZ(t, 10, 1).setEase(Ease::Linear);
  advance(0.5);
  EXPECT_FLOAT_EQ(t.localRotationZ(), 360.f);  // through 360, not back through 180
  advance(0.5);
  // The way there led through 360, but the final angle is the 10 that was asked for, not the
  // equivalent 370.
  EXPECT_EQ(t.localRotationZ(), 10.f);

  t.setLocalRotationZ(350);
  localRotateZ(t, -15, 1).setEase(Ease::Linear).setRelative();
  advance(0.5);
  // Halfway through a turn of -15 from 350: 350 - 7.5.
  EXPECT_FLOAT_EQ(t.localRotationZ(), 342.5f);
  advance(0.5);
  EXPECT_EQ(t.localRotationZ(), 335.f);

  localRotateZ(t, 400, 1).setRelative();  // relative turns are never shortened
  advance(1);
  // 335 from the previous turn plus the full 400; the angle is not wrapped back below 360.
  EXPECT_EQ(t.localRotationZ(), 735.f);
}

TEST_F(TransformTweenTest, RelativeMoveAddsToTheStart) {
  Transform& t = GameObject::create("Card").transform();
  t.setLocalPosition({10, 0, 0});
  localMove(t, {-25, 5, 0}, 0.5).setRelative();
  advance(0.5);
  EXPECT_EQ(t.localPosition(), (Vec3{-15, 5, 0}));
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAtConstantSpeed) {
  const std::vector<Vec3> points = {{0, 0, 0}, {4, 3, 0}, {8, -1, 2}, {12, 0, 0}};
  const CatmullRomPath path(points, 50);
  EXPECT_EQ(path.at(0), points.front());
  EXPECT_EQ(path.at(1), points.back());
  // Four points make three segments, and segment i begins at point i; the last point is covered by
  // at(1) above.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) EXPECT_EQ(path.segmentPoint(i, 0), points[i]);

  std::vector<float> closest(points.size(), std::numeric_limits<float>::max());
  constexpr int kSamples = 4000;
  Vec3 previous = path.at(0);
  float longestStep = 0, shortestStep = std::numeric_limits<float>::max();
  for (int i = 0; i <= kSamples; ++i) {
    const Vec3 p = path.at(static_cast<float>(i) / kSamples);
    // Keeps the smallest distance seen so far from the curve to each point.
    for (std::size_t k = 0; k < points.size(); ++k) closest[k] = std::min(closest[k], distance(p, points[k]));
    // The first sample has no predecessor, and counting it would make the shortest step 0 and the
    // ratio below useless.
    if (i > 0) {
      longestStep = std::max(longestStep, distance(p, previous));
      shortestStep = std::min(shortestStep, distance(p, previous));
    }
    previous = p;
  }
  // The average distance between neighbouring samples. If the curve runs through a point at even
  // speed, some sample lies within one such step of it.
  const float step = path.length() / kSamples;
  for (std::size_t k = 0; k < points.size(); ++k) EXPECT_LE(closest[k], step) << "point " << k;
  EXPECT_GT(path.length(), distance(points.front(), points.back()));
  // Even steps in the fraction are even steps along the curve, up to the
  // measuring resolution (the curve parameter alone varies 1.8 times here).
  EXPECT_LT(longestStep / shortestStep, 1.05f);
}

TEST(CatmullRomPathTest, DegeneratePaths) {
  EXPECT_EQ(CatmullRomPath({}, 10).at(0.5f), (Vec3{}));
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}}, 10).at(0.5f), (Vec3{1, 2, 3}));
  // Two equal points give a path of length zero, where dividing by the length would yield NaN
  // instead of the point.
  const CatmullRomPath still({{1, 1, 1}, {1, 1, 1}}, 10);
  EXPECT_EQ(still.at(0.5f), (Vec3{1, 1, 1}));
}

TEST_F(TransformTweenTest, APathTweenRunsFromWhereTheObjectIsThroughItsWaypoints) {
  Transform& coin = GameObject::create("Coin").transform();
  coin.setPosition({0, 0, 0});
  const Vec3 apex{5, 5, 0}, end{10, 0, 0};
  float closestToApex = std::numeric_limits<float>::max();
  // Only the apex and the end are passed; the path begins at the coin's current position. The
  // callback holds references to locals, which stay valid because the tween finishes within this
  // test.
  path(coin, {apex, end}, 1).setEase(Ease::InOutQuad).onUpdate([&] {
    closestToApex = std::min(closestToApex, distance(coin.position(), apex));
  });
  // InOutQuad gives 0.5 at half time, so easing does not shift the midpoint.
  advance(0.5);
  expectNear(coin.position(), apex, 0.05f);  // the symmetric path is half done at its apex
  advance(0.5);
  // Exact equality, with no tolerance: the tween has to finish on the last waypoint itself.
  EXPECT_EQ(coin.position(), end);
  EXPECT_LT(closestToApex, 0.05f);
}

TEST_F(TransformTweenTest, ALocalPathUsesTheParentsSpace) {
  Transform& t = makeChild();
  // The waypoints are read in the space of the moved and rotated parent; taken as world positions,
  // they would end at another local position.
  path(t, {{0, 30, 0}, {-10, 0, 0}}, 1, PathSpace::Local);
  advance(1);
  EXPECT_EQ(t.localPosition(), (Vec3{-10, 0, 0}));
}

}  // namespace
}  // namespace engine::tween
