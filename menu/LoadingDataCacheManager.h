#pragma once
// The tables fetched right after sign-in, kept for the rest of the process:
// the raw shop-items text, the store product references of items sold for
// real money with the store's price details for them, the entrance fees per
// game mode and difficulty, the keyboard numbers per difficulty, the coin
// amount of the rewarded ad at the end of a match and the end-of-match
// rewards per game mode and difficulty.
//
// The loading panel creates it once per sign-in; a manager created while
// one is held removes itself and does nothing. Its reply handlers stay
// subscribed, so later replies of any screen refresh the tables.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/containers/DataCacheBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/events/Connection.h"
#include "json/DateTime.h"
#include "network/converters/RewardDicConverter.h"
#include "network/dto/GameMode.h"
#include "shop/Marketplace.h"
#include "shop/Price.h"

class IReward;

// The end-of-match reward reply: game mode -> outcome ("Win", "Draw",
// "Lose") -> difficulty -> reward. Read only.
struct EndGameRewardsDto {
  EndGameRewardTable EndGameRewards;

  static constexpr auto jsonMembers =
      json::members(json::member("endGameRewards", &EndGameRewardsDto::EndGameRewards,
                                 json::convertWith<RewardDicConverter>));
};

// The raw shop-items text and when it was stored (local clock). The text is
// given only once the clock has moved on from the moment it was stored.
class ShopItemsData : public DataCacheBase<std::optional<std::string>> {
 public:
  ShopItemsData() = default;
  // Holds the other's current text, with no time of its own.
  ShopItemsData(ShopItemsData& other);

  std::optional<std::string> GetData() override;
  void SetData(std::optional<std::string> text, std::function<void()> callback = nullptr) override;

  json::TimePoint dataSetTime{};
};

struct DifficultySystemDataCache {
  std::map<GameMode, std::map<Difficulty, Modules::Shop::Models::Price>> GameModeEntranceFees;
  std::map<GameMode, std::map<Difficulty, std::shared_ptr<IReward>>> GameModeRewards;
  std::map<Difficulty, std::string> difficultyGameModeKeys;
  std::string EndGameRewardedAdCoinReward;
};

class DifficultySystemData : public DataCacheBase<std::shared_ptr<DifficultySystemDataCache>> {};

class LoadingDataCacheManager : public engine::Behaviour {
 public:
  static constexpr const char* ObjectName = "CacheManager";

  LoadingDataCacheManager() = default;
  // A copy (the loading panel copies the cache object) starts empty: it finds
  // the manager already held and removes itself.
  LoadingDataCacheManager(const LoadingDataCacheManager& other) : engine::Behaviour(other) {}

  // The one manager that serves readers (none before the first is started).
  static LoadingDataCacheManager* instance();

  static std::set<std::string>& ShopSKUList();
  static std::map<std::string, SkuDetailsSucceedData>& SkuDetailsDataDic();

  // A copy of the shop cache: its GetData() gives the cached text, or none
  // before the first reply.
  std::unique_ptr<ShopItemsData> GetShopItems();
  // None before the first fee or reward reply.
  std::shared_ptr<DifficultySystemDataCache> GetDifficultySystem() { return difficultySystemCache.GetData(); }

  static void UpdateMenuDataHolderEmergencySKU(const std::vector<SkuDetailsSucceedData>& details);
  // The store has answered the price request, with prices or a failure:
  // no more prices come.
  static bool SkuDetailsAnswered();
  static void OnSkuDetailsFailed(const std::string& message);

  // The reply handlers, by the reply's response text.
  void GetShopItemsComplete(const std::string& response);
  void OnMatchMakeEntranceFee(const std::string& response);
  void OnGetEndgameRewards(const std::string& response);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  DifficultySystemDataCache& cache();
  void RequestEndgameRewards();

  ShopItemsData shopCache;
  DifficultySystemData difficultySystemCache;
  engine::Connection socketShop_, restShop_, socketFee_, restFee_;
  std::vector<engine::Connection> rewardHandlers_;
};
