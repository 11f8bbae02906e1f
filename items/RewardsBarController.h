#pragma once
// The rewards bar's model: it keeps the last bar the server sent, asks for
// it again, claims a ready step and tells its view what to draw through
// IRewardBarPresentation. The main menu owns one (RewardsBarFactory builds
// it under the menu's rewards-bar container).
//
// Every refresh is its own request and every reply of it is drawn, unless
// the reply of a later refresh has been drawn already, so an older state
// never replaces a newer one. A step whose claim awaits its reply ignores
// taps; the claim is acted on once whichever transport answers first, its
// reply (or UpdateRewardsBar) clears the step's claiming flag, and a
// refused claim changes nothing. A granted claim plays the step's claim
// animation, whose end asks for the bar again, and asks for the user shop,
// so the wallet shows what the server granted.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "items/RewardsBarData.h"
#include "network/content/RewardType.h"

namespace engine {
class GameObject;
}
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

namespace Modules::GameProgress::Rewards {

// The view contract of the bar.
class IRewardBarPresentation {
 public:
  virtual ~IRewardBarPresentation() = default;
  virtual void UpdateVisual(const RewardsBarData& data) = 0;
  // Shows or hides the bar's info panel.
  virtual void ShowInfoPopup() = 0;
  virtual void Setup(std::function<void(int)> onRewardButtonClicked, std::function<void()> onClaimAnimFinished,
                     std::function<void()> onTimerFinished) = 0;
  virtual void InformStepClaimed(int stepIndex, ::RewardType rewardType) = 0;
  virtual engine::GameObject* GetRewardsBarTutorialObjetcs(int stepIndex) = 0;
  // True while all four steps play their claim animation.
  virtual bool IsAllClaiming() const = 0;
};

class RewardsBarController : public std::enable_shared_from_this<RewardsBarController> {
 public:
  static std::shared_ptr<RewardsBarController> Create(std::unique_ptr<IRewardBarPresentation> presentation);
  RewardsBarController(const RewardsBarController&) = delete;
  RewardsBarController& operator=(const RewardsBarController&) = delete;
  ~RewardsBarController();

  // Clears the claiming flags and asks the server for the bar.
  void UpdateRewardsBar();
  engine::GameObject* GetRewardsBarTutorialObjetcs(int stepIndex);

  // The last bar drawn; none before the first reply.
  const std::optional<RewardsBarData>& Data() const { return rewardsBarData; }
  bool IsClaiming(int stepIndex) const { return claiming_.contains(stepIndex); }
  IRewardBarPresentation& Presentation() { return *rewardBarPresentation; }

  // The view's handlers.
  void HandleRewardButtonClicked(int stepIndex);
  void HandleClaimAnimFinished();
  void HandleTimerFinished();

 private:
  explicit RewardsBarController(std::unique_ptr<IRewardBarPresentation> presentation);
  void Refresh();
  void HandleBarReply(std::uint64_t request, const Network::Common::CallReply& reply);
  void HandleClaimReply(int stepIndex, const Network::Common::CallReply& reply);
  void Keep(std::shared_ptr<Network::Common::ServerCall> call);

  std::unique_ptr<IRewardBarPresentation> rewardBarPresentation;
  std::optional<RewardsBarData> rewardsBarData;
  std::set<int> claiming_;
  std::uint64_t lastRequest_ = 0;
  std::uint64_t drawnRequest_ = 0;
  std::vector<std::shared_ptr<Network::Common::ServerCall>> calls_;
};

class RewardsBarFactory {
 public:
  // The bar's view under `rewardsBarParentTransform` and its controller.
  static std::shared_ptr<RewardsBarController> CreateRewardsBar(engine::GameObject& rewardsBarParentTransform);
};

}  // namespace Modules::GameProgress::Rewards
