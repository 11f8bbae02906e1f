#pragma once
// The order in which canvases draw their graphics and what each graphic takes
// from the objects above it: its canvas's sorting, the canvas groups' alpha
// and touch flag, the layer, and the masks that clip it. The raycast (which
// wants the topmost graphic) and renderers (which draw back to front) share
// this walk, so what is hit is always what is seen on top.
//
// Draw order: sorting layer, then sorting order, then hierarchy (scene) order.
// An inactive object, a disabled canvas and everything below them are left
// out of the walk.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>

namespace engine::ui {

class Graphic;

struct DrawKey {
  int layer = 0;
  int order = 0;
  std::size_t sequence = 0;
  friend bool operator<(const DrawKey& a, const DrawKey& b) {
    return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
  }
};

// What the objects above a graphic (and its own object) give it.
struct DrawContext {
  bool underCanvas = false;
  int layer = 0;   // sorting layer index
  int order = 0;   // sorting order
  bool blocks = true;  // the canvas groups let touches stop here
  float alpha = 1;     // the canvas groups' combined alpha
  int objectLayer = 0;  // the Layer component's value (raycast layers)
  bool clipped = false;
  Rect clip;  // world space, when clipped
};

Rect intersect(const Rect& a, const Rect& b);

// A component that the walk reads, with its kind found once (the casts are
// what a walk spends its time on), for callers that keep an object's parts
// between walks.
struct DrawPart {
  enum class Kind : std::uint8_t { Group, Mask, Canvas, Layer, Graphic };
  Kind kind;
  Component* component;
  // What `c` is to the walk, or none.
  static std::optional<DrawPart> of(Component& c);
};

class DrawWalker {
 public:
  explicit DrawWalker(const SortingLayers& layers) : layers_(layers) {}
  // The engine's sorting layers, or the default ones when none were defined.
  static const SortingLayers& layersOf(const Engine& engine);

  // Narrows `ctx` by what `object` holds (canvas, layer, groups, masks).
  // False when nothing at or below the object draws.
  bool enter(const GameObject& object, DrawContext& ctx) const;
  // The same, from the object's parts found before (DrawPart::of of its
  // components, in order; the components are still there).
  bool enter(const GameObject& object, std::span<const DrawPart> parts, DrawContext& ctx) const;
  // The context that the objects above `object` give it; false when one of
  // them keeps the subtree from drawing.
  bool contextAbove(const GameObject& object, DrawContext& ctx) const;

  // Calls fn(Graphic&, const DrawContext&, DrawKey) for every graphic
  // component at and below `object` in hierarchy order, enabled or not (the
  // caller filters); `ctx` is what the objects above give.
  template <typename F>
  void visit(const GameObject& object, DrawContext ctx, F& fn) {
    if (!enter(object, ctx)) return;
    visitGraphics(object, ctx, fn);
    for (const auto& child : object.children()) visit(*child, ctx, fn);
  }
  template <typename F>
  void visitScene(const Engine& engine, F& fn) {
    for (const auto& root : engine.roots()) visit(*root, DrawContext{}, fn);
  }

 private:
  struct Entering;
  template <typename F>
  void visitGraphics(const GameObject& object, const DrawContext& ctx, F& fn);
  static Graphic* asGraphic(Component& c);

  const SortingLayers& layers_;
  std::size_t sequence_ = 0;
};

template <typename F>
void DrawWalker::visitGraphics(const GameObject& object, const DrawContext& ctx, F& fn) {
  for (const auto& c : object.components()) {
    Graphic* g = asGraphic(*c);
    if (g == nullptr) continue;
    fn(*g, ctx, DrawKey{ctx.layer, ctx.order, sequence_++});
  }
}

}  // namespace engine::ui
