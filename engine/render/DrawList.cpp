/*
 * Flattens the scene's object tree into arrays that the draw walk reads in order. update()
 * compares each root and its hierarchy version with those of the last build, and add() refills the
 * arrays depth first. A node refers to its parts and drawables by index ranges, and to its parent
 * by an index lower than its own, so a walk meets the parent first.
 */
#include "engine/render/DrawList.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::render {

void DrawList::update(const Engine& engine) {
  seen_.clear();
  for (const auto& root : engine.roots()) seen_.emplace_back(root.get(), root->hierarchyVersion());
  // The count lets the first call through even for a scene without roots, where both lists are
  // empty and equal.
  if (seen_ == builtFor_ && rebuilds_ > 0) return;
  std::swap(seen_, builtFor_);
  nodes_.clear();
  parts_.clear();
  drawables_.clear();
  controls_.clear();
  for (const auto& root : engine.roots()) add(*root, kRoot);
  // One slot per node, filled during visit() for the children to read.
  contexts_.resize(nodes_.size());
  frames_.resize(nodes_.size());
  ++rebuilds_;
}

void DrawList::add(const GameObject& object, std::uint32_t parent) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  Node node{&object, parent, 0, static_cast<std::uint32_t>(parts_.size()), 0, 0, 0};
  const auto controlsBegin = static_cast<std::uint32_t>(controls_.size());
  const ui::Mask* mask = nullptr;
  for (const auto& c : object.components()) {
    if (const std::optional<ui::DrawPart> part = ui::DrawPart::of(*c)) parts_.push_back(*part);
    if (const auto* control = dynamic_cast<const ui::Selectable*>(c.get())) controls_.push_back(control);
    if (mask == nullptr) mask = dynamic_cast<const ui::Mask*>(c.get());
  }
  // The object's ranges close before its children are added, which keeps them contiguous.
  node.partsEnd = static_cast<std::uint32_t>(parts_.size());
  const auto controlsEnd = static_cast<std::uint32_t>(controls_.size());
  const ui::InputField* field = nullptr;
  if (const GameObject* above = object.parent()) {
    for (const auto& c : above->components()) {
      if (field == nullptr) field = dynamic_cast<const ui::InputField*>(c.get());
    }
  }
  node.drawablesBegin = static_cast<std::uint32_t>(drawables_.size());
  for (std::uint32_t p = node.partsBegin; p < node.partsEnd; ++p) {
    if (parts_[p].kind != ui::DrawPart::Kind::Graphic) continue;
    auto* graphic = static_cast<ui::Graphic*>(parts_[p].component);
    const auto* image = dynamic_cast<const ui::Image*>(graphic);
    const auto* text = image == nullptr ? dynamic_cast<const ui::Text*>(graphic) : nullptr;
    drawables_.push_back({graphic, image, text, mask, text != nullptr ? field : nullptr, controlsBegin, controlsEnd});
  }
  node.drawablesEnd = static_cast<std::uint32_t>(drawables_.size());
  nodes_.push_back(node);
  for (const auto& child : object.children()) add(*child, index);
  // Set through the index, since adding children may reallocate the array. Node 3 with two
  // childless children ends at 6, where visit() jumps when it skips the subtree.
  nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
}

}  // namespace engine::render
