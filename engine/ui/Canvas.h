#pragma once
// A canvas: the root of a drawn UI tree. Canvases are drawn (and hit) in the
// order of their sorting layer, then their sorting order, then their place
// in the scene; inside a canvas, graphics are drawn in hierarchy order, so a
// later sibling covers an earlier one. A nested canvas draws with its parent
// unless it overrides the sorting.
//
// A root canvas fills the screen: its rectangle is the reference resolution
// (1080x1920, portrait) with its lower-left corner at the origin, and screen
// points are given in those units.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Canvas : public Behaviour, public engine::Describable {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  // A new root object with a canvas, already sized to the screen.
  static Canvas& createRoot(std::string name);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void setSortingLayerName(std::string name);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool value) { overrideSorting_ = value; }
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 resolution);

  // No canvas above it.
  bool isRootCanvas() const;
  // This canvas when it sorts on its own (a root, or overriding), else the
  // nearest such ancestor canvas.
  const Canvas& sortingCanvas() const;
  const Canvas& rootCanvas() const;
  // Index of the sorting layer (see SortingLayers).
  int sortingLayerIndex() const;

  void awake() override;
  std::string describe() const override;

 private:
  void fitToScreen();
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Vec2 referenceResolution_ = kReferenceResolution;
};

// The sorting layers, back to front. By default "Default" then "Overlay"; a
// name that is not defined sorts as "Default".
class SortingLayers final : public EngineModule {
 public:
  SortingLayers() = default;
  explicit SortingLayers(Engine&) {}
  static SortingLayers& current();

  void define(std::vector<std::string> namesBackToFront) { names_ = std::move(namesBackToFront); }
  const std::vector<std::string>& names() const { return names_; }
  // The layer's index, or -1 when it is not defined.
  int find(std::string_view name) const;
  int indexOf(std::string_view name) const;

 private:
  std::vector<std::string> names_{"Default", "Overlay"};
};

}  // namespace engine::ui
