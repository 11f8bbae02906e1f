/*
 * Holds the back button locked for CloseDelaySeconds after each enabling, and offers numbered
 * effects and an announcement sound to be triggered while the gift box is shown; disabling locks
 * the button again and stops the sound.
 */
#include "tournaments/boards/GiftBoxAnimationActions.h"

#include "core/audio/AudioManager.h"
#include "core/events/WaitUtil.h"
#include "engine/core/Log.h"

void GiftBoxAnimationActions::onEnable() {
  if (auto* button = blackBackButton.get()) button->setInteractable(false);
  Modules::WaitUtil::Wait(CloseDelaySeconds, *this, [this] { EnableInteractivity(); });
}

void GiftBoxAnimationActions::onDisable() {
  if (auto* button = blackBackButton.get()) button->setInteractable(false);
  if (auto* audio = Managers::AudioManager::Instance()) audio->StopSound(AnnouncementSound);
}

void GiftBoxAnimationActions::EnableInteractivity() {
  if (auto* button = blackBackButton.get()) button->setInteractable(true);
}

void GiftBoxAnimationActions::PlaySFX() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(AnnouncementSound);
}

// `num` indexes VFXContainers; a negative, too large or empty slot is logged and skipped.
// VFXDelays may be shorter: with three effects and two delays, effect 2 gets delay 0 and plays at
// once.
void GiftBoxAnimationActions::PlayAnimation(int num) {
  const auto index = static_cast<std::size_t>(num);
  GridAnimationLoader* effect = num >= 0 && index < VFXContainers.size() ? VFXContainers[index].get() : nullptr;
  if (!effect) {
    engine::Log::error("The gift box has no effect {}", num);
    return;
  }
  const float delay = index < VFXDelays.size() ? VFXDelays[index] : 0.0f;
  if (delay > 0) {
    effect->PlayAnimationWithDelay(delay);
  } else {
    effect->PlayAnimation();
  }
}

void GiftBoxAnimationActions::onCloned(const engine::CloneMap& map) {
  // Taken by reference so that the resolved effect is written back into the list.
  for (auto& effect : VFXContainers) effect = map.resolve(effect);
  blackBackButton = map.resolve(blackBackButton);
}
