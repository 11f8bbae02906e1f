/*
 * Shows the special offers and passes the player's actions back to the controller. The initializer
 * creates the controller and connects its callbacks to the popup; offers then travel from the
 * popup to the two-card view and on to the cards, and a tap on a buy button goes straight to the
 * controller. The popup and the shop's view react to the static event for a bought offer, and the
 * menu icon follows the events for availability and for a closed popup. Closing the popup records
 * the offers as seen before new ones are requested. The controller's popupEnabled flag tells a
 * view whether it is being shown in the popup or in the shop.
 */
#include "shop/SpecialOffersViews.h"

#include <fmt/format.h>

#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/MasterManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelEvents.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemAppearance.h"
#include "items/RewardItemValue.h"
#include "items/Timer.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "menu/MainMenuPanel.h"
#include "network/content/IReward.h"
#include "shop/PriceForms.h"
#include "shop/SpecialOffersController.h"
#include "shop/ShopPanel.h"

using Modules::SpecialOffers::Models::SpecialOfferData;
using Modules::SpecialOffers::Models::SpecialOffersData;

namespace {

constexpr double FadeSeconds = 0.3;

// Also false when there is no controller, in which case a view behaves as it does in the shop.
bool PopupOpen() {
  const SpecialOffersController* controller = SpecialOffersController::Current();
  return controller && controller->popupEnabled;
}

}  // namespace

// --- the offer card ------------------------------------------------------------------

void SpecialOffersCardView::awake() {
  // The handlers hold a checked reference and not a bare pointer, so a click that arrives after
  // the card is gone does nothing.
  engine::Ref<SpecialOffersCardView> self(*this);
  if (buyButton) {
    buyButton->onClick += [self] {
      if (self) self->OnBuyButtonClicked();
    };
  }
  if (detailButton) {
    detailButton->onClick += [self] {
      if (self) self->ChangeState();
    };
  }
}

// Fills both faces from one offer and builds the shop item that the buy button sends. It can be
// called on a visible card or a hidden one.
void SpecialOffersCardView::SetData(const SpecialOfferData& offer) {
  if (offerDiscount) offerDiscount->SetValue(fmt::format("{0}{1}", offer.Value, XChar));
  const std::string productId = offer.OfferPrice ? offer.OfferPrice->Value : std::string();
  const std::optional<long long> price = Modules::Shop::OfferCardPrice(productId);
  if (!price) engine::Log::warning("Offer {}'s store product \"{}\" names no price", offer.OfferId, productId);
  // A product id that yields no price clears the label, so the previous offer's price does not
  // remain on the card.
  if (offerPrice) offerPrice->setText(price ? std::to_string(*price) : std::string());

  std::shared_ptr<IReward> chest;
  std::size_t other = 0;
  // The first chest takes the large place and further chests are skipped; other rewards fill the
  // small places in order. With a chest, coins, a power-up and a cosmetic, the coins get index 0
  // and the power-up index 1; the cosmetic finds index 2 beyond the two places and is only logged.
  for (const auto& reward : offer.Rewards) {
    if (!reward) continue;
    if (reward->RewardType() == RewardType::CHEST) {
      if (chest) continue;
      chest = reward;
      if (chestItem) chestItem->SetData(*reward);
      if (auto rarity = ItemAppearance::ChestRarityOf(reward->Value())) chestRarity = *rarity;
      continue;
    }
    if (other >= otherRewardPlaceHolders.size() || other >= otherRewardDetailPlaceHolders.size()) {
      engine::Log::warning("Offer {} has more rewards than its card shows", offer.OfferId);
      continue;
    }
    // The same reward goes to its place on both faces, so turning the card shows the same set.
    for (auto* place : {otherRewardPlaceHolders[other].get(), otherRewardDetailPlaceHolders[other].get()}) {
      if (!place) continue;
      place->SetData(*reward);
      place->gameObject().setActive(true);
    }
    ++other;
  }
  // The item carries the first reward in the server's order, whether or not it is the chest, and
  // null when the offer has no rewards.
  const std::shared_ptr<IReward> first = offer.Rewards.empty() ? nullptr : offer.Rewards.front();
  thisItem = Modules::Shop::Models::ShopItem(offer.OfferId, Modules::Shop::Enums::ShopItemCategory::CHEST,
                                             Modules::Marketplace::Models::MarketplaceType::CafeBazaar,
                                             offer.OfferPrice, 0, first, engine::Engine::current().clock().utcNow());
  // A card that is already visible gets no new enable call, so the chest details are refreshed
  // here by hand. A hidden card picks them up when it is next shown.
  if (gameObject().activeInHierarchy()) onEnable();
}

