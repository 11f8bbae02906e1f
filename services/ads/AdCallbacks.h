#pragma once
// The actions of the rewards bar's ad button (beside its RewardedAdButton).
// A pay-out asks the server to shorten the bar's wait:
// {"GameId": the last match's id, or null before any match} as
// "DecreaseRewardBarEndDate" on the socket and POST
// decrease_reward_bar_end_date. The first answer of either transport (any
// status: the server's state decides what the bar shows), or the give-up
// when none answers, raises `rewardsBarRefresh` once, to which the rewards
// bar binds its refresh.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "services/RewardedAdButton.h"

#include <string>

class AdCallbacks : public engine::Behaviour {
 public:
  static constexpr double ClickGuardSeconds = 1.0;

  AdCallbacks() = default;
  AdCallbacks(const AdCallbacks& other) : engine::Behaviour(other) {}

  // The button of the same object, taken at start.
  engine::Ref<RewardedAdButton> adComponent;
  // Raised once per pay-out, when the server has answered it.
  engine::Event<> rewardsBarRefresh;

  // The success action of the rewards bar's ad button.
  void RewardBarAdCallback();
  // The click action: the button is not interactable for a second (its
  // opacity stays), then interactable at full opacity.
  void OnRewardAdClicked();

  // The request body of a pay-out.
  static std::string RewardBarAdBody();

 protected:
  void start() override;

 private:
  engine::tween::Tween rewardedAdButtonCoroutine;
};
