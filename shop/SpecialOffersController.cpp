/*
 * Keeps the player's special offers up to date and takes an offer's purchase from the store to the
 * stored wallet. Each time the main menu is enabled the offers are requested; a reply is sorted,
 * shared with the popup and the shop page, and compared with a saved list of seen offer ids.
 * BuyWithSKU starts a purchase, the store's callbacks send its proof to the server, and
 * HandlePurchaseReply stores the wallet before anything is reported. The shop page's own purchase
 * handler is detached meanwhile and attached again on a store failure or the server call's
 * outcome.
 */
#include "shop/SpecialOffersController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioManager.h"
#include "core/badges/BadgeCenter.h"
#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "menu/MainMenuPanel.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"
#include "network/dto/ChestInformation.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/Marketplace.h"
#include "shop/MarketplaceManager.h"
#include "shop/PendingStorePurchases.h"
#include "shop/PriceForms.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"
#include "core/SaveFileUtility.h"
#include "engine/storage/SaveFile.h"
#include "shop/RewardAnalytics.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using Modules::SpecialOffers::Models::SpecialOfferData;
using ServerAndData::UserData;

namespace {

SpecialOffersController* current = nullptr;

using Modules::Shop::ShopPanel;

// The shop page, when one exists, does not handle an offer's purchase.
void DetachShopPurchaseHandler() {
  if (ShopPanel* shop = ShopPanel::GetInstance()) shop->UnRegisterFromShopBuy();
}
void AttachShopPurchaseHandler() {
  if (ShopPanel* shop = ShopPanel::GetInstance()) shop->RegisterToShopBuy();
}

// The factor from a product id's amount to the reported revenue; OfferRevenue checks the range
// before multiplying by it.
constexpr std::int64_t RevenuePerToman = 10'000'000;

// Cuts spaces, tabs and line ends from both ends: " gems-50\r\n" becomes "gems-50". Text made only
// of them gives an empty string, which HandlePurchaseReply treats like a missing sku.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A delay of zero or less changes the timeout at once, a positive one passes the delay on to the
// game manager. BuyWithSKU uses the first before the store opens; the purchase's end uses the
// second with a delay of 1.
void SetPauseTolerance(int seconds, float delay) {
  Managers::GameManager* game = Managers::MasterManager::GameManager.get();
  if (!game) return;
  if (delay > 0) {
    game->ChangeTimeoutWithDelay(seconds, delay);
  } else {
    game->ChangeTimeoutImmidiate(seconds);
  }
}

void Notify(const char* key) {
  NotificationSystem* notifications = NotificationSystem::GetInstance();
  if (!notifications) {
    engine::Log::warning("No notification system to show \"{}\"", key);
    return;
  }
  // One closure serves as both of the notification's actions, so either choice just closes it.
  auto close = [](const NotificationSystem::CloseAction& closeAction) { closeAction(); };
  notifications->ShowNotification(key, close, close);
}

// The purchase's steps once the wallet has been stored: none of them may
// turn a granted purchase into a failure.
void Guarded(const char* step, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::error("A granted offer purchase's {} failed: {}", step, e.what());
  }
}

// What a granted purchase of a store product reports and shows; each
// report on its own, so that none stops the others or the notice.
void ReportPurchase(const std::string& sku) {
  // Without an amount in the product id, the event and the revenue report are skipped, while the
  // offer views still close and the notice and the purchase mark still follow.
  const std::optional<long long> price = Modules::Shop::ProductIdAmount(sku);
  if (price) {
    Guarded("\"Shop_Purch\" event",
            [&] { AnalyticsManager::SendAnalyticEvent("Shop_Purch", sku, static_cast<double>(*price)); });
  }
  Guarded("close of the offer views", [] { SpecialOffersController::OnOfferBought(); });
  Notify("shopBuySuccess");
  if (price) {
    Guarded("revenue report", [&] {
      if (const auto revenue = SpecialOffersController::OfferRevenue(*price)) {
        AnalyticsManager::SendAppmetricaInAppPurchase(sku, *revenue);
      } else {
        engine::Log::warning("The offer price {} of \"{}\" is too large for a revenue report", *price, sku);
      }
    });
  }
  Guarded("purchase mark", [] {
    // Written only when no purchase is marked yet, so later purchases leave the save file alone.
    // Without a save file the mark is skipped.
    if (engine::SaveFile* save = SaveFileUtility::File(); save && !ShopPanel::UserHadAnyPurchases()) {
      save->set(ShopPanel::UserHadAnyPurchasesKey, 1);
    }
  });
}

