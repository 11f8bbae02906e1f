#include "engine/ui/DrawOrder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <vector>

namespace engine::ui {
namespace {

template <typename T>
const T* liveComponent(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (auto* t = dynamic_cast<const T*>(c.get()); t != nullptr && t->alive() && !t->destroyPending()) return t;
  }
  return nullptr;
}

}  // namespace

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
  if (const Canvas* canvas = liveComponent<Canvas>(o)) {
    if (!canvas->enabled()) return false;  // a disabled canvas draws nothing below it
    if (!ctx.underCanvas || canvas->overrideSorting()) {
      ctx.layer = layers_.indexOf(canvas->sortingLayerName());
      ctx.order = canvas->sortingOrder();
    }
    ctx.underCanvas = true;
  }
  if (const Layer* layer = liveComponent<Layer>(o)) ctx.objectLayer = layer->value();
  // Alpha as CanvasGroup::alphaOf combines it: a group that ignores its
  // parents keeps only the groups on its own object.
  bool ignoresParents = false;
  for (const auto& c : o.components()) {
    if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g != nullptr && g->enabled() && g->alive()) {
      ignoresParents = ignoresParents || g->ignoreParentGroups();
    }
  }
  if (ignoresParents) ctx.alpha = 1;
  for (const auto& c : o.components()) {
    if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g != nullptr && g->enabled()) {
      ctx.blocks = (g->ignoreParentGroups() ? true : ctx.blocks) && g->blocksRaycasts();
      if (g->alive()) ctx.alpha *= g->alpha();
    } else if (const auto* m = dynamic_cast<const MaskBase*>(c.get()); m != nullptr && m->enabled()) {
      ctx.clip = ctx.clipped ? intersect(ctx.clip, m->clipRect()) : m->clipRect();
      ctx.clipped = true;
    }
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
