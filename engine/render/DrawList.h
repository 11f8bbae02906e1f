#pragma once
// The scene's drawable parts, kept between frames: every object of every
// root in hierarchy order, active or not, with the components the draw walk
// reads (canvases, canvas groups, masks, layers and graphics) already found
// by type, and for each image or label what decides its look beside it (the
// controls on its object, its mask, the input field above a label). The list
// is found again only when an object was added, removed or moved or a
// component attached or removed (GameObject::hierarchyVersion()); a frame
// that changed none walks the kept list without a cast or an allocation.
//
//   list.update(engine);
//   list.visit(walker, [](const DrawList::Drawable& d, const ui::DrawContext& ctx, ui::DrawKey key) { ... });

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformFrame.h"
#include "engine/ui/DrawOrder.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine::ui {
class Graphic;
class Image;
class InputField;
class Mask;
class Selectable;
class Text;
}  // namespace engine::ui

namespace engine::render {

class DrawList {
 public:
  struct Drawable {
    ui::Graphic* graphic;
    const ui::Image* image;  // one of these two, or neither (drawn as nothing)
    const ui::Text* text;
    const ui::Mask* mask;         // a mask on the graphic's object
    const ui::InputField* field;  // the input field of the label's parent
    std::uint32_t controlsBegin, controlsEnd;
  };

  // Finds the scene's parts again when its hierarchy changed since the last call.
  void update(const Engine& engine);
  // The controls on a drawable's object.
  std::span<const ui::Selectable* const> controls(const Drawable& d) const {
    return {controls_.data() + d.controlsBegin, controls_.data() + d.controlsEnd};
  }
  std::size_t rebuilds() const { return rebuilds_; }

  // Calls fn(drawable, context, key, worldRect) for every drawable under an
  // active object that draws, in hierarchy order, as DrawWalker::visit does;
  // each object's place is found from its parent's on the way down.
  template <typename F>
  void visit(const ui::DrawWalker& walker, F&& fn) {
    for (std::size_t i = 0; i < nodes_.size();) {
      const Node& node = nodes_[i];
      const bool root = node.parent == kRoot;
      ui::DrawContext ctx = root ? ui::DrawContext{} : contexts_[node.parent];
      const std::span<const ui::DrawPart> parts(parts_.data() + node.partsBegin, parts_.data() + node.partsEnd);
      if (!walker.enter(*node.object, parts, ctx)) {
        i = node.end;
        continue;
      }
      const TransformFrame frame = frameIn(node.object->transform(), root ? nullptr : &frames_[node.parent]);
      if (node.end > i + 1) {  // kept for the children
        contexts_[i] = ctx;
        frames_[i] = frame;
      }
      if (node.drawablesBegin != node.drawablesEnd) {
        const Rect rect = frame.worldRect();
        for (std::uint32_t g = node.drawablesBegin; g < node.drawablesEnd; ++g) {
          fn(drawables_[g], ctx, ui::DrawKey{ctx.layer, ctx.order, g}, rect);
        }
      }
      ++i;
    }
  }

 private:
  static constexpr std::uint32_t kRoot = ~std::uint32_t{0};
  struct Node {
    const GameObject* object;
    std::uint32_t parent;  // kRoot for a root
    std::uint32_t end;     // past the last node of its subtree
    std::uint32_t partsBegin, partsEnd;
    std::uint32_t drawablesBegin, drawablesEnd;
  };

  void add(const GameObject& object, std::uint32_t parent);

  std::vector<std::pair<const GameObject*, std::uint64_t>> builtFor_, seen_;
  std::vector<Node> nodes_;
  std::vector<ui::DrawPart> parts_;
  std::vector<Drawable> drawables_;
  std::vector<const ui::Selectable*> controls_;
  std::vector<ui::DrawContext> contexts_;
  std::vector<TransformFrame> frames_;
  std::size_t rebuilds_ = 0;
};

}  // namespace engine::render
