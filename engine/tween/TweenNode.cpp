#include "engine/tween/TweenNode.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween::detail {
namespace {

bool reached(double at, double position) { return at <= position + kTimeTolerance; }
bool reachedBack(double at, double position) { return at >= position - kTimeTolerance; }

const GameObject* ownerOf(const Object* target) {
  if (target == nullptr) return nullptr;
  if (const auto* go = dynamic_cast<const GameObject*>(target)) return go;
  if (const auto* c = dynamic_cast<const Component*>(target)) return &c->gameObject();
  return nullptr;
}

}  // namespace

bool Context::ok() const { return root.pending == PendingOp::None && !root.targetDead(); }

void logCurrentException(const Object* target, const char* what) {
  try {
    throw;
  } catch (const std::exception& e) {
    Engine::logThrow(what, ownerOf(target), e.what());
  } catch (...) {
    Engine::logThrow(what, ownerOf(target), "unknown exception");
  }
}

void invokeGuarded(const std::function<void()>& fn, const Object* target, const char* what) {
  try {
    fn();
  } catch (...) {
    logCurrentException(target, what);
  }
}

double Node::fullDuration() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

float Node::easedFraction(double t) const {
  const bool back = backwardLoop();
  if (duration <= 0) return back ? 0.f : 1.f;
  const double f = back ? 1 - t / duration : t / duration;
  if (curve) {
    const float span = curve->empty() ? 0.f : curve->keys().back().time;
    return curve->evaluate(static_cast<float>(f) * (span > 0 ? span : 1.f));
  }
  return evaluate(ease, static_cast<float>(f));
}

bool Node::fire(std::function<void()>& fn, Context& ctx) {
  if (fn && !targetDead()) invokeGuarded(fn, target.get(), "tween callback");
  return ctx.ok();
}

bool Node::seekForward(double to, Mode mode, Context& ctx) {
  if (!startupDone) {
    startupDone = true;
    if (!targetDead()) startup();
  }
  if (mode == Mode::Update && !started) {
    started = true;
    if (!fire(onStartFn, ctx)) return false;
  }
  const bool finite = loops >= 0;
  const double full = fullDuration();
  to = std::max(to, 0.0);
  const bool toEnd = finite && to >= full - kTimeTolerance;
  bool completedNow = false;
  while (!complete) {
    const double loopStart = completedLoops * duration;
    const bool last = finite && completedLoops + 1 >= loops;
    const bool reachesEnd = last ? toEnd : to >= loopStart + duration - kTimeTolerance;
    if (!reachesEnd) {
      loopTime = std::clamp(to - loopStart, 0.0, duration);
      if (!applyLoop(loopTime, mode, ctx)) return false;
      break;
    }
    loopTime = duration;
    if (!applyLoop(duration, mode, ctx)) return false;
    ++completedLoops;
    if (last) {
      complete = completedNow = true;
      break;
    }
    // A loop that is not the last reports its end before the next one begins.
    position = completedLoops * duration;
    if (mode == Mode::Update && !fire(onStepCompleteFn, ctx)) return false;
    loopTime = 0;
    if (!beginLoop(ctx)) return false;
    if (duration <= 0 && !finite) break;  // an endless loop of nothing: one loop per step
  }
  position = toEnd ? full : to;
  if (mode == Mode::Update) {
    if (!fire(onUpdateFn, ctx)) return false;
    if (completedNow && !fire(onStepCompleteFn, ctx)) return false;
  }
  if (completedNow && (mode == Mode::Update || (mode == Mode::Goto && parent == nullptr))) {
    return fire(onCompleteFn, ctx);
  }
  return true;
}

