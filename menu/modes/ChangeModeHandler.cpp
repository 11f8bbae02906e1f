/*
 * Shows a selection by fading canvas groups: alpha 1 gives an item its colour look, 0 its
 * black-and-white one. The first item is lit at start, and each transition then lights the new
 * item and dims the one left.
 */
#include "menu/modes/ChangeModeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

namespace {
void fadeTo(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha) {
  if (auto* g = group.get()) {
    // A fade still running from a quick earlier transition would go on writing the same alpha, so
    // it is killed first.
    engine::tween::killAll(*g);
    engine::ui::fade(*g, alpha, ModePanelItem::kFadeSeconds).setEase(engine::tween::Ease::Linear);
  }
}
}  // namespace

void ModePanelItem::ColorState() { fadeTo(group, 1); }

void ModePanelItem::BlackWhiteState() { fadeTo(group, 0); }

ModePanelItem* ChangeModeHandler::item(int index) const {
  // A negative index is turned away before the cast, where -1 would become a huge position.
  if (index < 0 || index >= static_cast<int>(GameModes.size())) return nullptr;
  return GameModes[static_cast<std::size_t>(index)].get();
}

void ChangeModeHandler::start() {
  if (auto* first = item(0)) first->ColorState();
}

void ChangeModeHandler::OnTransition(int selectedElement, int prevElement) {
  const bool playable = selectedElement == ElementNumber;
  if (auto* button = PlayButton.get()) button->setInteractable(playable);
  if (auto* price = priceField.get()) price->setActive(playable);
  if (auto* selected = item(selectedElement)) selected->ColorState();
  if (auto* previous = item(prevElement)) previous->BlackWhiteState();
}
