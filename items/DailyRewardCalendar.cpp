/*
 * Runs the daily-reward calendar from opening the popup to claiming a day. Showing the popup sends
 * a fetch, whose reply creates a container that makes one tile per day; a tap on a tile that is
 * ready creates a claim, which asks the server and reports through its view. A successful claim
 * returns the user's new calendar data, which the container spreads over the tiles by position.
 * The popup owns the container, and each tile owns its current claim. Requests in flight are held
 * as members, so closing or destroying an owner must drop them before the objects their callbacks
 * use are gone.
 */
#include "items/DailyRewardCalendar.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "items/DailyRewardViews.h"

namespace Modules::GameProgress::Rewards {

// ---- one claim ----

DayRewardClaimHandler::DayRewardClaimHandler(std::unique_ptr<IDayRewardClaimHandlerView> claimView, DailyRewardData data,
                                             engine::GameObject* popupContainer, bool isLast)
    : view(std::move(claimView)), dailyRewardData(std::move(data)) {
  // The view receives this object before the first property notice goes out, since a notice sent
  // earlier could find it unattached.
  view->Setup(*this);
  view->Setup(popupContainer, isLast);
  OnPropertyChanged("dailyRewardData");
  // The lookup may come back empty; DoClaim tests for that and turns it into a failed claim.
  serverHandler = Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Find<DailyRewardServerHandler>();
}

// The callbacks given to the server capture a bare this, so the subscription must not outlive the
// claim.
DayRewardClaimHandler::~DayRewardClaimHandler() { subscription_.Release(); }

void DayRewardClaimHandler::DoClaim() {
  if (!serverHandler) {
    engine::Log::warning("No daily-reward server handler: the claim is not sent");
    HandleRewardClaimFailed();
    return;
  }
  // Set before the request goes out: if a reply arrived inside the call, its handler would clear
  // the flag, and setting it afterwards would leave the claim pending for good.
  pending_ = true;
  subscription_ = serverHandler->TryToClaimRewards(
      dailyRewardData, [this] { HandleRewardClaimFailed(); },
      [this](const RewardList& rewards, const UserDailyRewardData& data) { HandleRewardClaimCompleted(rewards, data); });
}

// Drops the reply without telling anyone: neither the view nor OnSuccess or OnFailed is called.
void DayRewardClaimHandler::DestroyHandler() {
  subscription_.Release();
  pending_ = false;
}

// The claim is settled before any listener hears of it. The rewards are announced ahead of the
// calendar data, and OnSuccess waits until the view calls back from ShowClaim, by which time the
// reply's own data may be gone; hence the captured copy.
void DayRewardClaimHandler::HandleRewardClaimCompleted(const RewardList& rewards, const UserDailyRewardData& data) {
  subscription_.Release();
  pending_ = false;
  claimedRewards_ = rewards;
  OnPropertyChanged("ClaimedRewards");
  userDailyRewards_ = data;
  OnPropertyChanged("UserDailyRewards");
  // The success handler may end this claim's owner: it runs last, on a copy.
  view->ShowClaim([success = OnSuccess, data] {
    if (success) success(data);
  });
}

// Also reached straight from DoClaim when there is no server handler, before anything was pending.
// OnFailed comes last, after the view has shown the failure.
void DayRewardClaimHandler::HandleRewardClaimFailed() {
  subscription_.Release();
  pending_ = false;
  view->ShowFail();
  if (OnFailed) OnFailed();
}

// ---- one day tile ----

std::shared_ptr<DailyRewardHandler> DailyRewardHandler::Create(IDailyRewardHandlerView* view,
                                                               engine::Ref<engine::Object> viewAlive,
                                                               DailyRewardData data, bool isLast,
                                                               engine::GameObject* claimParent) {
  // Setup and the first notice happen here and not in the constructor, because the view is given a
  // shared pointer and none exists until construction has finished.
  std::shared_ptr<DailyRewardHandler> handler(
      new DailyRewardHandler(view, std::move(viewAlive), std::move(data), isLast, claimParent));
  if (handler->viewAlive_) view->Setup(handler);
  handler->OnPropertyChanged("dailyRewardData");
  return handler;
}

// The view is kept as a bare pointer; viewAlive_ follows the same object and must be tested before
// the pointer is used.
DailyRewardHandler::DailyRewardHandler(IDailyRewardHandlerView* view, engine::Ref<engine::Object> viewAlive,
                                       DailyRewardData data, bool last, engine::GameObject* claimParent)
    : view_(view), viewAlive_(std::move(viewAlive)), dailyRewardData(std::move(data)), isLast(last),
      claimParent_(claimParent) {}

DailyRewardHandler::~DailyRewardHandler() { DestroyHanlder(); }

void DailyRewardHandler::Update(DailyRewardData data) {
  dailyRewardData = std::move(data);
  OnPropertyChanged("dailyRewardData");
}

void DailyRewardHandler::OnRewardClaimButtonClicked() {
  // A second tap while a claim awaits its reply stops here, so it neither sends another request
  // nor replaces the claim in flight.
  if (ClaimPending()) return;
  if (dailyRewardData.State != DailyRewardState::ReadyToEarn) return;
  engine::GameObject* from = viewAlive_ ? view_->GetClaimPopupContainer() : nullptr;
  auto claimView = std::make_unique<DayRewardClaimHandlerView>(claimParent_.get());
  // The claim gets its own copy of the day's data, so an Update of the tile meanwhile does not
  // alter what is being claimed. Assigning also destroys the previous claim, if there was one.
  claimHandler = std::make_unique<DayRewardClaimHandler>(std::move(claimView), dailyRewardData, from, isLast);
  std::weak_ptr<DailyRewardHandler> weak = weak_from_this();
  // The tile owns the claim and the claim owns this callback; a shared pointer here would close
  // the circle and keep the tile alive for ever.
  claimHandler->OnSuccess = [weak](const UserDailyRewardData& data) {
    if (auto tile = weak.lock(); tile && tile->OnClaimCompleted) tile->OnClaimCompleted(data);
  };
  // A failed claim redraws the tile, whose claim button then comes back.
  claimHandler->OnFailed = [weak] {
    if (auto tile = weak.lock()) tile->OnPropertyChanged("dailyRewardData");
  };
  // Both callbacks must be in place by now, as DoClaim can fail before it returns.
  claimHandler->DoClaim();
}

void DailyRewardHandler::HandleTimerFinished() {
  if (OnTimerFinished) OnTimerFinished();
}

void DailyRewardHandler::DestroyHanlder() {
  if (claimHandler) claimHandler->DestroyHandler();
}

// ---- the tiles ----

DailyRewardsMainPopupRewardsContainer::DailyRewardsMainPopupRewardsContainer(
    std::shared_ptr<DailyRewardServerHandler> server, engine::GameObject* claimParent)
    : serverHandler(std::move(server)), claimParent_(claimParent) {}

DailyRewardsMainPopupRewardsContainer::~DailyRewardsMainPopupRewardsContainer() { DestroyRewards(); }

void DailyRewardsMainPopupRewardsContainer::Configure(std::string day, std::string lastDay) {
  dayRewardPrefabAsset = std::move(day);
  dayRewardLastRewardPrefabAsset = std::move(lastDay);
}

// The final day uses its own prefab and parent: of seven days, 0 to 5 go to rewardsContainer and 6
// to lastRewardContainer. A single day counts as the last, and an empty list makes nothing.
// Handlers are appended, never cleared, so the popup makes a new container for each fetch that is
// answered.
void DailyRewardsMainPopupRewardsContainer::CreateRewards(const std::vector<DailyRewardData>& daysRewards,
                                                          engine::GameObject* rewardsContainer,
                                                          engine::GameObject* lastRewardContainer) {
  for (std::size_t i = 0; i < daysRewards.size(); ++i) {
    const bool isLast = i + 1 == daysRewards.size();
    engine::GameObject* parent = isLast ? lastRewardContainer : rewardsContainer;
    const std::string& prefab = isLast ? dayRewardLastRewardPrefabAsset : dayRewardPrefabAsset;
    engine::GameObject* tile = parent ? engine::Resources::current().instantiate(prefab, parent) : nullptr;
    auto* tileView = tile ? tile->getComponent<DailyRewardHandlerView>() : nullptr;
    if (!tileView) {
      engine::Log::error("The daily-reward tile \"{}\" cannot be made", prefab);
      continue;
    }
    auto handler = DailyRewardHandler::Create(tileView, engine::Ref<engine::Object>(tileView), daysRewards[i], isLast,
                                              claimParent_.get());
    handler->OnClaimCompleted = [this](const UserDailyRewardData& data) {
      // The controller and the button hear the change through a fetch.
      if (serverHandler) serverHandler->RequestForData();
      // The claim's reply already carries the new calendar, so the tiles change without waiting
      // for the fetch above.
      TryUpdateRewards(data);
    };
    handler->OnTimerFinished = [this] {
      if (!serverHandler) return;
      update_ = serverHandler->RequestForDataMain([this](const UserDailyRewardData& data) { TryUpdateRewards(data); });
    };
    rewardHandlers.push_back(std::move(handler));
  }
}

void DailyRewardsMainPopupRewardsContainer::TryUpdateRewards(const UserDailyRewardData& data) {
  update_.reset();
  // Pairs stop at the shorter list: eight days for seven tiles log a warning and update seven.
  const std::size_t count = std::min(rewardHandlers.size(), data.DaysRewards.size());
  if (count != data.DaysRewards.size() || count != rewardHandlers.size()) {
    engine::Log::warning("The daily-reward calendar has {} days for {} tiles", data.DaysRewards.size(),
                         rewardHandlers.size());
  }
  for (std::size_t i = 0; i < count; ++i) rewardHandlers[i]->Update(data.DaysRewards[i]);
}

// Ends the refresh and any claims still waiting, but keeps the handlers in the list. It runs again
// from the destructor, when nothing is left to drop.
void DailyRewardsMainPopupRewardsContainer::DestroyRewards() {
  update_.reset();
  for (const auto& handler : rewardHandlers) handler->DestroyHanlder();
}

// ---- the popup ----

std::shared_ptr<DailyRewardsMainPopupHandler> DailyRewardsMainPopupHandler::Create(
    std::unique_ptr<IDailyRewardMainPopupHandlerView> view, UserDailyRewardData rewardData,
    std::shared_ptr<DailyRewardServerHandler> serverHandler, engine::GameObject* claimParent) {
  std::shared_ptr<DailyRewardsMainPopupHandler> popup(new DailyRewardsMainPopupHandler(
      std::move(view), std::move(rewardData), std::move(serverHandler), claimParent));
  // The popup owns the view, so the view's close callback holds only a weak pointer back to it.
  std::weak_ptr<DailyRewardsMainPopupHandler> weak = popup;
  popup->view->Setup([weak] {
    if (auto p = weak.lock()) p->OnViewClosed();
  });
  return popup;
}

DailyRewardsMainPopupHandler::DailyRewardsMainPopupHandler(std::unique_ptr<IDailyRewardMainPopupHandlerView> popupView,
                                                           UserDailyRewardData data,
                                                           std::shared_ptr<DailyRewardServerHandler> serverHandler,
                                                           engine::GameObject* claimParent)
    : view(std::move(popupView)),
      data_(std::move(data)),
      rewardServerHandler(std::move(serverHandler)),
      claimParent_(claimParent) {}

DailyRewardsMainPopupHandler::~DailyRewardsMainPopupHandler() { Destroy(); }

void DailyRewardsMainPopupHandler::ShowPopup() {
  // A repeated call while the popup is open sends no second fetch; OnViewClosed clears the flag,
  // so it can be shown again.
  if (shown_) return;
  shown_ = true;
  view->Show();
  std::weak_ptr<DailyRewardsMainPopupHandler> weak = weak_from_this();
  fetch_ = rewardServerHandler->RequestForDataMain([weak](const UserDailyRewardData& data) {
    auto popup = weak.lock();
    // A result after the popup was closed is ignored.
    if (!popup || !popup->shown_) return;
    popup->fetch_.reset();
    popup->data_ = data;
    // Tiles are made only once the reply is in, from its days and not from the data the popup was
    // created with.
    popup->rewardsContainer =
        std::make_unique<DailyRewardsMainPopupRewardsContainer>(popup->rewardServerHandler, popup->claimParent_.get());
    popup->rewardsContainer->CreateRewards(data.DaysRewards, popup->view->GetRewardsContainerTransform(),
                                           popup->view->GetLastRewardContainerTransform());
  });
}

// Clearing the flag first makes the fetch callback ignore a late reply, even one that gets past
// the reset of fetch_.
void DailyRewardsMainPopupHandler::OnViewClosed() {
  shown_ = false;
  fetch_.reset();
  if (rewardsContainer) rewardsContainer->DestroyRewards();
  rewardsContainer.reset();
}

// The closing steps are called directly because during destruction the view's weak pointer has
// already expired and its callback would do nothing. They come before DestroyPopup so that no
// request is pending when the view goes.
void DailyRewardsMainPopupHandler::Destroy() {
  OnViewClosed();
  if (view) view->DestroyPopup();
}

}  // namespace Modules::GameProgress::Rewards
