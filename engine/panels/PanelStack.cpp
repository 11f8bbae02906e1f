/*
 * Turns requests to push, swap, pop and close panels into changes that run one at a time, in the
 * order asked. A push or swap builds its panel at once but queues the change; runWaiting hands the
 * front one to begin, which updates panels_, starts the motions and shows what has become visible.
 * When no motion is left running, finish hides and retires the leaving panel, hides the covered
 * ones, calls the done callback and goes on with the queue. Listeners and callbacks may destroy
 * the stack, so begin, finish and runWaiting hold a Ref to it and check that before going on.
 */
#include "engine/panels/PanelStack.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelEvents.h"
#include "engine/panels/PanelListener.h"
#include "engine/panels/PanelPusher.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

namespace {

// The raw listener pointer may be used only while the handle beside it still resolves.
struct Listener {
  Ref<Component> component;
  PanelListener* listener;
};

// The listeners of `owner`: on active objects of its tree, not below a nested
// panel (which hears its own stack), not on disabled behaviours.
void collectListeners(const GameObject& object, const Panel& owner, std::vector<Listener>& out) {
  if (!object.activeInHierarchy()) return;
  if (const Panel* nested = object.getComponent<Panel>(); nested && nested != &owner) return;
  for (const auto& c : object.components()) {
    if (!c->alive() || c->destroyPending()) continue;
    auto* listener = dynamic_cast<PanelListener*>(c.get());
    if (listener == nullptr) continue;
    if (const Behaviour* b = c->asBehaviour(); b && !b->enabled()) continue;
    out.push_back({Ref<Component>(c.get()), listener});
  }
  for (const auto& child : object.children()) collectListeners(*child, owner, out);
}

// The listeners are gathered before the first call, since a listener may change the tree being
// walked. One added during the calls is not told; one disabled during them still is.
void notify(Panel& panel, bool shown) {
  std::vector<Listener> listeners;
  collectListeners(panel.gameObject(), panel, listeners);
  for (const Listener& l : listeners) {
    const Component* c = l.component.get();
    if (c == nullptr) continue;  // taken away by an earlier listener
    Engine::guarded(shown ? "onPanelShown" : "onPanelHidden", &c->gameObject(), [&l, shown] {
      if (shown) {
        l.listener->onPanelShown();
      } else {
        l.listener->onPanelHidden();
      }
    });
  }
}

// An object marked for destruction can still be reached through its handle, so a null test alone
// is not enough.
bool usable(const Panel* panel) { return panel != nullptr && !panel->gameObject().destroyPending(); }

}  // namespace

// ---- queries ----------------------------------------------------------------

std::size_t PanelStack::size() const {
  const auto live = std::count_if(panels_.begin(), panels_.end(), [](const Ref<Panel>& p) { return bool(p); });
  return static_cast<std::size_t>(live);
}

Panel* PanelStack::panel(std::size_t index) const {
  for (const Ref<Panel>& p : panels_) {
    if (!p) continue;
    // Counts live panels from the bottom: with A, a dead handle and C, index 1 gives C.
    if (index-- == 0) return p.get();
  }
  return nullptr;
}

Panel* PanelStack::top() const {
  for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
    if (*it) return it->get();
  }
  return nullptr;
}

bool PanelStack::contains(const Panel& panel) const {
  return std::any_of(panels_.begin(), panels_.end(), [&panel](const Ref<Panel>& p) { return p.get() == &panel; });
}

PanelStack* PanelStack::findFor(const Component& from) {
  if (auto* above = from.getComponentInParent<PanelStack>()) return above;
  return from.engine().findObjectOfType<PanelStack>();
}

bool PanelStack::inTransition() const {
  return std::any_of(motions_.begin(), motions_.end(), [](const Motion& m) { return !m.ended; });
}

// ---- requests ---------------------------------------------------------------

Ref<Panel> PanelStack::push(std::string_view templateName, Setup setup, Done done) {
  return request(Kind::Push, templateName, nullptr, setup, std::move(done));
}

Ref<Panel> PanelStack::swap(std::string_view templateName, Setup setup, Done done) {
  return request(Kind::Swap, templateName, nullptr, setup, std::move(done));
}

void PanelStack::pop(Done done) {
  if (tornDown_) return;
  enqueue(Change{Kind::Pop, {}, {}, std::move(done), {}});
}

void PanelStack::close(Panel& panel, Done done) {
  if (tornDown_) return;
  enqueue(Change{Kind::Close, {}, Ref<Panel>(&panel), std::move(done), {}});
}

