/*
 * Builds tweens that read and write a Transform through pairs of member functions. Whole
 * properties go through propertyTween and single axes through axisTween; both wrap the getter and
 * setter in lambdas and leave the stepping to the generic value tweens. Paths have their own node
 * type, which builds its curve at startup and places the transform on it at each step. The lambdas
 * and the path node refer to the transform without owning it, so each tween is also given the
 * transform as its target.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace engine::tween {
namespace {

template <TweenValue V>
Tween propertyTween(Transform& t, V (Transform::*get)() const, void (Transform::*set)(V), V end, double duration,
                    bool angular = false) {
  // The lambdas hold a plain reference to t, so &t is passed as the target to tie the tween's life
  // to the transform.
  return detail::makeValueTween<V>(&t, [&t, get] { return (t.*get)(); }, [&t, set](V v) { (t.*set)(v); }, end,
                                   duration, angular);
}

// One axis of a vector property; the other axes are read and kept on every step.
template <typename V>
Tween axisTween(Transform& t, V (Transform::*get)() const, void (Transform::*set)(V), float V::*axis, float end,
                double duration) {
  // The tweened value is a single float; the pointer to member picks the axis for reading and
  // writing alike.
  return to(&t, [&t, get, axis] { return (t.*get)().*axis; },
            [&t, get, set, axis](float v) {
              // Reading the whole vector again at each step lets moveX and moveY run together on
              // one transform. A move tween writes all the axes, so beside a moveX the one stepped
              // later in the frame wins.
              V value = (t.*get)();
              value.*axis = v;
              (t.*set)(value);
            },
            end, duration);
}

}  // namespace

Tween scale(Transform& t, float uniform, double duration) { return scale(t, Vec3{uniform, uniform, uniform}, duration); }

Tween scale(Transform& t, Vec3 s, double duration) {
  return propertyTween(t, &Transform::localScale, &Transform::setLocalScale, s, duration);
}

Tween scaleX(Transform& t, float x, double duration) {
  return axisTween(t, &Transform::localScale, &Transform::setLocalScale, &Vec3::x, x, duration);
}

Tween scaleY(Transform& t, float y, double duration) {
  return axisTween(t, &Transform::localScale, &Transform::setLocalScale, &Vec3::y, y, duration);
}

Tween move(Transform& t, Vec3 position, double duration) {
  return propertyTween(t, &Transform::position, &Transform::setPosition, position, duration);
}

Tween moveX(Transform& t, float x, double duration) {
  return axisTween(t, &Transform::position, &Transform::setPosition, &Vec3::x, x, duration);
}

Tween moveY(Transform& t, float y, double duration) {
  return axisTween(t, &Transform::position, &Transform::setPosition, &Vec3::y, y, duration);
}

Tween localMove(Transform& t, Vec3 position, double duration) {
  return propertyTween(t, &Transform::localPosition, &Transform::setLocalPosition, position, duration);
}

Tween localMoveX(Transform& t, float x, double duration) {
  return axisTween(t, &Transform::localPosition, &Transform::setLocalPosition, &Vec3::x, x, duration);
}

Tween localMoveY(Transform& t, float y, double duration) {
  return axisTween(t, &Transform::localPosition, &Transform::setLocalPosition, &Vec3::y, y, duration);
}

Tween anchorMove(Transform& t, Vec2 position, double duration) {
  return propertyTween(t, &Transform::anchoredPosition, &Transform::setAnchoredPosition, position, duration);
}

Tween anchorMoveX(Transform& t, float x, double duration) {
  return axisTween(t, &Transform::anchoredPosition, &Transform::setAnchoredPosition, &Vec2::x, x, duration);
}

Tween anchorMoveY(Transform& t, float y, double duration) {
  return axisTween(t, &Transform::anchoredPosition, &Transform::setAnchoredPosition, &Vec2::y, y, duration);
}

Tween rotateZ(Transform& t, float degrees, double duration) {
  // The final true marks the value as an angle; positions and scales leave it false.
  return propertyTween(t, &Transform::rotationZ, &Transform::setRotationZ, degrees, duration, true);
}

Tween localRotateZ(Transform& t, float degrees, double duration) {
  return propertyTween(t, &Transform::localRotationZ, &Transform::setLocalRotationZ, degrees, duration, true);
}

namespace {

// Drives a transform along a CatmullRomPath. The waypoints are kept as given until startup,
// because the first point of the curve is not known before then.
class PathNode final : public detail::Node {
 public:
  PathNode(Transform& t, std::vector<Vec3> waypoints, PathSpace space, int resolution)
      : transform_(t), waypoints_(std::move(waypoints)), space_(space), resolution_(resolution) {}

 protected:
  // Puts the current position in front of the waypoints, read in the same space that applyLoop
  // writes. Three waypoints give four points and so three segments. With no waypoints the path is
  // a single point and the transform is held where it started.
  void startup() override {
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(space_ == PathSpace::World ? transform_.position() : transform_.localPosition());
    // Copied rather than moved, so waypoints_ stays intact should startup run again.
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_ = CatmullRomPath(std::move(points), resolution_);
  }

  // The mode is unused because the position depends on t alone.
  bool applyLoop(double t, detail::Mode, detail::Context& ctx) override {
    // Must come before transform_ is touched, since the reference dangles once the object is
    // destroyed.
    if (targetDead()) return ctx.ok();
    // The path clamps its fraction, so an ease that overshoots past 1 rests on the last point
    // instead of leaving the curve.
    const Vec3 p = path_.at(easedFraction(t));
    if (space_ == PathSpace::World) {
      transform_.setPosition(p);
    } else {
      transform_.setLocalPosition(p);
    }
    return ctx.ok();
  }

 private:
  Transform& transform_;
  std::vector<Vec3> waypoints_;
  PathSpace space_;
  int resolution_;
  CatmullRomPath path_;
};

}  // namespace

Tween path(Transform& t, std::vector<Vec3> waypoints, double duration, PathSpace space, int resolution) {
  auto node = std::make_unique<PathNode>(t, std::move(waypoints), space, resolution);
  // Set while node still owns the object; adopt takes it over on the next line.
  node->duration = detail::validSeconds(duration);
  Tween handle = TweenManager::current().adopt(std::move(node));
  // Lets targetDead notice the transform's destruction and lets killAll find this tween by its
  // transform.
  handle.setTarget(&t);
  return handle;
}

}  // namespace engine::tween
