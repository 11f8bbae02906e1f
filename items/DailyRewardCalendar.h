#pragma once
// The models behind the daily-reward popup: the popup, its container of
// one tile per day, a day tile and one claim. They meet their views
// (DailyRewardViews.h) through the interfaces below.
//
// A tile's claim is one request; while it awaits its answer the tile's
// claim button stays hidden, and it comes back only after a failed claim
// (while the day is still ready). A later calendar updates the tiles at
// the positions both lists have.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Connection.h"
#include "items/DailyRewardController.h"
#include "items/DailyRewardServerHandler.h"

namespace engine {
class GameObject;
}

namespace Modules::GameProgress::Rewards {

class DailyRewardHandler;
class DayRewardClaimHandler;

class IDailyRewardMainPopupHandlerView {
 public:
  virtual ~IDailyRewardMainPopupHandlerView() = default;
  virtual void Show() = 0;
  virtual engine::GameObject* GetRewardsContainerTransform() = 0;
  virtual engine::GameObject* GetLastRewardContainerTransform() = 0;
  virtual void DestroyPopup() = 0;
  virtual void Setup(std::function<void()> onClosed) = 0;
};

class IDailyRewardHandlerView {
 public:
  virtual ~IDailyRewardHandlerView() = default;
  virtual void Setup(std::shared_ptr<DailyRewardHandler> model) = 0;
  virtual void Show() = 0;
  virtual engine::GameObject* GetClaimPopupContainer() = 0;
};

class IDayRewardClaimHandlerView {
 public:
  virtual ~IDayRewardClaimHandlerView() = default;
  virtual void Setup(DayRewardClaimHandler& model) = 0;
  virtual void Setup(engine::GameObject* popupContainer, bool isLast) = 0;
  virtual void ShowClaim(std::function<void()> onShowCompleted) = 0;
  virtual void ShowFail() = 0;
};

// One claim, from the tap until its answer.
class DayRewardClaimHandler : public DailyRewardModelViewBase {
 public:
  DayRewardClaimHandler(std::unique_ptr<IDayRewardClaimHandlerView> view, DailyRewardData data,
                        engine::GameObject* popupContainer, bool isLast);
  ~DayRewardClaimHandler() override;

  std::function<void(const UserDailyRewardData&)> OnSuccess;
  std::function<void()> OnFailed;

  void DoClaim();
  // Releases the subscriptions without showing anything.
  void DestroyHandler();

  const DailyRewardData& RewardData() const { return dailyRewardData; }
  const RewardList& ClaimedRewards() const { return claimedRewards_; }
  const UserDailyRewardData& UserDailyRewards() const { return userDailyRewards_; }
  bool Pending() const { return pending_; }

 private:
  void HandleRewardClaimCompleted(const RewardList& rewards, const UserDailyRewardData& data);
  void HandleRewardClaimFailed();

  std::unique_ptr<IDayRewardClaimHandlerView> view;
  DailyRewardData dailyRewardData;
  std::shared_ptr<DailyRewardServerHandler> serverHandler;
  DailyRewardServerHandler::ClaimSubscription subscription_;
  RewardList claimedRewards_;
  UserDailyRewardData userDailyRewards_;
  bool pending_ = false;
};

// One day tile.
class DailyRewardHandler : public DailyRewardModelViewBase, public std::enable_shared_from_this<DailyRewardHandler> {
 public:
  // Makes the tile's model and draws the day on its view.
  static std::shared_ptr<DailyRewardHandler> Create(IDailyRewardHandlerView* view, engine::Ref<engine::Object> viewAlive,
                                                    DailyRewardData data, bool isLast, engine::GameObject* claimParent);
  ~DailyRewardHandler() override;

  std::function<void(const UserDailyRewardData&)> OnClaimCompleted;
  std::function<void()> OnTimerFinished;

  void Update(DailyRewardData data);
  // The tile's claim button: one claim at a time.
  void OnRewardClaimButtonClicked();
  void HandleTimerFinished();
  void DestroyHanlder();

  const DailyRewardData& RewardData() const { return dailyRewardData; }
  bool IsLast() const { return isLast; }
  // A claim of this day awaits its answer.
  bool ClaimPending() const { return claimHandler && claimHandler->Pending(); }

 private:
  DailyRewardHandler(IDailyRewardHandlerView* view, engine::Ref<engine::Object> viewAlive, DailyRewardData data,
                     bool isLast, engine::GameObject* claimParent);

  IDailyRewardHandlerView* view_;
  engine::Ref<engine::Object> viewAlive_;
  DailyRewardData dailyRewardData;
  bool isLast;
  engine::Ref<engine::GameObject> claimParent_;
  std::unique_ptr<DayRewardClaimHandler> claimHandler;
};

class DailyRewardsMainPopupRewardsContainer {
 public:
  static constexpr const char* DayTemplate = "DailyRewardDay";
  static constexpr const char* LastDayTemplate = "DailyRewardLastDay";

  DailyRewardsMainPopupRewardsContainer(std::shared_ptr<DailyRewardServerHandler> serverHandler,
                                        engine::GameObject* claimParent);
  ~DailyRewardsMainPopupRewardsContainer();

  void Configure(std::string dayRewardPrefabAsset, std::string dayRewardLastRewardPrefabAsset);
  void CreateRewards(const std::vector<DailyRewardData>& daysRewards, engine::GameObject* rewardsContainer,
                     engine::GameObject* lastRewardContainer);
  // Updates the tile at each position that both the tiles and `data` have.
  void TryUpdateRewards(const UserDailyRewardData& data);
  void DestroyRewards();
  void DestroyContainer() { DestroyRewards(); }

  const std::vector<std::shared_ptr<DailyRewardHandler>>& Tiles() const { return rewardHandlers; }

 private:
  std::string dayRewardPrefabAsset = DayTemplate;
  std::string dayRewardLastRewardPrefabAsset = LastDayTemplate;
  std::vector<std::shared_ptr<DailyRewardHandler>> rewardHandlers;
  std::shared_ptr<DailyRewardServerHandler> serverHandler;
  engine::Ref<engine::GameObject> claimParent_;
  engine::ScopedConnection update_;
};

class DailyRewardsMainPopupHandler : public DailyRewardModelViewBase,
                                     public std::enable_shared_from_this<DailyRewardsMainPopupHandler> {
 public:
  static std::shared_ptr<DailyRewardsMainPopupHandler> Create(std::unique_ptr<IDailyRewardMainPopupHandlerView> view,
                                                              UserDailyRewardData rewardData,
                                                              std::shared_ptr<DailyRewardServerHandler> serverHandler,
                                                              engine::GameObject* claimParent);
  ~DailyRewardsMainPopupHandler() override;

  void ShowPopup();
  void Destroy();

  DailyRewardsMainPopupRewardsContainer* Container() const { return rewardsContainer.get(); }
  bool Shown() const { return shown_; }

 private:
  DailyRewardsMainPopupHandler(std::unique_ptr<IDailyRewardMainPopupHandlerView> view, UserDailyRewardData data,
                               std::shared_ptr<DailyRewardServerHandler> serverHandler, engine::GameObject* claimParent);
  void OnViewClosed();

  std::unique_ptr<IDailyRewardMainPopupHandlerView> view;
  UserDailyRewardData data_;
  std::unique_ptr<DailyRewardsMainPopupRewardsContainer> rewardsContainer;
  std::shared_ptr<DailyRewardServerHandler> rewardServerHandler;
  engine::Ref<engine::GameObject> claimParent_;
  engine::ScopedConnection fetch_;
  bool shown_ = false;
};

}  // namespace Modules::GameProgress::Rewards