Ref<Panel> PanelStack::request(Kind kind, std::string_view templateName, PanelPusher* pusher, const Setup& setup,
                               Done done) {
  if (tornDown_) {
    Log::warning("PanelStack '{}' is being destroyed; '{}' is not pushed", gameObject().path(), templateName);
    return {};
  }
  // Built now even if the change has to wait, so the caller gets its handle at once. If building
  // fails nothing is queued and the done callback is never called.
  Ref<Panel> panel = build(templateName, pusher, setup);
  if (!panel) return {};
  enqueue(Change{kind, panel, {}, std::move(done), {}});
  return panel;
}

Ref<Panel> PanelStack::build(std::string_view templateName, PanelPusher* pusher, const Setup& setup) {
  Ref<Panel> panel;
  if (auto it = kept_.find(templateName); it != kept_.end()) {
    if (usable(it->second.get())) panel = it->second;
    // Taken out of kept_ while in use, so another push of the same template meanwhile builds a
    // second panel.
    kept_.erase(it);
  }
  if (!panel) {
    // Held so that the template's awake() waits for the panel's first showing.
    Engine::LifecycleBatch batch(engine());
    GameObject* root = engine().module<Resources>().instantiate(templateName, &gameObject());
    if (root == nullptr) return {};  // logged by Resources
    root->setActive(false);
    Panel& built = root->getOrAddComponent<Panel>();
    built.templateName_ = std::string(templateName);
    panel = &built;
  }
  panel->stack_ = this;
  panel->pusher_ = pusher;
  // Runs on every request, for a kept panel too, so a setup must overwrite whatever the last use
  // left. The stack and the pusher are already set on the panel.
  if (setup) Engine::guarded("panel setup", &panel->gameObject(), [&] { setup(*panel); });
  return panel;
}

void PanelStack::enqueue(Change change) {
  queue_.push_back(std::move(change));
  runWaiting();
}

void PanelStack::runWaiting() {
  if (draining_) return;  // the loop further up the call stack goes on
  const Ref<PanelStack> self(this);
  draining_ = true;
  // A change without motions clears changing_ before begin returns, and the loop takes the next
  // one. A change with motions leaves it set, which ends the loop; finish calls runWaiting again
  // later.
  while (!changing_ && !tornDown_ && !queue_.empty()) {
    Change change = std::move(queue_.front());
    queue_.pop_front();
    begin(change);
    // The stack is gone, so not even draining_ may be written.
    if (!self) return;
  }
  draining_ = false;
}

// ---- one change -------------------------------------------------------------

void PanelStack::prune() {
  std::erase_if(panels_, [](const Ref<Panel>& p) { return !p; });
}

void PanelStack::begin(Change& change) {
  prune();
  Panel* entering = change.entering.get();
  // A change refused here or in the switch below returns before changing_ is set: the queue goes
  // on with the next one, and the refused change's done callback is dropped.
  if (change.kind != Kind::Pop && change.kind != Kind::Close && !usable(entering)) {
    Log::warning("PanelStack '{}': a panel was destroyed before its turn to show", gameObject().path());
    return;
  }
  Panel* leaving = nullptr;
  switch (change.kind) {
    case Kind::Push:
      break;
    case Kind::Swap:
      // Null on an empty stack, where a swap then works as a push.
      leaving = top();
      break;
    case Kind::Pop:
      leaving = top();
      if (leaving == nullptr) {
        Log::warning("PanelStack '{}': pop on an empty stack", gameObject().path());
        return;
      }
      break;
    case Kind::Close:
      leaving = change.target.get();
      if (leaving == nullptr || !contains(*leaving)) {
        Log::warning("PanelStack '{}': the panel to close is not on the stack", gameObject().path());
        return;
      }
      break;
  }

  changing_ = true;
  current_ = std::move(change);
  current_.leaving = leaving;
  // Removed before its transition out has played, so that visibility() already describes the final
  // stack and the panels uncovered by it are shown while it leaves.
  if (leaving) std::erase_if(panels_, [leaving](const Ref<Panel>& p) { return p.get() == leaving; });
  if (entering) {
    panels_.emplace_back(entering);
    // A kept panel still has its old place among the siblings and has to be moved behind the newer
    // ones in the list.
    entering->gameObject().setAsLastSibling();
  }

  if (!headless) {
    // A covered panel that is closed was not on screen and gets no motion.
    if (leaving && leaving->shown_) startMotion(*leaving, false);
    if (entering) startMotion(*entering, true);  // in its start pose before it is first seen
  }
  const Ref<PanelStack> self(this);
  showVisible();
  if (!self || tornDown_) return;
  // False when headless or when no panel involved has a transition; the change then completes
  // within this call.
  if (inTransition()) {
    setInputBlocked(true);
  } else {
    finish();
  }
}

