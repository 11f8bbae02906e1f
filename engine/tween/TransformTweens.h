#pragma once
// Tweens of a Transform: scale, world, local and anchored moves, rotation
// about the screen axis and Catmull-Rom paths. Each one targets the
// transform, so it dies with its object. Use setRelative() on the handle for
// "by" instead of "to" (a relative rotation turns by exactly that many
// degrees; an absolute one takes the short way round).

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine::tween {

Tween scale(Transform& t, float uniform, double duration);
Tween scale(Transform& t, Vec3 scale, double duration);
Tween scaleX(Transform& t, float x, double duration);
Tween scaleY(Transform& t, float y, double duration);

// World position.
Tween move(Transform& t, Vec3 position, double duration);
Tween moveX(Transform& t, float x, double duration);
Tween moveY(Transform& t, float y, double duration);

Tween localMove(Transform& t, Vec3 position, double duration);
Tween localMoveX(Transform& t, float x, double duration);
Tween localMoveY(Transform& t, float y, double duration);

// Anchored position of the rect layout.
Tween anchorMove(Transform& t, Vec2 position, double duration);
Tween anchorMoveX(Transform& t, float x, double duration);
Tween anchorMoveY(Transform& t, float y, double duration);

// Rotation about the screen axis, in degrees: world and local.
Tween rotateZ(Transform& t, float degrees, double duration);
Tween localRotateZ(Transform& t, float degrees, double duration);

enum class PathSpace { World, Local };

// Moves along a Catmull-Rom curve from where the transform is when the tween
// starts through every waypoint, at constant speed along the curve (eased as
// any tween). `resolution`: straight pieces per segment used to measure it.
Tween path(Transform& t, std::vector<Vec3> waypoints, double duration, PathSpace space = PathSpace::World,
           int resolution = 10);

}  // namespace engine::tween
