#pragma once
// The layout pass: layout groups place and size their children, content size
// fitters size their own object, layout elements state what a child wants.
//
// A change marks its layout root dirty (the topmost object of an unbroken
// chain of layout groups above it); dirty roots are laid out in the frame's
// EndOfFrame phase, or at once with Layout::rebuild(). Each axis is done in
// two steps, horizontal first: sizes are gathered from the leaves up, then
// groups place their children from the root down. A group also notices, by
// a cheap comparison at the end of each frame, children that were added,
// removed, re-activated or resized; nothing else runs in a frame without
// changes.

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

// What an element asks of a layout along one axis.
struct AxisSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // share of the space left over
  friend bool operator==(AxisSizes, AxisSizes) = default;
};

// Components that tell a layout their sizes: graphics (a sprite's size, a
// text's extent) and nested layout groups.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual AxisSizes layoutSizes(int axis) const = 0;
};

class Layout {
 public:
  // Lays out every layout root in the subtree of `root`, now.
  static void rebuild(GameObject& root);
  // Schedules the layout of the root that `object` belongs to, if any.
  static void markDirty(GameObject& object);
  // The sizes `object` asks for: the largest of its sources, overridden by
  // the values its layout element sets.
  static AxisSizes sizesOf(const GameObject& object, int axis);
};

class LayoutGroup;

// The engine module behind Layout: the dirty roots and the watched groups.
class LayoutSystem final : public EngineModule {
 public:
  explicit LayoutSystem(Engine& engine);
  ~LayoutSystem() override;

  void markDirty(GameObject& root);
  void watch(LayoutGroup& group);
  void unwatch(LayoutGroup& group);
  // The EndOfFrame work.
  void update();

 private:
  struct Watched {
    Ref<LayoutGroup> group;
    std::uint64_t signature;
  };
  Engine& engine_;
  Engine::HookId hook_;
  std::vector<Ref<GameObject>> dirty_;
  std::vector<Ref<GameObject>> processing_;
  std::vector<Watched> watched_;
};

}  // namespace engine::ui
