/*
 * Turns JSON reward objects into IReward objects and back. Both read overloads go through
 * ParseReward, which checks the members, lets build make the class chosen by "Type", stores the
 * plain wire value and then applies an optional "RewardType". Both write overloads go through
 * singleReward, which gets "Type" from the object's class by way of GetRewardType. A null from
 * ParseReward stands for a reward that was logged and dropped, while a thrown error ends the read.
 */
#include "network/converters/RewardConverter.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/core/Log.h"
#include "json/Errors.h"
#include "json/Reader.h"
#include "json/Writer.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"

namespace {

using json::Tree;

// Which RewardType each reward class writes as "Type"; filled once.
const std::map<std::type_index, RewardType>& rewardTypeMap() {
  // The lookup goes by exact class, so a class derived from one of these is not found under its
  // base's entry. A reward class added here also needs its case in build, or it can be written but
  // not read.
  static const std::map<std::type_index, RewardType> _rewardTypeMap{
      {typeid(CoinReward), RewardType::COIN},         {typeid(KeyReward), RewardType::KEY},
      {typeid(ChestReward), RewardType::CHEST},       {typeid(CosmeticReward), RewardType::COSMETIC},
      {typeid(PowerUpReward), RewardType::POWERUP},   {typeid(BundleReward), RewardType::BUNDLE},
      {typeid(PhysicalReward), RewardType::PHYSICAL},
  };
  return _rewardTypeMap;
}

void dropped(const Tree& object, const char* why) {
  engine::Log::warning("reward dropped ({}): {}", why, json::excerpt(object, 120));
}

ChestRarity chestRarityOf(const Tree& value) {
  // A number is cast as it stands, without asking whether ChestRarity declares it.
  if (value.is_number()) return static_cast<ChestRarity>(json::detail::readInteger<int>(value));
  if (value.is_string()) {
    if (const auto rarity = json::enumFromText<ChestRarity>(value.get_ref<const std::string&>())) return *rarity;
  }
  // Reached by a text that names no rarity and by a value that is neither number nor text. The
  // call must not return, since no result follows it.
  json::detail::expected("ChestRarity number or name", value);
}

void requireObject(const Tree& value) {
  if (!value.is_object()) json::detail::expected("object", value);
}

// Makes the reward object from "Value". The caller's reader is not handed in: nested records are
// read with the plain one, so converters in the caller's settings play no part here.
std::shared_ptr<IReward> build(RewardType type, const Tree& value) {
  const json::Reader& plain = json::Reader::plain();
  switch (type) {
    case RewardType::COIN:
      return std::make_shared<CoinReward>(json::detail::readInteger<int>(value));
    case RewardType::KEY:
      return std::make_shared<KeyReward>(json::detail::readInteger<int>(value));
    case RewardType::CHEST:
      return std::make_shared<ChestReward>(chestRarityOf(value));
    case RewardType::COSMETIC: {
      requireObject(value);
      ItemConstants::CosmeticItem item;
      plain.read(value, item);
      return std::make_shared<CosmeticReward>(item);
    }
    case RewardType::POWERUP: {
      requireObject(value);
      PowerUpValue powerUp;
      plain.read(value, powerUp);
      return std::make_shared<PowerUpReward>(powerUp);
    }
    case RewardType::PHYSICAL: {
      std::string description;
      plain.read(value, description);
      return std::make_shared<PhysicalReward>(std::move(description));
    }
    case RewardType::BUNDLE: {
      requireObject(value);
      // The member has to be there in some letter case; what it holds is left to the read below.
      if (content::memberIgnoringCase(value, "rewards") == nullptr) throw json::ReadError("a bundle needs its rewards");
      BundleValue bundle;
      plain.read(value, bundle);
      return std::make_shared<BundleReward>(std::move(bundle));
    }
  }
  return nullptr;
}

// Counts, chest rarities and descriptions keep the wire value in its plain
// form: a number as a 64-bit integer, a text as the text. A chest rarity
// named in text keeps its number instead, so that its count reads.
void keepPlainValue(IReward& reward, RewardType type, const Tree& value) {
  // Cosmetics, power-ups and bundles keep the value their constructor gave them.
  if (type != RewardType::COIN && type != RewardType::KEY && type != RewardType::CHEST &&
      type != RewardType::PHYSICAL) {
    return;
  }
  if (value.is_number()) {
    reward.SetValue(json::detail::readInteger<std::int64_t>(value));
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // A chest value of "2" parses as an integer and stays the text "2"; a rarity name does not
    // parse, so it is looked up and stored as its number.
    if (type == RewardType::CHEST && !json::parseInteger<std::int64_t>(text)) {
      reward.SetValue(std::int64_t{static_cast<int>(chestRarityOf(value))});
    } else {
      reward.SetValue(text);
    }
  }
}

Tree valueTree(const RewardValue& value, const json::Writer& writer) {
  return std::visit(
      [&](const auto& held) -> Tree {
        using Held = std::decay_t<decltype(held)>;
        // A reward without a value is written with a null "Value"; the other alternatives go
        // through the writer by their own type.
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return nullptr;
        } else {
          return writer.toTree(held);
        }
      },
      value);
}

