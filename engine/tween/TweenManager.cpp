/*
 * Owns the tween nodes and steps them once per frame from an engine hook. Nodes live in slots_,
 * and handles find them by slot and generation; roots_ and created_ hold plain pointers to them.
 * In a frame, update passes each playing root to advance, which seeks it inside process, and
 * settle then carries out whatever the callbacks asked for. Killing just marks a node, and sweep
 * frees it at the end of the update, so references held further up the call stack stay valid.
 * Nested nodes stay in their slots but are driven and released through their sequence.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

#include <algorithm>

namespace engine::tween {

using detail::Context;
using detail::Mode;
using detail::Node;
using detail::PendingOp;

namespace {

// Generations are unique in the process, so a handle never matches a node of
// a later engine's manager either.
std::uint32_t nextGeneration() {
  static std::uint32_t counter = 0;
  // Zero marks an empty handle, so the counter steps over it when it wraps.
  if (++counter == 0) ++counter;
  return counter;
}

}  // namespace

TweenManager::TweenManager(Engine& engine)
    : engine_(engine), hook_(engine.addHook(FramePhase::Animation, [this] { update(); })) {}

// The hook captures this and must not outlive the manager.
TweenManager::~TweenManager() { engine_.removeHook(hook_); }

TweenManager& TweenManager::current() { return Engine::current().module<TweenManager>(); }

TweenManager* TweenManager::existing() {
  return Engine::exists() ? Engine::current().findModule<TweenManager>() : nullptr;
}

std::size_t TweenManager::tweenCount() const {
  // Nested tweens count as part of their sequence. A killed node may still be listed until the
  // next sweep.
  auto alive = [](const Node* n) { return !n->killed && n->parent == nullptr; };
  return static_cast<std::size_t>(std::count_if(roots_.begin(), roots_.end(), alive) +
                                  std::count_if(created_.begin(), created_.end(), alive));
}

Tween TweenManager::adopt(std::unique_ptr<Node> node) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    // Releasing a slot must not allocate in the frame that kills a tween.
    freeSlots_.reserve(slots_.capacity());
  }
  // The node stays at the same address when its unique_ptr moves into the slot or slots_ grows, so
  // this reference and the list pointers remain good.
  Node& n = *node;
  n.slot = slot;
  n.generation = nextGeneration();
  const Time& time = engine_.time();
  // A tween made earlier in this frame than the update gets a zero step there, or it would advance
  // by time that passed before it existed. One made during or after the update first moves in the
  // next frame and needs no mark.
  if (engine_.inFrame() && lastUpdateFrame_ != time.frameCount) n.zeroStepFrame = time.frameCount;
  slots_[slot] = {std::move(node), n.generation};
  (updating_ ? created_ : roots_).push_back(&n);
  return Tween(slot, n.generation);
}

Sequence TweenManager::adoptSequence(std::unique_ptr<detail::SequenceNode> node) {
  const Tween handle = adopt(std::move(node));
  return Sequence(handle.slot_, handle.generation_);
}

Node* TweenManager::resolve(std::uint32_t slot, std::uint32_t generation) const {
  if (generation == 0 || slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[slot];
  // The killed test makes handles inactive at once, although the node exists until the sweep.
  if (s.generation != generation || !s.node || s.node->killed) return nullptr;
  return s.node.get();
}

// ---- the frame ---------------------------------------------------------------

template <typename F>
void TweenManager::process(Node& n, F&& step) {
  // While this is set, kill and restart leave a request in pending instead of changing the node
  // under its own running seek.
  n.processing = true;
  Context ctx{n};
  try {
    step(ctx);
  } catch (...) {
    // A getter or setter threw: the tween cannot go on.
    detail::logCurrentException(n.target.get(), "tween");
    // Overrides a request made earlier in the step; settle then removes the tween without running
    // onKill.
    n.pending = PendingOp::Drop;
  }
  n.processing = false;
}

void TweenManager::update() {
  const Time& time = engine_.time();
  lastUpdateFrame_ = time.frameCount;
  updating_ = true;
  // During this loop adopt appends to created_ and killed nodes stay listed, so roots_ does not
  // change underneath it.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    Node& n = *roots_[i];
    if (n.killed || n.parent != nullptr) continue;
    // Tested before the playing flag, so that paused tweens are also removed when their target
    // dies.
    if (n.targetDead()) {
      drop(n);
      continue;
    }
    if (!n.playing || n.complete) continue;
    const double dt = n.zeroStepFrame == time.frameCount ? 0.0 : n.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    advance(n, dt);
  }
  updating_ = false;
  // Has to happen before the sweep, which looks through roots_ alone and would miss tweens killed
  // in the update that created them.
  if (!created_.empty()) {
    roots_.insert(roots_.end(), created_.begin(), created_.end());
    created_.clear();
  }
  if (dirty_) sweep();
}

void TweenManager::advance(Node& n, double dt) {
  if (n.delayElapsed < n.delay) {
    n.delayElapsed += dt;
    if (n.delayElapsed < n.delay - detail::kTimeTolerance) return;
    // Time beyond the delay goes into the first step: with delay 0.5, 0.4 elapsed and dt 0.2, the
    // tween starts with 0.1. Ending within the tolerance can leave a slightly negative rest, hence
    // the max.
    dt = std::max(0.0, n.delayElapsed - n.delay);
    n.delayElapsed = n.delay;
  } else if (dt <= 0 && n.startupDone) {
    return;  // frozen (time scale 0): nothing moves, nothing runs
  }
  process(n, [&n, dt](Context& ctx) { n.seekForward(n.position + dt, Mode::Update, ctx); });
  settle(n);
}

void TweenManager::settle(Node& n) {
  // Cleared before acting on it, because killNow and resetToStart run process again and use the
  // same field.
  const PendingOp op = std::exchange(n.pending, PendingOp::None);
  if (n.targetDead() || op == PendingOp::Drop) {
    drop(n);
    return;
  }
  switch (op) {
    case PendingOp::Kill: killNow(n, false); return;
    case PendingOp::KillComplete: killNow(n, true); return;
    case PendingOp::Restart: resetToStart(n); n.playing = true; return;
    case PendingOp::Rewind: resetToStart(n); n.playing = false; return;
    case PendingOp::None:
    case PendingOp::Drop: break;
  }
  // Reached just when no request was pending, so a restart called from onComplete wins over the
  // automatic kill.
  if (n.complete) {
    if (n.autoKill) {
      killNow(n, false);
    } else {
      n.playing = false;
    }
  }
}

// ---- control -------------------------------------------------------------------

bool TweenManager::refuseControl(const Node& n, const char* call) const {
  if (n.parent == nullptr) return false;
  Log::warning("tween {}() ignored: the tween is nested in a sequence, which controls it", call);
  return true;
}

void TweenManager::kill(Node& n, bool complete) {
  if (n.killed || refuseControl(n, "kill")) return;
  if (n.processing) {
    // The last request of a step wins, except that a drop is final.
    if (n.pending != PendingOp::Drop) n.pending = complete ? PendingOp::KillComplete : PendingOp::Kill;
    return;
  }
  killNow(n, complete);
}

void TweenManager::restart(Node& n, bool play) {
  if (n.killed || refuseControl(n, play ? "restart" : "rewind")) return;
  if (n.processing) {
    if (n.pending != PendingOp::Drop) n.pending = play ? PendingOp::Restart : PendingOp::Rewind;
    return;
  }
  resetToStart(n);
  n.playing = play;
}

void TweenManager::killNow(Node& n, bool complete) {
  if (n.killed) return;
  // Endless loops have no end to jump to, and a dead target must not be written.
  if (complete && !n.complete && n.loops >= 0 && !n.targetDead()) {
    process(n, [&n](Context& ctx) { n.seekForward(n.fullDuration(), Mode::Goto, ctx); });
    // Whatever onComplete asked of this tween, it is being killed now.
    if (std::exchange(n.pending, PendingOp::None) == PendingOp::Drop || n.targetDead()) {
      drop(n);
      return;
    }
  }
  // Marked before onKill runs, so inside the callback the handle is already inactive and another
  // kill has no effect.
  markKilled(n);
  if (n.onKillFn && !n.targetDead()) detail::invokeGuarded(n.onKillFn, n.target.get(), "tween callback");
}

// Unlike killNow, this runs no callback.
void TweenManager::drop(Node& n) { markKilled(n); }

void TweenManager::markKilled(Node& n) {
  n.killed = true;
  n.playing = false;
  dirty_ = true;
  // Handles to nested tweens become inactive together with the sequence.
  n.forEachChild([this](Node& child) { markKilled(child); });
}

void TweenManager::resetToStart(Node& n) {
  // The seek needs the old position to work back from, so the counters are cleared after it.
  process(n, [&n](Context& ctx) { n.seekBackward(0, Mode::Silent, ctx); });
  n.pending = PendingOp::None;
  // Clearing delayElapsed makes the delay run again.
  n.position = n.loopTime = n.delayElapsed = 0;
  n.completedLoops = 0;
  n.complete = false;
  n.resetRun();
}

int TweenManager::killAll(const Object& target, bool complete) {
  int killed = 0;
  auto killIn = [&](std::vector<Node*>& list) {
    const std::size_t n = list.size();  // tweens created by onKill are not part of this call
    for (std::size_t i = 0; i < n; ++i) {
      // Indexing survives a reallocation of the list when an onKill callback creates a tween.
      Node& node = *list[i];
      if (node.killed || node.parent != nullptr || node.targetKey != &target) continue;
      // A tween in the middle of its step is counted too, although its kill is carried out later
      // by settle.
      ++killed;
      kill(node, complete);
    }
  };
  killIn(roots_);
  killIn(created_);
  return killed;
}

// ---- sequences -----------------------------------------------------------------

bool TweenManager::nest(Node& sequence, Node& child) {
  // The checks come before any change, so a refusal leaves both nodes untouched.
  const char* problem = nullptr;
  if (&sequence == &child) {
    problem = "a sequence cannot contain itself";
  } else if (sequence.startupDone || sequence.parent != nullptr) {
    problem = "the sequence has already started or is nested";
  } else if (child.parent != nullptr) {
    problem = "the tween is already in a sequence";
  } else if (child.startupDone || child.processing) {
    problem = "the tween has already started";
  }
  if (problem != nullptr) {
    Log::error("cannot add a tween to a sequence: {}", problem);
    return false;
  }
  // An endless child would have no finite length for the sequence to place later items after.
  if (child.loops < 0) {
    Log::warning("a tween with endless loops in a sequence plays one loop");
    child.loops = 1;
  }
  child.parent = &sequence;
  // The child may have waited out part of its delay as a root tween; that progress is discarded.
  child.delayElapsed = 0;
  dirty_ = true;  // leaves the root list at the next sweep
  return true;
}

// ---- storage -------------------------------------------------------------------

void TweenManager::release(Node& n) {
  // Children go first, while the parent that lists them still exists.
  n.forEachChild([this](Node& child) { release(child); });
  // Copied because the reset below destroys n.
  const std::uint32_t slot = n.slot;
  // No handle resolves with generation 0, so old handles to this slot fail even before it is
  // reused.
  slots_[slot].generation = 0;
  slots_[slot].node.reset();
  freeSlots_.push_back(slot);
}

void TweenManager::sweep() {
  // Cleared first, so that a kill made while nodes are being released asks for another sweep.
  dirty_ = false;
  // Nested nodes leave first: releasing a killed sequence frees them.
  std::erase_if(roots_, [](const Node* n) { return n->parent != nullptr; });
  std::erase_if(roots_, [this](Node* n) {
    if (!n->killed) return false;
    release(*n);
    return true;
  });
}

}  // namespace engine::tween
