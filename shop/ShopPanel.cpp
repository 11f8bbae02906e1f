// The shop page's showing and hiding: the sections built from the cached
// catalogue once the store prices are settled, the wallet and category
// replies, the special offers, the scrolling and the opening counts.

#include "shop/ShopPanel.h"

#include <algorithm>
#include <charconv>

#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/connection/NumberCounter.h"
#include "core/managers/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/ScrollRect.h"
#include "items/ChestUnlockedModal.h"
#include "json/Json.h"
#include "match/panels/GamePanel.h"
#include "menu/FooterButtonsController.h"
#include "menu/LoadingDataCacheManager.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/TreeLookup.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedAdHandler.h"
#include "shop/PriceForms.h"
#include "shop/ShopBundleInfo.h"
#include "shop/ShopBuyModal.h"
#include "shop/ShopContentFiller.h"
#include "shop/ShopPowerUpsContentFiller.h"
#include "shop/SpecialOfferData.h"
#include "shop/SpecialOffersViews.h"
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

namespace {


// Without a cache the result is unset, which LoadCatalogue treats like an empty text: it goes on
// waiting.
std::optional<std::string> CachedCatalogue() {
  LoadingDataCacheManager* cache = LoadingDataCacheManager::instance();
  if (!cache) return std::nullopt;
  return cache->GetShopItems()->GetData();
}

bool Empty(const std::optional<std::string>& text) { return !text || text->empty(); }

// An item without a price is not store-priced. The callers rely on this check before they read
// Price->Value.
bool IsStorePriced(const ShopItem& item) { return item.Price && item.Price->Currency == CurrencyType::SKU; }

// Writes the known store price of a store-priced item into its price.
void MergeKnownPrice(ShopItem& item, const std::vector<SkuDetailsSucceedData>& details) {
  if (!IsStorePriced(item)) return;
  const std::string productId = StoreProductId(item.Price->Value);
  auto detail = std::find_if(details.begin(), details.end(),
                             [&](const SkuDetailsSucceedData& d) { return d.productId == productId; });
  // A product the store has not described is merged with no price given, so MergeStorePrice is
  // called for every store-priced item.
  MergeStorePrice(*item.Price, detail != details.end() ? std::optional<float>(detail->price) : std::nullopt);
}

// A category number as the reply carries it: a number or digits in a text.
std::optional<int> CategoryNumber(const json::Tree& value) {
  if (value.is_number_integer()) return value.get<int>();
  const std::optional<std::string> text = content::scalarText(value);
  if (!text) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  // The whole text has to be the number: "12" gives 12, while "12a", an empty text and a value too
  // large for an int give nothing. "-1" does parse, and onCategoryReply's range check refuses it.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return number;
}

}  // namespace

// With 3 openings, a stored average of 2 and 4 sessions this is (3 + 2 × 3) / 4 = 9 / 4, cut to 2.
// The sum is made in long long so that a large average times the sessions does not overflow an
// int, and zero sessions return early to avoid dividing by zero.
int ShopPanel::NextOpenedAverage(int openedInSession, int storedAverage, int sessions) {
  if (sessions == 0) return 0;
  return static_cast<int>((static_cast<long long>(openedInSession) +
                           static_cast<long long>(storedAverage) * (sessions - 1)) / sessions);
}

void ShopPanel::awake() {
  // A second page leaves both Instance and the ad handler with the first. The handler looks
  // Instance up at the time of the call, so it holds no pointer to a page that may be gone.
  if (Instance) return;
  Instance = this;
  // A free card's rewarded ad pays out through the page's purchase.
  RewardedAdHandler::BuyItem = [](const ShopItem& item) {
    if (Instance) Instance->BuyItem(item);
  };
}

void ShopPanel::onDestroy() {
  // A page destroyed while shown still has to detach its back action, calls and ad handlers, so
  // hiding comes before the Instance check, for every page. Only the page that is Instance then
  // clears the class-wide entries.
  onPanelHidden();
  if (Instance.get() != this) return;
  Instance = nullptr;
  RewardedAdHandler::BuyItem = nullptr;
}

