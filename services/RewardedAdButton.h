#pragma once
// The button that asks for a rewarded video. What follows the ad is set per
// screen: `successCallBackActions` once the ad paid out,
// `failCallBackActions` when it did not. No ad network is linked into this
// build, so a request reports failure at once (logged).

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <string>

class RewardedAdButton : public engine::Behaviour {
 public:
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
  bool Interactable() const { return button && button->interactable(); }

  // Asks for an ad of `placement`.
  void RequestAd();

  void onCloned(const engine::CloneMap& map) override {
    group = map.resolve(group);
    button = map.resolve(button);
  }
};
