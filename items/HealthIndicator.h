#pragma once
// The hearts of a player card. Only hearts newly lost since the last draw
// play the lose-heart sound and raise OnHeartLost, so drawing the same
// health again (a status applied twice) repeats nothing.
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "network/dto/GameMode.h"
#include "network/dto/Users.h"

#include <optional>
#include <vector>

class HealthIndicator : public engine::Behaviour {
 public:
  std::optional<engine::ui::Sprite> damagedHeartSprite;
  std::optional<engine::ui::Sprite> healthyHeartSprite;
  std::vector<engine::Ref<engine::ui::Image>> hearts;

  // One call per heart newly lost, with the card's player: the match screen
  // sends "Lostlife" when it is the signed-in player.
  engine::Event<const InGameUser&> OnHeartLost;

  int MaxHealth() const { return static_cast<int>(hearts.size()); }
  void UpdateHealthStatus(int health, const InGameUser& user, GameMode mode);

  void onEnable() override;
  void onCloned(const engine::CloneMap& map) override {
    for (auto& h : hearts) h = map.resolve(h);
  }

 private:
  // Hearts drawn healthy by the last call (all of them before any).
  std::optional<int> shownHealthy_;
};