void SpecialOffersCardView::onEnable() {
  if (chestInfoSetter) chestInfoSetter->SetData(chestRarity);
  if (chestDetailIcon) {
    const auto sprite = chestTypeSprites.find(chestRarity);
    if (sprite != chestTypeSprites.end()) chestDetailIcon->setSprite(sprite->second);
  }
}

// Turns the card back to its default face as it is hidden, so it does not reopen on the details.
void SpecialOffersCardView::onDisable() {
  if (defaultStateContainer) defaultStateContainer->setActive(true);
  if (detailStateContainer) detailStateContainer->setActive(false);
}

void SpecialOffersCardView::ChangeState() {
  if (!defaultStateContainer || !detailStateContainer) return;
  // The detail face's own active flag is the only record of the state. Both containers are
  // required, so a card missing one never ends up with neither face showing.
  const bool detail = !detailStateContainer->activeSelf();
  detailStateContainer->setActive(detail);
  defaultStateContainer->setActive(!detail);
}

void SpecialOffersCardView::OnBuyButtonClicked() {
  if (!thisItem) {
    engine::Log::warning("An offer card without an offer was tapped");
    return;
  }
  SpecialOffersController::BuyWithSKU(*thisItem);
}

void SpecialOffersCardView::SetChestDetails(const ChestInformation& info) {
  if (chestInfoSetter) chestInfoSetter->InitializeInfos(&info);
}

// The copied references still point into the original card. Each is moved to its counterpart in
// the copy; otherwise filling the copy would rewrite the original's labels and rewards.
void SpecialOffersCardView::onCloned(const engine::CloneMap& map) {
  chestItem = map.resolve(chestItem);
  for (auto& place : otherRewardPlaceHolders) place = map.resolve(place);
  for (auto& place : otherRewardDetailPlaceHolders) place = map.resolve(place);
  chestInfoSetter = map.resolve(chestInfoSetter);
  chestDetailIcon = map.resolve(chestDetailIcon);
  offerDiscount = map.resolve(offerDiscount);
  offerPrice = map.resolve(offerPrice);
  defaultStateContainer = map.resolve(defaultStateContainer);
  detailStateContainer = map.resolve(detailStateContainer);
  buyButton = map.resolve(buyButton);
  detailButton = map.resolve(detailButton);
}

// --- the two-card view ---------------------------------------------------------------

void SpecialOffersView::SetData(const SpecialOffersData& data, bool isInShop, std::function<void()> onCounterFinished) {
  if (data.Offers.empty()) {
    engine::Log::warning("The offers view was given no offer; it shows what it showed");
    return;
  }
  // The countdown follows the gold offer's end date alone, even when a second offer is shown below
  // it.
  const SpecialOfferData& gold = data.Offers[GoldOffer];
  if (specialOffersTimer) {
    specialOffersTimer->InitCounter(gold.SpecialOffersEndDate, false, std::nullopt, false, false);
  }
  // A single offer takes the gold card; the silver card is hidden.
  if (SpecialOffersCardView* silver = specialOffersCardViewSilver.get()) {
    // The size test guards the index below. The card is activated before it is filled, so that in
    // a visible view SetData finds it active and refreshes the chest details with the new rarity.
    const bool two = data.Offers.size() > static_cast<std::size_t>(SilverOffer);
    silver->gameObject().setActive(two);
    if (two) silver->SetData(data.Offers[SilverOffer]);
  }
  if (specialOffersCardViewGold) specialOffersCardViewGold->SetData(gold);
  engine::Ref<SpecialOffersView> self(*this);
  // In the shop the caller's callback is ignored: the view hides itself and asks for offers again.
  // In the popup the caller decides, and passes the popup's closing.
  finishAction_ = isInShop ? std::function<void()>([self] {
    if (self) self->DisableSpecialOfferContainer();
  })
                           : std::move(onCounterFinished);
  // The timer is hooked once per view, though SetData runs for each new set of offers. The hook
  // reads finishAction_ when it fires, so replacing that member is enough to change what happens
  // at the end.
  if (specialOffersTimer && !timerHooked_) {
    timerHooked_ = true;
    specialOffersTimer->OnCounterFinished([self] {
      if (self && self->finishAction_) self->finishAction_();
    });
  }
}

