#pragma once
// The in-match card deck (scene singleton): its cards, one per power-up.
#include "core/MonoSingleton.h"
#include "powerups/PowerUpCardView.h"

#include <stdexcept>
#include <vector>

class PowerUpDeckController : public Packages::Singleton::MonoSingleton<PowerUpDeckController> {
 public:
  std::vector<engine::Ref<PowerUpCardView>> cards;

  // The scene object of the first card of that ability; throws
  // std::out_of_range ("no matching element") when the deck has none.
  engine::GameObject& GetPowerUp(PowerUpAbility ability) const {
    for (const auto& card : cards) {
      if (card && card->config.ability == ability) return card->gameObject();
    }
    throw std::out_of_range("Sequence contains no matching element");
  }
};