bool Node::seekBackward(double to, Mode mode, Context& ctx) {
  if (!startupDone) return true;  // never moved: already at its start
  to = std::max(to, 0.0);
  int loop = 0;
  if (duration > 0) {
    loop = static_cast<int>(std::floor(to / duration));
    if (loops >= 0) loop = std::min(loop, loops - 1);
  }
  completedLoops = loop;
  complete = false;
  loopTime = std::clamp(to - loop * duration, 0.0, duration);
  position = to;
  if (!applyLoop(loopTime, mode, ctx)) return false;
  return mode == Mode::Update ? fire(onUpdateFn, ctx) : ctx.ok();
}

// ---- sequences -------------------------------------------------------------

void SequenceNode::place(Node& child, double start, bool front) {
  Item item{start, &child, {}};
  if (front) {
    items_.insert(items_.begin(), std::move(item));
  } else {
    items_.push_back(std::move(item));
  }
  child.delay = 0;
  duration = std::max(duration, start + child.fullDuration());
}

void SequenceNode::shift(double seconds) {
  for (Item& item : items_) item.start += seconds;
  duration += seconds;
}

void SequenceNode::append(Node& child) {
  lastInsert_ = duration;
  place(child, duration + child.delay);
}

void SequenceNode::join(Node& child) { place(child, lastInsert_ + child.delay); }

void SequenceNode::insert(double time, Node& child) {
  lastInsert_ = std::max(0.0, time);
  place(child, lastInsert_ + child.delay);
}

void SequenceNode::prepend(Node& child) {
  shift(child.delay + child.fullDuration());
  lastInsert_ = 0;
  place(child, child.delay, true);
}

void SequenceNode::appendInterval(double seconds) {
  lastInsert_ = duration;
  duration += std::max(0.0, seconds);
}

void SequenceNode::prependInterval(double seconds) {
  shift(std::max(0.0, seconds));
  lastInsert_ = 0;
}

void SequenceNode::insertCallback(double time, std::function<void()> fn) {
  time = std::max(0.0, time);
  lastInsert_ = time;
  items_.push_back({time, nullptr, std::move(fn)});
  duration = std::max(duration, time);
}

void SequenceNode::forEachChild(const std::function<void(Node&)>& fn) {
  for (Item& item : items_) {
    if (item.child) fn(*item.child);
  }
}

bool SequenceNode::applyLoop(double t, Mode mode, Context& ctx) {
  const double target = backwardLoop() ? duration - t : t;
  const double from = playPos_;
  playPos_ = target;
  const bool ok = target >= from ? forward(from, target, mode, ctx) : backward(from, target, mode, ctx);
  fresh_ = false;
  return ok;
}

bool SequenceNode::beginLoop(Context& ctx) {
  if (loopType == LoopType::Yoyo) return ctx.ok();  // the next loop plays back from here
  const bool ok = backward(playPos_, 0, Mode::Silent, ctx);
  playPos_ = 0;
  fresh_ = true;
  return ok;
}

bool SequenceNode::forward(double from, double to, Mode mode, Context& ctx) {
  // Items run in the order they were added, so that of two items at the same
  // time the later one has the last word.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.child == nullptr) {
      if (mode == Mode::Update && reached(item.start, to) && (fresh_ || !reached(item.start, from))) {
        if (!fire(item.callback, ctx)) return false;
      }
      continue;
    }
    Node& child = *item.child;
    if (!reached(item.start, to) || child.complete) continue;
    if (!child.seekForward(std::min(to - item.start, child.fullDuration()), mode, ctx)) return false;
  }
  return ctx.ok();
}

bool SequenceNode::backward(double from, double to, Mode mode, Context& ctx) {
  for (std::size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (item.child == nullptr) {
      if (mode == Mode::Update && reachedBack(item.start, to) && !reachedBack(item.start, from)) {
        if (!fire(item.callback, ctx)) return false;
      }
      continue;
    }
    Node& child = *item.child;
    if (!child.startupDone) continue;
    const double local = std::clamp(to - item.start, 0.0, child.fullDuration());
    if (local >= child.position) continue;
    if (!child.seekBackward(local, mode, ctx)) return false;
  }
  return ctx.ok();
}

}  // namespace engine::tween::detail