void SpecialOffersView::SetChestData(const ChestInformation& info) {
  if (specialOffersCardViewGold) specialOffersCardViewGold->SetChestDetails(info);
  if (specialOffersCardViewSilver) specialOffersCardViewSilver->SetChestDetails(info);
}

// Runs when the countdown ends in the shop or an offer is bought there. Hiding the view also
// triggers onDisable, which drops the purchase connection.
void SpecialOffersView::DisableSpecialOfferContainer() {
  gameObject().setActive(false);
  if (SpecialOffersController* controller = SpecialOffersController::Current()) {
    controller->CheckSpecialOffersAvailability();
  }
}

void SpecialOffersView::onEnable() {
  // In the shop (no popup open) a bought offer closes the view; the popup's
  // own view is closed with the popup.
  if (PopupOpen() || bought_.connected()) return;
  engine::Ref<SpecialOffersView> self(*this);
  // Connected only while the view is enabled. The connected() test above keeps a repeated enable
  // from subscribing twice, which would request the offers twice after one purchase.
  bought_ = SpecialOffersController::OnOfferBought += [self] {
    if (self) self->DisableSpecialOfferContainer();
  };
}

void SpecialOffersView::onDisable() { bought_.disconnect(); }

void SpecialOffersView::onCloned(const engine::CloneMap& map) {
  specialOffersCardViewGold = map.resolve(specialOffersCardViewGold);
  specialOffersCardViewSilver = map.resolve(specialOffersCardViewSilver);
  specialOffersTimer = map.resolve(specialOffersTimer);
  // The action and the hook belong to the original's timer. Clearing them lets the copy's first
  // SetData hook its own timer and set an action that refers to the copy.
  finishAction_ = nullptr;
  timerHooked_ = false;
  bought_ = {};
}

// --- the popup -------------------------------------------------------------------------

void SpecialOffersPopup::onEnable() {
  // The chest information is passed on once. If the popup is enabled again before it has arrived,
  // another wait begins.
  if (initialized) return;
  startRoutine(WaitForChestInformation());
}

engine::Routine SpecialOffersPopup::WaitForChestInformation() {
  co_await engine::waitUntil([] { return Modules::Shop::ShopPanel::ChestInformation.has_value(); });
  // Checked again after the wait, because another routine started by a later enable may already
  // have delivered the information.
  if (initialized) co_return;
  if (popupView && Modules::Shop::ShopPanel::ChestInformation) {
    popupView->SetChestData(*Modules::Shop::ShopPanel::ChestInformation);
  }
  initialized = true;
}

// Fills the view without opening the popup. The popup closes itself when the countdown ends.
void SpecialOffersPopup::SetData(const SpecialOffersData& data) {
  engine::Ref<SpecialOffersPopup> self(*this);
  if (popupView) {
    popupView->SetData(data, false, [self] {
      if (self) self->DisablePopup();
    });
  }
}

void SpecialOffersPopup::SetDataAndShow(const SpecialOffersData& data, bool) {
  // One wait at a time: a second request while one waits shows once.
  stopRoutine(showing_);
  // The reference and the offers are parameters and not captures: a coroutine keeps its parameters
  // in its own frame, while captures would be lost with this temporary lambda at the first wait.
  showing_ = startRoutine([](engine::Ref<SpecialOffersPopup> self, SpecialOffersData offers) -> engine::Routine {
    co_await engine::waitSeconds(self ? self->delay : 0);
    if (!self) co_return;
    // Not over a tutorial's step or another popup: it opens once they are
    // gone. The wait reads the engine, which outlives the popup and this
    // routine, rather than a handle to the popup captured from the routine.
    const engine::PanelEvents& screen = self->engine().module<engine::PanelEvents>();
    co_await engine::waitUntil([&screen] { return !screen.covered(); });
    if (!self) co_return;
    // The player left the menu meanwhile (a match began): the popup is not
    // laid over it; the next showing of the menu asks again.
    const auto* menu = self->engine().findObjectOfType<MainMenuPanel>(true);
    if (menu && !menu->gameObject().activeInHierarchy()) co_return;
    self->SetData(offers);
    self->ShowPopup();
  }(engine::Ref<SpecialOffersPopup>(*this), data));
}