void TrackRewards(const RewardList& rewards) {
  GameAnalyticsManager* analytics = GameAnalyticsManager::Instance();
  if (!analytics) return;
  const std::string itemType = "SpecialOffer_FirstTime";
  for (const auto& reward : rewards) {
    if (!reward) continue;
    // Guarded per reward, with the id, currency and amount built inside the guard: a reward that
    // cannot be described loses its own event and the loop goes on.
    Guarded("resource event", [&] {
      analytics->TrackResourceEvent(GAResourceFlowType::Source, ResourceEventItemType::SpecialOffer_FirstTime,
                                    itemType + "-" + Modules::Shop::CreateUniqueIdForReward(*reward),
                                    Modules::Shop::GetCurrencyByRewardType(*reward),
                                    Modules::Shop::CreateAmountForRewards(*reward));
    });
  }
}

}  // namespace

SpecialOffersController* SpecialOffersController::Current() { return current; }

SpecialOffersController::SpecialOffersController() {
  // The first instance alive stays the current one. A second one made meanwhile does not take
  // over, not even after the first is destroyed, because current is set only here.
  if (!current) current = this;
}

SpecialOffersController::~SpecialOffersController() {
  // The check keeps the end of a second instance from clearing the pointer to the one in use.
  if (current == this) current = nullptr;
}

void SpecialOffersController::Init() {
  // Only subscribes to the menu and clears any earlier callback. The offers themselves are not
  // requested until the menu is enabled.
  CheckForSpecialOffer(nullptr);
  ServerCall::Create(EventName::GetChestInfo, EndPointName::get_chest_info, ServerCall::Method::Get)
      ->OnEachReply([](const CallReply& reply) {
        if (!reply.answered() || reply.statusCode() != 200) return;
        try {
          HandleChestInformationReply(reply.response().value_or(""));
        } catch (const std::exception& e) {
          engine::Log::error("The chest information was not stored: {}", e.what());
        }
      })
      .Send();
  autoPopUpsShown = PlayerPrefsUtility::GetObjectList<std::string>(SpecialOffersKey);
  // A non-empty saved list means that the popup was seen in an earlier session.
  popUpSeen = !autoPopUpsShown.empty();
  if (MarketplaceManager* manager = MarketplaceManager::Instance()) Marketplace = manager->Marketplace();
}

void SpecialOffersController::CheckForSpecialOffer(std::function<void()> callback) {
  // A later call replaces the callback but keeps the single menu subscription; a second one would
  // send two requests per menu show. The callback is not used up: it runs for each offers reply
  // that is applied.
  specialOfferCallback = std::move(callback);
  if (!menuShown_.connected()) {
    menuShown_ = MainMenuPanel::OnMenuEnabled += [this] { CheckSpecialOffersAvailability(); };
  }
}

void SpecialOffersController::CheckSpecialOffersAvailability() {
  // Numbers the requests so that replies arriving out of order can be told apart. If request 2 has
  // been applied, a late reply to request 1 is dropped, while the second transport's reply to
  // request 2 is equal, not smaller, and is applied again.
  const std::uint64_t request = ++lastRequest_;
  ServerCall::Create(EventName::GetUserSpecialOffer, EndPointName::get_user_special_offer, ServerCall::Method::Get)
      ->OnEachReply([request](const CallReply& reply) {
        // Looked up at reply time, not captured, as the controller may be gone by then.
        SpecialOffersController* self = Current();
        if (!self || !reply.answered()) return;
        if (reply.statusCode() != 200) {
          engine::Log::warning("The special offers were refused with status {}", reply.statusCode());
          return;
        }
        if (request < self->lastApplied_) {
          engine::Log::info("A special offers reply older than the one shown is dropped");
          return;
        }
        self->replyRequest_ = request;
        try {
          self->HandleOffersReply(reply.response().value_or(""));
        } catch (const std::exception& e) {
          engine::Log::error("The special offers reply was not fully shown: {}", e.what());
        }
      })
      .Send();
}

