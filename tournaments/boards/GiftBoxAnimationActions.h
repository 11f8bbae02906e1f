#pragma once
// The events of the leaderboard gift-box announcement animation: its sound,
// its effects each after its own delay, and the close button, held unusable
// for the first seconds so the announcement is seen.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "match/animation/GridAnimationLoader.h"

class GiftBoxAnimationActions : public engine::Behaviour {
 public:
  static constexpr const char* AnnouncementSound = "Sfx - Leaderboard Announcement";
  static constexpr float CloseDelaySeconds = 6;

  std::vector<engine::Ref<GridAnimationLoader>> VFXContainers;
  // Seconds before each effect, same order.
  std::vector<float> VFXDelays;
  engine::Ref<engine::ui::Button> blackBackButton;

  void PlaySFX();
  // An index without an effect is logged and plays nothing.
  void PlayAnimation(int num);
  void EnableInteractivity();

  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;
};
