/*
 * Queues pointer, key, text and scroll events and hands them out in order in the engine's Input
 * phase. Pointer events are raycast to a graphic, then climb its parents to the first object with
 * an active handler of the wanted kind. The targets of a press are remembered until its release,
 * which decides whether a click follows. Objects are held through Ref between calls, because a
 * handler may destroy them.
 */
#include "engine/ui/Input.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"

namespace engine::ui {
namespace {

// A component that is not a Behaviour has no enabled state, so being alive is enough for it to
// count.
template <typename H>
bool handles(const Component& c) {
  if (dynamic_cast<const H*>(&c) == nullptr || !c.alive() || c.destroyPending()) return false;
  const Behaviour* b = c.asBehaviour();
  return b == nullptr || b->isActiveAndEnabled();
}

// The first object from `o` upwards with an active H.
template <typename H>
GameObject* handlerObject(GameObject* o) {
  for (; o != nullptr; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (handles<H>(*c)) return o;
    }
  }
  return nullptr;
}

// Calls `fn` on every active H of `o`; handlers may change the scene.
template <typename H, typename F>
void sendTo(GameObject& o, F&& fn) {
  // The targets are collected before any call, so a handler that adds or removes components can't
  // upset the loop. Each one is checked again just before its turn, as an earlier handler may have
  // destroyed or disabled it.
  std::vector<Ref<Component>> targets;
  for (const auto& c : o.components()) {
    if (handles<H>(*c)) targets.emplace_back(c.get());
  }
  for (const Ref<Component>& t : targets) {
    Component* c = t.get();
    if (c == nullptr || !handles<H>(*c)) continue;
    Engine::guarded("input handler", &o, [&] { fn(*dynamic_cast<H*>(c)); });
  }
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine), hook_(engine.addHook(FramePhase::Input, [this] { processFrame(); })) {}

// The hook's lambda captures this, so it must not outlive the module.
Input::~Input() { engine_.removeHook(hook_); }

Input& Input::current() { return Engine::current().module<Input>(); }

// Key::Count fills the key field of events without a key. It is out of range for the key bitsets,
// so only the key cases may use it as an index.
void Input::queuePointerDown(Vec2 p) { queue_.push_back({Queued::Kind::PointerDown, p, Key::Count, {}}); }
void Input::queuePointerUp(Vec2 p) { queue_.push_back({Queued::Kind::PointerUp, p, Key::Count, {}}); }
void Input::queueClick(Vec2 p) {
  queuePointerDown(p);
  queuePointerUp(p);
}
void Input::queueScroll(Vec2 p, Vec2 delta) { queue_.push_back({Queued::Kind::Scroll, p, Key::Count, {}, delta}); }
void Input::queueKeyDown(Key key) { queue_.push_back({Queued::Kind::KeyDown, {}, key, {}}); }
void Input::queueKeyUp(Key key) { queue_.push_back({Queued::Kind::KeyUp, {}, key, {}}); }
void Input::queueText(std::string_view text) {
  queue_.push_back({Queued::Kind::Text, {}, Key::Count, std::string(text)});
}
void Input::queueKeyPress(Key key) {
  queueKeyDown(key);
  queueKeyUp(key);
}

bool Input::getKeyDown(Key key) { return current().down_.test(static_cast<std::size_t>(key)); }
bool Input::getKey(Key key) { return current().held_.test(static_cast<std::size_t>(key)); }
bool Input::getKeyUp(Key key) { return current().up_.test(static_cast<std::size_t>(key)); }
bool Input::getPointerDown() { return current().pointerDown_; }
bool Input::getPointer() { return current().pointerHeld_; }
bool Input::getPointerUp() { return current().pointerUp_; }
Vec2 Input::pointerPosition() { return current().pointerPosition_; }

void Input::processFrame() {
  // Cleared even when nothing is queued, so that the down and up states last one frame; the held
  // states carry over.
  down_.reset();
  up_.reset();
  pointerDown_ = pointerUp_ = false;
  if (queue_.empty()) return;
  // Events queued by the handlers below wait for the next frame.
  processing_.swap(queue_);
  for (const Queued& e : processing_) {
    const auto k = static_cast<std::size_t>(e.key);
    switch (e.kind) {
      case Queued::Kind::PointerDown: pointerDown(e.point); break;
      case Queued::Kind::PointerUp: pointerUp(e.point); break;
      case Queued::Kind::KeyDown:
        // A repeated down of a held key is ignored, so holding Escape raises onBack once. A down
        // and up in one frame set both down_ and up_ and leave the key not held.
        if (!held_.test(k)) {
          held_.set(k);
          down_.set(k);
          if (e.key == Key::Escape) onBack();
        }
        break;
      case Queued::Kind::KeyUp:
        if (held_.test(k)) {
          held_.reset(k);
          up_.set(k);
        }
        break;
      case Queued::Kind::Text: onText(e.text); break;
      case Queued::Kind::Scroll: scroll(e.point, e.delta); break;
    }
  }
  // Must be empty before the next swap, or these events would go back into the queue.
  processing_.clear();
}

void Input::scroll(Vec2 point, Vec2 delta) {
  const Ref<GameObject> hit = hitObject(point);
  if (GameObject* target = handlerObject<ScrollHandler>(hit.get())) {
    const ScrollEvent event{point, delta, hit.get()};
    sendTo<ScrollHandler>(*target, [&](ScrollHandler& h) { h.handleScroll(event); });
  }
}

GameObject* Input::hitObject(Vec2 point) const {
  Graphic* g = raycast(engine_, point, eventMask_);
  return g ? &g->gameObject() : nullptr;
}

void Input::pointerDown(Vec2 point) {
  pointerHeld_ = pointerDown_ = true;
  pointerPosition_ = point;
  const Ref<GameObject> hit = hitObject(point);
  // Both targets are found before the selection changes, and they can be different objects, for
  // example a button inside a panel that handles the down.
  downTarget_ = handlerObject<PointerDownHandler>(hit.get());
  clickTarget_ = handlerObject<PointerClickHandler>(hit.get());
  // A touch on empty space finds no SelectHandler and so clears the selection too.
  if (handlerObject<SelectHandler>(hit.get()) != selected_.get()) setSelected(nullptr);
  // The deselected object's listeners may have changed the scene.
  if (GameObject* target = downTarget_.get()) {
    const PointerEvent event{point, hit.get()};
    sendTo<PointerDownHandler>(*target, [&](PointerDownHandler& h) { h.handlePointerDown(event); });
  }
}

void Input::pointerUp(Vec2 point) {
  pointerHeld_ = false;
  pointerUp_ = true;
  pointerPosition_ = point;
  // Copied because the members are reset before the click is sent. The copy becomes empty if an up
  // handler destroys the object, and then no click follows.
  const Ref<GameObject> pressed = clickTarget_;
  if (GameObject* target = downTarget_.get()) {
    const PointerEvent event{point, hitObject(point)};
    sendTo<PointerUpHandler>(*target, [&](PointerUpHandler& h) { h.handlePointerUp(event); });
  }
  downTarget_.reset();
  clickTarget_.reset();
  if (!pressed) return;
  // Hit after the up handlers, which may have changed the scene.
  const PointerEvent click{point, hitObject(point)};
  // Sliding off a button before letting go still sends it the up, but the click is dropped because
  // the handler found here differs.
  if (handlerObject<PointerClickHandler>(click.hit) == pressed.get()) {
    sendTo<PointerClickHandler>(*pressed.get(), [&](PointerClickHandler& h) { h.handlePointerClick(click); });
  }
}

void Input::setSelected(GameObject* object) {
  if (object == selected_.get()) return;
  if (GameObject* old = selected_.get()) {
    // Cleared before the call, so that a deselect handler sees no selection and clearing it again
    // from there does nothing.
    selected_.reset();
    sendTo<SelectHandler>(*old, [](SelectHandler& h) { h.handleDeselect(); });
  }
  selected_ = object;
  if (object != nullptr) sendTo<SelectHandler>(*object, [](SelectHandler& h) { h.handleSelect(); });
}

}  // namespace engine::ui