void ShopPanel::ShowBundleInfo(const BundleValue& data) {
  if (bundleInfoHandler) bundleInfoHandler->ShowModal(data);
}

// Returns null for a category that has no entry or whose entry has no filler, so callers must test
// the result.
ShopContentFiller* ShopPanel::section(ShopItemCategory category) const {
  for (const auto& [key, filler] : shopContentFillersMap) {
    if (key == category && filler) return filler.get();
  }
  return nullptr;
}

void ShopPanel::SectionLoaded() {
  if (Instance) Instance->sectionLoaded.push_back(true);
}

void ShopPanel::FillFreeRewards(const std::vector<ShopItem>& freeShopItems) {
  ShopContentFiller* free = Instance ? Instance->section(ShopItemCategory::FREE_REWARD) : nullptr;
  if (!free) return;
  for (const ShopItem& item : freeShopItems) free->AddItem(item);
  free->Initialize();
}

void ShopPanel::initializeSections() {
  for (const auto& [category, filler] : shopContentFillersMap) {
    // The free rewards come with the wallet, so FillFreeRewards initialises their section once
    // they are added.
    if (category != ShopItemCategory::FREE_REWARD && filler) filler->Initialize();
  }
  if (powerUpsContentFiller) powerUpsContentFiller->Initialize();
}

void ShopPanel::UpdateTopPanelCoins(int coin) {
  if (coins) coins->Value(coin);
}

void ShopPanel::UpdateTopPanelKeys(int key) {
  if (keys) keys->Value(key);
}

// --- showing ----------------------------------------------------------------------------

void ShopPanel::onPanelShown() {
  shown_ = true;
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    back->ClearBackActions();
    engine::Ref<ShopPanel> self(this);
    homeBackAction_ = back->AddBackAction([self] {
      if (self) self->homeBackAction_ = 0;  // the Back key has taken it
      FooterButtonsController::ChangePageRequest(HomePage);
    });
  }
  RegisterToShopBuy();
  if (auto* ads = Modules::AdManager::Models::AdManager::instance) {
    // The handlers test a Ref because an ad may start or finish after the page is gone;
    // onPanelHidden disconnects them.
    engine::Ref<ShopPanel> self(this);
    adStarted_ = ads->AdRequestStarted += [self] {
      if (self) self->showLoading(true);
    };
    adFinished_ = ads->AdRequestFinished += [self] {
      if (self) self->showLoading(false);
    };
  }
  Marketplace = ::Marketplace::Instance();
  startRoutine(LoadCatalogue(CachedCatalogue()));
  showOffers();

  engine::Ref<ShopPanel> self(this);
  // A call left from an earlier showing is cancelled, so only the newest wallet request is kept in
  // userShopCall_.
  if (userShopCall_) userShopCall_->Cancel();
  userShopCall_ = ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get);
  // If the count is 4 here and a purchase is granted before the reply, the reply finds 5 and is
  // dropped.
  const std::uint64_t grantsAtRequest = grantedPurchases_;
  userShopCall_->OnEachReply([self, grantsAtRequest](const CallReply& reply) {
    // A wallet read before a purchase that has been granted since is older
    // than the wallet shown: it never rolls it back.
    if (self && self->grantedPurchases_ == grantsAtRequest) self->onUserShopReply(reply);
  });
  userShopCall_->Send();
  ServerCall::Create(EventName::GetChestInfo, EndPointName::get_chest_info, ServerCall::Method::Get)->Send();
  countOpening();
}

void ShopPanel::showOffers() {
  if (!specialOfferContainer) return;
  // Offers not yet received and an empty offer list are treated alike: the container is hidden.
  const bool any = AvailableOffers && !AvailableOffers->Offers.empty();
  if (any) {
    specialOfferContainer->SetData(*AvailableOffers, true, nullptr);
    if (ChestInformation) specialOfferContainer->SetChestData(*ChestInformation);
  }
  specialOfferContainer->gameObject().setActive(any);
}