void SpecialOffersController::HandleOffersReply(const std::string& response) {
  auto read = json::read<SpecialOffersData>(response, json::ReadSettings{{}, true});
  if (!read) {
    engine::Log::error("The special offers reply cannot be read; the offers shown stay: {}", read.error().describe());
    return;
  }
  // Raised only after a successful read, so an unreadable newer reply does not block an older
  // readable one. The maximum keeps a direct call with a smaller replyRequest_ from lowering it.
  lastApplied_ = std::max(lastApplied_, replyRequest_);
  std::vector<SpecialOfferData> offers = std::move(read->Offers);
  // Highest Value first; the stable sort leaves offers of equal Value in the server's order.
  std::stable_sort(offers.begin(), offers.end(),
                   [](const SpecialOfferData& a, const SpecialOfferData& b) { return a.Value > b.Value; });
  availableOffers = SpecialOffersData{std::move(offers), read->UserId};
  // The popup gets its data before ShowOffersPopup below can open it. An empty list is not passed
  // on, whereas the shop page does receive it.
  if (!availableOffers.Offers.empty() && SetPopupData) SetPopupData(availableOffers);
  ShopPanel::AvailableOffers = std::make_shared<const SpecialOffersData>(availableOffers);
  if (specialOfferCallback) specialOfferCallback();
  if (availableOffers.Offers.empty()) {
    // With no offers left the seen ids are forgotten, so the same id would count as new if it were
    // offered again.
    autoPopUpsShown.clear();
    StoreSeenList();
    OfferAvailable(false);
    return;
  }
  // One seen offer is enough to hold the popup back: with "a" in the seen list, a reply of "a" and
  // "b" opens nothing, and a reply of only "b" does.
  const bool anySeen = std::any_of(availableOffers.Offers.begin(), availableOffers.Offers.end(), [&](const auto& offer) {
    return std::find(autoPopUpsShown.begin(), autoPopUpsShown.end(), offer.OfferId) != autoPopUpsShown.end();
  });
  // Each transport answers the same request: its second reply does not ask
  // for a second popup.
  if (!anySeen && ShowOffersPopup && (replyRequest_ == 0 || popupAskedBy_ != replyRequest_)) {
    popupAskedBy_ = replyRequest_;
    ShowOffersPopup(availableOffers, false);
  }
  OfferAvailable(true);
}

void SpecialOffersController::HandleChestInformationReply(const std::string& response) {
  auto info = json::read<::ChestInformation>(response);
  if (!info) {
    engine::Log::warning("The chest information cannot be read: {}", info.error().describe());
    return;
  }
  ShopPanel::ChestInformation = *info;
}

void SpecialOffersController::EnablePopup() {
  if (ShowPopupNow) ShowPopupNow();
}

// Marks all offers now available as seen, not just one, and saves the list. Ids already in it are
// not added twice, and ids of offers that have gone stay until a reply without offers clears them.
void SpecialOffersController::PopUpSeen() {
  OnPopUpSeen();
  popUpSeen = true;
  for (const auto& offer : availableOffers.Offers) {
    if (std::find(autoPopUpsShown.begin(), autoPopUpsShown.end(), offer.OfferId) == autoPopUpsShown.end()) {
      autoPopUpsShown.push_back(offer.OfferId);
    }
  }
  StoreSeenList();
}

void SpecialOffersController::StoreSeenList() const {
  PlayerPrefsUtility::SetObjectList(SpecialOffersKey, autoPopUpsShown);
  PlayerPrefsUtility::Save();
}

// Builds the proof as one string that serves twice: it is the request's body and the value by
// which PendingStorePurchases keeps and later forgets the purchase. The same string therefore has
// to travel through the whole purchase unchanged.
std::string SpecialOffersController::PurchaseShopItemBody(const std::string& itemId,
                                                          Modules::Marketplace::Models::MarketplaceType marketPlace,
                                                          const std::string& purchaseToken,
                                                          const std::string& purchaseData,
                                                          const std::string& dataSignature) {
  json::Tree body = json::Tree::object();
  body["PurchaseTokenPlaceHolder"] = ::Marketplace::PurchaseTokenPlaceHolder.value_or(std::string());
  body["OfferId"] = itemId;
  body["MarketPlace"] = static_cast<int>(marketPlace);
  body["PurchaseToken"] = purchaseToken;
  body["PurchaseData"] = purchaseData;
  body["DataSignature"] = dataSignature;
  return json::dump(body);
}

// Multiplies only if the result fits in 64 bits, as signed overflow is undefined. A price of
// 50,000 gives 500,000,000,000; the largest price accepted is 922,337,203,685, and one more
// returns nullopt.
std::optional<std::int64_t> SpecialOffersController::OfferRevenue(std::int64_t price) {
  if (price > std::numeric_limits<std::int64_t>::max() / RevenuePerToman ||
      price < std::numeric_limits<std::int64_t>::min() / RevenuePerToman) {
    return std::nullopt;
  }
  return price * RevenuePerToman;
}

