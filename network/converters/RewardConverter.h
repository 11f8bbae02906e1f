#pragma once
// Reads and writes rewards in their one JSON form, {"Type", "Value"}:
//
//   "Type"        the RewardType number (a text holding one is accepted);
//                 the key is exact, as is "Value"'s
//   "RewardType"  optional; sets the reward's own type member
//   "Value"       a count (COIN, KEY), a ChestRarity number or name (CHEST),
//                 {"Type","Rarity","Index"} (COSMETIC), {"Ability","Rarity"}
//                 (POWERUP), a text (PHYSICAL) or {"bannerId","type",
//                 "arrivalDate","endDate","rewards","discount"} (BUNDLE)
//
// A reward without "Type" or "Value", of an unknown type, or holding a
// cosmetic of an unknown slot is dropped with a logged warning. A value that
// does not fit its type fails the whole read. A list reads from an array
// (every element an object), from one object (a list of one) or from
// anything else as an empty list. Written rewards are {"Type", "RewardType",
// "Value"}, "Type" taken from the reward's class.

#include <memory>

#include "json/Converter.h"
#include "json/Tree.h"
#include "network/content/RewardList.h"
#include "network/content/RewardType.h"

class RewardConverter final : public json::ConverterFor<std::shared_ptr<IReward>, RewardList> {
 public:
  void read(const json::Tree& tree, std::shared_ptr<IReward>& reward, const json::Reader& reader) const override;
  void read(const json::Tree& tree, RewardList& rewards, const json::Reader& reader) const override;
  void write(const std::shared_ptr<IReward>& reward, json::Tree& out, const json::Writer& writer) const override;
  void write(const RewardList& rewards, json::Tree& out, const json::Writer& writer) const override;

  // One reward object; null when the reward is dropped. Throws json::ReadError
  // when a value does not fit its type.
  static std::shared_ptr<IReward> ParseReward(const json::Tree& object, const json::Reader& reader);
  // The "Type" written for a reward: that of its class. Throws
  // json::WriteError for a class that is not a reward class of this game.
  static ::RewardType GetRewardType(const IReward& reward);
};
