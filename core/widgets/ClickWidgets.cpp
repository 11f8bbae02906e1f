/*
 * Delivers button presses that don't come straight from the player's finger: one component fires a
 * button's click event from code, the other repeats a tap on the button beneath.
 */
#include "core/widgets/ClickWidgets.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"

#include <vector>

void VirtualClickExposer::awake() {
  // A button set in the editor is kept.
  if (!button) button = getComponent<engine::ui::Button>();
}

void VirtualClickExposer::ClickButton() {
  if (button) button->onClick();
}

void ClickThroughObject::handlePointerClick(const engine::ui::PointerEvent& event) {
  engine::Log::debug("Top object clicked!");
  auto* own = getComponent<engine::ui::Button>();
  if (own == nullptr || !own->isInteractable()) return;
  // The canvas's units are the screen's, so the object's own rectangle gives
  // the screen point.
  const engine::Vec2 point = transform().worldRect().center();
  std::vector<engine::ui::Graphic*> hits;
  engine::ui::raycastAll(engine(), point, engine::ui::kAllLayers, hits);
  for (engine::ui::Graphic* hit : hits) {
    engine::GameObject& target = hit->gameObject();
    // The covering object is itself among the possible hits; without this skip it would press
    // itself again and again.
    if (&target == &gameObject()) continue;
    if (auto* button = target.getComponent<engine::ui::Button>()) {
      engine::ui::PointerEvent passed = event;
      passed.position = point;
      passed.hit = &target;
      button->handlePointerClick(passed);
      // Stops at the first button found, so one tap reaches at most one.
      return;
    }
  }
}
