/*
 * Supplies names and artwork for rewards, asking the card catalogue first for chest and power-up
 * names and falling back to built-in text. Artwork names and part names come from fixed switches
 * instead. A reward's value is a variant, so the functions that read it test which kind it holds
 * and return a fallback or nothing when it does not fit. The functions keep no state of their own.
 */
#include "items/InventoryLook.h"

#include <array>
#include <vector>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "items/AtlasManager.h"
#include "json/Text.h"
#include "network/content/IReward.h"

namespace InventoryLook {

namespace {

// Indexed by the numeric value of ChestRarity, so the order here must follow the enum's.
constexpr std::array<const char*, 8> kChestNames = {"صندوق معمولی", "صندوق کمیاب", "صندوق افسانه‌ای", "صندوق اسطوره‌ای",
                                                    "جعبه اول",      "جعبه دوم",     "جعبه سوم",        "جعبه چهارم"};

const char* partArt(ItemConstants::CosmeticType type) {
  using T = ItemConstants::CosmeticType;
  switch (type) {
    case T::Eye: return "Eye";
    case T::Body: return "Body";
    case T::Cloth: return "Cloth";
    case T::Mouth: return "Mouth";
    case T::SpotLight: return "SpotLight";
    case T::Banner: return "Banner";
    case T::KeyCap: break;
  }
  return nullptr;
}

const char* powerUpArt(PowerUpAbility ability) {
  switch (ability) {
    case PowerUpAbility::KEY_LIMITER: return "Icon-KeyLimiter";
    case PowerUpAbility::SUBMIT_TIME_INCREASE: return "Icon-SubmitTime";
    case PowerUpAbility::HEAL: return "Icon-Heal";
    case PowerUpAbility::HIDE_WORD: return "Icon-HideWord";
  }
  return "Icon-KeyLimiter";
}

}  // namespace

engine::ui::Sprite Sprite(std::string name) {
  engine::ui::Sprite sprite;
  // Copied before the move on the next line; in the other order the texture name would be read
  // from a moved-from string.
  sprite.textureName = name;
  sprite.name = std::move(name);
  return sprite;
}

std::string ChestName(ChestRarity rarity) {
  const auto index = static_cast<std::size_t>(rarity);
  // Converting to an unsigned index turns a negative number into a huge one, so this single test
  // covers both ends, and such a rarity never reaches the catalogue.
  if (index >= kChestNames.size()) return {};
  if (const ChestRarityCard* card = AtlasManager::GetChestRewardCardOrDefault(rarity)) {
    // A card without a name counts as no card, and the built-in name is used.
    if (std::string name = card->Name(); !name.empty()) return name;
  }
  return kChestNames[index];
}

std::optional<std::string> PartName(ItemConstants::CosmeticType type) {
  using T = ItemConstants::CosmeticType;
  switch (type) {
    case T::Body: return "بدن";
    case T::Cloth: return "لباس";
    case T::Eye: return "چشم";
    case T::Mouth: return "دهان";
    case T::SpotLight: return "نور";
    case T::Banner: return "بنر";
    case T::KeyCap: break;
  }
  return std::nullopt;
}

std::string PowerUpName(const PowerUpValue& powerUp) {
  if (const PowerCard* card = AtlasManager::GetPowerUpCardOrDefault(powerUp); card && !card->Name.empty()) {
    return card->Name;
  }
  switch (powerUp.Ability) {
    case PowerUpAbility::KEY_LIMITER: return "حذف حرف";
    case PowerUpAbility::SUBMIT_TIME_INCREASE: return "زمان بیشتر";
    case PowerUpAbility::HEAL: return "جان اضافه";
    case PowerUpAbility::HIDE_WORD: return "پنهان کردن";
  }
  return {};
}

std::string RewardSpriteName(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::COIN: return "CoinIcon";
    case RewardType::KEY: return "KeyIcon";
    case RewardType::CHEST: return "ChestIcon";
    case RewardType::COSMETIC:
      if (const auto* item = std::get_if<ItemConstants::CosmeticItem>(&reward.Value())) {
        // Artwork repeats every four indexes: an eye with index 6 gives "Eye_2".
        if (const char* art = partArt(item->Type)) return std::string(art) + "_" + std::to_string(item->Index % 4);
      }
      // Reached by a cosmetic without a matching value and by KeyCap, which has no part artwork.
      return "ChestIcon";
    case RewardType::POWERUP:
      if (const auto* power = std::get_if<PowerUpValue>(&reward.Value())) return powerUpArt(power->Ability);
      return "Icon-KeyLimiter";
    default: return {};
  }
}

std::optional<long long> RewardNumber(const IReward& reward) {
  const RewardValue& value = reward.Value();
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  if (const auto* rarity = std::get_if<ChestRarity>(&value)) return static_cast<long long>(*rarity);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // Text that does not parse as a whole number falls through to the empty result instead of
    // counting as 0.
    if (const auto parsed = json::parseInteger<long long>(*text)) return *parsed;
  }
  return std::nullopt;
}

void DestroyChildrenNow(engine::GameObject& parent) {
  std::vector<engine::GameObject*> children;
  // The pointers are gathered first because destroying a child at once changes the list that this
  // loop walks.
  for (const auto& child : parent.children()) children.push_back(child.get());
  for (engine::GameObject* child : children) engine::Engine::current().destroyImmediate(*child);
}

}  // namespace InventoryLook
