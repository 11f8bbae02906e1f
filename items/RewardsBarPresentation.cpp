/*
 * Keeps one rewards bar under the menu's container and forwards calls to the handler component on
 * it. The constructor only stores the template name and the icon list; the bar is made by Setup,
 * through Show, which also hands over the tap and timer callbacks. Until a bar with its handler
 * exists, updates and claims do nothing and the queries answer null or false, so Setup has to come
 * before UpdateVisual.
 */
#include "items/RewardsBarPresentation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "items/RewardsArt.h"
#include "items/RewardsBarPrefabHandler.h"

namespace Modules::GameProgress::Rewards {

RewardsBarPresentationConfigurer RewardsBarPresentationConfigurer::Default() {
  RewardsBarPresentationConfigurer configurer;
  configurer.rewardsBarPrefab = RewardsBarPresentation::TemplateName;
  configurer.rewardsBarKeyRewardResource = {::RewardType::KEY, "Key", std::nullopt};
  configurer.rewardsBarCoinRewardResource = {::RewardType::COIN, "CoinIcon", std::nullopt};
  // The four chest resources share one icon name and differ only in the rarity number, which
  // ResourceFor compares with the reward's.
  for (const ChestRarity rarity : {ChestRarity::COMMON, ChestRarity::RARE, ChestRarity::LEGENDARY, ChestRarity::MYTHIC}) {
    configurer.rewardsBarChestRewardResource.push_back({::RewardType::CHEST, "ChestIcon", static_cast<int>(rarity)});
  }
  return configurer;
}

void RewardsBarPresentationConfigurer::Configure(RewardsBarPresentation& presentation) const {
  std::vector<RewardsBarRewardResource> resources{rewardsBarKeyRewardResource, rewardsBarCoinRewardResource};
  resources.insert(resources.end(), rewardsBarChestRewardResource.begin(), rewardsBarChestRewardResource.end());
  presentation.Configure(rewardsBarPrefab, std::move(resources));
}

RewardsBarPresentation::RewardsBarPresentation(engine::GameObject& parent) : rewardsBarParentTransform(&parent) {
  RewardsBarPresentationConfigurer::Default().Configure(*this);
}

void RewardsBarPresentation::Configure(std::string rewardsBarPrefab, std::vector<RewardsBarRewardResource> resources) {
  rewardsBarPrefabAsset = std::move(rewardsBarPrefab);
  rewardsBarResources = std::move(resources);
}

std::optional<RewardsBarRewardResource> RewardsBarPresentation::ResourceFor(
    const IReward* reward, const std::vector<RewardsBarRewardResource>& resources) {
  if (!reward) return std::nullopt;
  std::optional<RewardsBarRewardResource> found;
  if (reward->RewardType() == ::RewardType::CHEST) {
    const std::optional<int> rarity = ChestRarityNumber(*reward);
    for (const auto& resource : resources) {
      // Both sides are optionals, so a chest for which ChestRarityNumber gives no value matches
      // only a resource that has no rarity either. The default list has none like that, and such a
      // chest gets no icon. The loop runs on after a match, which lets a later resource override
      // an earlier one of the same rarity.
      if (resource.rewardType == ::RewardType::CHEST && resource.chestRarity == rarity) found = resource;
    }
    return found;
  }
  for (const auto& resource : resources) {
    if (resource.rewardType == reward->RewardType()) return resource;
  }
  return std::nullopt;
}

// Does nothing while a bar is in place. A failed instantiation leaves rewardsBar null, so the next
// Setup tries again.
void RewardsBarPresentation::Show() {
  if (!rewardsBar) {
    if (!rewardsBarParentTransform) return;
    rewardsBar = engine::Resources::current().instantiate(rewardsBarPrefabAsset, rewardsBarParentTransform.get());
    if (!rewardsBar) {
      engine::Log::error("The rewards bar's template \"{}\" is missing", rewardsBarPrefabAsset);
      return;
    }
    prefabHandler = rewardsBar->getComponent<RewardsBarPrefabHandler>();
    // The only place where these two callbacks reach the bar, which is why Setup stores them
    // before it calls Show.
    if (prefabHandler) prefabHandler->Setup(onRewardButtonClicked, onTimerFinished);
  }
}

void RewardsBarPresentation::Setup(std::function<void(int)> onClicked, std::function<void()> onAnimFinished,
                                   std::function<void()> onTimer) {
  onRewardButtonClicked = std::move(onClicked);
  onClaimAnimFinished = std::move(onAnimFinished);
  onTimerFinished = std::move(onTimer);
  Show();
}

void RewardsBarPresentation::UpdateVisual(const RewardsBarData& data) {
  if (!prefabHandler) return;
  std::vector<std::optional<RewardsBarRewardResource>> resources;
  for (const auto& step : data.RewardsBarSteps) {
    // Steps without an icon keep an empty entry, so index i here still belongs to step i; skipping
    // one would shift the icons of the steps after it.
    resources.push_back(ResourceFor(step.reward.get(), rewardsBarResources));
    if (!resources.back()) engine::Log::warning("A rewards-bar step's reward has no icon");
  }
  prefabHandler->UpdateVisual(data, resources);
}

void RewardsBarPresentation::ShowInfoPopup() {
  if (prefabHandler) prefabHandler->ToggleNotifPanel();
}

void RewardsBarPresentation::InformStepClaimed(int stepIndex, ::RewardType rewardType) {
  // The finish callback is read at each claim, unlike the tap and timer callbacks, which are
  // passed on when the bar is made.
  if (prefabHandler) prefabHandler->PlayRewardClaimAnimation(stepIndex, rewardType, onClaimAnimFinished);
}

engine::GameObject* RewardsBarPresentation::GetRewardsBarTutorialObjetcs(int stepIndex) {
  return prefabHandler ? prefabHandler->GetRewardsBarTutorialObjetcs(stepIndex) : nullptr;
}

bool RewardsBarPresentation::IsAllClaiming() const { return prefabHandler && prefabHandler->IsAllClaiming(); }

}  // namespace Modules::GameProgress::Rewards
