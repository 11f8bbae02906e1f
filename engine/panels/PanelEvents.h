#pragma once
// Engine-wide news of panels, for code that watches every stack at once (the
// screenshot writer). A panel's own components hear of it through
// PanelListener; this is raised after them. Popups that are not panels (the
// keyed notifications) are announced here too, by whoever shows them.
// Popups that open by themselves over a screen and stay until the player
// closes them (the special offers) count themselves as covering it, so that
// a screen's own question waits instead of opening beside them.
//
//   engine.module<PanelEvents>().shown += [](Panel& p) { ... };
//   if (auto* events = engine.findModule<PanelEvents>()) events->popupShown(popupObject, "connectionError");

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/events/Event.h"

#include <string>

namespace engine {

class GameObject;
class Panel;

class PanelEvents final : public EngineModule {
 public:
  explicit PanelEvents(Engine&) {}

  // A panel became visible on its stack (see PanelStack.h).
  Event<Panel&> shown;
  // A popup that is not a panel became visible: its object and a name that
  // says which one it is (a notification's key).
  Event<GameObject&, const std::string&> popupShown;

  void coverOpened() { ++covering_; }
  void coverClosed() {
    if (covering_ > 0) --covering_;
  }
  bool covered() const { return covering_ > 0; }

 private:
  int covering_ = 0;
};

// Counts its object as covering the screen while the object is active in the
// scene (a tutorial step's overlay), whichever way it goes: hidden with its
// screen, made inactive or destroyed.
class ScreenCover final : public Behaviour {
 protected:
  void onEnable() override { engine().module<PanelEvents>().coverOpened(); }
  void onDisable() override { engine().module<PanelEvents>().coverClosed(); }
};

}  // namespace engine
