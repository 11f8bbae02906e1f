#pragma once
// The button that asks for a rewarded video. What follows the ad is set per
// screen: `successCallBackActions` once the ad paid out,
// `failCallBackActions` when it did not (failed, or closed early). The
// request goes to the ad facade (services/ads/AdManager) with `placement`,
// the name of an AdPlacement ("GameResult"); without a facade, or for a
// name that is no placement, the failure actions run at once (logged).

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <string>

class RewardedAdButton : public engine::Behaviour {
 public:
  // Seconds of the fades of EnableButton and DisableButton.
  static constexpr double FadeSeconds = 0.2;
  static constexpr float DisabledAlpha = 0.5f;

  RewardedAdButton() = default;
  // A copy takes the settings; the actions stay with the original.
  RewardedAdButton(const RewardedAdButton& other)
      : engine::Behaviour(other), placement(other.placement), group(other.group), button(other.button) {}

  std::string placement;
  engine::Event<> successCallBackActions;
  engine::Event<> failCallBackActions;
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<engine::ui::Button> button;

  // Interactive and fully opaque at once.
  void InstantEnable();
  // Not interactive at once; the opacity stays.
  void InstantDisableWithoutFade();
  // Interactive, fading to full opacity.
  void EnableButton();
  // Not interactive, fading to half opacity.
  void DisableButton();
  bool Interactable() const { return button && button->interactable(); }

  // Asks the ad facade for an ad of `placement`.
  void RequestAd();
  // Runs the success actions without an ad (a test aid).
  void TestButton() { successCallBackActions(); }

  void onCloned(const engine::CloneMap& map) override {
    group = map.resolve(group);
    button = map.resolve(button);
  }

 protected:
  void awake() override;

 private:
  void fadeTo(float alpha);
  engine::tween::Tween fade_;
};