void ShopPanel::countOpening() {
  ++TotalNumberOpenedInSession;
  engine::SaveFile* save = SaveFileUtility::File();
  // The default of 1 gives a plain start: first opening, first session, (1 + 1 × 0) / 1 = 1.
  const int stored = save ? save->get<int>(TotalNumberOpenedAvgKey, 1) : 1;
  const int average = NextOpenedAverage(TotalNumberOpenedInSession, stored, Managers::GameManager::SessionNumber());
  if (save) save->set(TotalNumberOpenedAvgKey, average);
  AnalyticsManager::SendAnalyticEvent("ShopOpened_Counter", "TotalNumberOpened", TotalNumberOpenedInSession);
  AnalyticsManager::SendAnalyticEvent("ShopOpened_Average", "AVGNumberOpened", average);
  // The key is written right after the event, so the event goes out once per save file. Without a
  // save file it is not sent, as nothing could remember it.
  if (save && !save->hasKey(FirstShopEnterKey)) {
    Panels::GamePanel::SendFTUEAnalytic(9, "Shop Enter", 0);
    save->set(FirstShopEnterKey, 1);
  }
}

// Works in stages: get the text, read it, refill the sections, wait for store prices, then hand
// over to OnSkuDetailsSucceed, which builds the sections. Hiding the page can end it at either
// wait, so the next showing starts again from the cached text.
engine::Routine ShopPanel::LoadCatalogue(std::optional<std::string> catalogueText) {
  if (Empty(catalogueText)) {
    showLoading(true);
    co_await engine::waitUntil([] { return !Empty(CachedCatalogue()); });
    showLoading(false);
    // The wait only tells that a text has arrived, so it is fetched again here.
    catalogueText = CachedCatalogue();
  }
  auto list = json::read<std::vector<ShopItem>>(*catalogueText, RewardReadSettings());
  // An unreadable catalogue leaves ShopItems and the sections as they were.
  if (!list) {
    engine::Log::error("The cached catalogue is no list of shop items: {}", list.error().describe());
    co_return;
  }
  ShopItems = std::move(*list);
  powerUpItems.clear();
  for (const ShopItem& item : ShopItems) {
    if (item.Category == ShopItemCategory::POWER) powerUpItems.push_back(item);
  }
  // Sections keep their items between showings, so they are emptied before the catalogue is added
  // again.
  for (const auto& entry : shopContentFillersMap) {
    if (entry.second) entry.second->ClearItemList();
  }
  if (powerUpsContentFiller) powerUpsContentFiller->ClearItemList();
  for (const ShopItem& item : ShopItems) {
    // An item whose category has no section is not added to one, but it stays in ShopItems and its
    // store price is still waited for.
    if (ShopContentFiller* filler = section(item.Category)) filler->AddItem(item);
  }
  if (powerUpsContentFiller) {
    for (const ShopItem& item : powerUpItems) powerUpsContentFiller->AddItem(item);
  }
  waitingForPrices_ = true;
  co_await engine::waitUntil([this] { return StorePricesSettled(); });
  waitingForPrices_ = false;
  std::vector<SkuDetailsSucceedData> details;
  for (const auto& entry : LoadingDataCacheManager::SkuDetailsDataDic()) details.push_back(entry.second);
  OnSkuDetailsSucceed(details);
}

bool ShopPanel::StorePricesSettled() const {
  const auto& known = LoadingDataCacheManager::SkuDetailsDataDic();
  // An empty catalogue passes this test, so it never holds the page back.
  const bool allPriced = std::all_of(ShopItems.begin(), ShopItems.end(), [&](const ShopItem& item) {
    return !IsStorePriced(item) || known.count(StoreProductId(item.Price->Value)) > 0;
  });
  if (allPriced) return true;
  const ::Marketplace* store = Marketplace ? Marketplace : ::Marketplace::Instance();
  // Stops the wait when no further price can be expected. If the store has answered with 2 of 3
  // products, the page goes on and the third is merged without a store price.
  return !store || !store->BillingAvailable() || LoadingDataCacheManager::SkuDetailsAnswered();
}