void PanelStack::finish() {
  const Ref<PanelStack> self(this);
  // changing_ stays true from here until the covered panels are hidden, so a push or pop made by a
  // listener is queued and does not start in the middle of this change.
  for (const Motion& m : motions_) settleMotion(m);
  motions_.clear();
  setInputBlocked(false);
  if (Panel* leaving = current_.leaving.get()) {
    if (leaving->shown_) hide(*leaving);
    if (!self || tornDown_) return;
    // Looked up again because a listener called by hide may have destroyed the panel.
    if (Panel* stillThere = current_.leaving.get()) retire(*stillThere);
  }
  hideCovered();
  if (!self || tornDown_) return;
  // The change is cleared before its callback runs, so a push made there belongs to a new change
  // and can begin at once, unless runWaiting is already looping further up.
  Done done = std::move(current_.done);
  current_ = Change{};
  changing_ = false;
  if (done) Engine::guarded("panel change callback", &gameObject(), done);
  if (!self || tornDown_) return;
  runWaiting();
}

// ---- visibility -------------------------------------------------------------

std::vector<bool> PanelStack::visibility() const {
  // Filled from the top down. With A, B and C from the bottom and only C keeping what is below it
  // visible, C and B are visible and A is not.
  std::vector<bool> visible(panels_.size(), false);
  bool reach = true;  // the panels above this one all keep what is below them visible
  for (std::size_t i = panels_.size(); i-- > 0;) {
    const Panel* p = panels_[i].get();
    if (p == nullptr) continue;
    visible[i] = reach;
    reach = reach && p->keepBelowVisible;
  }
  return visible;
}

void PanelStack::showVisible() {
  const std::vector<bool> visible = visibility();
  const std::vector<Ref<Panel>> panels = panels_;  // listeners may change the stack
  for (std::size_t i = 0; i < panels.size(); ++i) {
    Panel* p = panels[i].get();
    if (visible[i] && p && !p->shown_) show(*p);
  }
}

void PanelStack::hideCovered() {
  const std::vector<bool> visible = visibility();
  const std::vector<Ref<Panel>> panels = panels_;
  for (std::size_t i = panels.size(); i-- > 0;) {
    Panel* p = panels[i].get();
    if (!visible[i] && p && p->shown_) hide(*p);
  }
}

void PanelStack::show(Panel& panel) {
  // Set before activation, so code run by it or by a listener already sees the panel as shown, and
  // a nested showVisible does not show it twice.
  panel.shown_ = true;
  const Ref<Panel> ref(&panel);
  panel.gameObject().setActive(true);
  if (ref) notify(panel, true);
  if (auto* events = engine().findModule<PanelEvents>(); events != nullptr && ref) events->shown(*ref);
}

void PanelStack::hide(Panel& panel) {
  panel.shown_ = false;
  const Ref<Panel> ref(&panel);
  notify(panel, false);
  // Listeners hear of it while the panel is still active. One of them may have destroyed the panel
  // or had it shown again, and then it must not be made inactive.
  if (ref && !ref->shown_) panel.gameObject().setActive(false);
}

void PanelStack::retire(Panel& panel) {
  panel.pusher_.reset();
  if (panel.keepWhenPopped && !panel.templateName_.empty()) {
    // One panel is kept per template. If two of the same template are popped, the first fills the
    // slot and the second is destroyed.
    Ref<Panel>& slot = kept_[panel.templateName_];
    if (!usable(slot.get()) || slot.get() == &panel) {
      slot = &panel;
      return;
    }
  }
  destroy(panel.gameObject());
}

// Reached from Panel::onDestroy, for kept panels as well. A panel destroyed directly goes through
// neither the queue nor a transition, so the panels it covered are shown from here.
void PanelStack::forget(Panel& panel) {
  if (tornDown_) return;
  std::erase_if(kept_, [&panel](const auto& entry) { return entry.second.get() == &panel; });
  if (!contains(panel)) return;
  std::erase_if(panels_, [&panel](const Ref<Panel>& p) { return p.get() == &panel; });
  if (changing_) return;  // the change in progress settles visibility when it ends
  const Ref<PanelStack> self(this);
  showVisible();
  if (self && !tornDown_) hideCovered();
}

