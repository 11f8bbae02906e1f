/*
 * Adds one taken free reward to the coin or key counter in the save file and sends the raised
 * total as an analytics event.
 */
#include "shop/FreeRewardCounters.h"

#include "core/SaveFileUtility.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "json/Enum.h"
#include "network/content/IReward.h"
#include "services/AnalyticsManager.h"

namespace FreeRewardCounters {

std::optional<int> CountPurchase(const Modules::Shop::Models::ShopItem& item) {
  if (item.Category != Modules::Shop::Enums::ShopItemCategory::FREE_REWARD) return std::nullopt;
  // An item without a reward counts as PHYSICAL, so it takes the warning branch instead of a null
  // dereference.
  const RewardType type = item.Reward ? item.Reward->RewardType() : RewardType::PHYSICAL;
  if (type != RewardType::KEY && type != RewardType::COIN) {
    engine::Log::warning("Free reward {} is a {} reward, neither coins nor keys: no free-reward count changes",
                         item.Id, json::enumName(type).value_or("missing"));
    return std::nullopt;
  }
  const bool keys = type == RewardType::KEY;
  const char* key = keys ? KeyCountKey : CoinCountKey;
  engine::SaveFile* save = SaveFileUtility::File();
  // Without a save file the old count reads as 0, so the event still goes out, with a total of 1.
  const int total = (save ? save->get<int>(key, 0) : 0) + 1;
  if (save) save->set(key, total);
  else engine::Log::warning("No save file: the free reward {} is reported but not counted", item.Id);
  AnalyticsManager::SendAnalyticEvent(keys ? KeyEvent : CoinEvent, CountParameter, total);
  return total;
}

}  // namespace FreeRewardCounters
