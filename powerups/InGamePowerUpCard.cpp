/*
 * Builds the complete object tree of one in-match card under `parent` and wires its parts into an
 * InGamePowerUp. The button is the root, its own graphic serves as the card background, and the
 * other pictures and texts hang below it. The button starts off and the mask, overlay, badge and
 * price start hidden; InGamePowerUp reveals them as the match state calls for it.
 */
#include "powerups/InGamePowerUpCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shop/ShopCurrency.h"

namespace {

using engine::GameObject;
namespace ui = engine::ui;
using Modules::Shop::Enums::CurrencyType;

// The background, cooldown mask and overlay share this size, so the latter two cover the card
// exactly. Change it together with the art.
constexpr float kWidth = 148;
constexpr float kHeight = 110;

ui::Sprite sprite(std::string name, float width, float height) {
  return ui::Sprite{std::move(name), "PowerUps", {0, 0, width, height}, {0.5f, 0.5f}, {}};
}

// These texts become part of sprite and object names, such as "Icon-Heal" and "PowerUp-Heal", so
// changing one also means renaming the picture.
const char* abilityName(PowerUpAbility ability) {
  switch (ability) {
    case PowerUpAbility::KEY_LIMITER: return "KeyLimiter";
    case PowerUpAbility::SUBMIT_TIME_INCREASE: return "SubmitTime";
    case PowerUpAbility::HEAL: return "Heal";
    case PowerUpAbility::HIDE_WORD: return "HideWord";
  }
  // A value outside the cases still gets a valid name, since callers append the result to a
  // std::string and a null pointer must not reach that.
  return "KeyLimiter";
}

ui::Image& image(GameObject& parent, std::string name, const ui::Sprite& look, engine::Vec2 position,
                 engine::Vec2 size) {
  ui::Image& picture = ui::createImage(parent, std::move(name));
  picture.transform().setAnchoredPosition(position);
  picture.transform().setSize(size);
  picture.setSprite(look);
  // The pictures lie over the button and must not take the clicks meant for it.
  picture.setRaycastTarget(false);
  return picture;
}

}  // namespace

engine::ui::Sprite PowerUpIconSprite(PowerUpAbility ability) {
  return sprite(std::string("Icon-") + abilityName(ability), 72, 72);
}

InGamePowerUp& BuildInGamePowerUpCard(GameObject& parent, PowerUpAbility ability) {
  ui::Button& button = ui::createButton(parent, std::string("PowerUp-") + abilityName(ability));
  button.transform().setSize({kWidth, kHeight});
  // Relies on createButton having given the button a graphic; the pointer is not tested.
  ui::Image& background = *button.targetGraphic();
  background.setSprite(sprite("PowerUpCard", kWidth, kHeight));
  GameObject& card = button.gameObject();

  ui::Image& icon = image(card, "Icon", PowerUpIconSprite(ability), {0, 4}, {72, 72});

  ui::Image& cooldown = image(card, "Cooldown", sprite("PowerUpCooldownMask", kWidth, kHeight), {0, 0},
                              {kWidth, kHeight});
  // The filled type lets the fill amount show, which InGamePowerUp runs from 1 down to 0 during a
  // cooldown.
  cooldown.setType(ui::ImageType::Filled);
  cooldown.setFillMethod(ui::FillMethod::Vertical);
  cooldown.gameObject().setActive(false);

  // Uses the same picture as the cooldown mask but unfilled, because it is only ever shown or
  // hidden as a whole.
  ui::Image& overlay = image(card, "Disabled", sprite("PowerUpCooldownMask", kWidth, kHeight), {0, 0},
                             {kWidth, kHeight});
  overlay.gameObject().setActive(false);

  // The owned count on a badge at the top corner.
  ui::Image& badge = image(card, "QuantityBadge", ui::Sprite{"BadgeDot", "Common", {0, 0, 32, 32}, {0.5f, 0.5f}, {}},
                           {56, 42}, {56, 56});
  // Must stay a direct child of the badge: InGamePowerUp shows and hides the badge as the parent
  // of this text.
  ui::Text& quantity = ui::createText(badge.gameObject(), "Quantity");
  quantity.transform().stretch();
  quantity.setFontSize(26);
  quantity.setAlignment(ui::TextAlignment::Center);
  quantity.setPersianDigits(true);
  quantity.setColor({0x2B / 255.f, 0x1A / 255.f, 0x14 / 255.f, 1});
  badge.gameObject().setActive(false);

  // The price on a dark badge under the card: the amount and the
  // currency's picture.
  ui::Image& badgeBack = image(card, "PriceHolder", ui::Sprite{"Toast", "Common", {0, 0, 148, 48}, {0.5f, 0.5f}, {}},
                               {0, -82}, {148, 48});
  GameObject& holder = badgeBack.gameObject();
  ui::Text& price = ui::createText(holder, "Price");
  // Taking positions as centres, the text spans -68 to 28 and the currency picture 26 to 66, so
  // both fit the 148 wide badge, which runs from -74 to 74.
  price.transform().setAnchoredPosition({-20, 0});
  price.transform().setSize({96, 44});
  price.setFontSize(30);
  price.setAlignment(ui::TextAlignment::Center);
  price.setPersianDigits(true);
  ui::Image& currency = image(holder, "Currency", ui::Sprite{"CoinIcon", "Common", {0, 0, 40, 40}, {0.5f, 0.5f}, {}},
                              {46, 0}, {40, 40});
  auto& currencies = holder.addComponent<Modules::Shop::ShopCurrency>();
  currencies.image = currency;
  // Only coins and keys get a picture here. The coin is also the one shown until a price sets its
  // own currency.
  currencies.currencySprites[CurrencyType::COIN] = ui::Sprite{"CoinIcon", "Common", {0, 0, 40, 40}, {0.5f, 0.5f}, {}};
  currencies.currencySprites[CurrencyType::KEY] = ui::Sprite{"Key", "Common", {0, 0, 40, 40}, {0.5f, 0.5f}, {}};
  holder.setActive(false);

  auto& view = card.addComponent<InGamePowerUp>();
  view.powerUp = ability;
  // InGamePowerUp connects its click handler in start and does nothing there without a button, so
  // this must be set before start runs.
  view.powerUpButton = button;
  view.powerUpBackgroundImage = background;
  view.powerUpImage = icon;
  view.powerUpDisableImage = overlay;
  view.powerUpQuantityText = quantity;
  view.priceHolder = &holder;
  view.price = price;
  view.priceCurrency = &currencies;
  view.cooldownImage = cooldown;
  view.disabledSprite = sprite("PowerUpCard-SoldOut", kWidth, kHeight);
  // The same picture as the background set above, so the reset in InGamePowerUp::onDisable brings
  // back the look the card was built with.
  view.inGameCardSprites[PowerUpRarity::COMMON] = sprite("PowerUpCard", kWidth, kHeight);
  view.inGameCardSprites[PowerUpRarity::RARE] = sprite("PowerUpCard-Rare", kWidth, kHeight);
  view.inGameCardSprites[PowerUpRarity::LEGENDARY] = sprite("PowerUpCard-Legendary", kWidth, kHeight);
  // Stays off until SetupButtonStatus has chosen an action; before that a click would have nothing
  // to do.
  button.setInteractable(false);
  return view;
}
