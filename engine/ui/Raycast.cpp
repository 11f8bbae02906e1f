/*
 * Finds the graphics under a point by walking the scene in visitHits(), which filters what
 * DrawWalker reports. raycast() keeps the hit with the greatest draw key, while raycastAll()
 * collects and sorts them.
 */
#include "engine/ui/Raycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Calls onHit(graphic, key) for every graphic the point hits.
template <typename OnHit>
void visitHits(const Engine& engine, Vec2 point, LayerMask mask, OnHit&& onHit) {
  auto visit = [&](Graphic& g, const DrawContext& ctx, DrawKey key) {
    if (!ctx.underCanvas || !ctx.blocks || !g.enabled() || !g.alive() || g.destroyPending() || !g.raycastTarget()) return;
    if ((mask & layerBit(ctx.objectLayer)) == 0) return;
    if (ctx.clipped && !ctx.clip.contains(point)) return;
    // The point is compared with world rectangles directly, without conversion, so screen and
    // world coordinates must coincide.
    if (!g.transform().worldRect().contains(point)) return;
    onHit(&g, key);
  };
  DrawWalker(DrawWalker::layersOf(engine)).visitScene(engine, visit);
}

}  // namespace

Graphic* raycast(const Engine& engine, Vec2 screenPoint, LayerMask mask) {
  Graphic* best = nullptr;
  DrawKey bestKey;
  visitHits(engine, screenPoint, mask, [&](Graphic* g, const DrawKey& key) {
    // The null test accepts the first hit, before bestKey means anything; on equal keys the
    // earlier visited graphic stays.
    if (best == nullptr || bestKey < key) {
      best = g;
      bestKey = key;
    }
  });
  return best;
}

void raycastAll(const Engine& engine, Vec2 screenPoint, LayerMask mask, std::vector<Graphic*>& hits) {
  std::vector<std::pair<DrawKey, Graphic*>> found;
  visitHits(engine, screenPoint, mask, [&](Graphic* g, const DrawKey& key) { found.emplace_back(key, g); });
  // The swapped operands sort the greatest key, the topmost graphic, first.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
  hits.clear();
  for (const auto& f : found) hits.push_back(f.second);
}

}  // namespace engine::ui
