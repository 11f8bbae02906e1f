/*
 * Draws a shop item or reward on a card made of stacked images, switching on the one that fits its
 * kind. The shop-item overload resets the background and stores the item's id before passing its
 * reward on; coin and key pictures are then looked up by that id, while the amount comes from the
 * reward. Cosmetics take a separate path that also sets the body and background behind the part.
 * The LoadItem methods only find catalogue cards and draw nothing. Create builds the images
 * inactive, and drawing activates them.
 */
#include "items/ItemAppearance.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "items/AtlasManager.h"
#include "items/CosmeticBuilder.h"
#include "json/Enum.h"
#include "json/Text.h"
#include "network/content/Rewards.h"

#include <cstdint>

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticType = ItemConstants::CosmeticType;
namespace ui = engine::ui;

namespace {

void show(ui::Image* image, const ui::Sprite& sprite) {
  if (!image) return;
  // Parts are created inactive, so setting the sprite alone would leave the picture unseen.
  image->gameObject().setActive(true);
  image->setSprite(sprite);
}

void hide(ui::Image* image) {
  if (image) image->gameObject().setActive(false);
}

// A coin or key amount: a number, or digits as read from the wire.
std::optional<std::int64_t> amountOf(const RewardValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return json::parseInteger<std::int64_t>(*text);
  return std::nullopt;
}

template <class T>
const T* valueAs(const IReward& reward) {
  // The result points into the reward's own value, so it must not be kept longer than the reward.
  const T* value = std::get_if<T>(&reward.Value());
  if (!value) {
    engine::Log::warning("ItemAppearance: a {} reward holds no value of its kind; nothing drawn",
                         json::enumName(reward.RewardType()).value_or("?"));
  }
  return value;
}

ui::Sprite artwork(std::string name) { return ui::Sprite{std::move(name), "Items", {}, {}, {}}; }

}  // namespace

std::optional<ChestRarity> ItemAppearance::ChestRarityOf(const RewardValue& value) {
  if (const auto* rarity = std::get_if<ChestRarity>(&value)) return *rarity;
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    // The range is checked before the cast, so no number outside 0 to ForthBox becomes a rarity.
    // The comparison is made at 64 bits, and a huge number cannot wrap into range.
    if (*number < 0 || *number > static_cast<int>(ChestRarity::ForthBox)) return std::nullopt;
    return static_cast<ChestRarity>(*number);
  }
  if (const auto* text = std::get_if<std::string>(&value)) return json::enumFromText<ChestRarity>(*text);
  return std::nullopt;
}

const KeyPackCard* ItemAppearance::LoadItem(const KeyReward& reward) {
  // This lookup goes by amount, unlike LoadItemById and the drawing code, which go by shop item
  // id. A value that is neither a number nor readable digits is looked up as 0.
  return AtlasManager::GetKeyPackCardOrDefault(amountOf(reward.Value()).value_or(0));
}

const CoinPackCard* ItemAppearance::LoadItem(const CoinReward& reward) {
  return AtlasManager::GetCoinPackCardOrDefault(amountOf(reward.Value()).value_or(0));
}

const ChestRarityCard* ItemAppearance::LoadItem(const ChestReward& reward) {
  const std::optional<ChestRarity> rarity = ChestRarityOf(reward.Value());
  if (!rarity) {
    engine::Log::warning("ItemAppearance: a chest reward names no chest rarity");
    return nullptr;
  }
  return AtlasManager::GetChestRewardCardOrDefault(*rarity);
}

const CosmeticCard* ItemAppearance::LoadItem(const CosmeticItem& item) {
  return AtlasManager::GetSpecificCosmeticCardOrDefault(item);
}

const PowerCard* ItemAppearance::LoadItem(const PowerUpReward& reward) {
  const auto* value = std::get_if<PowerUpValue>(&reward.Value());
  // A reward without a power-up value returns null silently here; the drawing path logs a warning
  // for the same case.
  return value ? AtlasManager::GetPowerUpCardOrDefault(*value) : nullptr;
}

const BundleCard* ItemAppearance::LoadItem(const BundleReward& reward) {
  const auto* value = std::get_if<BundleValue>(&reward.Value());
  return AtlasManager::GetBundleCardOrDefault(value ? std::string_view(value->BannerId) : std::string_view());
}

const CoinPackCard* ItemAppearance::LoadItemById(const CoinReward&) const {
  // The reward argument only selects the overload; the id is the one kept by the last SetData with
  // a shop item.
  return AtlasManager::GetCoinPackCardOrDefault(ItemId.value_or(std::string()));
}

const KeyPackCard* ItemAppearance::LoadItemById(const KeyReward&) const {
  return AtlasManager::GetKeyPackCardOrDefault(ItemId.value_or(std::string()));
}

