#pragma once
// What the input module sends to the components under a touch. A touch goes
// to the topmost graphic under it; each kind of event then goes to the first
// object from that graphic upwards with an active component handling it.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEvent {
  Vec2 position;                     // screen point
  GameObject* hit = nullptr;         // the object of the graphic under the point
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void handlePointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that got the pointer down, wherever the pointer is raised.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void handlePointerUp(const PointerEvent& event) = 0;
};

// A click: pointer down and up over the same handler.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void handlePointerClick(const PointerEvent& event) = 0;
};

// A scroll of the mouse wheel over the object: `delta` is how far the
// content under the point should move (positive y brings up what lies below).
struct ScrollEvent {
  Vec2 position;
  Vec2 delta;
  GameObject* hit = nullptr;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void handleScroll(const ScrollEvent& event) = 0;
};

// The selected object (one at a time; see Input::setSelected) is told when it
// gains and loses the selection.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void handleSelect() = 0;
  virtual void handleDeselect() = 0;
};

}  // namespace engine::ui
