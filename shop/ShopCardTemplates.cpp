/*
 * Builds the shop's cards and sections as object trees and points the fields of their components
 * at the parts. The item, free-reward and bundle cards come from one builder steered by two flags;
 * the power-up card has its own builder, on the same tinted button root. Both kinds of section
 * share a title row stacked over a grid, and store the function that makes their cards.
 * ShopContentFiller calls that function later, with the grid as holder. Cards carry no item yet,
 * so badges, countdowns and the ad footer start switched off.
 */
#include "shop/ShopCardTemplates.h"

#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemAppearance.h"
#include "items/Timer.h"
#include "menu/pages/PageWidgets.h"
#include "engine/ui/CanvasGroup.h"
#include "services/RewardedAdButton.h"
#include "services/ads/RewardedAdHandler.h"
#include "shop/RotatingCosmetics.h"
#include "shop/ShopBundleInfo.h"
#include "shop/ShopContentFiller.h"
#include "shop/ShopCurrency.h"
#include "shop/ShopItemCard.h"
#include "shop/ShopPowerUpsContentFiller.h"

namespace ui = engine::ui;
using engine::GameObject;
using Modules::Shop::Enums::CurrencyType;
using namespace Menu::Pages;

namespace ShopCards {

namespace {

// Shared by the section's first size, the header row and the title label, so all three change
// together.
constexpr float kHeaderHeight = 90;
// Near black: the red of a price the wallet cannot pay still reads on it.
constexpr engine::Color kPill{0.02f, 0.02f, 0.05f, 0.9f};
constexpr engine::Color kCream{1.0f, 0.965f, 0.91f, 1};

// Starts empty, since the text comes with the item. Rich text must stay on:
// ShopItemCard::DiscountText sizes its number and its word with rich text tags.
ui::Text& CardLabel(GameObject& parent, const char* name, engine::Vec2 centre, engine::Vec2 size, float fontSize) {
  ui::Text& text = Label(parent, name, "", centre, size, fontSize);
  text.setPersianDigits(true);
  text.setRichText(true);
  return text;
}

::Timer& CountdownLabel(GameObject& parent, engine::Vec2 centre, engine::Vec2 size, float fontSize) {
  // The timer writes into the label it sits on, and that object starts inactive, so no empty
  // countdown shows before one is started.
  ui::Text& text = CardLabel(parent, "Timer", centre, size, fontSize);
  auto& timer = text.gameObject().addComponent<::Timer>();
  timer.CounterText = &text;
  text.gameObject().setActive(false);
  return timer;
}

// A card's root: its button on the tinted card face, sized for the grid.
ui::Button& CardRoot(GameObject& holder, const char* name) {
  ui::Button& button = ui::createButton(holder, name);
  button.transform().setSize(CardSize);
  // The face is used without a null check, so this relies on createButton putting an Image on the
  // button's own object.
  auto* face = button.gameObject().getComponent<ui::Image>();
  face->setSprite(NamedSprite("PageCard"));
  face->setColor(Palette::Card);
  return button;
}

// The extras that tell the item cards apart. With both flags false the result is the plain item
// card; the parts left out stay unset in ShopItemCard, which tests for them before use.
struct CardParts {
  bool adFooter = false;
  bool bundle = false;
};

// Positions are offsets from the centre of a 310 by 400 card, so y runs from -200 to 200. The
// price pill at -148, 76 high, covers -186 to -110, just under the name, which ends at -107. Keep
// these spans in mind when moving or resizing a part.
ShopItemCard& BuildItemCard(GameObject& holder, CardParts parts) {
  // Lives until the function returns, so the batch spans the whole build, including the field
  // wiring below.
  engine::Engine::LifecycleBatch batch(holder.engine());
  ui::Button& button = CardRoot(holder, "ShopItemCard");
  GameObject& card = button.gameObject();
  auto& item = card.addComponent<ShopItemCard>();
  // No click handler is added here: ShopItemCard::onEnable clears the button's handlers and
  // installs its own, so one added here would be lost.
  item.button = &button;

  item.appearance = &ItemAppearance::Create(card, {0, 50}, 210);
  item.appearance->NeedDescription = false;  // the name says the amount
  item.name = &CardLabel(card, "Name", {0, -82}, {290, 50}, 32);

  // Pill, status text and currency icon share this parent, so a running free-reward countdown can
  // hide the whole price line at once.
  GameObject& bottom = GameObject::create("BottomPart", &card);
  Place(bottom, {0, -148}, {280, 76});
  GameObject& pill = Card(bottom, "PricePill", {0, 0}, {280, 76}).gameObject();
  pill.getComponent<ui::Image>()->setColor(kPill);
  // Only the pill is listed as status space: an owned item hides it and the currency icon but
  // keeps the status text, which then says the item is purchased.
  item.statusSpace = {&pill};
  item.itemStatus = &CardLabel(bottom, "Status", {-22, 0}, {200, 66}, 36);
  item.currency = &CurrencyIcon(bottom, {100, 0}, 50);
  item.bottomPart = &bottom;

  // A free reward's countdown takes the price line's place; a bundle's sits
  // over the drawing, above its price.
  item.timer = &CountdownLabel(card, parts.bundle ? engine::Vec2{0, 170} : engine::Vec2{0, -148}, {280, 60}, 34);

  // Hidden until ShopItemCard::Initialize meets a discount above zero. That method finds the label
  // by searching the badge's children, so the text has to stay under the badge.
  ui::Image& badge = Box(card, "Promotion", "ShopDiscountBadge", engine::Color::white(), {-92, 160}, {130, 64});
  ui::Text& discount = CardLabel(badge.gameObject(), "Discount", {0, 2}, {124, 60}, 24);
  discount.setColor(widgets::kInk);
  badge.gameObject().setActive(false);
  item.promotion = &badge.gameObject();

  if (parts.adFooter) {
    // At 96 high the footer spans -196 to -100 and so covers the pill's -186 to -110. It is a
    // button of its own, which lets it take taps while the card's button is disabled.
    ui::Button& ad = PageButton(card, "AdFooter", "", widgets::ButtonFace::Success, {0, -148}, {280, 96});
    Box(ad.gameObject(), "AdIcon", "ShopAdVideoIcon", engine::Color::white(), {95, 0}, {56, 56});
    ui::Text& watch = CardLabel(ad.gameObject(), "Watch", {-30, 0}, {190, 80}, 30);
    watch.setText("تماشای ویدیو");
    watch.setColor(widgets::kInk);
    auto& handler = ad.gameObject().addComponent<RewardedAdHandler>();
    // The handler is held through a Ref and tested at click time, so a click whose handler is gone
    // does nothing.
    engine::Ref<RewardedAdHandler> link(handler);
    ad.onClick += [link] {
      if (link) link->RequestAd();
    };
    ad.gameObject().setActive(false);
    item.adFooter = &ad.gameObject();
    item.adHandler = &handler;
  }
  if (parts.bundle) {
    // Sits in the corner opposite the discount badge: the button covers x from 57 to 153, the
    // badge -157 to -27. ShopItemCard::SetData hands the trigger its bundle.
    ui::Button& info = IconButton(card, "BundleInfo", "InfoButton", engine::Color::white(), {105, 150}, {96, 96});
    auto& trigger = info.gameObject().addComponent<Modules::Shop::ShopBundleInfoTrigger>();
    engine::Ref<Modules::Shop::ShopBundleInfoTrigger> link(trigger);
    info.onClick += [link] {
      if (link) link->OnClick();
    };
    item.bundleInfoTrigger = &trigger;
  }
  return item;
}

// A section's root: the title row, then the grid; both stacked by a
// vertical layout that sizes the section to its rows.
GameObject& SectionRoot(GameObject& parent, const char* name, const char* title, ui::Text*& header,
                        GameObject*& holder, ::Timer** timer) {
  GameObject& root = GameObject::create(name, &parent);
  // A first size of 90 + 400 = 490 for one row; the fitter then sets the height from the stacked
  // children. Four cards make two rows, 2 * 400 + 14 = 814, and with the header and the spacing
  // that gives 90 + 12 + 814 = 916.
  root.transform().setSize({SectionWidth, kHeaderHeight + CardSize.y});
  auto& stack = root.addComponent<ui::VerticalLayoutGroup>();
  stack.setSpacing(12);
  stack.setChildAlignment(ui::ChildAlignment::UpperCenter);
  root.addComponent<ui::ContentSizeFitter>().setVerticalFit(ui::FitMode::PreferredSize);

  GameObject& row = GameObject::create("Header", &root);
  row.transform().setSize({SectionWidth, kHeaderHeight});
  // States the row's size to the vertical layout, which stacks by preferred sizes.
  auto& rowSize = row.addComponent<ui::LayoutElement>();
  rowSize.setPreferredHeight(kHeaderHeight);
  rowSize.setPreferredWidth(SectionWidth);
  // The title spans x from 10 to 490 and the countdown -490 to -110, so the two share the
  // 1000-wide row without touching.
  header = &Label(row, "Title", title, {250, 0}, {480, kHeaderHeight}, 44);
  header->setAlignment(ui::TextAlignment::Right);
  // A null timer pointer means the section gets no countdown, as with power-ups.
  if (timer) *timer = &CountdownLabel(row, {-300, 0}, {380, 70}, 34);

  GameObject& cards = GameObject::create("Cards", &root);
  cards.transform().setSize({SectionWidth, CardSize.y});
  auto& grid = cards.addComponent<ui::GridLayoutGroup>();
  // Three cells and two gaps take 3 * 310 + 2 * 14 = 958 of the section's 1000. A wider card or
  // gap has to keep that sum within SectionWidth.
  grid.setCellSize(CardSize);
  grid.setSpacing({14, 14});
  grid.setStartCorner(ui::GridLayoutGroup::Corner::UpperRight);
  grid.setChildAlignment(ui::ChildAlignment::UpperRight);
  grid.setConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, CardsPerRow);
  cards.addComponent<ui::ContentSizeFitter>().setVerticalFit(ui::FitMode::PreferredSize);
  holder = &cards;
  return root;
}

}  // namespace