void ItemAppearance::SetData(const Modules::Shop::Models::ShopItem& item) {
  for (auto* part : {&coin, &body, &mouth, &eye, &head, &keyCap, &key, &chest, &spotLight, &banner, &powerUp}) {
    hide(part->get());
  }
  // A spotlight cosmetic swaps the background, so the default has to be put back before the next
  // item is drawn.
  if (Background) Background->setSprite(DefaultBackground);
  // Set before the reward is drawn, because coin and key cards are looked up by this id. It is
  // stored even when the item has no reward.
  ItemId = item.Id;
  if (!item.Reward) {
    engine::Log::warning("ItemAppearance: the shop item '{}' has no reward; nothing drawn", item.Id);
    return;
  }
  SetData(*item.Reward);
}

void ItemAppearance::drawAmount(const IReward& item) {
  if (!description) return;
  // NeedDescription controls visibility alone; the value below is written either way, and an
  // unreadable amount is written as 0.
  description->gameObject().setActive(NeedDescription);
  // The text holds a 32-bit count, as the wallet does.
  description->SetValue(static_cast<int>(amountOf(item.Value()).value_or(0)), false);
}

void ItemAppearance::SetData(const IReward& item) {
  switch (item.RewardType()) {
    case RewardType::COIN:
      if (const CoinPackCard* card = AtlasManager::GetCoinPackCardOrDefault(ItemId.value_or(std::string()))) {
        show(coin.get(), card->Sprite);
      }
      // The amount is drawn even when the catalogue has no card and the picture was left alone.
      drawAmount(item);
      return;
    case RewardType::KEY:
      if (const KeyPackCard* card = AtlasManager::GetKeyPackCardOrDefault(ItemId.value_or(std::string()))) {
        show(key.get(), card->Sprite);
      }
      drawAmount(item);
      return;
    case RewardType::CHEST: {
      // A rarity without a card is logged by the catalogue.
      const std::optional<ChestRarity> rarity = ChestRarityOf(item.Value());
      if (!rarity) {
        engine::Log::warning("ItemAppearance: a chest reward names no chest rarity; nothing drawn");
      } else if (const ChestRarityCard* card = AtlasManager::GetChestRewardCardOrDefault(*rarity)) {
        show(chest.get(), card->Sprite);
      }
      return;
    }
    case RewardType::COSMETIC:
      if (const auto* cosmetic = valueAs<CosmeticItem>(item)) drawCosmetic(*cosmetic);
      return;
    case RewardType::POWERUP:
      if (const auto* value = valueAs<PowerUpValue>(item)) {
        if (const PowerCard* card = AtlasManager::GetPowerUpCardOrDefault(*value)) show(powerUp.get(), card->VisualSprite);
      }
      return;
    case RewardType::BUNDLE:
      if (const auto* value = valueAs<BundleValue>(item)) {
        if (const BundleCard* card = AtlasManager::GetBundleCardOrDefault(value->BannerId)) show(bundleImage.get(), card->Sprite);
      }
      // A bundle has no single amount to print, so the text is switched off whatever
      // NeedDescription says.
      if (description) description->gameObject().setActive(false);
      return;
    case RewardType::PHYSICAL:
      break;
  }
  // PHYSICAL and any number outside the enum both end here, which is why the type is logged as a
  // number and not by name.
  engine::Log::warning("ItemAppearance: a reward of type {} cannot be drawn; nothing drawn",
                       static_cast<int>(item.RewardType()));
}

void ItemAppearance::SetData(const CosmeticItem& item) { drawCosmetic(item); }

void ItemAppearance::drawCosmetic(const CosmeticItem& item) {
  // The plain body comes first so that an eye or mouth is not drawn over a body left from an
  // earlier cosmetic. A body cosmetic replaces this sprite at the end of the method, so this step
  // must stay ahead of that one.
  if (body && defaultBody) body->setSprite(defaultBody);
  if (item.Type == CosmeticType::SpotLight && Background) Background->setSprite(SpotLightBackground);
  // Parts worn on the avatar need a body behind them, while a spotlight or banner stands alone.
  // For an eye, the default body is switched on here and the eye is then shown over it.
  if (body) body->gameObject().setActive(item.Type != CosmeticType::SpotLight && item.Type != CosmeticType::Banner);
  ui::Image* part = nullptr;
  switch (item.Type) {
    case CosmeticType::Eye: part = eye.get(); break;
    case CosmeticType::Body: part = body.get(); break;
    // Cloth is drawn in the image called head.
    case CosmeticType::Cloth: part = head.get(); break;
    case CosmeticType::Mouth: part = mouth.get(); break;
    case CosmeticType::SpotLight: part = spotLight.get(); break;
    case CosmeticType::KeyCap: part = keyCap.get(); break;
    case CosmeticType::Banner: part = banner.get(); break;
    default:
      engine::Log::error("ItemType Not Found, Please Update the ItemType Enums!");
      return;
  }
  // The catalogue's card, or the part named after the cosmetic when the
  // catalogue holds none of its type.
  const CosmeticCard* card = AtlasManager::GetCosmeticSpritesOfType(item.Type).empty() ? nullptr : LoadItem(item);
  // The fallback sprite also serves when the catalogue has cards of this type but finds none for
  // this very item. A card built without the part is no problem, as show ignores a null image.
  show(part, card ? card->Sprite : CosmeticBuilder::SpriteOf(item));
}

