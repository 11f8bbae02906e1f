#pragma once
// The shop page, the tab bar's Shop page ("ShopPanel"): the catalogue that
// the loading data cache received after sign-in, split into one section per
// ShopItemCategory plus the power-up section, the special offers, and the
// player's coin and key counters. It owns the buy modal and the purchase
// reply, the bundle information view, a loading overlay and the chest
// reveal of several purchased rewards.
//
// Every showing rebuilds the sections from the cached catalogue, waits for
// the store's prices of the store-priced items (or for the store to fail, to
// have no billing, or for a catalogue without such items) and merges them,
// asks the server for the wallet and counts the opening. Hiding the page
// ends its routines, closes the buy modal when it is open and detaches what
// the showing attached.
//
// A purchase (BuyItem) is one ServerCall: with both transports its first
// success decides and a twin reply is ignored, so one purchase is granted,
// reported and revealed once. Once the reply's "userShop" has been read the
// purchase counts as granted: a later error is logged, never shown as a
// failure.
//
// Class-wide members are shared by every user of the page: the offers
// controller writes AvailableOffers and ChestInformation, the cards and the
// rewarded-ad button reach BuyItem and OpenBuyModal through Instance.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Connection.h"
#include "engine/panels/PanelListener.h"
#include "json/Json.h"
#include "network/content/BundleValue.h"
#include "network/content/RewardList.h"
#include "network/content/RewardType.h"
#include "network/dto/ChestInformation.h"
#include "shop/Marketplace.h"
#include "shop/MarketplaceType.h"
#include "shop/ShopEnums.h"
#include "shop/ShopItem.h"

namespace engine {
class GameObject;
class Resources;
class CloneMap;
namespace ui {
class ScrollRect;
}
}  // namespace engine
namespace Modules {
class NumberCounter;
}
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common
namespace Modules::Modals::Scripts {
class ShopBuyModal;
}
namespace Modules::SpecialOffers::Models {
struct SpecialOffersData;
}
class ChestUnlockedModal;
class ShopContentFiller;
class ShopPowerUpsContentFiller;
class SpecialOffersView;

namespace Modules::Shop {

class ShopBundleInfoHandler;
class UserShopComparer;

class ShopPanel : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* TemplateName = "ShopPanel";
  static constexpr const char* TotalNumberOpenedAvgKey = "ShopTotalNumberOpenedAvg";
  static constexpr const char* FirstShopEnterKey = "FirstShopEnter";
  static constexpr const char* UserHadAnyPurchasesKey = "UserHadAnyPurchases";
  static constexpr const char* ScrollToCoinsKey = "ScrollToCoins";
  static constexpr const char* ScrollToKeysKey = "ScrollToKeys";
  static constexpr int HomePage = 2;
  // Seconds the app may stay in the background during a store purchase,
  // and after it.
  static constexpr int StorePurchaseTimeout = 660;
  static constexpr int NormalTimeout = 120;

  // Class-wide members.
  // The first page made (set only while unset).
  static inline engine::Ref<ShopPanel> Instance;
  // The catalogue as last loaded.
  static inline std::vector<Models::ShopItem> ShopItems;
  // The store prices last merged.
  static inline std::vector<SkuDetailsSucceedData> ShopItemSKUs;
  // The catalogue's POWER items.
  static inline std::vector<Models::ShopItem> powerUpItems;
  // The current special offers (written by the offers controller); unset
  // until its first reply.
  static inline std::shared_ptr<const SpecialOffers::Models::SpecialOffersData> AvailableOffers;
  // Chest contents per rarity (written by the offers controller); unset
  // until the first reply.
  static inline std::optional<::ChestInformation> ChestInformation;
  // The store adapter, taken from MarketplaceManager on every showing.
  static inline ::Marketplace* Marketplace = nullptr;
  // The item of the purchase in progress, set before its request is sent.
  static inline std::optional<Models::ShopItem> LatestItemToBuy;

  // Editor fields.
  std::vector<std::pair<Enums::ShopItemCategory, engine::Ref<ShopContentFiller>>> shopContentFillersMap;
  engine::Ref<ShopPowerUpsContentFiller> powerUpsContentFiller;
  engine::Ref<SpecialOffersView> specialOfferContainer;
  engine::Ref<NumberCounter> coins;
  engine::Ref<NumberCounter> keys;
  engine::Ref<Modals::Scripts::ShopBuyModal> buyModal;
  engine::Ref<ShopBundleInfoHandler> bundleInfoHandler;
  engine::Ref<engine::GameObject> loadingOverlay;
  engine::Ref<::ChestUnlockedModal> ChestUnlockedModal;
  engine::Ref<UserShopComparer> userShopComparer;
  engine::Ref<engine::ui::ScrollRect> scrollRect;

