#include "engine/ui/DrawOrder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

Rect intersect(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float xMax = std::min(a.xMax(), b.xMax()), yMax = std::min(a.yMax(), b.yMax());
  return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

const SortingLayers& DrawWalker::layersOf(const Engine& engine) {
  static const SortingLayers defaults;
  const SortingLayers* defined = engine.findModule<SortingLayers>();
  return defined ? *defined : defaults;
}

bool DrawWalker::enter(const GameObject& o, DrawContext& ctx) const {
  if (!o.activeInHierarchy() || o.destroyPending()) return false;
  // One pass over the components (casts are what a frame's walk spends its
  // time on). Groups and masks apply in component order; alpha combines as
  // CanvasGroup::alphaOf does: a group that ignores its parents keeps only
  // the groups on its own object.
  const Canvas* canvas = nullptr;
  const Layer* layer = nullptr;
  bool ignoresParents = false;
  float ownAlpha = 1;
  for (const auto& c : o.components()) {
    const Component* component = c.get();
    if (const auto* g = dynamic_cast<const CanvasGroup*>(component)) {
      if (!g->enabled()) continue;
      ctx.blocks = (g->ignoreParentGroups() ? true : ctx.blocks) && g->blocksRaycasts();
      if (g->alive()) {
        ownAlpha *= g->alpha();
        ignoresParents = ignoresParents || g->ignoreParentGroups();
      }
    } else if (const auto* m = dynamic_cast<const MaskBase*>(component)) {
      if (!m->enabled()) continue;
      ctx.clip = ctx.clipped ? intersect(ctx.clip, m->clipRect()) : m->clipRect();
      ctx.clipped = true;
    } else if (const auto* canvasHere = dynamic_cast<const Canvas*>(component)) {
      if (canvas == nullptr && canvasHere->alive() && !canvasHere->destroyPending()) canvas = canvasHere;
    } else if (const auto* layerHere = dynamic_cast<const Layer*>(component)) {
      if (layer == nullptr && layerHere->alive() && !layerHere->destroyPending()) layer = layerHere;
    }
  }
  if (layer != nullptr) ctx.objectLayer = layer->value();
  ctx.alpha = (ignoresParents ? 1 : ctx.alpha) * ownAlpha;
  if (canvas != nullptr) {
    if (!canvas->enabled()) return false;  // a disabled canvas draws nothing below it
    if (!ctx.underCanvas || canvas->overrideSorting()) {
      ctx.layer = layers_.indexOf(canvas->sortingLayerName());
      ctx.order = canvas->sortingOrder();
    }
    ctx.underCanvas = true;
  }
  return true;
}

bool DrawWalker::contextAbove(const GameObject& object, DrawContext& ctx) const {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) chain.push_back(o);
  ctx = DrawContext{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!enter(**it, ctx)) return false;
  }
  return true;
}

Graphic* DrawWalker::asGraphic(Component& c) { return dynamic_cast<Graphic*>(&c); }

}  // namespace engine::ui
