#pragma once
// Lists of cosmetic rewards (a player's owned or worn cosmetics as others
// see them), [{"RewardType":3,"Value":{"Type","Rarity","Index"}}], read by
// the plain record rules: members in any letter case, "Type" of the reward
// object not looked at. An element without a "Value" object, or whose item
// names an unknown slot, is skipped with a logged warning; null elements
// are skipped too. Written as {"RewardType", "Value"} objects.

#include <memory>
#include <vector>

#include "json/Converter.h"

class CosmeticReward;

using CosmeticRewardList = std::vector<std::shared_ptr<CosmeticReward>>;

class CosmeticRewardListConverter final : public json::ConverterFor<CosmeticRewardList> {
 public:
  void read(const json::Tree& tree, CosmeticRewardList& rewards, const json::Reader& reader) const override;
  void write(const CosmeticRewardList& rewards, json::Tree& out, const json::Writer& writer) const override;
};
