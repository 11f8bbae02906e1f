#pragma once
// The rewards bar's view over its template: it puts one bar under the
// menu's container, picks an icon resource per step and drives the bar's
// RewardsBarPrefabHandler.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "items/RewardsBarController.h"

namespace engine {
class GameObject;
}

namespace Modules::GameProgress::Rewards {

class RewardsBarPrefabHandler;

// An icon for the steps whose reward is of `rewardType` (and, for chests,
// of `chestRarity`).
struct RewardsBarRewardResource {
  ::RewardType rewardType = ::RewardType::COIN;
  std::string icon;
  std::optional<int> chestRarity;
};

// What configures a presentation: the bar's template and its icons, in the
// order KEY, COIN, then every chest resource in list order.
struct RewardsBarPresentationConfigurer {
  std::string rewardsBarPrefab;
  std::vector<RewardsBarRewardResource> rewardsBarChestRewardResource;
  RewardsBarRewardResource rewardsBarKeyRewardResource;
  RewardsBarRewardResource rewardsBarCoinRewardResource;

  // The game's own: the bar template of this module and its icons.
  static RewardsBarPresentationConfigurer Default();
  void Configure(class RewardsBarPresentation& presentation) const;
};

class RewardsBarPresentation final : public IRewardBarPresentation {
 public:
  static constexpr const char* TemplateName = "RewardsBar";

  explicit RewardsBarPresentation(engine::GameObject& rewardsBarParentTransform);

  void Configure(std::string rewardsBarPrefab, std::vector<RewardsBarRewardResource> resources);

  void UpdateVisual(const RewardsBarData& data) override;
  void ShowInfoPopup() override;
  void Setup(std::function<void(int)> onRewardButtonClicked, std::function<void()> onClaimAnimFinished,
             std::function<void()> onTimerFinished) override;
  void InformStepClaimed(int stepIndex, ::RewardType rewardType) override;
  engine::GameObject* GetRewardsBarTutorialObjetcs(int stepIndex) override;
  bool IsAllClaiming() const override;

  // The resource of a step's reward: for a chest the last chest resource
  // of its rarity, else the first of its type; none when absent.
  static std::optional<RewardsBarRewardResource> ResourceFor(const IReward* reward,
                                                             const std::vector<RewardsBarRewardResource>& resources);
  RewardsBarPrefabHandler* PrefabHandler() const { return prefabHandler.get(); }

 private:
  void Show();

  std::string rewardsBarPrefabAsset;
  engine::Ref<engine::GameObject> rewardsBar;
  std::vector<RewardsBarRewardResource> rewardsBarResources;
  engine::Ref<engine::GameObject> rewardsBarParentTransform;
  engine::Ref<RewardsBarPrefabHandler> prefabHandler;
  std::function<void(int)> onRewardButtonClicked;
  std::function<void()> onClaimAnimFinished;
  std::function<void()> onTimerFinished;
};

}  // namespace Modules::GameProgress::Rewards