void PanelStack::setInputBlocked(bool blocked) {
  // A second block in a row would save the false set by the first one, and the group would then
  // stay non-interactable after the release.
  if (blocked == inputBlocked_) return;
  inputBlocked_ = blocked;
  if (blocked) {
    auto& group = gameObject().getOrAddComponent<ui::CanvasGroup>();
    blockerWasInteractable_ = group.interactable();
    group.setInteractable(false);
  } else if (auto* group = getComponent<ui::CanvasGroup>()) {
    group->setInteractable(blockerWasInteractable_);
  }
}

// ---- transitions ------------------------------------------------------------

void PanelStack::startMotion(Panel& panel, bool entering) {
  if (panel.transition == PanelTransition::None || panel.transitionSeconds <= 0) return;
  Motion motion;
  motion.panel = &panel;
  motion.kind = panel.transition;
  motion.entering = entering;
  // The rest pose must be read before applyMotion moves or fades the panel, as settleMotion
  // restores it from here.
  motion.rest = panel.transform().anchoredPosition();
  if (const auto* group = panel.getComponent<ui::CanvasGroup>()) motion.restAlpha = group->alpha();
  motions_.push_back(motion);
  // The tween's callbacks hold the index and not a reference, since a second motion of the same
  // change may make the vector move its elements.
  const std::size_t index = motions_.size() - 1;
  applyMotion(motions_[index], 0);
  // The tween belongs to the stack: it dies with it, and a panel destroyed
  // meanwhile is only skipped by the setter.
  motions_[index].tween = tween::to(
                              this, [] { return 0.f; },
                              [this, index](float progress) {
                                if (index < motions_.size()) applyMotion(motions_[index], progress);
                              },
                              1.f, panel.transitionSeconds)
                              .setUnscaled()
                              .onKill([this, index] { motionEnded(index); });
}

void PanelStack::applyMotion(const Motion& motion, float progress) const {
  Panel* panel = motion.panel.get();
  if (panel == nullptr) return;
  // The part of the way in, for both directions. On a stack 1000 wide, a leaving panel at progress
  // 0.25 has 0.75 and slides 250 to the right of its rest position.
  const float shownPart = motion.entering ? progress : 1 - progress;
  switch (motion.kind) {
    case PanelTransition::None:
      break;
    case PanelTransition::Fade:
      panel->gameObject().getOrAddComponent<ui::CanvasGroup>().setAlpha(motion.restAlpha * shownPart);
      break;
    case PanelTransition::Slide: {
      const float distance = transform().rect().width;
      panel->transform().setAnchoredPosition({motion.rest.x + (1 - shownPart) * distance, motion.rest.y});
      break;
    }
  }
}

// Leaving panels are put back as well: a kept one would otherwise return transparent or off to the
// side, and its next motion would take that pose as its rest.
void PanelStack::settleMotion(const Motion& motion) const {
  Panel* panel = motion.panel.get();
  if (panel == nullptr) return;
  if (motion.kind == PanelTransition::Fade) {
    if (auto* group = panel->getComponent<ui::CanvasGroup>()) group->setAlpha(motion.restAlpha);
  } else if (motion.kind == PanelTransition::Slide) {
    panel->transform().setAnchoredPosition(motion.rest);
  }
}

void PanelStack::motionEnded(std::size_t index) {
  // Ignores a tween that ends after its motion was cleared, or that reports twice.
  if (tornDown_ || !changing_ || index >= motions_.size() || motions_[index].ended) return;
  motions_[index].ended = true;
  // The slower motion decides: in a swap with 0.3 and 0.5 seconds, finish runs after 0.5.
  if (!inTransition()) finish();
}

// ---- lifecycle --------------------------------------------------------------

void PanelStack::onDestroy() {
  // Set first because forget and motionEnded return on it, which keeps panels and tweens that end
  // with the stack from starting new work. Done callbacks still waiting are dropped without being
  // called.
  tornDown_ = true;
  queue_.clear();
  current_ = Change{};
  motions_.clear();
}

std::string PanelStack::describe() const {
  std::string out = "PanelStack:";
  for (const Ref<Panel>& p : panels_) {
    if (!p) continue;
    out += ' ';
    out += p->gameObject().name();
    out += p->shown() ? "[shown]" : "[hidden]";
  }
  if (panels_.empty()) out += " empty";
  if (inTransition()) out += " (in transition)";
  if (!queue_.empty()) out += " +" + std::to_string(queue_.size()) + " waiting";
  return out;
}

}  // namespace engine