void ShopPanel::OnSkuDetailsSucceed(const std::vector<SkuDetailsSucceedData>& skuDetails) {
  ShopItemSKUs = skuDetails;
  // The sections' items share their prices with the catalogue's.
  for (ShopItem& item : ShopItems) MergeKnownPrice(item, ShopItemSKUs);
  // Comes after the merge, so the sections are initialised with the store's prices, and before the
  // scroll, which needs them in place.
  initializeSections();
  startRoutine(ScrollAfterMerge());
  if (::Marketplace* store = Marketplace ? Marketplace : ::Marketplace::Instance()) store->QueryPurchases();
}

engine::Routine ShopPanel::ScrollAfterMerge() {
  std::optional<ShopItemCategory> target;
  // Taking the key out makes the jump happen once. The coin request wins: the other key is looked
  // at only when there is none.
  if (MenuDataHolder::Remove(ScrollToCoinsKey)) {
    target = ShopItemCategory::COIN;
  } else if (MenuDataHolder::Remove(ScrollToKeysKey)) {
    target = ShopItemCategory::KEY;
  }
  co_await engine::waitSeconds(0.2);
  ShopContentFiller* filler = target ? section(*target) : nullptr;
  // A requested category without a section falls through to the top of the page, like a showing
  // without a request.
  if (filler) {
    ScrollToTarget(filler->gameObject());
  } else if (scrollRect) {
    scrollRect->setVerticalNormalizedPosition(1);
  }
}

void ShopPanel::ScrollToTarget(const engine::GameObject& target) {
  if (!scrollRect || !scrollRect->vertical()) {
    engine::Log::warning("ScrollRect is not set or not vertical.");
    return;
  }
  scrollRect->scrollTo(target.transform());
}

// --- replies ----------------------------------------------------------------------------

void ShopPanel::onUserShopReply(const CallReply& reply) {
  // A failed, refused or empty reply changes nothing: the page keeps the wallet it already shows.
  if (!reply.answered() || reply.statusCode() != 200 || !reply.response()) return;
  auto shop = json::read<::UserShop>(*reply.response(), RewardReadSettings());
  if (!shop) {
    engine::Log::error("The player's shop reply is not a shop: {}", shop.error().describe());
    return;
  }
  // Stored before the free rewards are filled, so code that reads UserData while their section is
  // built finds the new wallet.
  UserData::SetUserShop(*shop);
  FillFreeRewards(shop->freeShopItems);
  UpdateTopPanelCoins(shop->coin);
  UpdateTopPanelKeys(shop->key);
}

void ShopPanel::ReloadSpecificContentFiller(ShopItemCategory category) {
  if (!Instance) return;
  // The section is emptied at once and stays so until onCategoryReply fills it; a failed reply
  // leaves it empty.
  if (ShopContentFiller* filler = Instance->section(category)) filler->ClearItemList();
  Instance->requestCategory(category);
}

void ShopPanel::requestCategory(ShopItemCategory category) {
  const int number = static_cast<int>(category);
  json::Tree body = json::Tree::object();
  body["Category"] = number;
  engine::Ref<ShopPanel> self(this);
  auto call = ServerCall::Create(EventName::GetShopCategory, EndPointName::get_shop_category, ServerCall::Method::Get);
  // The call names both a socket event and a REST endpoint, so the category is given as a body and
  // as a query parameter.
  call->SetBody(json::dump(body)).SetQueryParam({{"Category", std::to_string(number)}}).OnEachReply(
      [self](const CallReply& reply) {
        if (self) self->onCategoryReply(reply);
      });
  // Ended calls are dropped at each new request, which keeps the list to those that hiding may
  // still have to cancel.
  std::erase_if(categoryCalls_, [](const auto& c) { return c->Ended(); });
  categoryCalls_.push_back(call);
  call->Send();
}