void SpecialOffersPopup::ShowPopup() {
  // Reached both from the delayed showing and from ShowPopupNow. A second call while open must do
  // nothing, or the cover would be counted twice and a second Back action added.
  if (open_) return;
  open_ = true;
  engine().module<engine::PanelEvents>().coverOpened();
  engine::Ref<SpecialOffersPopup> self(*this);
  bought_ = SpecialOffersController::OnOfferBought += [self] {
    if (self) self->DisablePopup();
  };
  // Must come before the container is activated: the view's onEnable reads this flag, and without
  // it would take itself to be in the shop and handle a purchase on its own.
  if (SpecialOffersController* controller = SpecialOffersController::Current()) controller->SetPopupEnabled();
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    backAction_ = back->AddBackAction([self] {
      if (self) self->DisablePopupBackButton();
    });
  }
  if (container) container->setActive(true);
  // Announced (for the screenshots) once it has faded in.
  auto announce = [self] {
    if (!self || !self->container) return;
    if (auto* events = self->engine().findModule<engine::PanelEvents>()) {
      events->popupShown(*self->container, "SpecialOffers");
    }
  };
  if (engine::ui::CanvasGroup* group = canvasGroup.get()) {
    // A fade still running from the last close would keep driving the same alpha, so it is stopped
    // before the new fade from 0 to 1 begins.
    engine::tween::killAll(*group);
    group->setAlpha(0);
    engine::tween::to(group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 1.f,
                      FadeSeconds)
        .onComplete(announce);
  } else {
    announce();
  }
}

void SpecialOffersPopup::DisablePopup() { Close(false); }

void SpecialOffersPopup::DisablePopupBackButton() { Close(true); }

// The single way to close, for the button, the Back key, the countdown and a purchase. Clearing
// open_ first makes a nested or repeated call return at once, so coverClosed matches coverOpened
// one for one.
void SpecialOffersPopup::Close(bool byBackKey) {
  if (!open_) return;
  open_ = false;
  engine().module<engine::PanelEvents>().coverClosed();
  bought_.disconnect();
  // The Back key has taken the popup's action off already; otherwise only
  // the popup's own action is removed, wherever it is on the stack.
  if (backAction_) {
    if (!byBackKey) {
      if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    }
    backAction_.reset();
  }
  if (SpecialOffersController* controller = SpecialOffersController::Current()) {
    // The ids must join the seen list before the offers are requested again; otherwise the reply
    // could find them unseen and open the popup once more.
    controller->PopUpSeen();
    controller->CheckSpecialOffersAvailability();
  }
  if (engine::ui::CanvasGroup* group = canvasGroup.get()) {
    engine::tween::killAll(*group);
    engine::tween::to(group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 0.f,
                      FadeSeconds);
  }
  if (container) container->setActive(false);
  if (SpecialOffersController* controller = SpecialOffersController::Current()) controller->SetPopupDisabled();
}

