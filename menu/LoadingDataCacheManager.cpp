/*
 * Fetches the shop items, match entrance fees and end-of-match rewards at start-up and keeps them
 * for other code to read. Each request is sent through ServerCall, and its reply may arrive over
 * the socket or REST, with both ending in the same handler. The replies form two chains: shop
 * items lead to a store request for SKU details, and fees lead to the reward request. Fees,
 * keyboard values and rewards gather in one record reached through cache(), while the SKU list and
 * SKU details are globals behind static accessors. Handlers run inside guarded(), so a malformed
 * reply is logged and does not stop the others.
 */
#include "menu/LoadingDataCacheManager.h"

#include "menu/GameModeKey.h"

#include <stdexcept>

#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "core/EngineStatics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/content/Rewards.h"
#include "network/converters/RewardConverter.h"
#include "network/converters/TreeLookup.h"
#include "shop/ShopItem.h"

namespace {

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::Shop::Models::Price;
using Modules::Shop::Models::ShopItem;

// These globals are not tied to one manager object: destroying the manager clears only gInstance,
// and the SKU data stays until the engine ends.
engine::Ref<LoadingDataCacheManager> gInstance;
std::set<std::string> gSkuList;
std::map<std::string, SkuDetailsSucceedData> gSkuDetails;
bool gSkuDetailsAnswered = false;
bool gResetBound = false;

// Registers the reset once per engine. Without an engine the flag stays false, so a later call can
// still register, and the reset clears the flag itself so that the next engine registers again.
void bindReset() {
  if (gResetBound || !engine::Engine::exists()) return;
  gResetBound = true;
  core::EngineStatics::onEngineEnd([] {
    gInstance = nullptr;
    gSkuList.clear();
    gSkuDetails.clear();
    gSkuDetailsAnswered = false;
    gResetBound = false;
  });
}

engine::UtcTime now() { return engine::Engine::current().clock().utcNow(); }

// A reply without a body becomes empty text, which parseObject then rejects as it does other
// invalid JSON.
std::string text(const std::optional<std::string>& response) { return response.value_or(""); }

// The response text as a JSON object; an error naming the reply otherwise.
json::Tree parseObject(const std::string& response, const char* reply) {
  auto tree = json::parse(response);
  if (!tree || !tree->is_object()) throw std::runtime_error(std::string(reply) + " reply is not a JSON object");
  return std::move(*tree);
}

// The result refers into `object`, so the parsed reply must stay alive for as long as the member
// is used.
const json::Tree& requiredMember(const json::Tree& object, const char* name) {
  const json::Tree* member = content::memberIgnoringCase(object, name);
  if (!member) throw std::runtime_error(std::string("the reply has no member \"") + name + "\"");
  return *member;
}

// Runs one reply's handling; an error ends only that handling.
template <typename F>
void guarded(const char* what, F&& handle) {
  // Nothing is rolled back: whatever the handler stored before it threw stays in the caches. Only
  // exceptions derived from std::exception are caught here.
  try {
    handle();
  } catch (const std::exception& e) {
    engine::Log::error("Loading data object: {} failed: {}", what, e.what());
  }
}

}  // namespace

// Copies through GetData, so the copy gets data only if the source would hand it out at this
// moment.
ShopItemsData::ShopItemsData(ShopItemsData& other) { data = other.GetData(); }

std::optional<std::string> ShopItemsData::GetData() {
  // The comparison is strict: data stored at time t is returned once the clock reads later than t,
  // and a read at exactly t gives none.
  if (dataSetTime < now()) return data;
  return std::nullopt;
}

void ShopItemsData::SetData(std::optional<std::string> value, std::function<void()> callback) {
  (void)callback;
  data = std::move(value);
  dataSetTime = now();
}

LoadingDataCacheManager* LoadingDataCacheManager::instance() { return gInstance.get(); }
std::set<std::string>& LoadingDataCacheManager::ShopSKUList() { return gSkuList; }
std::map<std::string, SkuDetailsSucceedData>& LoadingDataCacheManager::SkuDetailsDataDic() { return gSkuDetails; }

// The caller owns a separate copy, so a shop reply that arrives later does not change it.
std::unique_ptr<ShopItemsData> LoadingDataCacheManager::GetShopItems() {
  return std::make_unique<ShopItemsData>(shopCache);
}

