/*
 * Draws a player's health as a row of hearts, comparing each draw with the last to tell which
 * hearts were just lost.
 */
#include "items/HealthIndicator.h"

#include "core/audio/AudioManager.h"

void HealthIndicator::onEnable() {
  for (auto& heart : hearts) {
    if (heart) heart->setSprite(damagedHeartSprite);
  }
  // Forgetting the last draw makes the next one count from full hearts.
  shownHealthy_.reset();
}

void HealthIndicator::UpdateHealthStatus(int health, const InGameUser& user, GameMode mode) {
  int count = (mode == GameMode::Second_GamePlay_TUTORIAL && health <= 0) ? 1 : health;
  const int wasHealthy = shownHealthy_.value_or(MaxHealth());
  int healthy = 0;
  for (int i = 0; i < MaxHealth(); ++i) {
    engine::ui::Image* heart = hearts[static_cast<std::size_t>(i)].get();
    if (count > 0) {
      if (heart) heart->setSprite(healthyHeartSprite);
      --count;
      ++healthy;
      continue;
    }
    if (heart) heart->setSprite(damagedHeartSprite);
    // Going from 3 to 1 passes here for indexes 1 and 2: two sounds, two events.
    if (i < wasHealthy) {
      if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Lose Heart");
      OnHeartLost(user);
    }
  }
  shownHealthy_ = healthy;
}