// Releases the cover and the Back action if the popup is destroyed while open. Unlike Close, it
// neither marks the offers as seen nor asks for new ones.
void SpecialOffersPopup::onDestroy() {
  if (open_) engine().module<engine::PanelEvents>().coverClosed();
  open_ = false;
  bought_.disconnect();
  if (backAction_) {
    if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
}

void SpecialOffersPopup::onCloned(const engine::CloneMap& map) {
  popupView = map.resolve(popupView);
  container = map.resolve(container);
  canvasGroup = map.resolve(canvasGroup);
  // A copy starts closed, even when made from an open popup. The cover, the Back action and the
  // purchase connection remain the original's to release.
  open_ = false;
  backAction_.reset();
  bought_ = {};
}

// --- the main-menu icon ----------------------------------------------------------------

void SpecialOffersNotificationIcon::awake() {
  engine::Ref<SpecialOffersNotificationIcon> self(*this);
  // Subscribed in awake and held until onDestroy, not tied to enabling: the icon deactivates its
  // own object when there are no offers, and must still hear the event that brings it back.
  availability_ = SpecialOffersController::OfferAvailable += [self](bool on) {
    if (self) self->ChangeOfferAvailabilityStatus(on);
  };
  seen_ = SpecialOffersController::OnPopUpSeen += [self] {
    if (self) self->StopReadyAnimation();
  };
  if (button) {
    button->onClick += [self] {
      if (self) self->OnButtonClick();
    };
  }
  // As the last reply said (a menu made again after a match shows the
  // icon before its own show's reply).
  const SpecialOffersController* controller = SpecialOffersController::Current();
  ChangeOfferAvailabilityStatus(controller && !controller->availableOffers.Offers.empty());
}

void SpecialOffersNotificationIcon::ChangeOfferAvailabilityStatus(bool isAvailable) {
  offerAvailable = isAvailable;
  gameObject().setActive(isAvailable);
  if (!isAvailable) return;
  const SpecialOffersController* controller = SpecialOffersController::Current();
  // The icon pulses only until the player has closed a popup. The isActive test keeps a repeated
  // reply from restarting a pulse that is already running.
  if (controller && !controller->popUpSeen && !pulseTween_.isActive()) PlayReadyAnimation();
}

void SpecialOffersNotificationIcon::OnButtonClick() {
  if (!offerAvailable) return;
  if (SpecialOffersController* controller = SpecialOffersController::Current()) controller->EnablePopup();
}

void SpecialOffersNotificationIcon::PlayReadyAnimation() {
  using namespace engine::tween;
  if (icon) icon->setSprite(available);
  if (particleAnimationLooper) particleAnimationLooper->setActive(true);
  pulseTween_.kill();
  engine::Transform& shape = transform();
  // One cycle is three scalings of 0.1 seconds and a rest of 1.6, so 1.9 seconds in all, after a
  // first delay of 0.3. It repeats without end and must be killed explicitly; unscaled time keeps
  // it going when the game's time is slowed or stopped.
  Sequence pulse = sequence();
  pulse.append(scale(shape, 1.1f, 0.1).setEase(Ease::OutBack))
      .append(scale(shape, 0.9f, 0.1).setEase(Ease::OutSine))
      .append(scale(shape, 1.0f, 0.1).setEase(Ease::OutBack))
      .appendInterval(1.6);
  pulse.setLoops(-1, LoopType::Restart).setUnscaled().setDelay(0.3).setTarget(this);
  pulse.play();
  pulseTween_ = pulse;
}

void SpecialOffersNotificationIcon::StopReadyAnimation() {
  if (icon) icon->setSprite(notAvailable);
  if (particleAnimationLooper) particleAnimationLooper->setActive(false);
  pulseTween_.pause();
  pulseTween_.kill();
  pulseTween_ = {};
  // The pulse may have been stopped anywhere between 0.9 and 1.1, so the icon is eased back to its
  // normal size.
  engine::tween::scale(transform(), 1.0f, 0.2).setEase(engine::tween::Ease::OutBack).setTarget(this);
}

void SpecialOffersNotificationIcon::onDestroy() {
  pulseTween_.kill();
  availability_.reset();
  seen_.reset();
}

void SpecialOffersNotificationIcon::onCloned(const engine::CloneMap& map) {
  icon = map.resolve(icon);
  button = map.resolve(button);
  particleAnimationLooper = map.resolve(particleAnimationLooper);
  // The copied handle refers to the original's pulse. Left in place, stopping the copy's animation
  // would stop the original's.
  pulseTween_ = {};
}

// --- the initializer -------------------------------------------------------------------

void SpecialOffersInitializer::awake() {
  MonoSingleton::awake();
  // With a controller already present this initializer connects nothing and does not become its
  // owner, so destroying it later leaves that controller alone.
  if (offerController) return;
  owner_ = true;
  offerController = std::make_shared<SpecialOffersController>();
  // The boot handler holds the controller weakly, so a subscription that is still waiting does not
  // keep it alive after the initializer has released it.
  std::weak_ptr<SpecialOffersController> controller = offerController;
  engine::Ref<SpecialOffersInitializer> self(*this);
  // Found, never made: without the boot's manager nothing starts the
  // controller (tests start it themselves).
  if (auto* master = engine::Engine::current().findObjectOfType<Managers::MasterManager>()) {
    bootDone_ = master->OnComplete += [controller, self] {
      if (auto c = controller.lock()) c->Init();
      // Disconnected after the first completion, so a later one does not run Init again.
      if (self) self->bootDone_.disconnect();
    };
  }
  // Three separate paths: this one only fills the view, the next fills and opens it after the
  // delay and once nothing covers the screen, and the last opens it at once with whatever it
  // holds.
  offerController->SetPopupData = [self](const SpecialOffersData& data) {
    if (self && self->popupView) self->popupView->SetData(data);
  };
  offerController->ShowOffersPopup = [self](const SpecialOffersData& data, bool isInShop) {
    if (self && self->popupView) self->popupView->SetDataAndShow(data, isInShop);
  };
  offerController->ShowPopupNow = [self] {
    if (self && self->popupView) self->popupView->ShowPopup();
  };
}

void SpecialOffersInitializer::onDestroy() {
  // The boot connection goes first, so Init can no longer be started from here while the
  // controller is being released. Only the initializer that made the controller releases it.
  bootDone_.disconnect();
  if (owner_) offerController.reset();
  MonoSingleton::onDestroy();
}