// Shows the coin until SetCurrencySprite is called. A currency missing from the map clears the
// picture, so a new CurrencyType needs an entry here.
Modules::Shop::ShopCurrency& CurrencyIcon(GameObject& parent, engine::Vec2 centre, float side) {
  ui::Image& icon = Box(parent, "Currency", "CoinIcon", engine::Color::white(), centre, {side, side});
  auto& currency = icon.gameObject().addComponent<Modules::Shop::ShopCurrency>();
  currency.image = &icon;
  currency.currencySprites[CurrencyType::COIN] = NamedSprite("CoinIcon");
  currency.currencySprites[CurrencyType::KEY] = NamedSprite("KeyIcon");
  currency.currencySprites[CurrencyType::SKU] = NamedSprite("ShopTomanIcon");
  return currency;
}

ShopItemCard& MakeItemCard(GameObject& holder) { return BuildItemCard(holder, {}); }
ShopItemCard& MakeFreeRewardCard(GameObject& holder) { return BuildItemCard(holder, {.adFooter = true}); }
ShopItemCard& MakeBundleCard(GameObject& holder) { return BuildItemCard(holder, {.bundle = true}); }

// Unlike the item cards, this one gets its click handler here, which opens the purchase modal. Its
// currency icon is set to coins once, at build time.
ShopPowerUp& MakePowerUpCard(GameObject& holder) {
  engine::Engine::LifecycleBatch batch(holder.engine());
  ui::Button& button = CardRoot(holder, "ShopPowerUpCard");
  GameObject& card = button.gameObject();
  auto& power = card.addComponent<ShopPowerUp>();
  power.PowerUpButton = &button;
  power.PowerUpBackgroundImage = &Box(card, "Background", "ItemCardBackground", engine::Color::white(), {0, 50}, {210, 210});
  power.PowerUpImage = &Box(card, "Picture", "Icon-KeyLimiter", engine::Color::white(), {0, 50}, {150, 150});
  power.PowerUpNameTMPText = &CardLabel(card, "Name", {0, -82}, {290, 50}, 30);
  // The owned count takes the left corner, x from -150 to -60, which is why this card's discount
  // badge sits on the right instead.
  ui::Image& count = Card(card, "Quantity", {-105, 150}, {90, 60});
  count.setColor(kCream);
  power.PowerUpQuantityTMPText = &CardLabel(count.gameObject(), "Count", {0, 0}, {90, 60}, 28);
  power.PowerUpQuantityTMPText->setColor(widgets::kInk);

  GameObject& bottom = Card(card, "PricePill", {0, -148}, {280, 76}).gameObject();
  bottom.getComponent<ui::Image>()->setColor(kPill);
  power.priceText = &CardLabel(bottom, "Price", {-22, 0}, {200, 66}, 36);
  CurrencyIcon(bottom, {100, 0}, 50).SetCurrencySprite(CurrencyType::COIN);

  ui::Image& badge = Box(card, "Promotion", "ShopDiscountBadge", engine::Color::white(), {92, 160}, {130, 64});
  // The field points at the label, but it is the badge around it that is switched off; showing a
  // discount means activating that parent too.
  power.discountIndicator = &CardLabel(badge.gameObject(), "Discount", {0, 2}, {124, 60}, 24);
  badge.gameObject().setActive(false);

  engine::Ref<ShopPowerUp> link(power);
  button.onClick += [link] {
    if (link) link->OpenPurchaseModal();
  };
  return power;
}

