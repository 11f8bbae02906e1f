/*
 * Owns two process-wide lookup tables, shop category to avatar slot and reward to name, along with
 * the text form and hash of a cosmetic item. The accessors return references to the tables
 * themselves, which stay empty until InitData has run.
 */
#include "network/content/ItemConstants.h"

#include <fmt/format.h>

#include "network/content/ValueRecord.h"
#include "network/content/Rewards.h"

namespace {

using Modules::Shop::Enums::ShopItemCategory;

std::map<ShopItemCategory, ItemConstants::CosmeticType>& categoryMap() {
  static std::map<ShopItemCategory, ItemConstants::CosmeticType> map;
  return map;
}

// Keys are pointers and are ordered by address, so a lookup needs the very reward object stored
// here; a new reward holding the same item is not found.
std::map<std::shared_ptr<IReward>, std::string>& rewardNames() {
  static std::map<std::shared_ptr<IReward>, std::string> map;
  return map;
}

}  // namespace

std::string ItemConstants::CosmeticItem::ToString() const {
  return fmt::format("CosmeticItem {{ Type = {}, Rarity = {}, Index = {} }}", content::enumText(Type), content::enumText(Rarity), Index);
}

void ItemConstants::InitData() {
  auto& categories = categoryMap();
  if (categories.empty()) {
    categories.emplace(ShopItemCategory::COSMETIC_BODY, CosmeticType::Body);
    categories.emplace(ShopItemCategory::COSMETIC_EYE, CosmeticType::Eye);
    categories.emplace(ShopItemCategory::COSMETIC_CLOTH, CosmeticType::Cloth);
    categories.emplace(ShopItemCategory::COSMETIC_MOUTH, CosmeticType::Mouth);
    categories.emplace(ShopItemCategory::COSMETIC_SPOTLIGHT, CosmeticType::SpotLight);
    categories.emplace(ShopItemCategory::COSMETIC_KEY, CosmeticType::KeyCap);
  }
  auto& names = rewardNames();
  // Without this check a second call would add another "Body1" entry, because each make_shared
  // yields a new key.
  if (names.empty()) {
    names.emplace(std::make_shared<CosmeticReward>(CosmeticItem(CosmeticType::Body, CosmeticRarity::Common, 0)),
                  "Body1");
  }
}

const std::map<ShopItemCategory, ItemConstants::CosmeticType>& ItemConstants::ShopItemCategoryToCosmeticTypeMap() {
  return categoryMap();
}

const std::map<std::shared_ptr<IReward>, std::string>& ItemConstants::RewardToNameMap() { return rewardNames(); }

std::size_t std::hash<ItemConstants::CosmeticItem>::operator()(const ItemConstants::CosmeticItem& item) const noexcept {
  // Covers the same three members that equality compares; a member added to the record belongs
  // here too.
  return content::recordHash<ItemConstants::CosmeticItem>(item.Type, item.Rarity, item.Index);
}