// Creates an empty record when the cache yields none, so the fee and reward handlers can write
// without a null check, whichever of them comes first.
DifficultySystemDataCache& LoadingDataCacheManager::cache() {
  if (!difficultySystemCache.GetData()) difficultySystemCache.SetData(std::make_shared<DifficultySystemDataCache>());
  return *difficultySystemCache.GetData();
}

void LoadingDataCacheManager::start() {
  bindReset();
  // A second manager destroys its own object and returns before it binds a handler or sends a
  // request, so the first one stays the only instance.
  if (gInstance && gInstance.get() != this) {
    engine::destroy(gameObject());
    return;
  }
  gInstance = this;
  gameObject().keepAcrossSceneLoads();
  engine::Log::info("Starting operation (Cache Manager)");
  engine::Log::info("Loading data objects");

  // The handlers capture this reference instead of `this` and test it before use, because a reply
  // can arrive after the manager is gone.
  engine::Ref<LoadingDataCacheManager> self(*this);
  // Both shop handlers are bound before the request goes out, so a quick reply finds its listener.
  // Unlike the fee handlers below, neither removes the other, so a shop reply on either transport
  // is processed.
  socketShop_ = SocketIOHandler::GetShopItems() += [self](const SocketIO3Response& r) {
    if (self) self->GetShopItemsComplete(text(r.Response));
  };
  restShop_ = RestHandler::GetShopItems() += [self](const RestResponse& r) {
    if (self) self->GetShopItemsComplete(text(r.Response()));
  };
  engine::Log::info("Loading data object: Sending get_shop_items request");
  ServerCall::Create(EventName::GetShopItems, EndPointName::get_shop_items, RestRequester::Method::Get)->Send();

  // The first transport to answer the fees keeps its handler; the other's goes.
  socketFee_ = SocketIOHandler::MatchMakeEntranceFee() += [self](const SocketIO3Response& r) {
    if (!self) return;
    // The other transport is dropped before the reply is read, so even a fee reply that fails to
    // parse settles which transport is listened to.
    self->restFee_.disconnect();
    self->OnMatchMakeEntranceFee(text(r.Response));
  };
  restFee_ = RestHandler::MatchMakeEntranceFee() += [self](const RestResponse& r) {
    if (!self) return;
    self->socketFee_.disconnect();
    self->OnMatchMakeEntranceFee(text(r.Response()));
  };
  ServerCall::Create(EventName::MatchMakeEntranceFee, EndPointName::match_make_entrance_fee,
                     RestRequester::Method::Get)
      ->Send();
}

void LoadingDataCacheManager::onDestroy() {
  // A duplicate destroyed by start() also comes through here. It must not clear gInstance, which
  // still points to the first manager.
  if (gInstance.get() != this) return;
  for (engine::Connection* c : {&socketShop_, &restShop_, &socketFee_, &restFee_}) c->disconnect();
  for (engine::Connection& c : rewardHandlers_) c.disconnect();
  gInstance = nullptr;
}