void SpecialOffersController::BuyWithSKU(const Modules::Shop::Models::ShopItem& item) {
  ::Marketplace* store = Marketplace;
  if (!store && MarketplaceManager::Instance()) store = MarketplaceManager::Instance()->Marketplace();
  // Checked before the shop page's handler is detached and the pause tolerance changed, so this
  // early return has nothing to restore.
  if (!store || !item.Price) {
    engine::Log::warning("Offer {} cannot be bought: {}", item.Id, store ? "it has no price" : "no store adapter");
    Notify("shopBuyFailed");
    return;
  }
  // The shop page does not also handle this purchase's reply.
  DetachShopPurchaseHandler();
  SetPauseTolerance(StorePauseToleranceSeconds, 0);
  // Copied because the callbacks run after this function and the caller's item may no longer exist
  // then.
  const std::string offerId = item.Id;
  // Both callbacks are set before PurchaseProduct starts, so an immediate result finds them. They
  // replace those of the previous purchase.
  store->PurchaseProductSucceed = [offerId, marketPlace = store->MarketplaceType()](const PurchaseProductSucceedData& proof) {
    const std::string body =
        PurchaseShopItemBody(offerId, marketPlace, proof.purchaseToken, proof.purchaseData, proof.dataSignature);
    // Kept before it is sent: a restart or a lost reply sends it again.
    Modules::Shop::PendingStorePurchases::Keep(body);
    ServerCall::Create(EventName::PurchaseShopItem, EndPointName::purchase_shop_item, ServerCall::Method::Post)
        ->SetBody(body)
        .OnDecided([body](const CallReply& reply) { HandlePurchaseReply(body, reply); })
        .Send();
  };
  store->PurchaseProductFailed = [offerId](const std::string& message) {
    engine::Log::info("The store purchase of offer {} ended without payment: {}", offerId, message);
    SetPauseTolerance(PauseToleranceSeconds, 1);
    // Nothing will reach the server: the shop page handles its own
    // purchases again.
    AttachShopPurchaseHandler();
  };
  store->PurchaseProduct(item.Price->Value, std::string(), item.Id);
}

// Ends a purchase whose proof was sent. The shop handler and the pause tolerance are restored
// first, whatever the outcome. Everything up to the stored wallet may throw and ends in the
// failure notice; from then on granted is true and an error is only logged.
void SpecialOffersController::HandlePurchaseReply(const std::string& body, const CallReply& reply) {
  AttachShopPurchaseHandler();
  SetPauseTolerance(PauseToleranceSeconds, 1);
  if (!reply.answered()) {
    // The proof stays kept and goes again at the next menu show.
    engine::Log::error("OnPurchase failed: no transport answered the offer's proof;");
    Notify("shopBuyFailed");
    return;
  }
  // Any answer settles the proof, a refusal included, so it is not sent again. Only a call that no
  // transport answered keeps it.
  Modules::Shop::PendingStorePurchases::Forget(body);
  bool granted = false;
  try {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Purchase");
    if (reply.statusCode() != 200) throw std::runtime_error("status " + std::to_string(reply.statusCode()));
    auto tree = json::parse(reply.response().value_or(""));
    if (!tree || !tree->is_object()) throw std::runtime_error("the reply is not a JSON object");
    const json::Tree* shopMember = content::memberIgnoringCase(*tree, "userShop");
    if (!shopMember || shopMember->is_null()) throw std::runtime_error("the reply has no \"userShop\"");
    const json::ReadSettings settings = UserData::UserReadSettings();
    auto shop = json::fromTree<::UserShop>(*shopMember, settings);
    if (!shop) throw std::runtime_error("\"userShop\": " + shop.error().describe());
    RewardList added;
    if (const json::Tree* rewards = content::memberIgnoringCase(*tree, "addedRewards")) {
      json::ReadSettings rewardSettings{{std::make_shared<RewardConverter>()}, true};
      if (auto read = json::fromTree<RewardList>(*rewards, rewardSettings)) {
        added = std::move(*read);
      } else {
        // Unreadable rewards do not fail the purchase: the wallet comes from "userShop", and
        // added, left empty, only feeds the badge and the resource events.
        engine::Log::warning("An offer purchase's \"addedRewards\" cannot be read: {}", read.error().describe());
      }
    }
    std::optional<std::string> sku;
    if (const json::Tree* member = content::memberIgnoringCase(*tree, "sku"); member && member->is_string()) {
      sku = Trimmed(member->get<std::string>());
    }
    UserData::SaveUserOwnedCosmetics(shop->ownedCosmetics);
    UserData::SetUserShop(*shop);
    // Set only after both stores succeeded. An exception from either still counts as a failed
    // purchase.
    granted = true;

    Guarded("new chest badge", [&] {
      for (const auto& reward : added) {
        // The cast gives null for an empty reward as well as for another kind, so both are passed
        // over. The loop stops at the first chest, and further chests in the same purchase are not
        // handed to the badge.
        if (const auto* chest = dynamic_cast<const ChestReward*>(reward.get())) {
          BadgeCenter::HandleNewChest(*chest);
          break;
        }
      }
    });
    // Without a usable sku there is no product to report, so the success notice is shown directly.
    // ReportPurchase shows the same notice itself, which keeps it to one per purchase.
    if (!sku || sku->empty()) {
      Notify("shopBuySuccess");
    } else {
      ReportPurchase(*sku);
    }
    TrackRewards(added);
  } catch (const std::exception& e) {
    // The player already has the goods here, so a failure notice would be wrong.
    if (granted) {
      engine::Log::error("A granted offer purchase's last steps failed: {}", e.what());
      return;
    }
    engine::Log::error("OnPurchase failed: {};", e.what());
    Notify("shopBuyFailed");
  }
}
