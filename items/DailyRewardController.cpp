/*
 * Runs the daily-reward feature from the first active calendar until its end. Calendars arrive
 * through subscriptions on one shared server handler: the controller subscribes when created, and
 * the first active calendar builds the popup, subscribes the button and starts the end timer. When
 * the button's own countdown stops, it asks for another calendar, so a waiting day is refreshed
 * without polling. Finish runs once, from the end timer, an inactive calendar or an outside call.
 */
#include "items/DailyRewardController.h"

#include <chrono>

#include "core/countdown/Counter.h"
#include "core/services/ServiceLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/DailyRewardCalendar.h"
#include "items/DailyRewardServerHandler.h"
#include "items/DailyRewardViews.h"

namespace Modules::GameProgress::Rewards {

using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;

namespace {

constexpr const char* kButtonTimerName = "DailyRewardButtonUpdateTimer";

// The result is negative once the moment has passed: 12:00:30 seen at 12:00:00 gives 30, seen at
// 12:00:35 it gives -5.
float secondsUntil(json::TimePoint when) {
  const auto now = engine::Engine::current().clock().utcNow();
  return std::chrono::duration<float>(when - now).count();
}

// Clears the caller's own reference, so a second call does nothing. Destroy followed by the
// destructor relies on this.
void destroyObject(engine::Ref<engine::GameObject>& object) {
  if (object) engine::Engine::current().destroy(*object);
  object = nullptr;
}

}  // namespace

// ---- the button's model ----

DailyRewardButtonHandler::DailyRewardButtonHandler(IDailyRewardButtonHandlerView* view,
                                                   engine::Ref<engine::Object> viewAlive)
    : view_(view), viewAlive_(std::move(viewAlive)) {}

DailyRewardButtonHandler::~DailyRewardButtonHandler() { destroyObject(updateBtnTimer); }

void DailyRewardButtonHandler::Initialize(std::shared_ptr<DailyRewardServerHandler> serverHandler) {
  // Must be set before the request: in mock mode the calendar arrives inside that call, and
  // UpdateButton reads this member for its timer.
  dailyRewardServerHandler = std::move(serverHandler);
  subscription_ = dailyRewardServerHandler->RequestForDataMain([this](const UserDailyRewardData& data) {
    UpdateButton(data);
  });
}

void DailyRewardButtonHandler::OnButtonClicked() {
  if (OnClick) OnClick();
}

void DailyRewardButtonHandler::Destroy() {
  // Goes first, so that no later calendar can show the button or create the timer again.
  subscription_.reset();
  destroyObject(updateBtnTimer);
  if (auto* v = view()) v->DestroyButton();
}

void DailyRewardButtonHandler::UpdateButton(const UserDailyRewardData& data) {
  if (auto* v = view()) v->Show(data.AnyReadyToEarn());
  // Only the first waiting day drives the timer. With Earned, Waiting (in 30 s), Deactivated the
  // counter starts at 30; a waiting day without a time ends the search and leaves the timer as it
  // was.
  for (const DailyRewardData& day : data.DaysRewards) {
    if (day.State != DailyRewardState::Waiting) continue;
    if (!day.RemainedTimeToActivate) break;
    if (!updateBtnTimer) updateBtnTimer = &engine::GameObject::create(kButtonTimerName);
    auto* counter = updateBtnTimer->getComponent<OtherClient::Counter>();
    if (!counter) {
      counter = &updateBtnTimer->addComponent<OtherClient::Counter>();
      // Held weakly, so the timer object does not keep the server handler alive. The action is
      // added only with a new counter; adding it per calendar would send several fetches for one
      // stop.
      std::weak_ptr<DailyRewardServerHandler> server = dailyRewardServerHandler;
      // One stop action, for the counter's whole life: a new fetch.
      counter->OnCounterStopped += [server] {
        if (auto s = server.lock()) s->RequestForData();
      };
    }
    counter->StartCountDown(secondsUntil(*day.RemainedTimeToActivate));
    break;
  }
}

// ---- the controller ----

std::shared_ptr<DailyRewardController> DailyRewardController::Create(
    std::unique_ptr<DailyRewardButtonHandler> button, std::shared_ptr<DailyRewardServerHandler> serverHandler,
    std::string mainPopupPrefab, engine::GameObject& popupParent) {
  std::shared_ptr<DailyRewardController> controller(
      new DailyRewardController(std::move(button), std::move(serverHandler), std::move(mainPopupPrefab), popupParent));
  std::weak_ptr<DailyRewardController> weak = controller;
  // Subscribing waits until a shared pointer owns the controller, since the callback needs a weak
  // one. In mock mode HandleState already runs during this call, before state_ is assigned.
  controller->state_ = controller->dailyRewardServerHandler->RequestForDataMain([weak](const UserDailyRewardData& d) {
    if (auto c = weak.lock()) c->HandleState(d);
  });
  return controller;
}

DailyRewardController::DailyRewardController(std::unique_ptr<DailyRewardButtonHandler> button,
                                             std::shared_ptr<DailyRewardServerHandler> serverHandler,
                                             std::string popupPrefab, engine::GameObject& popupParent)
    : dailyRewardServerHandler(std::move(serverHandler)),
      dailyRewardButtonHandler(std::move(button)),
      mainPopupPrefab(std::move(popupPrefab)),
      popupParent_(&popupParent) {}

// Removes the popup and the end timer if Finish has not done so. It does not call the button's
// Destroy, so this path leaves the button's view standing.
DailyRewardController::~DailyRewardController() {
  if (dailyRewardMainPopupHandler) dailyRewardMainPopupHandler->Destroy();
  destroyObject(finishTimer);
}

void DailyRewardController::UpdateState() {
  if (finished_) return;
  dailyRewardServerHandler->RequestForData();
}

// An inactive calendar before the first active one is only stored, and so is each further active
// one. The sequence inactive, active, active, inactive therefore stores, builds, stores and
// finishes.
void DailyRewardController::HandleState(const UserDailyRewardData& data) {
  if (finished_) return;
  data_ = data;
  if (data.IsActive && !isInitialized) {
    // Set before the setup below, because Initialize requests another calendar and the mock
    // delivers it at once. That nested call must not build a second popup.
    isInitialized = true;
    // A menu built again in this process replaces the earlier handler.
    ServiceLocator::Replace(dailyRewardServerHandler);
    CreateDailyRewardMainPopupHandler();
    dailyRewardButtonHandler->Initialize(dailyRewardServerHandler);
    // Taken after the popup is created, and weak so that the button does not own it. If the
    // popup's parent was already gone, this is empty and a click does nothing.
    std::weak_ptr<DailyRewardsMainPopupHandler> popup = dailyRewardMainPopupHandler;
    dailyRewardButtonHandler->OnClick = [popup] {
      if (auto p = popup.lock()) p->ShowPopup();
    };
    StartFinishTimer(data);
  } else if (!data.IsActive && isInitialized) {
    Finish();
  }
}

void DailyRewardController::CreateDailyRewardMainPopupHandler() {
  if (!popupParent_) return;
  dailyRewardMainPopupHandler = DailyRewardsMainPopupHandler::Create(
      std::make_unique<DailyRewardsMainPopupHandlerView>(mainPopupPrefab, *popupParent_), data_.value_or(UserDailyRewardData{}),
      dailyRewardServerHandler, popupParent_.get());
}

void DailyRewardController::StartFinishTimer(const UserDailyRewardData& data) {
  // The period ends at its end date; an inactive state on a later fetch
  // ends it in any case.
  if (!data.EndDate) return;
  // Made once, from the first active calendar; an end date changed by a later calendar does not
  // move this countdown.
  finishTimer = &engine::GameObject::create(FinishTimerName);
  auto& counter = finishTimer->addComponent<OtherClient::Counter>();
  std::weak_ptr<DailyRewardController> weak = weak_from_this();
  counter.OnCounterStopped += [weak] {
    if (auto c = weak.lock()) c->Finish();
  };
  counter.StartCountDown(secondsUntil(*data.EndDate));
}

void DailyRewardController::Finish() {
  if (finished_) return;
  // Set before the teardown, so that a second trigger returns at the guard above.
  finished_ = true;
  state_.reset();
  dailyRewardButtonHandler->Destroy();
  if (dailyRewardMainPopupHandler) dailyRewardMainPopupHandler->Destroy();
  destroyObject(finishTimer);
}

// ---- the factory ----

namespace {

std::shared_ptr<DailyRewardController> createController(DailyRewardButtonHandlerView& buttonView, bool mock,
                                                        std::string mainPopupPrefab, engine::GameObject& popupParent) {
  auto button = std::make_unique<DailyRewardButtonHandler>(&buttonView, engine::Ref<engine::Object>(&buttonView));
  // The view keeps working with this address after the move below, since moving the unique_ptr
  // does not move the button.
  buttonView.Setup(button.get());
  return DailyRewardController::Create(std::move(button), std::make_shared<DailyRewardServerHandler>(mock),
                                       std::move(mainPopupPrefab), popupParent);
}

}  // namespace

std::shared_ptr<DailyRewardController> DailyRewardsFactory::CreateDailyRewardController(
    DailyRewardButtonHandlerView& buttonView, std::string mainPopupPrefab, engine::GameObject& popupParent) {
  return createController(buttonView, false, std::move(mainPopupPrefab), popupParent);
}

std::shared_ptr<DailyRewardController> DailyRewardsFactory::CreateMockDailyRewardController(
    DailyRewardButtonHandlerView& buttonView, std::string mainPopupPrefab, engine::GameObject& popupParent) {
  return createController(buttonView, true, std::move(mainPopupPrefab), popupParent);
}

}  // namespace Modules::GameProgress::Rewards
