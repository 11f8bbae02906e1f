#include "engine/ui/Raycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <tuple>

namespace engine::ui {
namespace {

// Draw order: sorting layer, then sorting order, then hierarchy (scene) order.
struct DrawKey {
  int layer = 0;
  int order = 0;
  std::size_t sequence = 0;
  friend bool operator<(const DrawKey& a, const DrawKey& b) {
    return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
  }
};

struct Context {
  bool underCanvas = false;
  int layer = 0;
  int order = 0;
  bool blocks = true;
  int objectLayer = 0;
  bool clipped = false;
  Rect clip;
};

Rect intersect(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float xMax = std::min(a.xMax(), b.xMax()), yMax = std::min(a.yMax(), b.yMax());
  return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

template <typename T>
T* liveComponent(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && t->alive() && !t->destroyPending()) return t;
  }
  return nullptr;
}

class Walker {
 public:
  Walker(const SortingLayers& layers, Vec2 point, LayerMask mask) : layers_(layers), point_(point), mask_(mask) {}

  template <typename OnHit>
  void visit(const GameObject& o, Context ctx, OnHit& onHit) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    if (const Canvas* canvas = liveComponent<Canvas>(o)) {
      if (!canvas->enabled()) return;  // a disabled canvas draws nothing below it
      if (!ctx.underCanvas || canvas->overrideSorting()) {
        ctx.layer = layers_.indexOf(canvas->sortingLayerName());
        ctx.order = canvas->sortingOrder();
      }
      ctx.underCanvas = true;
    }
    if (const Layer* layer = liveComponent<Layer>(o)) ctx.objectLayer = layer->value();
    for (const auto& c : o.components()) {
      if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g != nullptr && g->enabled()) {
        ctx.blocks = (g->ignoreParentGroups() ? true : ctx.blocks) && g->blocksRaycasts();
      } else if (const auto* m = dynamic_cast<const MaskBase*>(c.get()); m != nullptr && m->enabled()) {
        ctx.clip = ctx.clipped ? intersect(ctx.clip, m->clipRect()) : m->clipRect();
        ctx.clipped = true;
      }
    }
    for (const auto& c : o.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g == nullptr) continue;
      const std::size_t sequence = sequence_++;
      if (!ctx.underCanvas || !ctx.blocks || !g->enabled() || !g->alive() || g->destroyPending() || !g->raycastTarget()) continue;
      if ((mask_ & layerBit(ctx.objectLayer)) == 0) continue;
      if (ctx.clipped && !ctx.clip.contains(point_)) continue;
      if (!g->transform().worldRect().contains(point_)) continue;
      onHit(g, DrawKey{ctx.layer, ctx.order, sequence});
    }
    for (const auto& child : o.children()) visit(*child, ctx, onHit);
  }

  template <typename OnHit>
  void visitScene(const Engine& engine, OnHit& onHit) {
    for (const auto& root : engine.roots()) visit(*root, Context{}, onHit);
  }

 private:
  const SortingLayers& layers_;
  Vec2 point_;
  LayerMask mask_;
  std::size_t sequence_ = 0;
};

const SortingLayers& layersOf(const Engine& engine) {
  static const SortingLayers defaults;
  const SortingLayers* defined = engine.findModule<SortingLayers>();
  return defined ? *defined : defaults;
}

}  // namespace

Graphic* raycast(const Engine& engine, Vec2 screenPoint, LayerMask mask) {
  Graphic* best = nullptr;
  DrawKey bestKey;
  auto onHit = [&](Graphic* g, const DrawKey& key) {
    if (best == nullptr || bestKey < key) {
      best = g;
      bestKey = key;
    }
  };
  Walker(layersOf(engine), screenPoint, mask).visitScene(engine, onHit);
  return best;
}

void raycastAll(const Engine& engine, Vec2 screenPoint, LayerMask mask, std::vector<Graphic*>& hits) {
  std::vector<std::pair<DrawKey, Graphic*>> found;
  auto onHit = [&](Graphic* g, const DrawKey& key) { found.emplace_back(key, g); };
  Walker(layersOf(engine), screenPoint, mask).visitScene(engine, onHit);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
  hits.clear();
  for (const auto& f : found) hits.push_back(f.second);
}

}  // namespace engine::ui
