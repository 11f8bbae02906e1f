/*
 * Defines records, enumerations and converters that the json layer reads and writes. Most records
 * list their JSON names beside their members in jsonMembers, and nested records, lists and maps
 * are filled through those tables. Reward has no such table: what its Value holds depends on its
 * Type, so RewardConverter handles it, either bound to a member as in Tournament or handed over in
 * settings as UserShop needs. Code that reads a SignInReply therefore passes rewardSettings(), and
 * code that writes one rewardWriteSettings().
 */
#pragma once
// Stand-ins for the server's records, shared by the JSON layer's tests,
// benchmark and fuzz target: a signed-in user with worn cosmetics, a wallet
// of rewards, tournaments keyed by game mode and chest tables keyed by
// rarity, with one converter bound by declaration and one passed in settings.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace samples {


// JSON may carry these numbers, so renumbering a member changes what existing texts mean. They are
// not in ascending order, and 0 names no member, so a field of this type needs an explicit
// default.
enum class GameMode {
  PVP_TURN_BASE = 1,
  First_GamePlay_TUTORIAL = 2,
  Second_GamePlay_TUTORIAL = 3,
  Third_GamePlay_Tutorial = 5,
  PVP_TURN_BASE_REAL_REWARD = 4,
  PVP_TURN_BASE_KNOCKOUT_CUP = 6,
  PVP_DIFFICULTY_FREE = 7,
  DISABLED = 8,
};
TW_JSON_ENUM(GameMode, PVP_TURN_BASE, First_GamePlay_TUTORIAL, Second_GamePlay_TUTORIAL, Third_GamePlay_Tutorial,
             PVP_TURN_BASE_REAL_REWARD, PVP_TURN_BASE_KNOCKOUT_CUP, PVP_DIFFICULTY_FREE, DISABLED)

enum class CosmeticType { Eye, Body, Cloth, Mouth, SpotLight, KeyCap, Banner };
TW_JSON_ENUM(CosmeticType, Eye, Body, Cloth, Mouth, SpotLight, KeyCap, Banner)

enum class CosmeticRarity { COMMON, RARE, EPIC, LEGENDARY };
TW_JSON_ENUM(CosmeticRarity, COMMON, RARE, EPIC, LEGENDARY)

enum class ChestRarity { COMMON, RARE, LEGENDARY, MYTHIC };
// LEGENDARY is 2 here but 3 in CosmeticRarity, so a number must not be carried from one
// enumeration to the other.
TW_JSON_ENUM(ChestRarity, COMMON, RARE, LEGENDARY, MYTHIC)

enum class RewardType : std::uint8_t { COIN, KEY, CHEST, COSMETIC };
TW_JSON_ENUM(RewardType, COIN, KEY, CHEST, COSMETIC)

struct CosmeticItem {
  CosmeticType type = CosmeticType::Eye;
  CosmeticRarity rarity = CosmeticRarity::COMMON;
  int index = 0;

  static constexpr auto jsonMembers =
      json::members(json::member("Type", &CosmeticItem::type), json::member("Rarity", &CosmeticItem::rarity),
                    json::member("Index", &CosmeticItem::index));
  friend bool operator==(const CosmeticItem&, const CosmeticItem&) = default;
};

// Worn cosmetics travel as reward objects, [{"Type":3,"Value":{item}}]; the
// record keeps only the items.
class CosmeticListConverter final : public json::ConverterFor<std::vector<CosmeticItem>> {
 public:
  // Fills items from the Value of each element; Type is not looked at. Elements that are not
  // objects or have no Value are skipped, so the list can end up shorter than the input.
  void read(const json::Tree& tree, std::vector<CosmeticItem>& items, const json::Reader& reader) const override {
    if (!tree.is_array()) reader.fail("expected a list of cosmetic rewards");
    // The target may already hold items; without this the new ones would be added behind them.
    items.clear();
    for (std::size_t i = 0; i < tree.size(); ++i) {
      const auto value = tree[i].is_object() ? tree[i].find("Value") : tree[i].end();
      if (value == tree[i].end()) continue;
      // The item is added first and read in place. i is the position in the input, not in items:
      // if element 0 is skipped, a mismatch in element 1 is still reported at [1].
      reader.read(*value, items.emplace_back(), i);
    }
  }

