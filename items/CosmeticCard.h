#pragma once
// A catalogue card of one cosmetic item. Index is the cosmetic's id, unique
// across every cosmetic type (grids and badges key cards by it alone).

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteNameConverter.h"
#include "json/Record.h"
#include "network/content/ItemConstants.h"

#include <string>

struct CosmeticCard {
  engine::ui::Sprite Sprite;
  ItemConstants::CosmeticType Type = ItemConstants::CosmeticType::Eye;
  ItemConstants::CosmeticRarity Rarity = ItemConstants::CosmeticRarity::Common;
  int Index = 0;
  std::string Name;

  static constexpr auto jsonMembers = json::members(
      json::member("Sprite", &CosmeticCard::Sprite, json::convertWith<engine::ui::SpriteNameConverter>),
      json::member("Type", &CosmeticCard::Type), json::member("Rarity", &CosmeticCard::Rarity),
      json::member("Index", &CosmeticCard::Index), json::member("Name", &CosmeticCard::Name));
};
