#pragma once
// The UI raycast: the graphics under a screen point, in draw order. A graphic
// is hit when it is active and enabled, a raycast target, under an enabled
// canvas, inside every mask above it, not under a canvas group that lets
// touches through, on a layer of the mask, and its rectangle holds the point.

#include "engine/core/Engine.h"
#include "engine/ui/Layer.h"

#include <vector>

namespace engine::ui {

class Graphic;

// The topmost graphic hit, or none.
Graphic* raycast(const Engine& engine, Vec2 screenPoint, LayerMask mask = kAllLayers);
// Every graphic hit, topmost first (replaces the contents of `hits`).
void raycastAll(const Engine& engine, Vec2 screenPoint, LayerMask mask, std::vector<Graphic*>& hits);

}  // namespace engine::ui
