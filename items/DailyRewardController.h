#pragma once
// The daily rewards' root: the controller that follows the server's
// calendar (shows the menu button on the first active state, ends the
// feature on an inactive one or when the period is over), the button's
// model and the factory the main menu builds it with.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "items/DailyRewardData.h"

namespace engine {
class GameObject;
}

namespace Modules::GameProgress::Rewards {

class DailyRewardServerHandler;
class DailyRewardsMainPopupHandler;
class DailyRewardButtonHandlerView;

// The models raise OnPropertyChanged with a property's name.
class DailyRewardModelViewBase {
 public:
  virtual ~DailyRewardModelViewBase() = default;
  engine::Event<const std::string&> OnPropertyChanged;
};

class IDailyRewardButtonHandlerView {
 public:
  virtual ~IDailyRewardButtonHandlerView() = default;
  virtual void Show(bool hasHint) = 0;
  virtual void DestroyButton() = 0;
};

class DailyRewardButtonHandler : public DailyRewardModelViewBase {
 public:
  DailyRewardButtonHandler(IDailyRewardButtonHandlerView* view, engine::Ref<engine::Object> viewAlive);
  ~DailyRewardButtonHandler() override;

  std::function<void()> OnClick;

  // Subscribes the button to the server handler's results (and fetches).
  void Initialize(std::shared_ptr<DailyRewardServerHandler> serverHandler);
  void OnButtonClicked();
  void Destroy();
  void UpdateButton(const UserDailyRewardData& data);

 private:
  IDailyRewardButtonHandlerView* view() const { return viewAlive_ ? view_ : nullptr; }

  IDailyRewardButtonHandlerView* view_;
  engine::Ref<engine::Object> viewAlive_;
  std::shared_ptr<DailyRewardServerHandler> dailyRewardServerHandler;
  engine::ScopedConnection subscription_;
  engine::Ref<engine::GameObject> updateBtnTimer;
};

class DailyRewardController : public std::enable_shared_from_this<DailyRewardController> {
 public:
  static constexpr const char* FinishTimerName = "DailyRewardFinishTimer";

  static std::shared_ptr<DailyRewardController> Create(std::unique_ptr<DailyRewardButtonHandler> button,
                                                       std::shared_ptr<DailyRewardServerHandler> serverHandler,
                                                       std::string mainPopupPrefab, engine::GameObject& popupParent);
  ~DailyRewardController();

  // Starts a new fetch; its result reaches the standing subscriptions.
  void UpdateState();
  // Ends the feature once: the button and the popup go.
  void Finish();

  bool IsInitialized() const { return isInitialized; }
  bool Finished() const { return finished_; }
  const std::optional<UserDailyRewardData>& Data() const { return data_; }
  DailyRewardsMainPopupHandler* PopupHandler() const { return dailyRewardMainPopupHandler.get(); }
  DailyRewardServerHandler& ServerHandler() const { return *dailyRewardServerHandler; }

 private:
  DailyRewardController(std::unique_ptr<DailyRewardButtonHandler> button,
                        std::shared_ptr<DailyRewardServerHandler> serverHandler, std::string mainPopupPrefab,
                        engine::GameObject& popupParent);
  void HandleState(const UserDailyRewardData& data);
  void CreateDailyRewardMainPopupHandler();
  void StartFinishTimer(const UserDailyRewardData& data);

  std::shared_ptr<DailyRewardServerHandler> dailyRewardServerHandler;
  std::unique_ptr<DailyRewardButtonHandler> dailyRewardButtonHandler;
  std::shared_ptr<DailyRewardsMainPopupHandler> dailyRewardMainPopupHandler;
  std::string mainPopupPrefab;
  engine::Ref<engine::GameObject> popupParent_;
  std::optional<UserDailyRewardData> data_;
  bool isInitialized = false;
  bool finished_ = false;
  engine::ScopedConnection state_;
  engine::Ref<engine::GameObject> finishTimer;
};

class DailyRewardsFactory {
 public:
  // The controller over a live (or, for the debug setting, a mock) server
  // handler; the popup and the claim popups go under `popupParent`.
  static std::shared_ptr<DailyRewardController> CreateDailyRewardController(DailyRewardButtonHandlerView& buttonView,
                                                                            std::string mainPopupPrefab,
                                                                            engine::GameObject& popupParent);
  static std::shared_ptr<DailyRewardController> CreateMockDailyRewardController(
      DailyRewardButtonHandlerView& buttonView, std::string mainPopupPrefab, engine::GameObject& popupParent);
};

}  // namespace Modules::GameProgress::Rewards
