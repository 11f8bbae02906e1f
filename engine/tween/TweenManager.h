#pragma once
// The engine module that owns and plays every tween, sequence and delayed
// call of an engine. It is created on first use (`TweenManager::current()`,
// which every creation function calls) and updates in the frame's Animation
// phase; it is destroyed with the engine, after the scene, without running
// any callback.
//
// Storage: nodes live in a slot table reused through a free list; a frame
// that only moves running tweens allocates nothing.

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::tween {

namespace detail {
class Node;
class SequenceNode;
}  // namespace detail

class TweenManager final : public EngineModule {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;

  // The manager of the current engine, created if needed.
  static TweenManager& current();
  // The manager of the current engine if there is one (handles use it).
  static TweenManager* existing();

  // Root tweens and sequences that are alive (nested ones not counted).
  std::size_t tweenCount() const;
  // Kills every root tween and sequence whose target is `target`; returns
  // how many.
  int killAll(const Object& target, bool complete = false);

  // ---- used by the library ----
  Tween adopt(std::unique_ptr<detail::Node> node);
  Sequence adoptSequence(std::unique_ptr<detail::SequenceNode> node);
  detail::Node* resolve(std::uint32_t slot, std::uint32_t generation) const;
  // Checks that `child` may go into `sequence` and marks it nested.
  bool nest(detail::Node& sequence, detail::Node& child);
  // True (with a logged warning) when `node` may not take control calls.
  bool refuseControl(const detail::Node& node, const char* call) const;
  void kill(detail::Node& node, bool complete);
  void restart(detail::Node& node, bool play);

 private:
  struct Slot {
    std::unique_ptr<detail::Node> node;
    std::uint32_t generation = 0;
  };

  void update();
  void advance(detail::Node& node, double dt);
  template <typename F>
  void process(detail::Node& node, F&& step);
  void settle(detail::Node& node);
  void killNow(detail::Node& node, bool complete);
  void drop(detail::Node& node);
  void markKilled(detail::Node& node);
  void resetToStart(detail::Node& node);
  void release(detail::Node& node);
  void sweep();

  Engine& engine_;
  Engine::HookId hook_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<detail::Node*> roots_;    // in creation order
  std::vector<detail::Node*> created_;  // created during the update; joins roots_ after it
  bool updating_ = false;
  bool dirty_ = false;
  std::uint64_t lastUpdateFrame_ = 0;
};

}  // namespace engine::tween
