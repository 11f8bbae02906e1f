#pragma once
// Engine-wide news of panels, for code that watches every stack at once (the
// screenshot writer). A panel's own components hear of it through
// PanelListener; this is raised after them.
//
//   engine.module<PanelEvents>().shown += [](Panel& p) { ... };

#include "engine/core/Engine.h"
#include "engine/events/Event.h"

namespace engine {

class Panel;

class PanelEvents final : public EngineModule {
 public:
  explicit PanelEvents(Engine&) {}

  // A panel became visible on its stack (see PanelStack.h).
  Event<Panel&> shown;
};

}  // namespace engine
