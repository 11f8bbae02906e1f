#pragma once
// The base view of a power-up card (the inventory's, the shop's, the
// per-ability in-match card): a button, the power-up's picture and
// background, a dimming overlay, a name and a quantity badge. Subclasses
// fill it through the protected operations.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class PowerUp : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> PowerUpButton;
  engine::Ref<engine::ui::Image> PowerUpImage;
  engine::Ref<engine::ui::Image> PowerUpBackgroundImage;
  // May be left unset: the card then has no dimmed look.
  engine::Ref<engine::ui::Image> PowerUpDisableImage;
  engine::Ref<engine::ui::Text> PowerUpNameTMPText;
  // Its parent object is the quantity badge.
  engine::Ref<engine::ui::Text> PowerUpQuantityTMPText;
  std::function<void()> OnClick;

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void SetPowerUpName(const std::string& powerName);
  // "3<size=70%>x</size>": the count and a small x; nothing is clamped.
  void SetPowerUpQuantity(int powerQuantity);
  // Shows or hides the quantity badge.
  void SetQuantityObjectActiveStatus(bool status);
  void SetPowerUpSprite(const engine::ui::Sprite& powerSprite);
  void SetPowerUpBackgroundSprite(const engine::ui::Sprite& powerSprite);
  // The button's interactability; the overlay shows only for a switched-off
  // button asked to look disabled.
  virtual void SetButtonIntractable(bool state, bool disable);
};