Tree singleReward(const IReward& reward, const json::Writer& writer) {
  Tree out = Tree::object();
  // The two types can differ: "Type" follows the class, "RewardType" the member that SetRewardType
  // changes. Reading needs the first to choose the class again.
  json::appendMember(out, "Type", static_cast<int>(RewardConverter::GetRewardType(reward)));
  json::appendMember(out, "RewardType", static_cast<int>(reward.RewardType()));
  Tree value;
  json::within<json::WriteError>(std::string_view("Value"), [&] { value = valueTree(reward.Value(), writer); });
  json::appendMember(out, "Value", std::move(value));
  return out;
}

}  // namespace

// Checks run in a fixed order: "Type" present, "Type" an integer, "Value" present, type declared,
// cosmetic slot known. The integer check throws and the others drop the reward, so a malformed
// "Type" fails the read even when "Value" is missing too.
std::shared_ptr<IReward> RewardConverter::ParseReward(const Tree& object, const json::Reader& reader) {
  const Tree* typeTree = content::exactMember(object, "Type");
  if (typeTree == nullptr) {
    dropped(object, "no \"Type\"");
    return nullptr;
  }
  int number = 0;
  json::within(std::string_view("Type"), [&] { number = json::detail::readInteger<int>(*typeTree); });
  const Tree* value = content::exactMember(object, "Value");
  if (value == nullptr) {
    dropped(object, "no \"Value\"");
    return nullptr;
  }
  const auto type = static_cast<RewardType>(number);
  // The cast above accepts undeclared numbers, so this test has to come before build switches on
  // the type.
  if (!json::isDeclared(type)) {
    dropped(object, "unknown type");
    return nullptr;
  }
  // Tested ahead of build, so that an unknown slot costs one reward and not the whole read. A
  // cosmetic with no slot member at all is not caught here and goes on to build.
  if (type == RewardType::COSMETIC && value->is_object() &&
      content::namesNoMember<ItemConstants::CosmeticType>(*value, "Type")) {
    dropped(object, "unknown cosmetic slot");
    return nullptr;
  }

  std::shared_ptr<IReward> reward;
  json::within(std::string_view("Value"), [&] {
    // build comes first because it makes the object and throws on a value that does not fit;
    // keepPlainValue then works on a value already accepted.
    reward = build(type, *value);
    keepPlainValue(*reward, type, *value);
  });
  // An unknown own type does not cost the reward, which keeps the type it was built with. A
  // missing or null "RewardType" takes neither branch and has the same result without the warning.
  if (content::namesNoMember<::RewardType>(object, "RewardType")) {
    engine::Log::warning("reward's own type names no reward type, kept as {}: {}", number, json::excerpt(object, 120));
  } else if (const Tree* ownType = content::memberIgnoringCase(object, "RewardType"); ownType && !ownType->is_null()) {
    ::RewardType own = type;
    reader.read(*ownType, own, "RewardType");
    reward->SetRewardType(own);
  }
  return reward;
}

RewardType RewardConverter::GetRewardType(const IReward& reward) {
  const auto& table = rewardTypeMap();
  // typeid on the reference gives the class of the object itself, not IReward.
  const auto found = table.find(typeid(reward));
  if (found == table.end()) throw json::WriteError("Unsupported reward type: " + json::typeName(typeid(reward)));
  return found->second;
}

void RewardConverter::read(const Tree& tree, std::shared_ptr<IReward>& reward, const json::Reader& reader) const {
  if (!tree.is_object()) json::detail::expected("reward object", tree);
  // A dropped reward sets the caller's pointer to null; a thrown error leaves it as it was.
  reward = ParseReward(tree, reader);
}

void RewardConverter::read(const Tree& tree, RewardList& rewards, const json::Reader& reader) const {
  // Filled aside and moved over at the end, so a failed read leaves the caller's list unchanged.
  // Dropped rewards leave no gap: three elements with the second dropped give a list of two.
  RewardList list;
  if (tree.is_array()) {
    for (std::size_t i = 0; i < tree.size(); ++i) {
      json::within(i, [&] {
        if (!tree[i].is_object()) json::detail::expected("reward object", tree[i]);
        if (auto reward = ParseReward(tree[i], reader)) list.push_back(std::move(reward));
      });
    }
  } else if (tree.is_object()) {
    if (auto reward = ParseReward(tree, reader)) list.push_back(std::move(reward));
  } else if (!tree.is_null()) {
    engine::Log::warning("reward list expected, got {}; read as no rewards", json::excerpt(tree, 60));
  }
  rewards = std::move(list);
}

void RewardConverter::write(const std::shared_ptr<IReward>& reward, Tree& out, const json::Writer& writer) const {
  out = reward ? singleReward(*reward, writer) : Tree();
}

void RewardConverter::write(const RewardList& rewards, Tree& out, const json::Writer& writer) const {
  out = Tree::array();
  std::size_t index = 0;
  for (const auto& reward : rewards) {
    // A missing reward has no form that reads back; it is left out.
    if (reward) json::within<json::WriteError>(index, [&] { out.push_back(singleReward(*reward, writer)); });
    // Counts null entries too, so an error names the position in `rewards`: with a null first and
    // a failing reward second, the index is 1 although nothing was written yet.
    ++index;
  }
}
