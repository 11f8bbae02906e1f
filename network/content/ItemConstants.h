#pragma once
// The vocabulary of cosmetic items that the avatar, the inventory, the shop
// and the server share, and the cosmetic item record {Type, Rarity, Index}.

#include <compare>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "json/Enum.h"
#include "json/Record.h"
#include "shop/ShopEnums.h"

class IReward;

class ItemConstants {
 public:
  // The screen an item card belongs to.
  enum class ItemLocation { Cosmetics = 0, Shop = 1, InGame = 2 };

  // One member per avatar slot.
  enum class CosmeticType { Eye = 0, Body = 1, Cloth = 2, Mouth = 3, SpotLight = 4, KeyCap = 5, Banner = 6 };

  enum class CosmeticRarity { Common = 0, Rare = 1, Legendary = 2 };

  // Compares by all three members; owning a cosmetic is decided by Type and
  // Index alone (see UserData).
  struct CosmeticItem {
    CosmeticType Type = CosmeticType::Eye;
    CosmeticRarity Rarity = CosmeticRarity::Common;
    int Index = 0;

    CosmeticItem() = default;
    CosmeticItem(CosmeticType type, CosmeticRarity rarity, int index) : Type(type), Rarity(rarity), Index(index) {}

    // "CosmeticItem { Type = Body, Rarity = Common, Index = 0 }".
    std::string ToString() const;

    friend bool operator==(const CosmeticItem&, const CosmeticItem&) = default;

    static constexpr auto jsonMembers =
        json::members(json::member("Type", &CosmeticItem::Type), json::member("Rarity", &CosmeticItem::Rarity),
                      json::member("Index", &CosmeticItem::Index));
  };

  // Fills the lookup maps. They are filled once per process: a later call
  // leaves them as the first one made them.
  static void InitData();

  static const std::map<Modules::Shop::Enums::ShopItemCategory, CosmeticType>& ShopItemCategoryToCosmeticTypeMap();
  static const std::map<std::shared_ptr<IReward>, std::string>& RewardToNameMap();
};

TW_JSON_ENUM(ItemConstants::ItemLocation, Cosmetics, Shop, InGame)
TW_JSON_ENUM(ItemConstants::CosmeticType, Eye, Body, Cloth, Mouth, SpotLight, KeyCap, Banner)
TW_JSON_ENUM(ItemConstants::CosmeticRarity, Common, Rare, Legendary)

template <>
struct std::hash<ItemConstants::CosmeticItem> {
  std::size_t operator()(const ItemConstants::CosmeticItem& item) const noexcept;
};