  void write(const std::vector<CosmeticItem>& items, json::Tree& out, const json::Writer& writer) const override {
    // Starting from an array makes an empty list come out as [], and lets push_back below add each
    // braced list of pairs as one object element, with Type 3 and the item under Value.
    out = json::Tree::array();
    for (const auto& item : items) {
      out.push_back({{"Type", static_cast<int>(RewardType::COSMETIC)}, {"Value", writer.toTree(item)}});
    }
  }
};

// A reward as {"Type", "Value"} (keys exact); read only through RewardConverter.
struct Reward {
  RewardType type = RewardType::COIN;
  // Filled for types other than COSMETIC; for a COSMETIC reward parse fills cosmetic instead and
  // leaves this as it was.
  std::int64_t amount = 0;
  std::optional<CosmeticItem> cosmetic{};

  friend bool operator==(const Reward&, const Reward&) = default;
};

// Reads a reward, or a list of them (a single object reads as a list of
// one, null as an empty list); rewards of an unknown type are dropped.
class RewardConverter final : public json::ConverterFor<Reward, std::vector<Reward>> {
 public:
  void read(const json::Tree& tree, Reward& reward, const json::Reader& reader) const override {
    if (!parse(tree, reward, reader)) reader.fail("expected a reward");
  }

  void read(const json::Tree& tree, std::vector<Reward>& rewards, const json::Reader& reader) const override {
    rewards.clear();
    const auto add = [&](const json::Tree& element, std::size_t index) {
      // A fresh reward for each element keeps a cosmetic from an earlier one out of the next.
      Reward reward;
      bool known = false;
      json::within(index, [&] { known = parse(element, reward, reader); });
      if (known) rewards.push_back(reward);
    };
    if (tree.is_object()) add(tree, 0);
    if (tree.is_array()) {
      for (std::size_t i = 0; i < tree.size(); ++i) add(tree[i], i);
    }
  }

  void write(const Reward& reward, json::Tree& out, const json::Writer& writer) const override {
    out = json::Tree::object();
    out["Type"] = static_cast<int>(reward.type);
    // The choice follows the optional, not the type: a cosmetic that is set is written as an
    // object, otherwise Value is the amount.
    if (reward.cosmetic)
      out["Value"] = writer.toTree(*reward.cosmetic);
    else
      out["Value"] = reward.amount;
  }

  void write(const std::vector<Reward>& rewards, json::Tree& out, const json::Writer& writer) const override {
    out = json::Tree::array();
    for (const auto& reward : rewards) write(reward, out.emplace_back(), writer);
  }

 private:
  // Turns one element into a reward. An object that lacks Type or Value gives false, which the
  // callers answer differently: the single read fails, the list read drops the element. A tree
  // that is no object is reported as an error in both.
  static bool parse(const json::Tree& tree, Reward& reward, const json::Reader& reader) {
    if (!tree.is_object()) reader.fail("expected a reward object");
    const auto type = tree.find("Type");
    const auto value = tree.find("Value");
    if (type == tree.end() || value == tree.end()) return false;
    // Type has to be read before Value because it decides what Value holds: an item object for 3,
    // COSMETIC, and a whole number otherwise.
    reader.read(*type, reward.type, "Type");
    if (!json::isDeclared(reward.type)) return false;
    if (reward.type == RewardType::COSMETIC) {
      json::Reader::plain().read(*value, reward.cosmetic.emplace(), "Value");
    } else {
      reader.read(*value, reward.amount, "Value");
    }
    return true;
  }
};

struct User {
  std::string userId;
  std::string username;
  int avatar = 0;
  int coin = 0;
  std::int64_t totalScore = 0;
  std::vector<bool> tutorial;
  std::vector<CosmeticItem> cosmetic;
  // Stays empty when the text has no such member, which a plain TimePoint could not tell apart
  // from its starting value.
  std::optional<json::TimePoint> lastSeen;

  // The converter is bound to cosmetic here, so a reader needs no settings for it.
  static constexpr auto jsonMembers =
      json::members(json::member("userId", &User::userId), json::member("username", &User::username),
                    json::member("avatar", &User::avatar), json::member("coin", &User::coin),
                    json::member("totalScore", &User::totalScore), json::member("tutorial", &User::tutorial),
                    json::member("cosmetic", &User::cosmetic, json::convertWith<CosmeticListConverter>),
                    json::member("lastSeen", &User::lastSeen));
  friend bool operator==(const User&, const User&) = default;
};

