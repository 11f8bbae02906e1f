#pragma once
// The rate-us prompt. Each time its screen is shown it asks the server
// whether the prompt is due (GetUserRatingData / get_user_rating_data),
// unless the player has rated ("UserRating" stored) or chose to rate later
// fewer than `daysLater` whole days ago ("rateLater", an ISO 8601 date-time;
// a value that does not parse counts as absent). A submitted rating claims
// the reward (ClaimRatingReward / claim_rating_reward): only a 200 reply
// with a readable "userShop" stores the shop and "UserRating" and then opens
// the store's rating page (more stars than `fakeSendThreshold`) or shows the
// thank-you notice; any other reply stores nothing, so the prompt can come
// back.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "items/ChestUnlockedModalData.h"
#include "network/content/RewardList.h"

struct RatingData;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
namespace Modules::Network::Common {
class ServerCall;
}

namespace Menu::Pages {

class RateUsView;

// One star button.
class RatingItem : public engine::Behaviour {
 public:
  int rateIndex = 1;
  engine::Ref<engine::ui::Image> itemImage;
  std::function<void(int)> onRateClicked;

  void SubscribeRateUsView(std::function<void(int)> callback) { onRateClicked = std::move(callback); }
  void SetSprite(const engine::ui::Sprite& sprite);

 protected:
  void awake() override;
};

// Talks to the server for the view and keeps the flow's state.
class RateUsController {
 public:
  static constexpr const char* UserRatingKey = "UserRating";
  static constexpr const char* RateLaterKey = "rateLater";
  static constexpr const char* RatingClickedKey = "ratingClicked";

  RateUsController(RateUsView& view, bool isMock, int daysLater, int fakeRatingThreshold);
  ~RateUsController();
  RateUsController(const RateUsController&) = delete;
  RateUsController& operator=(const RateUsController&) = delete;

  // Whether the server was asked.
  bool CheckRatingAvailable();
  void ClaimRewards(int rating);
  void SendRateLaterRequest();

  // The availability reply's text.
  void HandleAvailability(const std::string& response);
  // The decided claim reply: its envelope status and text (none: no reply).
  void HandleClaim(std::int32_t status, const std::optional<std::string>& response);

  // The local date-time written under "rateLater" ("2026-12-30T11:00:00+03:30").
  static std::string LocalDateTimeText();
  // Whole days since a "rateLater" text; none when it does not parse.
  static std::optional<std::int64_t> WholeDaysSince(const std::string& text);

  const RewardList& Rewards() const { return rewards; }
  const ChestUnlockedModalData& RewardsModalData() const { return rewardsModalData; }

 private:
  void ApplyClaim(const ChestUnlockedModalData& modalData);

  RateUsView& view;
  bool isMock;
  int daysLater;
  int fakeRatingThreshold;
  RewardList rewards;
  ChestUnlockedModalData rewardsModalData;
  int userRating = 0;
  std::vector<std::shared_ptr<Modules::Network::Common::ServerCall>> calls_;
};

class RateUsView : public engine::Behaviour {
 public:
  std::vector<engine::Ref<RatingItem>> ratingItems;
  engine::ui::Sprite offSprite;
  engine::ui::Sprite onSprite;
  int fakeSendThreshold = 3;
  double ratingTimeout = 3;
  engine::Ref<engine::GameObject> successNotification;
  engine::Ref<engine::GameObject> containerPanel;
  engine::Ref<engine::GameObject> rewardContainer;
  engine::Ref<engine::GameObject> rewardsUnlockedModal;
  engine::Ref<engine::GameObject> background;
  bool isMock = false;
  int daysLater = 3;

  int currentRating = 5;
  bool applicationFocused = true;

  void OnRatingClicked(int ratingIndex);
  void OnSliderChange(float value);
  void OnSubmitClicked();
  void OnLaterClicked();
  void ShowRewards();
  void ShowRewardModal(const ChestUnlockedModalData& data);
  void ClearRewards();
  void ShowSuccessNotif();

  // Shows the prompt with the rewards it pays.
  void ShowPrompt(const RewardList& rewards);
  void ClosePrompt(bool hideBackground);
  bool PromptShown() const;
  // The last reveal asked for (its rewards and chest).
  const std::optional<ChestUnlockedModalData>& ShownModal() const { return shownModal_; }

  RateUsController* Controller() const { return controller.get(); }

  // Builds the prompt, hidden, under `parent` (a menu screen's root).
  static RateUsView& Create(engine::GameObject& parent);

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onApplicationFocus(bool focused) override;

 private:
  engine::Routine WaitForRatingTimeout(double seconds);
  void FocusChanged(bool focused);
  // The prompt is held back while a popup covers the menu (the special
  // offers open by themselves too), so the player has one question at a time.
  engine::Routine StayBehindCoveringPopups();
  bool Covered() const;
  void SetPromptVisible(bool visible);

  std::unique_ptr<RateUsController> controller;
  std::optional<ChestUnlockedModalData> shownModal_;
  bool backLocked_ = false;
  engine::RoutineHandle behindPopups_;
};

}  // namespace Menu::Pages
