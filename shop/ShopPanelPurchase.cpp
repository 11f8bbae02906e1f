// Buying from the shop page: the card's click, the wallet and store
// purchases, and the purchase reply with its notices, reveal and analytics.

#include "shop/ShopPanel.h"

#include <stdexcept>

#include "core/SaveFileUtility.h"
#include "core/alerts/AlertSystem.h"
#include "core/audio/AudioManager.h"
#include "core/badges/BadgeCenter.h"
#include "core/connection/NumberCounter.h"
#include "core/managers/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "items/ChestUnlockedModal.h"
#include "json/Enum.h"
#include "json/Json.h"
#include "network/Common/GameLinks.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/Affordability.h"
#include "shop/FreeRewardCounters.h"
#include "shop/PendingStorePurchases.h"
#include "shop/PriceForms.h"
#include "shop/RewardAnalytics.h"
#include "shop/ShopBuyModal.h"
#include "shop/UserShopComparer.h"

namespace Modules::Shop {

using Enums::CurrencyType;
using Enums::ShopItemCategory;
using Models::ShopItem;
using Network::Common::CallReply;
using Network::Common::ServerCall;
using Network::Rest::API::EndPointName;
using Network::Socket::IO::EventName;
using ServerAndData::UserData;

// Both the wallet and the added rewards of a purchase reply are read with these settings, so a
// reward is built by RewardConverter in either place.
json::ReadSettings ShopPanel::RewardReadSettings() {
  return json::ReadSettings{{std::make_shared<RewardConverter>()}, true};
}

namespace {


// The scene's game manager, which restarts the app after a long background.
Managers::GameManager* Game() { return engine::Engine::current().findObjectOfType<Managers::GameManager>(true); }

// Puts NormalTimeout back after buyFromStore has changed it. Wallet purchases come through here
// too, although they never changed it. Does nothing when the scene has no game manager.
void RestoreTimeout() {
  if (auto* game = Game()) game->ChangeTimeoutWithDelay(ShopPanel::NormalTimeout, 1);
}

// Runs one step of a granted purchase: an error is logged and the purchase
// stays granted.
template <typename Step>
void Guarded(const char* what, Step&& step) {
  // Only exceptions derived from std::exception stop here; the caller then goes on with its next
  // step.
  try {
    step();
  } catch (const std::exception& error) {
    engine::Log::error("The granted purchase's {} failed: {}", what, error.what());
  }
}

// The revenue cart of a category; none for the categories that have none.
std::optional<std::string> CartOf(ShopItemCategory category) {
  // A category that falls to the default makes reportRevenue log an error and send no revenue
  // event.
  switch (category) {
    case ShopItemCategory::COSMETIC: return "Cosmetics";
    case ShopItemCategory::FREE_REWARD: return "Daily Offer";
    case ShopItemCategory::CHEST: return "Chests";
    case ShopItemCategory::KEY: return "Keys";
    case ShopItemCategory::COIN: return "Coins";
    case ShopItemCategory::EMOJI: return "Emotes";
    case ShopItemCategory::POWER: return "Powers";
    default: return std::nullopt;
  }
}

// What a decided purchase reply holds.
struct PurchaseReply {
  ::UserShop shop;
  // Stays empty when the reply has no "addedRewards", has null there or holds a list that cannot
  // be read. Code that takes the first reward must therefore check for emptiness.
  RewardList added;
  // Empty when the reply names no sku. onPurchaseReply reports revenue only when it is filled.
  std::string sku;
};

// Cuts spaces, tabs and line ends from both ends. For " ab \n" first is 1 and last is 2, so two
// characters from index 1 are kept, "ab". Text made only of blanks gives an empty string.
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Reads the reply; throws when it is no grant. The added rewards and the
// sku are read after the wallet: a grant whose rewards cannot be read is
// logged and still granted.
PurchaseReply ReadPurchaseReply(const CallReply& reply) {
  // Each check relies on the one before it: a status is read only from an answered call, and the
  // body is parsed only after a 200. Any throw up to the wallet means the purchase was not
  // granted.
  if (!reply.answered()) throw std::runtime_error("no reply");
  if (reply.statusCode() != 200) throw std::runtime_error("status " + std::to_string(reply.statusCode()));
  // An absent body is parsed as empty text, which is not valid JSON, so it ends in the same error
  // as a malformed one.
  auto tree = json::parse(reply.response().value_or(""));
  if (!tree || !tree->is_object()) throw std::runtime_error("the reply is not a JSON object");
  const json::Tree* shopTree = content::memberIgnoringCase(*tree, "userShop");
  if (!shopTree || shopTree->is_null()) throw std::runtime_error("the reply has no \"userShop\"");
  auto shop = json::fromTree<::UserShop>(*shopTree, ShopPanel::RewardReadSettings());
  if (!shop) throw std::runtime_error("\"userShop\" is not a wallet: " + shop.error().describe());
  PurchaseReply read{std::move(*shop), {}, {}};
  // A missing or null list is normal and is not logged; only a list that is present but unreadable
  // is.
  if (const json::Tree* rewards = content::memberIgnoringCase(*tree, "addedRewards"); rewards && !rewards->is_null()) {
    if (auto list = json::fromTree<RewardList>(*rewards, ShopPanel::RewardReadSettings())) {
      read.added = std::move(*list);
    } else {
      engine::Log::error("A granted purchase's \"addedRewards\" cannot be read: {}", list.error().describe());
    }
  }
  // A sku of only blanks becomes empty after trimming and so counts as no sku.
  if (const json::Tree* sku = content::memberIgnoringCase(*tree, "sku"); sku && !sku->is_null()) {
    read.sku = Trimmed(content::scalarText(*sku).value_or(""));
  }
  return read;
}

}  // namespace

// Builds the request for both kinds of purchase. A wallet purchase passes no token, data or
// signature. The resulting text also identifies a kept store proof, since Keep and Forget are
// given this same string.
std::string ShopPanel::PurchaseShopItemBody(const std::string& itemId, Modules::Marketplace::Models::MarketplaceType marketPlace,
                                            const std::optional<std::string>& purchaseToken,
                                            const std::optional<std::string>& purchaseData,
                                            const std::optional<std::string>& dataSignature) {
  // An absent value is written as JSON null, so the three proof fields are present in every body.
  auto textOrNull = [](const std::optional<std::string>& text) { return text ? json::Tree(*text) : json::Tree(nullptr); };
  json::Tree body = json::Tree::object();
  body["PurchaseTokenPlaceHolder"] = ::Marketplace::PurchaseTokenPlaceHolder.value_or("");
  body["ShopItemId"] = itemId;
  body["MarketPlace"] = static_cast<int>(marketPlace);
  body["PurchaseToken"] = textOrNull(purchaseToken);
  body["PurchaseData"] = textOrNull(purchaseData);
  body["DataSignature"] = textOrNull(dataSignature);
  return json::dump(body);
}

// The presence of the key is the answer, whatever value it holds. Without a save file the answer
// is false.
bool ShopPanel::UserHadAnyPurchases() {
  const engine::SaveFile* save = SaveFileUtility::File();
  return save && save->hasKey(UserHadAnyPurchasesKey);
}

void ShopPanel::RegisterToShopBuy() { registeredToShopBuy_ = true; }
void ShopPanel::UnRegisterFromShopBuy() { registeredToShopBuy_ = false; }

// First step of a purchase: checks the price and the wallet, then leaves the confirmation to the
// modal. The click is reported before the checks, so clicks that end in a warning or an alert are
// counted as well.
void ShopPanel::OpenBuyModal(const ShopItem& item) {
  SendShopDesignEvent(item, "Clicked");
  if (!item.Price) {
    engine::Log::warning("The shop item '{}' has no price", item.Id);
    return;
  }
  const CurrencyType currency = item.Price->Currency;
  // A SKU price is paid through the store, so the wallet is not asked about it.
  if (currency != CurrencyType::SKU && !CanAfford(*item.Price)) {
    AlertSystem::ShowAlert(std::string(NotEnoughCurrencyToast(currency)), 0, "FFFFFF");
    return;
  }
  if (buyModal) buyModal->ShowModal(item);
}

// Chooses the path by the price's currency: COIN and KEY go straight to the server, SKU goes
// through the store first. The outcome arrives later, in onPurchaseReply or onStoreFailed.
void ShopPanel::BuyItem(const ShopItem& item) {
  // An item without a price gets a value that matches none of the three accepted currencies, so it
  // is refused by the next check. That check is also why buyFromStore may read item.Price without
  // testing it.
  const CurrencyType currency = item.Price ? item.Price->Currency : static_cast<CurrencyType>(-1);
  if (currency != CurrencyType::COIN && currency != CurrencyType::KEY && currency != CurrencyType::SKU) {
    engine::Log::error("Unknown Currency Type!");
    return;
  }
  // Set before anything is sent, so that the reply names this item.
  LatestItemToBuy = item;
  if (currency == CurrencyType::SKU) {
    buyFromStore(item);
  } else {
    sendPurchase(PurchaseShopItemBody(item.Id, Modules::Marketplace::Models::MarketplaceType::InGame, std::nullopt,
                                      std::nullopt, std::nullopt),
                 false);
    FreeRewardCounters::CountPurchase(item);
  }
  SendShopDesignEvent(item, "Started");
}

void ShopPanel::showLoading(bool shown) {
  if (loadingOverlay) loadingOverlay->setActive(shown);
}

// Shared end of both paths. storeProof tells whether the body carries a paid store proof, which
// must outlive this call.
void ShopPanel::sendPurchase(const std::string& body, bool storeProof) {
  // A paid proof is kept until a reply for it arrives, so that neither a
  // lost connection nor a restart loses the purchase.
  if (storeProof) PendingStorePurchases::Keep(body);
  // The reply may come after the page is destroyed, so the callback holds a checked reference
  // instead of a bare this.
  engine::Ref<ShopPanel> self(this);
  purchase_ = ServerCall::Create(EventName::PurchaseShopItem, EndPointName::purchase_shop_item, ServerCall::Method::Post);
  purchase_->SetBody(body).OnDecided([self, body, storeProof](const CallReply& reply) {
    // Done before the page is tested, so an answered proof is dropped even when the page is gone.
    // An unanswered one stays kept.
    if (storeProof && reply.answered()) PendingStorePurchases::Forget(body);
    if (self) {
      self->onPurchaseReply(reply, storeProof);
    } else {
      engine::Log::warning("A purchase reply came after the shop page was gone");
    }
  });
  purchase_->Send();
}

// Runs the store's own purchase and, on success, passes its proof to sendPurchase. The loading
// overlay and the changed timeout then stay in place until the server's reply is handled, because
// the purchase is not granted before that.
void ShopPanel::buyFromStore(const ShopItem& item) {
  ::Marketplace* store = Marketplace ? Marketplace : ::Marketplace::Instance();
  if (!store) {
    onStoreFailed("no store adapter");
    return;
  }
  showLoading(true);
  if (auto* game = Game()) game->ChangeTimeoutImmidiate(StorePurchaseTimeout);
  engine::Ref<ShopPanel> self(this);
  // Copied because the callbacks run later, when the item reference may no longer be valid.
  const std::string itemId = item.Id;
  const auto marketplaceType = store->MarketplaceType();
  // Both callbacks are set before PurchaseProduct is called, so that its result finds them in
  // place. They replace those of an earlier purchase.
  store->PurchaseProductSucceed = [self, itemId, marketplaceType](const PurchaseProductSucceedData& proof) {
    const std::string body =
        PurchaseShopItemBody(itemId, marketplaceType, proof.purchaseToken, proof.purchaseData, proof.dataSignature);
    if (self) {
      self->sendPurchase(body, true);
    } else {
      // The page is gone: the kept proof goes at the next menu show.
      PendingStorePurchases::Keep(body);
    }
  };
  store->PurchaseProductFailed = [self](const std::string& message) {
    if (self) self->onStoreFailed(message);
  };
  store->PurchaseProduct(StoreProductId(item.Price->Value), item.Id, "");
}

// Ends a purchase that never reached the server. It is also called when there is no store adapter,
// before the overlay was shown; hiding it again does no harm.
void ShopPanel::onStoreFailed(const std::string& message) {
  engine::Log::warning("The store purchase did not complete: {}", message);
  RestoreTimeout();
  showLoading(false);
  ShowNotice("shopBuyFailed", nullptr);
}

// Ends a purchase whose request was sent but not granted. Unlike onStoreFailed it also sends the
// "Failed" design event, for the item BuyItem remembered.
void ShopPanel::onPurchaseFailed(const std::string& message) {
  RestoreTimeout();
  showLoading(false);
  engine::Log::error("OnPurchase failed: {};", message);
  ShowNotice("shopBuyFailed", nullptr);
  if (LatestItemToBuy) SendShopDesignEvent(*LatestItemToBuy, "Failed");
}

// afterClose may be empty. With beforeClose set it runs ahead of the closing, otherwise behind it.
// It runs only on the OK button; cancel just closes. When nothing can show notices, it does not
// run at all.
void ShopPanel::ShowNotice(const char* key, std::function<void()> afterClose, bool beforeClose) {
  const auto& show = Network::Common::GameLinks::Get().showNotification;
  if (!show) {
    engine::Log::warning("Nothing shows the notice \"{}\"", key);
    return;
  }
  auto ok = [afterClose, beforeClose](const std::function<void()>& close) {
    if (beforeClose && afterClose) afterClose();
    close();
    if (!beforeClose && afterClose) afterClose();
  };
  auto cancel = [](const std::function<void()>& close) { close(); };
  show(key, ok, cancel, std::nullopt);
}

// A single reward, or none, is not revealed: two rewards open the modal, one does not.
void ShopPanel::revealRewards(const RewardList& rewards, ChestRarity rarity) {
  if (rewards.size() <= 1 || !ChestUnlockedModal) return;
  ChestUnlockedModal->gameObject().setActive(true);
  ChestUnlockedModal->ShowModal(ChestUnlockedModalData{rewards, rarity});
}

// Handles the reply of both paths. Everything up to the catch decides whether there is a grant;
// the rest updates the wallet, the page, the notice and the analytics in that order.
void ShopPanel::onPurchaseReply(const CallReply& reply, bool storeProof) {
  RestoreTimeout();
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Purchase");
  PurchaseReply read;
  try {
    read = ReadPurchaseReply(reply);
  } catch (const std::exception& error) {
    // Only an unanswered store purchase gets the added text, because only then is the proof still
    // kept.
    onPurchaseFailed(storeProof && !reply.answered()
                         ? std::string(error.what()) + "; the proof is sent again at the next menu show"
                         : std::string(error.what()));
    return;
  }
  // From here on the purchase is granted: a failing step is only logged.
  ++grantedPurchases_;
  // Taken before SetUserShop replaces the wallet; read later, it would equal the new one and the
  // wallet events would never be sent.
  const std::optional<::UserShop> oldShop = UserData::GetUserShop();
  Guarded("wallet comparison", [&] {
    if (userShopComparer) userShopComparer->HandleUserShopUpdates(read.shop);
  });
  Guarded("owned cosmetics", [&] { UserData::SaveUserOwnedCosmetics(read.shop.ownedCosmetics); });
  UserData::SetUserShop(read.shop);
  Guarded("free rewards reload", [] { ReloadSpecificContentFiller(ShopItemCategory::FREE_REWARD); });
  Guarded("wallet events", [&] {
    // With no earlier wallet both counts are sent. Going from 100 coins to 80 with the keys
    // unchanged sends only "CurrentGolds" with 80.
    if (!oldShop || oldShop->coin != read.shop.coin) {
      AnalyticsManager::SendAnalyticEvent("CurrentGolds", "Count", read.shop.coin);
    }
    if (!oldShop || oldShop->key != read.shop.key) {
      AnalyticsManager::SendAnalyticEvent("CurrentKeys", "Count", read.shop.key);
    }
  });
  UpdateTopPanelCoins(read.shop.coin);
  UpdateTopPanelKeys(read.shop.key);
  Guarded("sections refresh", [this] { initializeSections(); });

  // Used for the reveal when the added rewards hold no chest.
  ChestRarity rarity = ChestRarity::FirstBox;
  Guarded("chest report", [&] {
    std::optional<RewardType> reported;
    // The first chest found sets the rarity and the reported type. Coins followed by a chest are
    // reported as CHEST; with no chest the first reward's type is reported, and an empty list
    // reports nothing.
    for (const auto& reward : read.added) {
      const auto* chest = dynamic_cast<const ChestReward*>(reward.get());
      if (!chest) continue;
      BadgeCenter::HandleNewChest(*chest);
      rarity = static_cast<ChestRarity>(chest->GetValue());
      reported = RewardType::CHEST;
      break;
    }
    if (!reported && !read.added.empty() && read.added.front()) reported = read.added.front()->RewardType();
    if (reported) {
      AnalyticsManager::SendAnalyticEvent("Shop_Purchase", "RewardType",
                                          std::string(json::enumName(*reported).value_or("")));
    }
  });

  // The item, like the rewards below, is copied for the notice's callback, which runs when the
  // player confirms. By then another purchase may have replaced LatestItemToBuy.
  const std::optional<ShopItem> item = LatestItemToBuy;
  engine::Ref<ShopPanel> self(this);
  const RewardList added = read.added;
  auto confirmed = [self, added, rarity, item] {
    if (self) self->revealRewards(added, rarity);
    if (item) SendShopDesignEvent(*item, "Confirmed");
  };
  showLoading(false);
  // Without a sku the reveal opens before the notice closes; with one it opens after.
  if (read.sku.empty()) {
    ShowNotice("shopBuySuccess", confirmed, true);
  } else {
    ShowNotice("shopBuySuccess", confirmed, false);
    Guarded("revenue report", [&] { reportRevenue(read.sku, item); });
  }
  Guarded("purchase events", [&] {
    if (item) reportPurchased(*item);
  });
}

// Reports a purchase that has a sku. The price event and the first-purchase mark come before the
// cart check, so they happen even for a category without a cart.
void ShopPanel::reportRevenue(const std::string& sku, const std::optional<ShopItem>& item) {
  // No value when the sku yields no amount. The price event is then skipped, while the two revenue
  // events below go out with 0.
  const std::optional<long long> price = ProductIdAmount(sku);
  if (price) AnalyticsManager::SendAnalyticEvent("Shop_Purch", sku, static_cast<double>(*price));
  if (engine::SaveFile* save = SaveFileUtility::File(); save && !save->hasKey(UserHadAnyPurchasesKey)) {
    save->set(UserHadAnyPurchasesKey, 1);
  }
  const std::optional<std::string> cart = item ? CartOf(item->Category) : std::nullopt;
  if (!cart) {
    engine::Log::error("No revenue cart for the purchase of '{}'", item ? item->Id : std::string("?"));
    return;
  }
  // Millionths of a Rial: the price is in Toman (ten Rials).
  const std::int64_t micros = price.value_or(0) * 10'000'000;
  AnalyticsManager::SendAppmetricaInAppPurchase(sku, micros);
  const ::Marketplace* store = Marketplace ? Marketplace : ::Marketplace::Instance();
  const std::string storeName =
      store ? std::string(json::enumName(store->MarketplaceType()).value_or("")) : std::string("InGame");
  if (auto* analytics = GameAnalyticsManager::Instance()) {
    // Turns the millionths back into whole Rials: 5,000 Toman gives 50,000,000,000 above and
    // 50,000 here.
    analytics->TrackBusinessEvent("IRR", static_cast<int>(micros / 1'000'000), *cart, sku, storeName);
  }
}

// Reports what the player gained as a Source and what was paid as a Sink. Both carry the same type
// and item id, so the two can be matched. An item without a reward sends only the design event.
void ShopPanel::reportPurchased(const ShopItem& item) {
  SendShopDesignEvent(item, "Purchased");
  if (!item.Reward) return;
  auto* analytics = GameAnalyticsManager::Instance();
  if (!analytics) return;
  const ResourceEventItemType type = GetShopItemTypeByCategory(item.Category, item.Reward->RewardType());
  const std::string itemId = std::string(json::enumName(type).value_or("")) + "-" +
                             CreateUniqueIdForShopItem(*item.Reward, item.Category, false);
  analytics->TrackResourceEvent(GAResourceFlowType::Source, type, itemId, GetCurrencyByRewardType(*item.Reward),
                                CreateAmountForRewards(*item.Reward));
  // A store purchase takes nothing from the wallet, so it has no Sink. Past this check any
  // currency other than KEY is reported as Coin, which fits because BuyItem lets only COIN, KEY
  // and SKU through.
  if (item.Price && item.Price->Currency != CurrencyType::SKU) {
    if (const std::optional<int> amount = PriceAmount(*item.Price)) {
      analytics->TrackResourceEvent(GAResourceFlowType::Sink, type, itemId,
                                    item.Price->Currency == CurrencyType::KEY ? ResourceEventCurrency::Key
                                                                              : ResourceEventCurrency::Coin,
                                    *amount);
    }
  }
}

}  // namespace Modules::Shop
