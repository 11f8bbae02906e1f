/*
 * Switches a button between usable and dimmed, and turns its placement name into a request to the
 * ad facade. EnableButton, DisableButton and InstantEnable share one tween handle, so the latest
 * of them replaces a fade still running. A request hands the facade two callbacks that lead back
 * to the button's success or failure actions.
 */
#include "services/RewardedAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "services/ads/AdManager.h"

using Modules::AdManager::Models::AdManager;

void RewardedAdButton::awake() {
  // The fade group and the button of the same object, unless given.
  if (!group) group = gameObject().getComponent<engine::ui::CanvasGroup>();
  if (!button) button = gameObject().getComponent<engine::ui::Button>();
}

void RewardedAdButton::InstantEnable() {
  // A fade still running would go on writing its own opacity over the 1 set below.
  fade_.kill();
  if (button) button->setInteractable(true);
  if (group) group->setAlpha(1);
}

void RewardedAdButton::InstantDisableWithoutFade() {
  if (button) button->setInteractable(false);
}

void RewardedAdButton::EnableButton() {
  if (button) button->setInteractable(true);
  fadeTo(1);
}

void RewardedAdButton::DisableButton() {
  if (button) button->setInteractable(false);
  fadeTo(DisabledAlpha);
}

void RewardedAdButton::fadeTo(float alpha) {
  // Without this, a quick disable and enable would leave two fades pulling the same opacity
  // towards 0.5 and 1.
  fade_.kill();
  if (group) fade_ = engine::ui::fade(*group, alpha, FadeSeconds);
}

void RewardedAdButton::RequestAd() {
  const auto adPlacement = Modules::AdManager::Models::placementNamed(placement);
  AdManager* ads = AdManager::instance;
  if (!adPlacement || !ads) {
    engine::Log::error("No rewarded ad for placement \"{}\": {}", placement,
                       adPlacement ? "no ad facade" : "no such placement");
    failCallBackActions();
    return;
  }
  // The actions run only while this button lives.
  engine::Ref<RewardedAdButton> self = this;
  ads->GetRewardedAd(
      *adPlacement, [self] { if (self) self->successCallBackActions(); },
      [self] { if (self) self->failCallBackActions(); });
}