// The countdown, title and grid come back from SectionRoot through the out parameters. The
// template defaults to the plain item card; a caller wanting another has to replace it before
// Initialize, which makes the cards.
ShopContentFiller& AddSection(GameObject& parent, const char* name, const char* title) {
  ui::Text* header = nullptr;
  GameObject* holder = nullptr;
  ::Timer* timer = nullptr;
  GameObject& root = SectionRoot(parent, name, title, header, holder, &timer);
  auto& section = root.addComponent<ShopContentFiller>();
  section.contentHeader = header;
  section.contentHolder = holder;
  section.Timer = timer;
  section.itemTemplate = &MakeItemCard;
  return section;
}

ShopPowerUpsContentFiller& AddPowerUpSection(GameObject& parent, const char* name, const char* title) {
  ui::Text* header = nullptr;
  GameObject* holder = nullptr;
  // No countdown is requested, so this section's title row holds the title alone.
  GameObject& root = SectionRoot(parent, name, title, header, holder, nullptr);
  auto& section = root.addComponent<ShopPowerUpsContentFiller>();
  section.contentHeader = header;
  section.contentHolder = holder;
  section.itemTemplate = &MakePowerUpCard;
  return section;
}

// Chains three events: a tap requests the ad, the ad's success shows the extra cards, and the
// section's afterload hides them again with the new reset time. Call it before the section's
// Initialize, or that first afterload goes unheard, and once per section, since each call adds
// another component, row and set of handlers. The row hangs on the section and not on the card
// holder, so ClearItemList, which destroys the holder's children, leaves it alone.
RotatingCosmetics& AddRotatingCosmetics(ShopContentFiller& section) {
  engine::Engine::LifecycleBatch batch(section.engine());
  auto& rotation = section.gameObject().addComponent<RotatingCosmetics>();
  rotation.contentFiller = &section;
  // Under the cards, in the section's stack.
  GameObject& row = GameObject::create("RotateCosmeticsRow", &section.gameObject());
  row.transform().setSize({SectionWidth, 110});
  auto& rowSize = row.addComponent<ui::LayoutElement>();
  rowSize.setPreferredHeight(110);
  rowSize.setPreferredWidth(SectionWidth);
  ui::Button& button = PageButton(row, "RotateCosmetics", "", widgets::ButtonFace::Success, {0, 0}, {480, 100});
  Box(button.gameObject(), "AdIcon", "ShopAdVideoIcon", engine::Color::white(), {190, 0}, {60, 60});
  ui::Text& caption = CardLabel(button.gameObject(), "Caption", {-35, 0}, {360, 84}, 32);
  caption.setText("سه ظاهر دیگر با ویدیو");
  caption.setColor(widgets::kInk);
  auto& ad = button.gameObject().addComponent<RewardedAdButton>();
  ad.placement = "ShopRotatingCosmetics";
  ad.button = &button;
  ad.group = &button.gameObject().addComponent<ui::CanvasGroup>();
  rotation.adButton = &ad;
  engine::Ref<RewardedAdButton> adLink(ad);
  button.onClick += [adLink] {
    if (adLink) adLink->RequestAd();
  };
  engine::Ref<RotatingCosmetics> link(rotation);
  ad.successCallBackActions += [link] {
    if (link) link->EnableExtraObjects();
  };
  // The time passed on can be NoReset, when the section is empty or none of its items gives a
  // reset.
  section.afterload += [link](engine::UtcTime reset) {
    if (link) link->HideExtraObjects(reset);
  };
  return rotation;
}

}  // namespace ShopCards
