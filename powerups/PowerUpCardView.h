#pragma once
// One card of the in-match power-up deck: its definition, how often and when
// the player used it in this match, its cooldown, and whether it can be
// pressed now (its button's interactable state). The deck decides; a press
// asks the deck to use the card's power-up.
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "powerups/PowerUpDefinition.h"

#include <optional>

class PowerUpCardView : public engine::Behaviour {
 public:
  PowerUpDefinition config;
  engine::Ref<engine::ui::Button> button;

  int usedCount = 0;
  // The turn of the last use; 0 when unused.
  int lastUsedTurn = 0;
  // A cooldown started in round `cooldownStartRound` keeps the card
  // unpressable up to and including round start + length.
  std::optional<int> cooldownStartRound;
  int cooldownLength = 0;
  bool soldOut = false;

  bool InCooldown(int round) const { return cooldownStartRound && round <= *cooldownStartRound + cooldownLength; }
  void StartCooldown(int round, int length) {
    cooldownStartRound = round;
    cooldownLength = length;
  }
  void SetInteractable(bool value) {
    if (auto* b = button.get()) b->setInteractable(value);
  }
  bool Interactable() const { return button && button->interactable(); }

  void start() override;
  void onCloned(const engine::CloneMap& map) override { button = map.resolve(button); }
};