// A user as others see it in a match: the user's members, then the match's.
struct InGameUser : User {
  int health = 0;
  std::vector<std::vector<std::string>> submittedWords;

  // extend brings in User's members. A plain json::members list here would hide User's own table
  // and leave userId and the others unread.
  static constexpr auto jsonMembers = json::extend<User>(json::member("health", &InGameUser::health),
                                                         json::member("submittedWords", &InGameUser::submittedWords));
  // The defaulted comparison covers the User base as well as the members added here.
  friend bool operator==(const InGameUser&, const InGameUser&) = default;
};

struct Tournament {
  std::int64_t id = 0;
  std::string title{};
  GameMode gameMode = GameMode::PVP_TURN_BASE;
  json::TimePoint startDate{};
  json::TimePoint endDate{};
  double entranceFee = 0;
  std::vector<Reward> topUsersRewards{};

  static constexpr auto jsonMembers = json::members(
      json::member("id", &Tournament::id), json::member("title", &Tournament::title),
      json::member("gameMode", &Tournament::gameMode), json::member("startDate", &Tournament::startDate),
      json::member("endDate", &Tournament::endDate), json::member("entranceFee", &Tournament::entranceFee),
      json::member("topUsersRewards", &Tournament::topUsersRewards, json::convertWith<RewardConverter>));
  friend bool operator==(const Tournament&, const Tournament&) = default;
};

struct CoinRange {
  int min = 0;
  int max = 0;

  static constexpr auto jsonMembers =
      json::members(json::member("min", &CoinRange::min), json::member("max", &CoinRange::max));
  friend bool operator==(const CoinRange&, const CoinRange&) = default;
};

struct ChestInformation {
  std::map<ChestRarity, CoinRange> coinInChest;
  // The outer key is the chest's rarity and the inner one the item's: {"MYTHIC":{"EPIC":2}} stores
  // 2 under MYTHIC, then EPIC.
  std::map<ChestRarity, std::map<CosmeticRarity, int>> cosmeticNumberInChest;

  static constexpr auto jsonMembers =
      json::members(json::member("coinInChest", &ChestInformation::coinInChest),
                    json::member("cosmeticNumberInChest", &ChestInformation::cosmeticNumberInChest));
  friend bool operator==(const ChestInformation&, const ChestInformation&) = default;
};

// The wallet: its reward lists are read with RewardConverter passed in the
// reader's settings.
struct UserShop {
  int coin = 0;
  int key = 0;
  // Reward declares no jsonMembers and no converter is bound here, so these lists depend on the
  // settings passed.
  std::vector<Reward> inventory;
  std::vector<Reward> ownedCosmetics;

  static constexpr auto jsonMembers = json::members(
      json::member("coin", &UserShop::coin), json::member("key", &UserShop::key),
      json::member("inventory", &UserShop::inventory), json::member("ownedCosmetics", &UserShop::ownedCosmetics));
  friend bool operator==(const UserShop&, const UserShop&) = default;
};

// A sign-in reply as the benchmark and fuzz target read it.
struct SignInReply {
  User user;
  std::optional<GameMode> onGoingGame;
  UserShop userShop;
  // A key may be a name or a number in text, so "1" selects PVP_TURN_BASE.
  std::map<GameMode, Tournament> activeTournaments;
  ChestInformation chestInformation;
  std::map<std::string, std::string> texts;
  json::RawJson settings;

  static constexpr auto jsonMembers =
      json::members(json::member("user", &SignInReply::user), json::member("onGoingGame", &SignInReply::onGoingGame),
                    json::member("userShop", &SignInReply::userShop),
                    json::member("activeTournaments", &SignInReply::activeTournaments),
                    json::member("chestInformation", &SignInReply::chestInformation),
                    json::member("texts", &SignInReply::texts), json::member("settings", &SignInReply::settings));
  friend bool operator==(const SignInReply&, const SignInReply&) = default;
};

// The settings a sign-in reader passes: the reward converter, nulls ignored.
inline json::ReadSettings rewardSettings() { return json::ReadSettings{{std::make_shared<RewardConverter>()}, true}; }
// Writing needs the converter as well, for the reward lists in UserShop.
inline json::WriteSettings rewardWriteSettings() { return json::WriteSettings{{std::make_shared<RewardConverter>()}}; }

}  // namespace samples
