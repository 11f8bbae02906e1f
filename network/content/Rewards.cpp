/*
 * Reads typed values out of the variant that each reward holds, checks bundles as they are built
 * and adds cosmetics to the player's owned list. The getters cannot rely on the kind given at
 * construction, since SetValue may have replaced it; on a mismatch they log an error and return
 * zero or a default record. The bundle constructor throws instead.
 */
#include "network/content/Rewards.h"

#include "network/ServerAndData/UserData.h"

#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"
#include "json/Errors.h"
#include "json/Text.h"

namespace {

const char* kindOf(const RewardValue& value) {
  // Listed in the order of RewardValue's alternatives, so index 3 is "chest rarity"; a new
  // alternative needs its entry at the same position.
  static constexpr const char* kinds[] = {"nothing", "number", "text", "chest rarity", "cosmetic item",
                                          "power-up value", "bundle value"};
  return kinds[value.index()];
}

// A count or rarity number held as a number, an enumeration value or text.
int numberOf(const RewardValue& value, const char* reward) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    // The range is tested in 64 bits before narrowing: 3000000000 exceeds the int maximum of
    // 2147483647, so it is logged and read as 0 rather than as a wrapped number.
    if (*number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(*number);
    }
    engine::Log::error("{}: value {} is out of range", reward, *number);
    return 0;
  }
  if (const auto* rarity = std::get_if<ChestRarity>(&value)) return static_cast<int>(*rarity);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // Text such as "25" is read as 25, while "abc" is logged and gives 0.
    if (const auto parsed = json::parseInteger<int>(*text)) return *parsed;
    engine::Log::error("{}: value '{}' is not a whole number", reward, *text);
    return 0;
  }
  engine::Log::error("{}: value is a {}, not a number", reward, kindOf(value));
  return 0;
}

template <class T>
T recordOf(const RewardValue& value, const char* reward) {
  if (const auto* record = std::get_if<T>(&value)) return *record;
  engine::Log::error("{}: value is a {}, not a {}", reward, kindOf(value), json::typeName(typeid(T)));
  return T{};
}

}  // namespace

int CoinReward::GetValue() const { return numberOf(Value(), "CoinReward"); }
int KeyReward::GetValue() const { return numberOf(Value(), "KeyReward"); }
int ChestReward::GetValue() const { return numberOf(Value(), "ChestReward"); }

ItemConstants::CosmeticItem CosmeticReward::GetValue() const {
  return recordOf<ItemConstants::CosmeticItem>(Value(), "CosmeticReward");
}

PowerUpValue PowerUpReward::GetValue() const { return recordOf<PowerUpValue>(Value(), "PowerUpReward"); }

// Starts with an empty value and stores the bundle only after the check, because the loop still
// reads the rewards that the final move takes away.
BundleReward::BundleReward(BundleValue value) : RewardOf(std::monostate{}) {
  for (const auto& reward : value.Rewards) {
    // Both tests are needed: SetRewardType can give a BundleReward another type or mark a
    // different reward as BUNDLE. Null entries are let through.
    if (reward && (reward->RewardType() == RewardType::BUNDLE || dynamic_cast<const BundleReward*>(reward.get()))) {
      throw std::invalid_argument("You cannot have a bundle reward inside a bundle.");
    }
  }
  SetValue(std::move(value));
}

BundleValue BundleReward::GetValue() const { return recordOf<BundleValue>(Value(), "BundleReward"); }

void CosmeticReward::Consume() const {
  if (!ServerAndData::UserData::UserShopAvailable()) {
    engine::Log::warning("CosmeticReward.Consume: no wallet has been received yet; nothing changes");
    return;
  }
  if (ServerAndData::UserData::CosmeticIsOwnedByUser(*this)) return;
  CosmeticRewardList owned = ServerAndData::UserData::GetUserOwnedCosmetics();
  // Adds a new reward built from the item, so the owned list does not share this object and later
  // changes to it do not reach the list.
  owned.push_back(std::make_shared<CosmeticReward>(GetValue()));
  ServerAndData::UserData::SaveUserOwnedCosmetics(owned);
}
