#pragma once
// Internals of the tween library: the playable nodes behind handles. Game
// code uses Tween.h, Tweens.h and TransformTweens.h instead.
//
// A node has a playhead over `loops` loops of `duration` seconds. Roots are
// moved by the manager with frame deltas; nodes nested in a sequence are moved
// by the sequence to positions on its timeline. Moving a playhead applies the
// values and runs the callbacks of the node (and, for sequences, of the
// nodes it reaches); every step reports through `Context` whether the root is
// still to be processed (a callback may kill or restart it, or destroy its
// target).

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::tween::detail {

// Absorbs the drift of summed frame deltas (30 frames of 1/60 s reach 0.5 s).
constexpr double kTimeTolerance = 1e-7;

// Durations and delays: negative or non-finite seconds count as 0.
inline double validSeconds(double s) { return std::isfinite(s) && s > 0 ? s : 0; }

enum class Mode {
  Update,  // a frame step: every callback runs
  Goto,    // a jump to the end (kill with complete): only the root's onComplete runs
  Silent,  // a rewind: values only
};

// A control call made on a root while it is being processed; applied when
// the processing returns.
enum class PendingOp : std::uint8_t { None, Kill, KillComplete, Restart, Rewind, Drop };

class Node;

struct Context {
  Node& root;
  bool ok() const;
};

class Node {
 public:
  virtual ~Node() = default;

  // Settings.
  double duration = 0;  // one loop, seconds
  int loops = 1;        // -1: endless
  LoopType loopType = LoopType::Restart;
  double delay = 0;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;
  Ref<Object> target;
  const Object* targetKey = nullptr;  // identity of `target`, for killAll
  std::function<void()> onStartFn, onUpdateFn, onStepCompleteFn, onCompleteFn, onKillFn;

  // Bookkeeping (by the manager).
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  Node* parent = nullptr;  // the sequence holding this node
  bool playing = true;
  bool killed = false;
  bool processing = false;
  PendingOp pending = PendingOp::None;
  std::uint64_t zeroStepFrame = 0;  // frame whose update moves it by 0 (created earlier in that frame)
  double delayElapsed = 0;

  // Playhead.
  double position = 0;  // loops included, delay excluded
  double loopTime = 0;  // within the current loop
  int completedLoops = 0;
  bool complete = false;
  bool startupDone = false;  // start values taken
  bool started = false;      // onStart ran

  bool targetDead() const { return targetKey != nullptr && !target; }
  double fullDuration() const;
  bool isSequence() const { return sequence_; }

  // Moves the playhead forward to `to` (clamped to the full duration).
  // Returns false when the root must not be processed further.
  bool seekForward(double to, Mode mode, Context& ctx);
  // Moves it back to `to` (yoyo sequences and rewinds).
  bool seekBackward(double to, Mode mode, Context& ctx);
  // Marks the start of a fresh run (restart, rewind).
  virtual void resetRun() {}
  virtual void forEachChild(const std::function<void(Node&)>&) {}

 protected:
  explicit Node(bool sequence = false) : sequence_(sequence) {}
  // Takes the start values, the first time the playhead moves.
  virtual void startup() {}
  // Applies loop-local time `t` of the current loop (`completedLoops`).
  virtual bool applyLoop(double t, Mode mode, Context& ctx) = 0;
  // Called between two loops.
  virtual bool beginLoop(Context&) { return true; }

  bool backwardLoop() const { return loopType == LoopType::Yoyo && completedLoops % 2 == 1; }
  // The eased fraction at loop time `t`, mirrored on backward yoyo loops.
  float easedFraction(double t) const;
  // Runs `fn` unless this node's target is gone; logs a throw.
  bool fire(std::function<void()>& fn, Context& ctx);

 private:
  bool sequence_;
};

// Runs `fn`, logging an exception against `target`'s object.
void invokeGuarded(const std::function<void()>& fn, const Object* target, const char* what);
// Logs the exception being handled (call it inside a catch block).
void logCurrentException(const Object* target, const char* what);

// A node without values: delayed calls.
class IntervalNode final : public Node {
 protected:
  bool applyLoop(double, Mode, Context& ctx) override { return ctx.ok(); }
};

class SequenceNode final : public Node {
 public:
  SequenceNode() : Node(true) { ease = Ease::Linear; }

  void append(Node& child);
  void join(Node& child);
  void insert(double time, Node& child);
  void prepend(Node& child);
  void appendInterval(double seconds);
  void prependInterval(double seconds);
  void insertCallback(double time, std::function<void()> fn);
  void appendCallback(std::function<void()> fn) { insertCallback(duration, std::move(fn)); }

  void resetRun() override { fresh_ = true; }
  void forEachChild(const std::function<void(Node&)>& fn) override;

 protected:
  bool applyLoop(double t, Mode mode, Context& ctx) override;
  bool beginLoop(Context& ctx) override;

 private:
  struct Item {
    double start;
    Node* child;                   // null for a callback
    std::function<void()> callback;
  };
  void place(Node& child, double start, bool front = false);
  void shift(double seconds);
  bool forward(double from, double to, Mode mode, Context& ctx);
  bool backward(double from, double to, Mode mode, Context& ctx);

  std::vector<Item> items_;
  double lastInsert_ = 0;
  double playPos_ = 0;  // timeline position reached in the current loop
  bool fresh_ = true;   // nothing of the current loop has run yet
};

}  // namespace engine::tween::detail
