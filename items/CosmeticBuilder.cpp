/*
 * Builds a layered avatar and paints its parts from a list of cosmetic items. Create makes the
 * layers and dresses them in the defaults through Build, which later callers use again to change
 * the outfit; each part finds its item by type and gets its picture from SpriteOf. The spotlight's
 * visibility is handled apart from its picture, so dressing the avatar neither lights nor hides
 * it.
 */
#include "items/CosmeticBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtworkIndex.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "items/AtlasManager.h"
#include "json/Enum.h"

#include <algorithm>
#include <string>

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticType = ItemConstants::CosmeticType;

namespace {

// The result points into the caller's list and lasts only as long as that list is unchanged; null
// when the type is absent, the earliest entry when it is repeated.
const CosmeticItem* firstOf(const std::vector<CosmeticItem>& items, CosmeticType type) {
  auto it = std::find_if(items.begin(), items.end(), [type](const CosmeticItem& i) { return i.Type == type; });
  return it == items.end() ? nullptr : &*it;
}

void draw(engine::ui::Image* image, const std::vector<CosmeticItem>& items, CosmeticType type) {
  if (!image) return;
  if (const CosmeticItem* item = firstOf(items, type)) image->setSprite(CosmeticBuilder::SpriteOf(*item));
}

engine::ui::Image& part(engine::GameObject& avatar, std::string name, float side) {
  engine::GameObject& go = engine::GameObject::create(std::move(name), &avatar);
  go.transform().setSize({side, side});
  return go.addComponent<engine::ui::Image>();
}

}  // namespace

CosmeticBuilder& CosmeticBuilder::Create(engine::GameObject& parent, engine::Vec2 at, float side) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  engine::GameObject& avatar = engine::GameObject::create("Avatar", &parent);
  avatar.transform().setAnchoredPosition(at);
  avatar.transform().setSize({side, side});
  auto& builder = avatar.addComponent<CosmeticBuilder>();
  // Children draw in order: the first is the furthest back.
  builder.spotlight = &part(avatar, "Spotlight", side);
  builder.banner = &part(avatar, "Banner", side);
  builder.body = &part(avatar, "Body", side);
  builder.head = &part(avatar, "Head", side);
  builder.eye = &part(avatar, "Eye", side);
  builder.mouth = &part(avatar, "Mouth", side);
  builder.spotlight->gameObject().setActive(false);
  // The banner is forced because the visibility test in Build would skip it if the parent were
  // inactive at this moment.
  builder.Build(DefaultCosmetics(), true);
  return builder;
}

std::vector<CosmeticItem> CosmeticBuilder::DefaultCosmetics() {
  std::vector<CosmeticItem> items;
  // Build refuses any list that is not six long, so a type added or dropped here must be matched
  // there.
  for (CosmeticType type : {CosmeticType::SpotLight, CosmeticType::Banner, CosmeticType::Body, CosmeticType::Cloth,
                            CosmeticType::Eye, CosmeticType::Mouth}) {
    items.emplace_back(type, ItemConstants::CosmeticRarity::Common, 0);
  }
  return items;
}

engine::ui::Sprite CosmeticBuilder::SpriteOf(const CosmeticItem& item) {
  if (!AtlasManager::GetCosmeticSpritesOfType(item.Type).empty()) {
    if (const CosmeticCard* card = AtlasManager::GetSpecificCosmeticCardOrDefault(item)) return card->Sprite;
  }
  // Without a card catalogue the parts drawn are the cards: an index with
  // no part of its own (a cosmetic newer than this program) shows its
  // type's first part, as the catalogue does for an index it lacks.
  const std::string type(json::enumName(item.Type).value_or("Cosmetic"));
  // A type without an enum name goes through as "Cosmetic". A Cloth item of index 12 asks for
  // "Cloth_12" and becomes "Cloth_0" if the index of artwork lacks it.
  std::string name = type + "_" + std::to_string(item.Index);
  if (!engine::render::ArtworkIndex::shipped().find(name)) name = type + "_0";
  return engine::ui::Sprite{name, "Cosmetics", {}, {}, {}};
}

void CosmeticBuilder::Build(const std::vector<CosmeticItem>& cosmetics, bool forceBanner) {
  // This counts entries, not types: six items with two Eyes and no Mouth pass, the first Eye is
  // drawn and the mouth keeps its former picture.
  if (cosmetics.size() != 6) return;
  draw(spotlight.get(), cosmetics, CosmeticType::SpotLight);
  draw(body.get(), cosmetics, CosmeticType::Body);
  draw(eye.get(), cosmetics, CosmeticType::Eye);
  draw(mouth.get(), cosmetics, CosmeticType::Mouth);
  draw(head.get(), cosmetics, CosmeticType::Cloth);
  if (banner && (forceBanner || banner->gameObject().activeInHierarchy())) {
    draw(banner.get(), cosmetics, CosmeticType::Banner);
  }
}

void CosmeticBuilder::ActivateSpotlightTurn() {
  engine::ui::Image* light = spotlight.get();
  if (!light) return;
  light->gameObject().setActive(true);
  light->setAlpha(0);
  auto blink = engine::tween::sequence();
  // The light is full at 0.2 s, dark at 0.4, full at 0.6, dark at 0.8, rests until 0.9 and rises
  // to stay lit at 1.4.
  blink.append(engine::ui::fade(*light, 1, 0.2))
      .append(engine::ui::fade(*light, 0, 0.2))
      .append(engine::ui::fade(*light, 1, 0.2))
      .append(engine::ui::fade(*light, 0, 0.2))
      .appendInterval(0.1)
      .append(engine::ui::fade(*light, 1, 0.5));
  blink.setTarget(light);
}

void CosmeticBuilder::ActivateSpotlight() {
  if (spotlight) spotlight->gameObject().setActive(true);
}

void CosmeticBuilder::DeactivateSpotlight() {
  if (spotlight) spotlight->gameObject().setActive(false);
}

// References copied from the source avatar would still lead to its parts, and dressing the clone
// would repaint the original. A new part must join this list.
void CosmeticBuilder::onCloned(const engine::CloneMap& map) {
  for (auto* part : {&spotlight, &body, &head, &eye, &mouth, &banner}) *part = map.resolve(*part);
}
