#pragma once
// The screen components of the rewards bar's template: the bar
// (RewardsBarPrefabHandler) and, on each of its four steps, the step view
// (RewardsBarStepPrefabHandler) and its animations
// (RewardsBarStepPrefabAnimator). They draw the steps by state, the
// all-claimed banner with its countdown and the ad button that halves the
// wait (when the server allows it), and the bar's info panel.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "items/RewardsBarPresentation.h"

namespace engine {
class Resources;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class AdCallbacks;
class Timer;
namespace Modules::Network::Rest::API {
class RestRequester;
class RestResponse;
}  // namespace Modules::Network::Rest::API

namespace Modules::GameProgress::Rewards {

class RewardsBarStepPrefabHandler;

class RewardsBarStepPrefabAnimator : public engine::Behaviour {
 public:
  RewardsBarStepPrefabAnimator() = default;
  RewardsBarStepPrefabAnimator(const RewardsBarStepPrefabAnimator& other)
      : engine::Behaviour(other),
        handler(other.handler),
        itemsInfluencedByAnimations(other.itemsInfluencedByAnimations),
        slidingRightclaimDuration(other.slidingRightclaimDuration) {}

  // Where a claimed reward flies to (the cosmetics tab button); set by the
  // menu, none: the reward rises off the bar.
  static inline std::function<engine::GameObject*()> ClaimTarget;

  engine::Ref<RewardsBarStepPrefabHandler> handler;
  std::vector<engine::Ref<engine::GameObject>> itemsInfluencedByAnimations;
  double slidingRightclaimDuration = 1;

  void ClearAnimationSequences(bool isInactive);
  void PlayInProgressIdleAnimation();
  void PlayReadyToClaimAnimation();
  void StopReadyToClaimAnimation();
  void Unhide();
  void PlayClaimAnimation(::RewardType type);
  bool ClaimAnimationRunning() const { return _claimAnimation; }

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  struct Placement {
    engine::Vec3 position;
    engine::Vec3 scale;
  };
  void SaveOriginalStates();
  void FinishClaim();
  void HardClaimRewardAnimation();
  void ChangeRewardAlpha(float alpha);

  std::map<const engine::GameObject*, Placement> _initialStates;
  bool _claimAnimation = false;
  engine::tween::Tween loop_;
  engine::tween::Tween flight_;
};

class RewardsBarStepPrefabHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> backImage;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> rewardAmount;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> quote;
  engine::Ref<engine::GameObject> reward;
  engine::Ref<RewardsBarStepPrefabAnimator> animator;

  bool IsClaiming() const { return isClaiming; }

  void FlipBackImageDirection();
  void PlayReadyToClaimAnimation();
  void PlayInProgressIdleAnimation();
  void ClearAnims(bool isInactive);
  void PlayClaimAnimation(::RewardType type, std::function<void()> onClaimAnimFinished);
  void HandleClaimAnimFinished();

  void onCloned(const engine::CloneMap& map) override;

 private:
  std::function<void()> onClaimAnimFinished;
  bool isClaiming = false;
};

class RewardsBarPrefabHandler : public engine::Behaviour {
 public:
  // The ad button's caption once the server allows the ad.
  static constexpr const char* TimeBreakerText = "زمان انتظارو <color=#FED005>نصف</color> کن!";

  std::vector<engine::Ref<RewardsBarStepPrefabHandler>> rewardsBarStepPrefabHandlers;
  // Back pictures: 0-2 the middle pieces by state (inactive, in progress,
  // ready or claimed), 4-6 the end pieces; entry 3 is not read.
  std::vector<std::string> stepsBackImageList;
  engine::Ref<engine::GameObject> notifPanel;
  engine::Ref<engine::GameObject> allClaimedBanner;
  engine::Ref<::Timer> allClaimedTimer;
  engine::Ref<::Timer> mainTimer;
  engine::Ref<engine::ui::Text> timeBreakerOutline;
  engine::Ref<engine::GameObject> rewardedAdButton;
  // The ad button's server action; its refresh asks for the bar again.
  engine::Ref<AdCallbacks> adCallbacks;

  // Taps on step j call onRewardButtonClicked(j), for home-region players
  // only; both timers' ends call onTimerFinished. Once per bar.
  void Setup(std::function<void(int)> onRewardButtonClicked, std::function<void()> onTimerFinished);
  void UpdateVisual(const RewardsBarData& data, const std::vector<std::optional<RewardsBarRewardResource>>& resources);
  void PlayRewardClaimAnimation(int stepIndex, ::RewardType rewardType, std::function<void()> onClaimAnimFinished);
  void ToggleNotifPanel();
  void ShowNotifPanel();
  void HideNotifPanel();
  engine::GameObject* GetRewardsBarTutorialObjetcs(int stepIndex);
  bool IsAllClaiming() const;

  // Registers the bar's template "RewardsBar".
  static void AddTemplate(engine::Resources& resources);

  void onCloned(const engine::CloneMap& map) override;
  void onDestroy() override;
  // A tap anywhere but on a step closes the info panel.
  void update() override;

 private:
  bool IsRewardsBarStepButtonUnderMouse() const;
  bool IsAllStepsClaimed(const std::vector<RewardsBarStepData>& steps) const;
  void AskForAd();
  void ShowAd(const Network::Rest::API::RestResponse* response);

  std::function<void(int)> onRewardButtonClicked;
  std::shared_ptr<Network::Rest::API::RestRequester> adRequest_;
};

}  // namespace Modules::GameProgress::Rewards