  int TotalNumberOpenedInSession = 0;
  std::vector<bool> sectionLoaded;

  static void AddTemplate(engine::Resources& resources);
  static ShopPanel* GetInstance() { return Instance.get(); }

  // Empties the category's section and asks the server for it again.
  static void ReloadSpecificContentFiller(Enums::ShopItemCategory category);
  // The power-up section has finished loading.
  static void SectionLoaded();
  // Adds the wallet's free rewards to the FREE_REWARD section (an Id it
  // holds already is skipped) and initialises that section.
  static void FillFreeRewards(const std::vector<Models::ShopItem>& freeShopItems);

  // A card's click: judges the price (a toast when the wallet is short, in
  // the price's own currency) and opens the buy modal.
  void OpenBuyModal(const Models::ShopItem& item);
  // Starts a purchase: with the wallet for COIN and KEY prices, through the
  // store for SKU prices.
  void BuyItem(const Models::ShopItem& item);
  // Adds or removes the purchase reply handling.
  void RegisterToShopBuy();
  void UnRegisterFromShopBuy();
  static bool UserHadAnyPurchases();
  bool RegisteredToShopBuy() const { return registeredToShopBuy_; }

  void ScrollToTarget(const engine::GameObject& target);
  void ShowBundleInfo(const BundleValue& data);
  void UpdateTopPanelCoins(int coin);
  void UpdateTopPanelKeys(int key);

  // The body of purchase_shop_item: "PurchaseTokenPlaceHolder" (the text of
  // the last store purchase's correlation id, empty when unset),
  // "ShopItemId", "MarketPlace" (a number), then "PurchaseToken",
  // "PurchaseData" and "DataSignature" (null when not given), in this order.
  static std::string PurchaseShopItemBody(const std::string& itemId,
                                          Modules::Marketplace::Models::MarketplaceType marketPlace,
                                          const std::optional<std::string>& purchaseToken,
                                          const std::optional<std::string>& purchaseData,
                                          const std::optional<std::string>& dataSignature);
  // How the page reads shop items, wallets and rewards: RewardConverter,
  // null values ignored.
  static json::ReadSettings RewardReadSettings();
  // The opening average after one more opening: (opened + avg × (n − 1)) / n,
  // toward zero; 0 without sessions.
  static int NextOpenedAverage(int openedInSession, int storedAverage, int sessions);

  // A category reply of either transport: {"category", "shopItems"}.
  void onCategoryReply(const Network::Common::CallReply& reply);

  bool Shown() const { return shown_; }
  // The page waits for store prices before it builds the priced sections.
  bool WaitingForStorePrices() const { return waitingForPrices_; }

  void awake() override;
  void onDestroy() override;
  void onPanelShown() override;
  void onPanelHidden() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void sendPurchase(const std::string& body, bool storeProof);
  void buyFromStore(const Models::ShopItem& item);
  void onStoreFailed(const std::string& message);
  void onPurchaseReply(const Network::Common::CallReply& reply, bool storeProof);
  void onPurchaseFailed(const std::string& message);
  void reportRevenue(const std::string& sku, const std::optional<Models::ShopItem>& item);
  void reportPurchased(const Models::ShopItem& item);
  // Shows a notice whose OK closes it and runs `afterClose` (before the close
  // when `beforeClose`).
  static void ShowNotice(const char* key, std::function<void()> afterClose, bool beforeClose = false);
  void showLoading(bool shown);
  void revealRewards(const RewardList& rewards, ChestRarity rarity);
  // Every section but the free rewards, then the power-up section.
  void initializeSections();

  // Showing the page.
  engine::Routine LoadCatalogue(std::optional<std::string> catalogueText);
  // Store prices will not change any more: every store-priced item has one,
  // the store failed or has no billing, or no item is store-priced.
  bool StorePricesSettled() const;
  void OnSkuDetailsSucceed(const std::vector<SkuDetailsSucceedData>& skuDetails);
  engine::Routine ScrollAfterMerge();
  void countOpening();
  void showOffers();
  void onUserShopReply(const Network::Common::CallReply& reply);
  void requestCategory(Enums::ShopItemCategory category);
  ShopContentFiller* section(Enums::ShopItemCategory category) const;

  std::shared_ptr<Network::Common::ServerCall> purchase_;
  std::shared_ptr<Network::Common::ServerCall> userShopCall_;
  std::vector<std::shared_ptr<Network::Common::ServerCall>> categoryCalls_;
  engine::Connection adStarted_, adFinished_;
  std::uint64_t homeBackAction_ = 0;
  bool shown_ = false;
  bool waitingForPrices_ = false;
  bool registeredToShopBuy_ = false;
  // Purchase replies granted while this page exists.
  std::uint64_t grantedPurchases_ = 0;
};

}  // namespace Modules::Shop
