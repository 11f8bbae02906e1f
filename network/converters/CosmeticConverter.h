#pragma once
// Reads a player's worn cosmetics from a list of cosmetic reward objects,
// [{"Type":3,"Value":{"Type","Rarity","Index"}}], keeping only the items.
// An element whose "Value" lacks a known slot or rarity is skipped with a
// logged warning; one without a numeric "Index" fails the read. It cannot
// write.

#include <vector>

#include "json/Converter.h"
#include "network/content/ItemConstants.h"

class CosmeticConverter final : public json::ConverterFor<std::vector<ItemConstants::CosmeticItem>> {
 public:
  void read(const json::Tree& tree, std::vector<ItemConstants::CosmeticItem>& items,
            const json::Reader& reader) const override;
};
