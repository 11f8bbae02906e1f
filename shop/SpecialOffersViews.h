#pragma once
// What the player sees of the special offers: the offer card (its chest,
// other rewards, worth multiplier, price and buy button, with a detail face
// listing the chest's prizes), the two-card view (the gold card shows the
// most valuable offer, the silver card the next; with a single offer the
// silver card is hidden) used in the popup and at the top of the shop page,
// the popup over the main menu that opens by itself for a new set of
// offers, the main-menu icon that pulses until the player has seen the
// popup, and the initializer that wires the one controller to the popup at
// start.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "network/content/RewardType.h"
#include "network/dto/ChestInformation.h"
#include "shop/ShopItem.h"
#include "shop/SpecialOfferData.h"

namespace engine {
class GameObject;
class Resources;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ChestInfoSetter;
class ItemAppearance;
class RewardItemValue;
class SpecialOffersController;
class Timer;

class SpecialOffersCardView : public engine::Behaviour {
 public:
  // The small "x" after the worth multiplier.
  static constexpr const char* XChar = "<size=65%>x</size>";

  engine::Ref<ItemAppearance> chestItem;
  std::vector<engine::Ref<ItemAppearance>> otherRewardPlaceHolders;
  std::vector<engine::Ref<ItemAppearance>> otherRewardDetailPlaceHolders;
  engine::Ref<ChestInfoSetter> chestInfoSetter;
  engine::Ref<engine::ui::Image> chestDetailIcon;
  std::map<ChestRarity, engine::ui::Sprite> chestTypeSprites;
  engine::Ref<RewardItemValue> offerDiscount;
  engine::Ref<engine::ui::Text> offerPrice;
  engine::Ref<engine::GameObject> defaultStateContainer, detailStateContainer;
  engine::Ref<engine::ui::Button> buyButton, detailButton;

  // The offer as a shop item, for buying; none before SetData.
  std::optional<Modules::Shop::Models::ShopItem> thisItem;
  ChestRarity chestRarity = ChestRarity::COMMON;

  void SetData(const Modules::SpecialOffers::Models::SpecialOfferData& offer);
  // Shows whichever face is hidden and hides the other.
  void ChangeState();
  void OnBuyButtonClicked();
  void SetChestDetails(const ChestInformation& info);

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
};

class SpecialOffersView : public engine::Behaviour {
 public:
  static constexpr int GoldOffer = 0;
  static constexpr int SilverOffer = 1;

  engine::Ref<SpecialOffersCardView> specialOffersCardViewGold, specialOffersCardViewSilver;
  engine::Ref<Timer> specialOffersTimer;

  // A view with its countdown and two cards, as the popup and the shop page
  // show it.
  static SpecialOffersView& Create(engine::GameObject& parent);

  // Fills the cards from the sorted offers and counts down to the end of
  // the most valuable one; its end runs `onCounterFinished` in the popup,
  // hides the view in the shop. No offers: nothing changes.
  void SetData(const Modules::SpecialOffers::Models::SpecialOffersData& data, bool isInShop,
               std::function<void()> onCounterFinished);
  void SetChestData(const ChestInformation& info);
  // Hides the view and asks for the offers again.
  void DisableSpecialOfferContainer();

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // What the countdown's end runs: set by the last SetData (a Timer keeps
  // every handler it was given, so the view gives it one).
  std::function<void()> finishAction_;
  bool timerHooked_ = false;
  engine::Connection bought_;
};

class SpecialOffersPopup : public engine::Behaviour {
 public:
  engine::Ref<SpecialOffersView> popupView;
  engine::Ref<engine::GameObject> container;
  float delay = 2;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  bool initialized = false;

  void SetData(const Modules::SpecialOffers::Models::SpecialOffersData& data);
  // After `delay` seconds: the data into the view, then the popup shown.
  void SetDataAndShow(const Modules::SpecialOffers::Models::SpecialOffersData& data, bool isInShop);
  void ShowPopup();
  // Closed by its close control, the countdown's end or a bought offer.
  void DisablePopup();
  // Closed by the Back key, which has taken the popup's back action off.
  void DisablePopupBackButton();
  bool IsOpen() const { return open_; }

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
  void onDestroy() override;

 private:
  void Close(bool byBackKey);
  engine::Routine WaitForChestInformation();

  bool open_ = false;
  engine::RoutineHandle showing_;
  std::optional<std::uint64_t> backAction_;
  engine::Connection bought_;
};

class SpecialOffersNotificationIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Button> button;
  engine::ui::Sprite available, notAvailable;
  // Shown and looped while the icon pulses.
  engine::Ref<engine::GameObject> particleAnimationLooper;
  bool offerAvailable = false;

  void ChangeOfferAvailabilityStatus(bool isAvailable);
  void OnButtonClick();
  void PlayReadyAnimation();
  void StopReadyAnimation();
  bool Pulsing() const { return pulseTween_.isActive(); }

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  engine::ScopedConnection availability_, seen_;
  engine::tween::Tween pulseTween_;
};

class SpecialOffersInitializer : public Packages::Singleton::MonoSingleton<SpecialOffersInitializer> {
 public:
  static constexpr const char* IconTemplate = "SpecialOffersIcon";

  engine::Ref<SpecialOffersPopup> popupView;
  static inline std::shared_ptr<SpecialOffersController> offerController;

  SpecialOffersPopup* GetPopUpView() const { return popupView.get(); }

  // The popup on its own canvas over the pages, with the initializer; made
  // at boot so that the controller's Init runs when boot has finished.
  static SpecialOffersInitializer& Create();
  // Registers the main-menu icon's template.
  static void AddTemplates(engine::Resources& resources);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  engine::Connection bootDone_;
  // This initializer made the controller.
  bool owner_ = false;
};
