#pragma once
// The full-screen reveal of what a chest (or any batch of rewards) gave: a
// darkened backdrop, the chest of the given rarity opening, and the rewards
// popping into a list one after another on the unscaled clock, equal
// power-ups merged into one card with a count. Coins, keys and cosmetics
// are credited to the local wallet as their cards appear, but only while
// the wallet is still the one the reveal started with: once a user-shop
// reply has replaced it, the server's copy already holds the reward. A
// confirm button, usable once every card is shown, closes it; so does Back
// from then on.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "items/ChestUnlockedModalData.h"
#include "network/content/PowerUpValue.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

class IReward;
class ChestReward;
class CosmeticReward;
class PowerUpReward;

// One reward's card in the reveal: a picture, the reward's kind and its
// name or amount; power-up cards also carry a count.
class ChestUnlockedItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> appearance;
  engine::Ref<engine::ui::Text> type, value;
  engine::Ref<engine::GameObject> quantitySection;
  engine::Ref<engine::ui::Text> quantityTxt;
  int quantity = 1;

  void onCloned(const engine::CloneMap& map) override;
};

class ChestUnlockedCoinItem : public ChestUnlockedItem {
 public:
  void SetData(int amount);
};
class ChestUnlockedKeyItem : public ChestUnlockedItem {
 public:
  void SetData(int count);
};
class ChestUnlockedChestItem : public ChestUnlockedItem {
 public:
  void SetData(const IReward& chest);
};
class ChestUnlockedCosmeticItem : public ChestUnlockedItem {
 public:
  void SetData(const IReward& cosmetic);
};
class ChestUnlockedPowerUpItem : public ChestUnlockedItem {
 public:
  void SetData(const IReward& powerUp);
  // Shows the count and adds one to it.
  void IncreaseQuantity();
};

class ChestUnlockedModal : public engine::Behaviour {
 public:
  static constexpr const char* OpenSound = "Sfx - Box Open";
  static constexpr const char* OpeningState = "ChestOpening";
  static constexpr std::size_t SingleSteps = 6;

  engine::Ref<engine::GameObject> itemContainer;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::Text> chestRarityText, chestContentTitle;
  engine::Ref<engine::ui::Image> closedChestImage, openChestImage, blackPanel;
  // Indexed by chest rarity (eight each).
  std::vector<engine::ui::Sprite> chestClosedSprites, chestOppenedSprites;
  engine::Ref<engine::ui::Button> confirmButton;

  double blackPanelFadeInDuration = 0.5;
  float blackPaneMaxAlpha = 0.987f;
  double titleFadeInDuration = 1;
  double rewardAnimDelay = 1;
  double delayBetweenEachReward = 0.15;
  double rewardScaleAnimDuration = 0.25;
  double rewardPopParticleDelay = 0.02;
  double confirmButtonFadeInDelay = 0.5;

  void ShowModal(const ChestUnlockedModalData& data);
  // The confirm button's action.
  void CloseModal();
  // Raised once when a reveal that was shown goes off the screen: by its
  // confirm button, by Back, or with the page it is on.
  engine::Event<> onClosed;

  // The cards shown so far, in order.
  std::vector<ChestUnlockedItem*> Cards() const;
  bool Running() const { return running_; }
  // The sprite index of a rarity: 1..7 for RARE..ForthBox, else 0.
  static std::size_t ChestSpriteIndex(ChestRarity rarity);

  // Builds the reveal, hidden, under `parent` (a page's root).
  static ChestUnlockedModal& Create(engine::GameObject& parent);

 protected:
  void onDisable() override;
  void onDestroy() override;

 private:
  void ShowReward(const std::shared_ptr<IReward>& reward);
  ChestUnlockedItem* MakeCard(const char* name);
  void ConfirmStep();
  void ReleaseBack();
  bool CreditsLocally() const;

  engine::tween::Tween _rewardSequence;
  engine::tween::Tween confirmDelay_;
  engine::tween::Tween confirmFade_;
  engine::Ref<engine::ui::Image> _confirmImage;
  std::map<std::pair<PowerUpAbility, PowerUpRarity>, engine::Ref<ChestUnlockedPowerUpItem>> powerUpCards_;
  // The wallet replacement the reveal started with (see the class comment).
  std::uint64_t shopAtStart_ = 0;
  bool running_ = false;
  bool shown_ = false;
  bool backLocked_ = false;
  std::optional<BackButtonHandler::BackActionId> backAction_;
};
