#pragma once
// The main menu's knockout bar: one loss box per loss the cup allows at most
// (the settings' MaxLossTolerance); the boxes beyond the player's own
// allowance are locked and the player's losses are checked, counted from the
// end. Rebuilt on every new tournament record while shown; without settings
// the bar stays hidden.

#include <optional>

#include "core/widgets/AnimatedCheckBox.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "tournaments/UserTournament.h"

class KnockoutStatsVisualHandler : public engine::Behaviour {
 public:
  engine::Ref<AnimatedCheckBox> CheckboxPrefab;
  engine::Ref<engine::GameObject> Container;
  // Raised once per build with the box of the newest loss (the first
  // checked box), when there is one.
  engine::Event<AnimatedCheckBox&> OnLastCheckboxChecked;

  void SetupStats(const std::optional<UserTournament>& userTournament);

  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::ScopedConnection tournamentUpdate_;
};
