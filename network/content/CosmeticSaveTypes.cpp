/*
 * Turns cosmetic items and cosmetic rewards into save-file trees and back. Both readers fetch
 * their properties through one checked lookup, so a wrong shape ends in a SaveValueError instead
 * of a silently defaulted member. The reward handler gives its nested item to the codec rather
 * than building that tree itself, which keeps the item's layout in one place.
 */
#include "network/content/CosmeticSaveTypes.h"

#include <cstdint>
#include <string>

#include "network/content/Rewards.h"

namespace {

// The result refers into the given tree and must not outlive it. The record name only words the
// error: an item without its index gives: a CosmeticItem needs "Index".
const engine::StoreJson& property(const engine::StoreJson& tree, const char* name, const char* record) {
  if (!tree.is_object()) throw engine::SaveValueError(std::string("a ") + record + " is an object, got " + tree.type_name());
  const auto found = tree.find(name);
  if (found == tree.end()) throw engine::SaveValueError(std::string("a ") + record + " needs \"" + name + "\"");
  return *found;
}

}  // namespace

engine::StoreJson CosmeticItemSaveType::write(const ItemConstants::CosmeticItem& item,
                                              const engine::SaveCodec& codec) const {
  engine::StoreJson tree = engine::StoreJson::object();
  // Enumerations are stored by number, Body as 1 for example, so renumbering a member would change
  // what existing saves mean.
  tree["Type"] = codec.encode<std::int32_t>(static_cast<std::int32_t>(item.Type));
  tree["Rarity"] = codec.encode<std::int32_t>(static_cast<std::int32_t>(item.Rarity));
  tree["Index"] = codec.encode<std::int32_t>(item.Index);
  return tree;
}

ItemConstants::CosmeticItem CosmeticItemSaveType::read(const engine::StoreJson& tree,
                                                       const engine::SaveCodec& codec) const {
  const auto type = codec.decode<std::int32_t>(property(tree, "Type", "CosmeticItem"));
  const auto rarity = codec.decode<std::int32_t>(property(tree, "Rarity", "CosmeticItem"));
  const auto index = codec.decode<std::int32_t>(property(tree, "Index", "CosmeticItem"));
  return ItemConstants::CosmeticItem(static_cast<ItemConstants::CosmeticType>(type),
                                     static_cast<ItemConstants::CosmeticRarity>(rarity), index);
}

engine::StoreJson CosmeticRewardSaveType::write(const std::shared_ptr<CosmeticReward>& reward,
                                                const engine::SaveCodec& codec) const {
  // A null reward has no stored form, and the lines below dereference it.
  if (!reward) throw engine::SaveValueError("no cosmetic reward to store");
  engine::StoreJson tree = engine::StoreJson::object();
  tree["RewardType"] = codec.encode<std::int32_t>(static_cast<std::int32_t>(reward->RewardType()));
  tree["Value"] = codec.encode(reward->GetValue());
  return tree;
}

std::shared_ptr<CosmeticReward> CosmeticRewardSaveType::read(const engine::StoreJson& tree,
                                                             const engine::SaveCodec& codec) const {
  const auto type = codec.decode<std::int32_t>(property(tree, "RewardType", "CosmeticReward"));
  auto reward =
      std::make_shared<CosmeticReward>(codec.decode<ItemConstants::CosmeticItem>(property(tree, "Value", "CosmeticReward")));
  // The constructor has set COSMETIC; the stored number replaces it, so a type changed through
  // SetRewardType survives saving and loading.
  reward->SetRewardType(static_cast<RewardType>(type));
  return reward;
}
