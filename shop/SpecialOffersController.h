#pragma once
// The player's special offers: asked for at every show of the main menu
// (both transports), sorted by worth (Value, largest first, ties in the
// server's order), handed to the popup and the shop page, and bought
// through the store adapter and purchase_shop_item.
//
// The popup opens by itself for a set of offers of which the player has
// closed none; the ids of offers whose popup was closed are kept under the
// preference "SpecialOffersSeen" and emptied by a reply without offers.
// A reply that cannot be read is logged and the offers shown stay; a reply
// of an earlier request than the one last applied is dropped.
//
// Buying: the store's proof is kept (PendingStorePurchases) before it is
// sent, so a restart or a lost connection sends it again from the menu; the
// first successful reply of either transport decides, once. Once its
// "userShop" has been read the purchase counts as granted: a later error
// (analytics, an unknown reward) is logged and never shows "shopBuyFailed".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "shop/MarketplaceType.h"
#include "shop/SpecialOfferData.h"

class Marketplace;
namespace Modules::Shop::Models {
struct ShopItem;
}
namespace Modules::Network::Common {
struct CallReply;
}

class SpecialOffersController {
 public:
  using SpecialOffersData = Modules::SpecialOffers::Models::SpecialOffersData;

  static constexpr const char* SpecialOffersKey = "SpecialOffersSeen";
  static constexpr int StorePauseToleranceSeconds = 660;
  static constexpr int PauseToleranceSeconds = 120;

  // The last reply, offers sorted; empty until the first.
  SpecialOffersData availableOffers;
  // Ids of offers whose popup the player has closed.
  std::vector<std::string> autoPopUpsShown;
  // The stored seen list was not empty at start, or the player closed the
  // popup; never cleared during a run.
  bool popUpSeen = false;
  // The popup is open (set and cleared by the popup).
  bool popupEnabled = false;
  // Run after each reply has been stored.
  std::function<void()> specialOfferCallback;

  // The popup's view takes every reply that holds offers; the popup shows
  // the offers (the bool: asked from the shop, unused).
  std::function<void(const SpecialOffersData&)> SetPopupData;
  std::function<void(const SpecialOffersData&, bool)> ShowOffersPopup;
  // Shows the popup at once with the data it last received.
  std::function<void()> ShowPopupNow;

  // The store adapter, taken at Init.
  static inline ::Marketplace* Marketplace = nullptr;
  static inline engine::Event<bool> OfferAvailable;
  static inline engine::Event<> OnPopUpSeen;
  static inline engine::Event<> OnOfferBought;

  // The one controller (the initializer's), or null.
  static SpecialOffersController* Current();
  SpecialOffersController();
  ~SpecialOffersController();
  SpecialOffersController(const SpecialOffersController&) = delete;
  SpecialOffersController& operator=(const SpecialOffersController&) = delete;

  // Once boot has finished: asks for the chest information, loads the seen
  // list, takes the store adapter and asks for the offers at every menu show.
  void Init();
  // Asks for the offers on both transports.
  void CheckSpecialOffersAvailability();
  void CheckForSpecialOffer(std::function<void()> callback);
  void EnablePopup();
  // The player closed the popup: every current offer id joins the seen list.
  void PopUpSeen();
  bool IsPopUpSeen() const { return popUpSeen; }
  void SetPopupEnabled() { popupEnabled = true; }
  void SetPopupDisabled() { popupEnabled = false; }

  // One offers reply's response text (either transport).
  void HandleOffersReply(const std::string& response);
  // One chest-information reply's response text.
  static void HandleChestInformationReply(const std::string& response);

  // Buys an offer (its card builds `item`: Id the offer id, Price the
  // offer's store price).
  static void BuyWithSKU(const Modules::Shop::Models::ShopItem& item);
  // {"PurchaseTokenPlaceHolder" (empty text when there is none), "OfferId",
  // "MarketPlace", "PurchaseToken", "PurchaseData", "DataSignature"}.
  static std::string PurchaseShopItemBody(const std::string& itemId,
                                          Modules::Marketplace::Models::MarketplaceType marketPlace,
                                          const std::string& purchaseToken, const std::string& purchaseData,
                                          const std::string& dataSignature);
  // The validation reply of the proof `body` (the first success of either
  // transport, or the last refusal, or none when no transport answered).
  static void HandlePurchaseReply(const std::string& body, const Modules::Network::Common::CallReply& reply);
  // The AppMetrica revenue of a price in Toman: ten million times it
  // (Rials in micros); none when that overflows.
  static std::optional<std::int64_t> OfferRevenue(std::int64_t price);

 private:
  void StoreSeenList() const;

  engine::ScopedConnection menuShown_;
  // The number of the request last sent and of the one last applied.
  std::uint64_t lastRequest_ = 0;
  std::uint64_t lastApplied_ = 0;
  // The request whose reply last asked for the popup (a request's second
  // reply does not ask again).
  std::uint64_t popupAskedBy_ = 0;
  std::uint64_t replyRequest_ = 0;
};
