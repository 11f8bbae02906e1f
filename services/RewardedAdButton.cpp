#include "services/RewardedAdButton.h"

#include "engine/core/Log.h"

void RewardedAdButton::InstantEnable() {
  if (button) button->setInteractable(true);
  if (group) group->setAlpha(1);
}

void RewardedAdButton::InstantDisableWithoutFade() {
  if (button) button->setInteractable(false);
}

void RewardedAdButton::RequestAd() {
  engine::Log::warning("No rewarded ad for placement \"{}\": no ad network in this build", placement);
  failCallBackActions();
}
