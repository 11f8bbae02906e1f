/*
 * Builds the drawing context of an object by going from the root down and folding in the canvas,
 * layer, groups and masks found on the way. DrawPart::of classifies a component, Entering takes
 * the parts of one object in turn, and finish settles what depends on the whole object: alpha,
 * object layer and sorting. The caller's context is changed in place, so siblings must each start
 * from their own copy, as visit ensures by taking it by value.
 */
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
  // Static because a walker keeps only a reference to its layers.
  static const SortingLayers defaults;
  const SortingLayers* defined = engine.findModule<SortingLayers>();
  return defined ? *defined : defaults;
}

// The tests run in order and the first match decides the kind.
std::optional<DrawPart> DrawPart::of(Component& c) {
  if (dynamic_cast<const CanvasGroup*>(&c)) return DrawPart{Kind::Group, &c};
  if (dynamic_cast<const MaskBase*>(&c)) return DrawPart{Kind::Mask, &c};
  if (dynamic_cast<const Canvas*>(&c)) return DrawPart{Kind::Canvas, &c};
  if (dynamic_cast<const Layer*>(&c)) return DrawPart{Kind::Layer, &c};
  if (dynamic_cast<const Graphic*>(&c)) return DrawPart{Kind::Graphic, &c};
  return std::nullopt;
}

// What an object's parts give, taken one by one. Groups and masks apply in
// component order; alpha combines as CanvasGroup::alphaOf does: a group that
// ignores its parents keeps only the groups on its own object.
struct DrawWalker::Entering {
  const Canvas* canvas = nullptr;
  const Layer* layer = nullptr;
  bool ignoresParents = false;
  float ownAlpha = 1;

  void take(const DrawPart& part, DrawContext& ctx) {
    const Component* component = part.component;
    switch (part.kind) {
      case DrawPart::Kind::Group: {
        const auto* g = static_cast<const CanvasGroup*>(component);
        if (!g->enabled()) return;
        ctx.blocks = (g->ignoreParentGroups() ? true : ctx.blocks) && g->blocksRaycasts();
        if (g->alive()) {
          ownAlpha *= g->alpha();
          ignoresParents = ignoresParents || g->ignoreParentGroups();
        }
        return;
      }
      case DrawPart::Kind::Mask: {
        const auto* m = static_cast<const MaskBase*>(component);
        if (!m->enabled()) return;
        // The first mask sets the clip outright, since the default rectangle means nothing until
        // clipped is true; further masks can only shrink it.
        ctx.clip = ctx.clipped ? intersect(ctx.clip, m->clipRect()) : m->clipRect();
        ctx.clipped = true;
        return;
      }
      case DrawPart::Kind::Canvas: {
        const auto* here = static_cast<const Canvas*>(component);
        // The first live canvas on the object counts. A disabled one is still taken, because
        // finish has to see it to cut off the subtree.
        if (canvas == nullptr && here->alive() && !here->destroyPending()) canvas = here;
        return;
      }
      case DrawPart::Kind::Layer: {
        const auto* here = static_cast<const Layer*>(component);
        if (layer == nullptr && here->alive() && !here->destroyPending()) layer = here;
        return;
      }
      case DrawPart::Kind::Graphic: return;
    }
  }

  bool finish(const SortingLayers& layers, DrawContext& ctx) const {
    if (layer != nullptr) ctx.objectLayer = layer->value();
    // With 0.5 from above and an own group of 0.8 the result is 0.4, or 0.8 when that group
    // ignores its parents.
    ctx.alpha = (ignoresParents ? 1 : ctx.alpha) * ownAlpha;
    if (canvas != nullptr) {
      if (!canvas->enabled()) return false;  // a disabled canvas draws nothing below it
      // A nested canvas without override keeps the layer and order it got from above.
      if (!ctx.underCanvas || canvas->overrideSorting()) {
        ctx.layer = layers.indexOf(canvas->sortingLayerName());
        ctx.order = canvas->sortingOrder();
      }
      ctx.underCanvas = true;
    }
    return true;
  }
};

// When this returns false, the context may already be partly changed and is not meant for use.
bool DrawWalker::enter(const GameObject& o, DrawContext& ctx) const {
  if (!o.activeInHierarchy() || o.destroyPending()) return false;
  Entering entering;
  for (const auto& c : o.components()) {
    if (const std::optional<DrawPart> part = DrawPart::of(*c)) entering.take(*part, ctx);
  }
  return entering.finish(layers_, ctx);
}

bool DrawWalker::enter(const GameObject& o, std::span<const DrawPart> parts, DrawContext& ctx) const {
  if (!o.activeInHierarchy() || o.destroyPending()) return false;
  Entering entering;
  for (const DrawPart& part : parts) entering.take(part, ctx);
  return entering.finish(layers_, ctx);
}

bool DrawWalker::contextAbove(const GameObject& object, DrawContext& ctx) const {
  std::vector<const GameObject*> chain;
  // Collected from the nearest parent up and then read in reverse, because each object narrows
  // what those above it gave. The object itself is left out, as visit enters it.
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) chain.push_back(o);
  ctx = DrawContext{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!enter(**it, ctx)) return false;
  }
  return true;
}

// Defined here because the cast needs the full Graphic type, which the header only declares.
Graphic* DrawWalker::asGraphic(Component& c) { return dynamic_cast<Graphic*>(&c); }

}  // namespace engine::ui
