/*
 * Writes names, counts, pictures and button state into a power-up card's widgets for its
 * subclasses. The setters look up each widget reference when called and skip one that is unset, so
 * a card may lack parts of the layout.
 */
#include "powerups/PowerUp.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

// Points the clone's references at its own widgets; otherwise its setters would change the card it
// was cloned from.
void PowerUp::onCloned(const engine::CloneMap& map) {
  PowerUpButton = map.resolve(PowerUpButton);
  PowerUpImage = map.resolve(PowerUpImage);
  PowerUpBackgroundImage = map.resolve(PowerUpBackgroundImage);
  PowerUpDisableImage = map.resolve(PowerUpDisableImage);
  PowerUpNameTMPText = map.resolve(PowerUpNameTMPText);
  PowerUpQuantityTMPText = map.resolve(PowerUpQuantityTMPText);
}

void PowerUp::SetPowerUpName(const std::string& powerName) {
  if (auto* label = PowerUpNameTMPText.get()) label->setText(powerName);
}

void PowerUp::SetPowerUpQuantity(int powerQuantity) {
  if (auto* label = PowerUpQuantityTMPText.get()) label->setText(fmt::format("{}<size=70%>x</size>", powerQuantity));
}

void PowerUp::SetQuantityObjectActiveStatus(bool status) {
  auto* label = PowerUpQuantityTMPText.get();
  if (!label) return;
  // Switches the label's parent, so whatever else sits in the badge goes with the count; a label
  // without a parent is left alone.
  if (engine::GameObject* badge = label->gameObject().parent()) badge->setActive(status);
}

void PowerUp::SetPowerUpSprite(const engine::ui::Sprite& powerSprite) {
  if (auto* image = PowerUpImage.get()) image->setSprite(powerSprite);
}

void PowerUp::SetPowerUpBackgroundSprite(const engine::ui::Sprite& powerSprite) {
  if (auto* image = PowerUpBackgroundImage.get()) image->setSprite(powerSprite);
}

void PowerUp::SetButtonIntractable(bool state, bool disable) {
  if (auto* button = PowerUpButton.get()) button->setInteractable(state);
  // (false, true) dims the card, (false, false) blocks presses but keeps the normal look, and
  // (true, true) shows no overlay.
  if (auto* overlay = PowerUpDisableImage.get()) overlay->gameObject().setActive(disable && !state);
}
