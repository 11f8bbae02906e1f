/*
 * Builds the text forms and hashes of power-up and bundle values. The hashes cover the members
 * that equality compares, so equal values hash alike.
 */
#include <fmt/format.h>

#include "network/content/BundleValue.h"
#include "network/content/PowerUpValue.h"
#include "network/content/ValueRecord.h"

std::string PowerUpValue::ToString() const {
  return fmt::format("PowerUpValue {{ Ability = {}, Rarity = {} }}", content::enumText(Ability),
                     content::enumText(Rarity));
}

std::size_t std::hash<PowerUpValue>::operator()(const PowerUpValue& value) const noexcept {
  return content::recordHash<PowerUpValue>(value.Ability, value.Rarity);
}

std::string BundleValue::ToString() const {
  // The rewards appear as a fixed word, so bundles that differ only in their rewards have the same
  // text.
  return fmt::format("BundleValue {{ BannerId = {}, Type = {}, ArrivalDate = {}, EndDate = {}, Rewards = RewardList, "
                     "Discount = {} }}",
                     BannerId, content::enumText(Type), json::formatDateTime(ArrivalDate),
                     json::formatDateTime(EndDate), Discount);
}

std::size_t std::hash<BundleValue>::operator()(const BundleValue& value) const noexcept {
  std::size_t seed = content::recordHash<BundleValue>(value.BannerId, value.Type, value.ArrivalDate.time_since_epoch().count(),
                                                      value.EndDate.time_since_epoch().count(), value.Discount);
  // Hashes each pointer, not what it points to, in list order. This matches equality by identity:
  // a copied bundle hashes the same, one rebuilt with new reward objects generally does not.
  for (const auto& reward : value.Rewards) content::hashCombine(seed, std::hash<std::shared_ptr<IReward>>{}(reward));
  return seed;
}
