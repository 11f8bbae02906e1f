/*
 * Passes the UI button's click on as OnClick and keeps the two look objects opposite, one active
 * while the other is not.
 */
#include "menu/modes/GameModeButton.h"

#include "engine/core/GameObject.h"

void GameModeButton::start() {
  // GameMode is read at the click, so a mode assigned after start is still the one reported.
  if (auto* button = Button.get()) click_ = button->onClick.add([this] { OnClick(GameMode); });
}

void GameModeButton::ShowSelected(bool selected) {
  if (auto* on = selectedState.get()) on->setActive(selected);
  if (auto* off = notSelectedState.get()) off->setActive(!selected);
}

void GameModeButton::Selected() { ShowSelected(true); }

void GameModeButton::NotSelected() { ShowSelected(false); }

void GameModeButton::SetRemaining(std::string_view text) {
  if (auto* label = remainingTime.get()) label->setText(text);
}
