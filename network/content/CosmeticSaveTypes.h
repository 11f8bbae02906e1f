#pragma once
// How the save file stores cosmetic items and cosmetic rewards. An item is
// the object {"Type", "Rarity", "Index"} (the slot and rarity numbers and
// the index, in that order); a reward is {"RewardType", "Value"}, its value
// the item in the same form. The save file's owner registers both:
//
//   save.addHandler(std::make_unique<CosmeticItemSaveType>());
//   save.addHandler(std::make_unique<CosmeticRewardSaveType>());

#include <memory>

#include "engine/storage/SaveCodec.h"
#include "network/content/ItemConstants.h"

class CosmeticReward;

class CosmeticItemSaveType final : public engine::SaveTypeHandler<ItemConstants::CosmeticItem> {
 public:
  CosmeticItemSaveType() : SaveTypeHandler("CosmeticItem") {}

  engine::StoreJson write(const ItemConstants::CosmeticItem& item, const engine::SaveCodec& codec) const override;
  // Reads the three properties by name; a missing one is a bad value.
  ItemConstants::CosmeticItem read(const engine::StoreJson& tree, const engine::SaveCodec& codec) const override;
};

class CosmeticRewardSaveType final : public engine::SaveTypeHandler<std::shared_ptr<CosmeticReward>> {
 public:
  CosmeticRewardSaveType() : SaveTypeHandler("CosmeticReward") {}

  engine::StoreJson write(const std::shared_ptr<CosmeticReward>& reward, const engine::SaveCodec& codec) const override;
  std::shared_ptr<CosmeticReward> read(const engine::StoreJson& tree, const engine::SaveCodec& codec) const override;
};
