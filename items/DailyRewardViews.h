#pragma once
// The daily rewards' views: the menu button, the calendar popup, the day
// tile, the claim view with its claim popup, and their templates.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "items/DailyRewardCalendar.h"
#include "items/DailyRewardController.h"
#include "network/dto/ChestInformation.h"

namespace engine {
class Resources;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class Timer;

namespace Modules::GameProgress::Rewards {

class DailyRewardButtonHandlerView : public engine::Behaviour, public IDailyRewardButtonHandlerView {
 public:
  DailyRewardButtonHandlerView() = default;
  DailyRewardButtonHandlerView(const DailyRewardButtonHandlerView& other)
      : engine::Behaviour(other), Icon(other.Icon), IconWithHint(other.IconWithHint) {}

  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Image> IconWithHint;

  void Setup(DailyRewardButtonHandler* model) { modelView = model; }
  void Show(bool hasHint) override;
  void DestroyButton() override;
  void OnButtonClicked();

  void onCloned(const engine::CloneMap& map) override;

 private:
  DailyRewardButtonHandler* modelView = nullptr;
};

// The popup's component: its two tile containers and its close control.
class DailyRewardsMainPopup : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "DailyRewardsMainPopup";

  engine::Ref<engine::GameObject> rewardsContainerTransform;
  engine::Ref<engine::GameObject> lastRewardContainerTransform;
  std::function<void()> OnClose;

  void Close();
  void onCloned(const engine::CloneMap& map) override;
};

class DailyRewardsMainPopupHandlerView final : public IDailyRewardMainPopupHandlerView {
 public:
  DailyRewardsMainPopupHandlerView(std::string popupTemplate, engine::GameObject& parent);
  ~DailyRewardsMainPopupHandlerView() override;

  void Show() override;
  engine::GameObject* GetRewardsContainerTransform() override;
  engine::GameObject* GetLastRewardContainerTransform() override;
  void DestroyPopup() override;
  void Setup(std::function<void()> onClosed) override { OnClose = std::move(onClosed); }

  DailyRewardsMainPopup* Popup() const { return popupHandler.get(); }

 private:
  std::string dailyRewardsMainPopupPrefab;
  engine::Ref<engine::GameObject> parent_;
  engine::Ref<DailyRewardsMainPopup> popupHandler;
  std::function<void()> OnClose;
};

class DailyRewardHandlerView : public engine::Behaviour, public IDailyRewardHandlerView {
 public:
  static constexpr double ClaimButtonPauseSeconds = 2;
  // What the chests hold, for the chest balloons (the menu sets it to the
  // chest information service's; none: the balloon shows only the name).
  static inline std::function<::ChestInformation()> ChestInformationSource;

  DailyRewardHandlerView() = default;
  DailyRewardHandlerView(const DailyRewardHandlerView& other);

  engine::Ref<engine::ui::Image> deactivateBackground;
  engine::Ref<engine::GameObject> readyBackground;
  engine::Ref<engine::ui::Image> claimedBackground;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> rewardAmount;
  engine::Ref<engine::ui::Button> rewardClaimButton;
  engine::Ref<engine::GameObject> TimerHolder;
  engine::Ref<::Timer> timer;
  engine::Ref<engine::ui::Image> CheckedIcon;
  engine::Ref<engine::ui::CanvasGroup> Wings;
  engine::Ref<engine::ui::Text> DayCaptionText;
  engine::Ref<engine::ui::Button> ChestInfoButton;
  std::string ChestInfoPrefabRTL = "DailyRewardChestInfoRTL";
  std::string ChestInfoPrefabLTR = "DailyRewardChestInfoLTR";

  void Setup(std::shared_ptr<DailyRewardHandler> model) override;
  void Show() override {}
  engine::GameObject* GetClaimPopupContainer() override { return &gameObject(); }
  void UpdateCaption(int index);
  void OnRewardClaimButtonClicked();
  // The balloon of what the day's chest holds, for the interface language's
  // direction.
  void OnChestInfoButtonClicked();

  void onCloned(const engine::CloneMap& map) override;

 private:
  void Redraw();

  std::weak_ptr<DailyRewardHandler> _modelView;
  engine::ScopedConnection changed_;
  DailyRewardState rewardState = DailyRewardState::None;
  bool timerHooked_ = false;
  engine::RoutineHandle pause_;
};

// The balloon of a chest day: the chest's name, its coin range and how
// many cosmetics it holds. A tap on it closes it.
class DailyRewardChestInfoPopup : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> chestKindCaptionRTL;
  engine::Ref<engine::ui::Text> coinAmountRTL;
  engine::Ref<engine::ui::Text> cosmeticsAmountRTL;

  void ShowPopup(const ::ChestInformation& chestInfo, ChestRarity chestRarity);
  void Close();
  void onCloned(const engine::CloneMap& map) override;
};

// The claim popup's component: the reward flies from its tile to its place
// over a darkening background, then its amount and particles fade in.
class DailyRewardClaimPopup : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "DailyRewardClaimPopup";

  engine::Ref<engine::ui::CanvasGroup> darkBackground;
  engine::Ref<engine::ui::CanvasGroup> amountCg;
  engine::Ref<engine::GameObject> rewardTransform;
  engine::Ref<engine::GameObject> rewardTargetPos;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> rewardAmount;
  engine::Ref<engine::GameObject> wings;
  bool isLast = false;
  double normalTransferDelay = 0.5, lastTransferDelay = 1;
  double normalTransferDuration = 0.7, lastTransferDuration = 0.7;
  double normalAmountDelay = 1.5, lastAmountDelay = 2;

  void Setup(bool last) { isLast = last; }
  void ShowRewardClaimPopup(const RewardList& claimedRewards, std::function<void()> OnPopupClose,
                            engine::GameObject* startingPointTransform);
  void Close();
  void onCloned(const engine::CloneMap& map) override;

 private:
  std::function<void()> OnPopupClose;
};

class DayRewardClaimHandlerView final : public IDayRewardClaimHandlerView {
 public:
  explicit DayRewardClaimHandlerView(engine::GameObject* popupParent);

  void Configure(std::string popupTemplate) { prefab = std::move(popupTemplate); }
  void Setup(DayRewardClaimHandler& model) override { _modelView = &model; }
  void Setup(engine::GameObject* popUpTransform, bool last) override;
  void ShowClaim(std::function<void()> onShowCompleted) override;
  void ShowFail() override;

 private:
  DayRewardClaimHandler* _modelView = nullptr;
  std::string prefab = DailyRewardClaimPopup::TemplateName;
  engine::Ref<engine::GameObject> popupParent_;
  engine::Ref<engine::GameObject> popupContainer;
  bool isLast = false;
};

// Registers the popup, the two tiles and the claim popup.
void AddDailyRewardTemplates(engine::Resources& resources);
// The menu's button (hidden until the feature starts) under `parent`.
DailyRewardButtonHandlerView& CreateDailyRewardButton(engine::GameObject& parent);

}  // namespace Modules::GameProgress::Rewards