void ShopPanel::onCategoryReply(const CallReply& reply) {
  if (!reply.answered() || reply.statusCode() != 200 || !reply.response()) return;
  auto tree = json::parse(*reply.response());
  const json::Tree* number = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "category") : nullptr;
  const json::Tree* itemsTree = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "shopItems") : nullptr;
  const std::optional<int> value = number ? CategoryNumber(*number) : std::nullopt;
  // The range is checked before the cast to the enum below, so a negative number or one above
  // BUNDLE never becomes a category. A reply without items is refused too, before anything is
  // replaced.
  if (!value || *value < 0 || *value > static_cast<int>(ShopItemCategory::BUNDLE) || !itemsTree) {
    engine::Log::warning("A shop category reply names no shop category: nothing is refilled");
    return;
  }
  auto list = json::fromTree<std::vector<ShopItem>>(*itemsTree, RewardReadSettings());
  if (!list) {
    engine::Log::warning("A shop category reply's items cannot be read: {}", list.error().describe());
    return;
  }
  const auto category = static_cast<ShopItemCategory>(*value);
  // Uses the prices last merged, as a category reload does not wait for the store again.
  for (ShopItem& item : *list) MergeKnownPrice(item, ShopItemSKUs);
  if (category == ShopItemCategory::FREE_REWARD) {
    // Renewed free rewards replace the list inside the stored wallet, which is also where
    // ShopNotification looks for a ready reward. They do not go into ShopItems. Without a wallet
    // only the section is filled.
    if (UserData::GetUserShop()) {
      ::UserShop shop = *UserData::GetUserShop();
      shop.freeShopItems = *list;
      UserData::SetUserShop(shop);
    }
    FillFreeRewards(*list);
    return;
  }
  // The old items go first, so a reload replaces the category instead of doubling it; the new ones
  // end up at the back of the catalogue.
  std::erase_if(ShopItems, [category](const ShopItem& item) { return item.Category == category; });
  ShopItems.insert(ShopItems.end(), list->begin(), list->end());
  // The progress and per-part cosmetic categories have no section to refill.
  const int n = *value;
  // A category outside these ranges still has its items replaced in ShopItems; its section, if it
  // has one, is initialised without receiving them.
  const bool refilled = n == 0 || (n >= 2 && n <= 6) || n >= static_cast<int>(ShopItemCategory::ChampionsCup);
  ShopContentFiller* filler = section(category);
  if (!filler) return;
  if (refilled) filler->AddItem(*list);
  filler->Initialize();
}

// --- hiding -----------------------------------------------------------------------------

void ShopPanel::onPanelHidden() {
  shown_ = false;
  // Cleared by hand because stopAllRoutines may end LoadCatalogue at its price wait, before it
  // resets the flag itself.
  waitingForPrices_ = false;
  stopAllRoutines();
  if (buyModal && buyModal->IsOpen()) buyModal->DisableContainer();
  // An id of 0 means that no action was added or that the Back key has already used it up, so
  // there is nothing to remove.
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && homeBackAction_ != 0) {
    back->RemoveBackAction(homeBackAction_);
  }
  homeBackAction_ = 0;
  UnRegisterFromShopBuy();
  if (userShopCall_) userShopCall_->Cancel();
  // onDestroy runs this method again on a page already hidden, so the call is reset, the list
  // cleared and the id zeroed to leave nothing to undo twice.
  userShopCall_.reset();
  for (auto& call : categoryCalls_) call->Cancel();
  categoryCalls_.clear();
  adStarted_.disconnect();
  adFinished_.disconnect();
}

void ShopPanel::onCloned(const engine::CloneMap& map) {
  // Every layout reference in the header has its line here, and a new one needs its own. The
  // categories are plain values and stay as they are.
  for (auto& entry : shopContentFillersMap) entry.second = map.resolve(entry.second);
  powerUpsContentFiller = map.resolve(powerUpsContentFiller);
  specialOfferContainer = map.resolve(specialOfferContainer);
  coins = map.resolve(coins);
  keys = map.resolve(keys);
  buyModal = map.resolve(buyModal);
  bundleInfoHandler = map.resolve(bundleInfoHandler);
  loadingOverlay = map.resolve(loadingOverlay);
  ChestUnlockedModal = map.resolve(ChestUnlockedModal);
  userShopComparer = map.resolve(userShopComparer);
  scrollRect = map.resolve(scrollRect);
}

}  // namespace Modules::Shop
