/*
 * Implements the handles through which callers reach tweens. Each call first resolves slot and
 * generation to a node through the manager, and does nothing or returns a neutral value when that
 * fails. Settings write straight to the node, while kill, restart and rewind go to the manager,
 * which may have to put them off until the node's current step ends. Sequence calls check that the
 * sequence may still change and have the manager mark the child as nested before the sequence node
 * places it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

using detail::Node;
using detail::SequenceNode;

Node* Tween::node() const {
  if (generation_ == 0) return nullptr;
  // Uses existing() rather than current(), so asking an old handle does not need a running engine.
  TweenManager* manager = TweenManager::existing();
  return manager ? manager->resolve(slot_, generation_) : nullptr;
}

bool Tween::isActive() const { return node() != nullptr; }

bool Tween::isPlaying() const {
  const Node* n = node();
  if (n == nullptr || n->complete) return false;
  // A nested tween is driven by its outermost sequence, so that one's flag is the answer.
  for (; n->parent != nullptr; n = n->parent) {}
  return n->playing;
}

bool Tween::isComplete() const {
  const Node* n = node();
  return n != nullptr && n->complete;
}

double Tween::duration(bool includeLoops) const {
  const Node* n = node();
  if (n == nullptr) return 0;
  return includeLoops ? n->fullDuration() : n->duration;
}

float Tween::elapsedPercentage(bool includeLoops) const {
  const Node* n = node();
  if (n == nullptr) return 0;
  // Tested before the duration, so a finished tween of zero length reports 1 and not 0.
  if (n->complete) return 1;
  if (n->duration <= 0) return 0;
  // Endless loops have no full length to divide by. For a duration of 2 with 3 loops at position
  // 5, this line gives 1 / 2 = 0.5 and the next gives 5 / 6.
  if (!includeLoops || n->loops < 0) return static_cast<float>(n->loopTime / n->duration);
  return static_cast<float>(std::clamp(n->position / n->fullDuration(), 0.0, 1.0));
}

int Tween::completedLoops() const {
  const Node* n = node();
  return n ? n->completedLoops : 0;
}

// ---- settings ------------------------------------------------------------------

namespace {

// Applies `change` to the node when the handle is active; returns the handle.
template <typename F>
Tween& edit(Tween& self, Node* n, F&& change) {
  // Runs at once, which is why the setters below can capture their arguments by reference.
  if (n != nullptr) change(*n);
  return self;
}

}  // namespace

Tween& Tween::setEase(Ease ease) {
  return edit(*this, node(), [ease](Node& n) {
    n.ease = ease;
    // Drops a curve set earlier so that it cannot compete with the new ease.
    n.curve.reset();
  });
}

Tween& Tween::setEase(const AnimationCurve& curve) {
  // The node gets its own copy, so the caller's curve may go away.
  return edit(*this, node(), [&curve](Node& n) { n.curve = std::make_shared<const AnimationCurve>(curve); });
}

Tween& Tween::setLoops(int loops, LoopType type) {
  return edit(*this, node(), [loops, type](Node& n) {
    // For a root tween -5 becomes -1 and 0 becomes 1. A nested tween cannot be endless, so there
    // -1 becomes 1 as well.
    n.loops = loops < 0 && n.parent == nullptr ? -1 : std::max(loops, 1);
    n.loopType = type;
  });
}

Tween& Tween::setDelay(double seconds) {
  return edit(*this, node(), [seconds](Node& n) {
    // Ignored once nested, because the sequence has already placed the child with the delay it
    // had.
    if (n.parent == nullptr) n.delay = detail::validSeconds(seconds);
  });
}

Tween& Tween::setUnscaled(bool unscaled) {
  return edit(*this, node(), [unscaled](Node& n) { n.unscaled = unscaled; });
}

Tween& Tween::setRelative(bool relative) {
  return edit(*this, node(), [relative](Node& n) { n.relative = relative; });
}

Tween& Tween::setAutoKill(bool autoKill) {
  return edit(*this, node(), [autoKill](Node& n) { n.autoKill = autoKill; });
}

Tween& Tween::setTarget(Object* target) {
  return edit(*this, node(), [target](Node& n) {
    n.target = Ref<Object>(target);
    // The address kept here is what killAll compares with, while the Ref tells whether the object
    // is still alive.
    n.targetKey = target;
  });
}

Tween& Tween::onStart(std::function<void()> fn) {
  return edit(*this, node(), [&fn](Node& n) { n.onStartFn = std::move(fn); });
}

Tween& Tween::onUpdate(std::function<void()> fn) {
  return edit(*this, node(), [&fn](Node& n) { n.onUpdateFn = std::move(fn); });
}

Tween& Tween::onStepComplete(std::function<void()> fn) {
  return edit(*this, node(), [&fn](Node& n) { n.onStepCompleteFn = std::move(fn); });
}

Tween& Tween::onComplete(std::function<void()> fn) {
  return edit(*this, node(), [&fn](Node& n) { n.onCompleteFn = std::move(fn); });
}

Tween& Tween::onKill(std::function<void()> fn) {
  return edit(*this, node(), [&fn](Node& n) { n.onKillFn = std::move(fn); });
}

// ---- control -------------------------------------------------------------------

void Tween::kill(bool complete) {
  // A resolved node implies that the manager exists, so existing() cannot be null here.
  if (Node* n = node()) TweenManager::existing()->kill(*n, complete);
}

void Tween::pause() {
  // Changing the flag in the middle of the tween's own step is fine, since the update loop reads
  // it before stepping.
  if (Node* n = node(); n && !TweenManager::existing()->refuseControl(*n, "pause")) n->playing = false;
}

void Tween::play() {
  // The update skips completed tweens whatever this flag says, so a finished tween that was kept
  // needs restart to run again.
  if (Node* n = node(); n && !TweenManager::existing()->refuseControl(*n, "play")) n->playing = true;
}

void Tween::restart() {
  if (Node* n = node()) TweenManager::existing()->restart(*n, true);
}

void Tween::rewind() {
  if (Node* n = node()) TweenManager::existing()->restart(*n, false);
}

// ---- sequences -----------------------------------------------------------------

namespace {

// The isSequence test has to precede the cast, which checks nothing itself.
SequenceNode* asSequence(Node* n) { return n != nullptr && n->isSequence() ? static_cast<SequenceNode*>(n) : nullptr; }

}  // namespace

detail::SequenceNode* Sequence::building() const {
  SequenceNode* seq = asSequence(node());
  // An inactive handle gives null without a message; the error is for a live sequence that can no
  // longer change.
  if (seq != nullptr && (seq->startupDone || seq->parent != nullptr)) {
    Log::error("a sequence cannot change once it has started or is nested");
    return nullptr;
  }
  return seq;
}

// The check for a started or nested sequence is left to nest, which also examines the child. When
// it refuses, the child stays as it was and, if it was a root tween, goes on playing by itself.
detail::SequenceNode* Sequence::nesting(const Tween& child, detail::Node*& childNode) const {
  SequenceNode* seq = asSequence(node());
  childNode = child.node();
  if (seq == nullptr || childNode == nullptr) {
    if (seq != nullptr) Log::error("cannot add a tween to a sequence: the tween is not active");
    return nullptr;
  }
  return TweenManager::existing()->nest(*seq, *childNode) ? seq : nullptr;
}

Sequence& Sequence::append(Tween tween) {
  Node* child = nullptr;
  // By now nest has set the child's parent, so the sequence node just has to place it. The same
  // holds for join, insert and prepend.
  if (SequenceNode* seq = nesting(tween, child)) seq->append(*child);
  return *this;
}

Sequence& Sequence::join(Tween tween) {
  Node* child = nullptr;
  if (SequenceNode* seq = nesting(tween, child)) seq->join(*child);
  return *this;
}

Sequence& Sequence::insert(double time, Tween tween) {
  Node* child = nullptr;
  if (SequenceNode* seq = nesting(tween, child)) seq->insert(time, *child);
  return *this;
}

Sequence& Sequence::prepend(Tween tween) {
  Node* child = nullptr;
  if (SequenceNode* seq = nesting(tween, child)) seq->prepend(*child);
  return *this;
}

Sequence& Sequence::appendInterval(double seconds) {
  // Intervals and callbacks have no child node, so building is enough here and nest is not
  // involved.
  if (SequenceNode* seq = building()) seq->appendInterval(seconds);
  return *this;
}

Sequence& Sequence::prependInterval(double seconds) {
  if (SequenceNode* seq = building()) seq->prependInterval(seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  // If the sequence may not change, the callback is discarded and will not run.
  if (SequenceNode* seq = building()) seq->appendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::insertCallback(double time, std::function<void()> fn) {
  if (SequenceNode* seq = building()) seq->insertCallback(time, std::move(fn));
  return *this;
}

}  // namespace engine::tween
