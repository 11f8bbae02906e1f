#pragma once
// The turn-change banner: "your turn" or "opponent's turn" squashes, flies
// out toward `outIndicator` with a burst, and comes back home at scale 0
// ready for the next run.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "match/animation/GridAnimationLoader.h"

#include <optional>

class PlayerTurnJucifier : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> playerTextImage;
  std::optional<engine::ui::Sprite> playerTurn;
  std::optional<engine::ui::Sprite> opponentTurn;
  engine::Ref<engine::Transform> outIndicator;
  engine::Ref<GridAnimationLoader> animator;

  void PlayPlayerTurn(bool isUser);
  void OnClicked() { RunAnimation(); }
  void PlayParticleSequence();
  void RunAnimation();

  void start() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine returnHome();
  void findContainer();
  engine::Ref<engine::Transform> container_;
  engine::Vec2 posCache_{};
};