void ItemAppearance::ApplyTransparency() {
  for (auto* part : {&spotLight, &head, &body, &eye, &mouth, &keyCap, &coin, &key, &chest, &banner}) {
    // Only alpha changes here, so the sprite's own tint survives; the background is dimmed by
    // replacing its whole colour.
    if (ui::Image* image = part->get()) image->setAlpha(DimmedPartAlpha);
  }
  if (powerUp) powerUp->setAlpha(DimmedPowerUpAlpha);
  if (Background) Background->setColor(DimmedBackground);
}

void ItemAppearance::ClearTransparency() {
  // This list has to match the one in ApplyTransparency, or a part dimmed there would stay dimmed.
  for (auto* part : {&spotLight, &head, &body, &eye, &mouth, &keyCap, &coin, &key, &chest, &banner}) {
    if (ui::Image* image = part->get()) image->setAlpha(1);
  }
  if (powerUp) powerUp->setAlpha(1);
  // White is the neutral tint, so this undoes the dimming whichever background sprite is set.
  if (Background) Background->setColor(engine::Color::white());
}

void ItemAppearance::onCloned(const engine::CloneMap& map) {
  // An image field added to the class belongs in this list too; left out, a copy would go on
  // drawing into the source card's image.
  for (auto* part : {&spotLight, &head, &body, &eye, &mouth, &keyCap, &coin, &key, &chest, &banner, &powerUp,
                     &bundleImage, &Background}) {
    *part = map.resolve(*part);
  }
  description = map.resolve(description);
}

ItemAppearance& ItemAppearance::Create(engine::GameObject& parent, engine::Vec2 at, float side) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  engine::GameObject& root = engine::GameObject::create("ItemAppearance", &parent);
  root.transform().setAnchoredPosition(at);
  root.transform().setSize({side, side});
  auto& view = root.addComponent<ItemAppearance>();
  view.DefaultBackground = artwork("ItemCardBackground");
  view.SpotLightBackground = artwork("ItemCardSpotLightBackground");
  view.defaultBody = CosmeticBuilder::SpriteOf({CosmeticType::Body, ItemConstants::CosmeticRarity::Common, 0});
  // The background sits on the root itself, so the parts, being its children, are drawn over it.
  view.Background = &root.addComponent<ui::Image>();
  view.Background->setSprite(view.DefaultBackground);
  // Children draw in order: the first is the furthest back. The avatar
  // parts fill the card as on the avatar; item pictures sit a little inside.
  auto part = [&](const char* name, float scale) {
    engine::GameObject& go = engine::GameObject::create(name, &root);
    go.transform().setSize({side * scale, side * scale});
    // Starts hidden, so a new card shows its background alone until an item is set.
    go.setActive(false);
    return &go.addComponent<ui::Image>();
  };
  // The order of these calls is the drawing order: spotlight and banner lie behind the body, and
  // head, eye and mouth come over it. Moving the body after the eye would cover the eye.
  view.spotLight = part("SpotLight", 1.0f);
  view.banner = part("Banner", 0.95f);
  view.body = part("Body", 0.95f);
  view.head = part("Head", 0.95f);
  view.eye = part("Eye", 0.95f);
  view.mouth = part("Mouth", 0.95f);
  view.keyCap = part("KeyCap", 0.7f);
  view.coin = part("Coin", 0.6f);
  view.key = part("Key", 0.6f);
  view.chest = part("Chest", 0.7f);
  view.powerUp = part("PowerUp", 0.6f);
  view.bundleImage = part("Bundle", 0.7f);
  // Created last, so the amount is drawn over the pictures. The box scales with the card: a side
  // of 200 puts it at y -72 with a size of 180 by 48.
  view.description = &RewardItemValue::Create(root, {0, -side * 0.36f}, {side * 0.9f, side * 0.24f}, side * 0.16f);
  view.description->gameObject().setActive(false);
  return view;
}
