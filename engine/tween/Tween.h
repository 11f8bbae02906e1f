#pragma once
// Handles to tweens, sequences and delayed calls.
//
// A handle is a small value (slot + generation): copy it, keep it in a member,
// test it with isActive(); once its tween is gone every call on it does
// nothing. Tweens play from the next tween update (the frame's Animation
// phase), on scaled game time unless setUnscaled() is called, and are removed
// when they complete (setAutoKill(false) keeps them for restart/rewind).
//
//   using namespace engine::tween;
//   fade_ = to(&group, [&group] { return group.alpha(); },
//              [&group](float a) { group.setAlpha(a); }, 0.f, 0.5)
//               .setDelay(0.3).setEase(Ease::InOutSine).onComplete([this] { hide(); });
//
// Callbacks run inside the tween update. A tween whose target (the Object
// passed at creation or set with setTarget) is destroyed is killed silently:
// neither its setter nor any of its callbacks runs again. A callback that
// throws is logged and the tween goes on.

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {
class Object;
}

namespace engine::tween {

enum class LoopType {
  Restart,      // every loop plays from the start
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop continues from where the previous ended (tweens; sequences restart)
};

namespace detail {
class Node;
class SequenceNode;
}  // namespace detail

class Tween {
 public:
  Tween() = default;

  // False for an empty handle and once the tween was killed or auto-killed.
  bool isActive() const;
  explicit operator bool() const { return isActive(); }
  bool isPlaying() const;
  bool isComplete() const;
  // One loop, or every loop (infinite for endless loops); without the delay.
  double duration(bool includeLoops = true) const;
  // Elapsed part of the duration (0..1, without the delay). With endless
  // loops the part of the current loop.
  float elapsedPercentage(bool includeLoops = true) const;
  int completedLoops() const;

  // Settings; call them before the tween starts (before adding it to a
  // sequence for nested tweens). Each returns the handle for chaining.
  Tween& setEase(Ease ease);
  Tween& setEase(const AnimationCurve& curve);  // curve time scaled to the duration
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
  Tween& setDelay(double seconds);
  Tween& setUnscaled(bool unscaled = true);  // real time: ignores the time scale
  Tween& setRelative(bool relative = true);  // the end value is an offset from the start
  Tween& setAutoKill(bool autoKill);
  Tween& setTarget(Object* target);  // killed silently when this object dies

  // Callbacks. onUpdate runs after every step that moves the tween;
  // onStepComplete at the end of each loop; onComplete at the end of the last;
  // onKill when it is removed (not when it dies with its target).
  Tween& onStart(std::function<void()> fn);
  Tween& onUpdate(std::function<void()> fn);
  Tween& onStepComplete(std::function<void()> fn);
  Tween& onComplete(std::function<void()> fn);
  Tween& onKill(std::function<void()> fn);

  // Control; ignored for tweens nested in a sequence (the sequence drives them).
  // kill(true) first jumps to the end value and runs onComplete (not for
  // endless loops, which are only killed).
  void kill(bool complete = false);
  void pause();
  void play();
  // Back to the start (values and delay) and play; onStart does not run again.
  void restart();
  // Back to the start and pause.
  void rewind();

  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  detail::Node* node() const;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0: empty handle
};

// A timeline of tweens, intervals and callbacks, played as one tween.
// Nested tweens are placed with their delay and run from the values they find
// when the playhead reaches them. Build it before it starts playing.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything added so far.
  Sequence& append(Tween tween);
  // At the start of the item added last.
  Sequence& join(Tween tween);
  // At `time` seconds from the start.
  Sequence& insert(double time, Tween tween);
  // Before everything, which moves back by the tween's length.
  Sequence& prepend(Tween tween);
  Sequence& appendInterval(double seconds);
  Sequence& prependInterval(double seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(double time, std::function<void()> fn);

 private:
  friend class TweenManager;
  using Tween::Tween;
  // The node to add to, or null (logged) when the sequence may not change.
  detail::SequenceNode* building() const;
  // The node to add `child` to, with `child` marked nested, or null (logged).
  detail::SequenceNode* nesting(const Tween& child, detail::Node*& childNode) const;
};

}  // namespace engine::tween
