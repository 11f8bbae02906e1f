#pragma once
// Touches and keys. The platform (or a test) queues pointer and key events;
// the engine's Input phase hands them out in order, once per frame:
//   - a pointer down goes to the topmost graphic under it (see Raycast.h):
//     the first PointerDownHandler from its object upwards gets it, and the
//     selection moves away unless the touch is on the selected object;
//   - a pointer up goes to the PointerUpHandler that got the down, and a
//     click to the PointerClickHandler found at the down when the up lands on
//     that same handler;
//   - keys update the per-frame state that game code polls in update():
//     Input::getKeyDown(Key::Escape) holds during the frame the key went down.
// The Back key of a phone is Escape; onBack is raised when it goes down.
// Text typed on a computer's keyboard (one character at a time, UTF-8) is
// raised as onText, in order with the touches and keys around it.

#include "engine/core/Engine.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Layer.h"

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class Key { Escape, Return, Backspace, Space, Count };

class Input final : public EngineModule {
 public:
  explicit Input(Engine& engine);
  ~Input() override;
  // The module of the current engine.
  static Input& current();

  void queuePointerDown(Vec2 screenPoint);
  void queuePointerUp(Vec2 screenPoint);
  // A tap: down and up at the same point, in the same frame.
  void queueClick(Vec2 screenPoint);
  void queueKeyDown(Key key);
  void queueKeyUp(Key key);
  // Down and up in the same frame.
  void queueKeyPress(Key key);
  void queueText(std::string_view text);
  // A turn of the mouse wheel over `screenPoint`, sent to the first
  // ScrollHandler from the object under it upwards.
  void queueScroll(Vec2 screenPoint, Vec2 delta);

  // Per-frame state, valid after the frame's Input phase.
  static bool getKeyDown(Key key);
  static bool getKey(Key key);
  static bool getKeyUp(Key key);
  static bool getPointerDown();
  static bool getPointer();
  static bool getPointerUp();
  static Vec2 pointerPosition();

  // Layers that touches reach.
  LayerMask eventMask() const { return eventMask_; }
  void setEventMask(LayerMask mask) { eventMask_ = mask; }

  GameObject* selected() const { return selected_.get(); }
  // Moves the selection, telling the old and new objects' SelectHandlers.
  void setSelected(GameObject* object);

  Event<> onBack;
  Event<std::string_view> onText;

 private:
  struct Queued {
    enum class Kind { PointerDown, PointerUp, KeyDown, KeyUp, Text, Scroll } kind;
    Vec2 point;
    Key key;
    std::string text;
    Vec2 delta{};
  };
  void processFrame();
  void pointerDown(Vec2 point);
  void pointerUp(Vec2 point);
  void scroll(Vec2 point, Vec2 delta);
  GameObject* hitObject(Vec2 point) const;

  Engine& engine_;
  Engine::HookId hook_;
  std::vector<Queued> queue_;
  std::vector<Queued> processing_;
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::bitset<kKeys> held_, down_, up_;
  bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
  Vec2 pointerPosition_;
  LayerMask eventMask_ = kAllLayers;
  Ref<GameObject> selected_;
  Ref<GameObject> downTarget_;   // got the pointer down
  Ref<GameObject> clickTarget_;  // gets the click if the up lands on it
};

}  // namespace engine::ui