void LoadingDataCacheManager::GetShopItemsComplete(const std::string& response) {
  guarded("shop items", [&] {
    const json::Tree reply = parseObject(response, "get_shop_items");
    const json::Tree* items = content::memberIgnoringCase(reply, "shopItems");
    // Stored before the list is converted, so the raw text stays available even if an item below
    // cannot be read. A reply without the member replaces the earlier text with none and then
    // fails.
    shopCache.SetData(items ? std::optional<std::string>(json::dump(*items)) : std::nullopt);
    if (!items) throw std::runtime_error("the reply has no member \"shopItems\"");
    auto list = json::fromTree<std::vector<ShopItem>>(
        *items, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
    if (!list) throw std::runtime_error("shopItems is not a list of shop items: " + list.error().describe());
    for (const ShopItem& item : *list) {
      // Only items priced in the SKU currency count, and their price value is the product id to
      // ask the store for. The set drops duplicates, including those of earlier replies.
      if (item.Price && item.Price->Currency == Modules::Shop::Enums::CurrencyType::SKU) gSkuList.insert(item.Price->Value);
    }
    engine::Log::info("Loading data object: Sending SkuDetails request");
    // Once details are held, later shop replies still refresh the cache and the SKU list but do
    // not ask the store again.
    if (!gSkuDetails.empty()) return;
    engine::Log::info("Request SKU Details");
    Marketplace* store = Marketplace::Instance();
    if (!store) {
      engine::Log::warning("No store adapter to ask for price details");
      return;
    }
    // Removing before adding keeps one subscription of each handler when several shop replies get
    // this far. The handlers are static functions, so they need no live manager.
    store->SkuDetailsSucceed.remove(&LoadingDataCacheManager::UpdateMenuDataHolderEmergencySKU);
    store->SkuDetailsSucceed += &LoadingDataCacheManager::UpdateMenuDataHolderEmergencySKU;
    store->SkuDetailsFailed.remove(&LoadingDataCacheManager::OnSkuDetailsFailed);
    store->SkuDetailsFailed += &LoadingDataCacheManager::OnSkuDetailsFailed;
    // Cleared before the call, so that an answer given during the call itself is not overwritten.
    gSkuDetailsAnswered = false;
    store->SkuDetails(std::vector<std::string>(gSkuList.begin(), gSkuList.end()));
  });
}

void LoadingDataCacheManager::UpdateMenuDataHolderEmergencySKU(const std::vector<SkuDetailsSucceedData>& details) {
  // Set before the early return, so the request counts as answered even when its details are
  // ignored. The first non-empty answer wins; an empty one leaves the map open for a later answer.
  gSkuDetailsAnswered = true;
  if (!gSkuDetails.empty()) return;
  engine::Log::info("Request SKU Received");
  for (const SkuDetailsSucceedData& record : details) gSkuDetails[record.productId] = record;
}

bool LoadingDataCacheManager::SkuDetailsAnswered() { return gSkuDetailsAnswered; }

// A failure counts as an answer too, so SkuDetailsAnswered() tells that waiting is over, not that
// prices are present.
void LoadingDataCacheManager::OnSkuDetailsFailed(const std::string& message) {
  engine::Log::warning("The store gave no prices: {}", message);
  gSkuDetailsAnswered = true;
}

void LoadingDataCacheManager::OnMatchMakeEntranceFee(const std::string& response) {
  guarded("entrance fees", [&] {
    const json::Tree reply = parseObject(response, "match_make_entrance_fee");
    // All three members are looked up before anything is stored, so a reply lacking one of them
    // changes nothing in the cache.
    const json::Tree& fees = requiredMember(reply, "gameEntranceFee");
    const json::Tree& adRewards = requiredMember(reply, "watchVideoAtTheEndOfTheGameRewards");
    const json::Tree& keyboard = requiredMember(reply, "difficultyKeyboardNumber");
    if (!keyboard.is_object()) throw std::runtime_error("difficultyKeyboardNumber is not an object");

    DifficultySystemDataCache& data = cache();
    for (const auto& [name, value] : keyboard.items()) {
      const std::optional<Difficulty> difficulty = json::enumFromText<Difficulty>(name);
      if (!difficulty) throw std::runtime_error("difficultyKeyboardNumber names no difficulty: " + name);
      // The first value stored for a difficulty is kept, so a later reply can add missing
      // difficulties but not change known ones. An unknown difficulty name ends the whole
      // handling, before the fees are read.
      if (data.difficultyGameModeKeys.count(*difficulty)) continue;
      data.difficultyGameModeKeys[*difficulty] = content::scalarText(value).value_or(json::dump(value));
    }

    // Fees of the wrong shape are only logged, so the ad reward further down is still read.
    if (!fees.is_object()) {
      engine::Log::error("Unexpected JSON format: expected an object.");
    } else {
      for (const auto& [name, value] : fees.items()) {
        const std::optional<GameMode> mode = GameModeOfKey(name, true);
        // An unknown mode is skipped with a warning, whereas unreadable prices throw and end the
        // handling. Modes stored before that keep their new fees.
        if (!mode) continue;
        auto prices = json::fromTree<std::map<Difficulty, Price>>(value);
        if (!prices) throw std::runtime_error("fees of game mode " + name + ": " + prices.error().describe());
        data.GameModeEntranceFees[*mode] = std::move(*prices);
      }
      // Tests the cached fees rather than this reply's, so fees from an earlier reply are enough
      // to go on to the rewards. A missing GameManager counts as not mocked.
      if (data.GameModeEntranceFees.empty()) {
        engine::Log::error("No valid GameMode-Price pairs found in response.");
      } else if (!Managers::MasterManager::GameManager || !Managers::MasterManager::GameManager->IsGameModeMock()) {
        RequestEndgameRewards();
      }
    }

    if (!adRewards.is_array()) throw std::runtime_error("watchVideoAtTheEndOfTheGameRewards is not an array");
    // An empty array leaves the earlier coin reward in place.
    if (adRewards.empty()) return;
    // Only the first entry is used: [{"Value": 50}, {"Value": 80}] stores "50". If that entry is
    // not an object or has no such member, the stored reward becomes empty text.
    const json::Tree* coins = adRewards[0].is_object() ? content::exactMember(adRewards[0], "Value") : nullptr;
    cache().EndGameRewardedAdCoinReward = coins ? content::scalarText(*coins).value_or(json::dump(*coins)) : "";
  });
}

void LoadingDataCacheManager::RequestEndgameRewards() {
  // One pair of handlers serves every later end-of-match reply.
  if (rewardHandlers_.empty()) {
    engine::Ref<LoadingDataCacheManager> self(*this);
    rewardHandlers_.push_back(SocketIOHandler::GetEndgameRewards() += [self](const SocketIO3Response& r) {
      if (self) self->OnGetEndgameRewards(text(r.Response));
    });
    rewardHandlers_.push_back(RestHandler::GetEndgameRewards() += [self](const RestResponse& r) {
      if (self) self->OnGetEndgameRewards(text(r.Response()));
    });
  }
  ServerCall::Create(EventName::GetEndgameRewards, EndPointName::get_endgame_rewards, RestRequester::Method::Get)
      ->Send();
}

void LoadingDataCacheManager::OnGetEndgameRewards(const std::string& response) {
  guarded("end-of-match rewards", [&] {
    DifficultySystemDataCache& data = cache();
    auto dto = json::read<EndGameRewardsDto>(response);
    if (!dto) throw std::runtime_error("the reply is not an end-of-match reward table: " + dto.error().describe());
    for (const auto& [mode, outcomes] : dto->EndGameRewards) {
      auto& rewards = data.GameModeRewards[mode];
      // Clears the mode's old rewards before the new ones are checked, so an error further down
      // leaves this mode partly filled or empty. Modes not in the reply keep theirs.
      rewards.clear();
      for (const char* outcome : {"Win", "Draw", "Lose"}) {
        const auto found = outcomes.find(outcome);
        // Each of the three outcomes must be present, but one with an empty table is accepted and
        // skipped.
        if (found == outcomes.end()) throw std::runtime_error(std::string("a game mode has no outcome \"") + outcome + "\"");
        const auto& byDifficulty = found->second;
        if (byDifficulty.empty()) continue;
        // The VERY_EASY reward sets the kind for its whole outcome, so it must exist, be non-null
        // and be coins or keys. If it is coins, a key reward at another difficulty ends the
        // handling.
        const auto first = byDifficulty.find(Difficulty::VERY_EASY);
        if (first == byDifficulty.end() || !first->second) {
          throw std::out_of_range(std::string("outcome ") + outcome + " has no VERY_EASY reward");
        }
        const RewardType type = first->second->RewardType();
        if (type != RewardType::COIN && type != RewardType::KEY) {
          throw std::out_of_range(std::string("outcome ") + outcome + " rewards neither coins nor keys");
        }
        for (const auto& [difficulty, reward] : byDifficulty) {
          // Checks the object's class rather than its RewardType(). A null reward fails the cast
          // as well, so none is stored.
          const bool sameClass = type == RewardType::COIN ? dynamic_cast<CoinReward*>(reward.get()) != nullptr
                                                          : dynamic_cast<KeyReward*>(reward.get()) != nullptr;
          if (!sameClass) throw std::runtime_error(std::string("outcome ") + outcome + " mixes reward kinds");
          rewards[difficulty] = reward;
        }
      }
    }
  });
}
