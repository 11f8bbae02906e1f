/*
 * Builds the menu's knockout widgets in code and wires them to their handlers. The builder ticket
 * makes one button and hands back pointers to its parts, which AddTicketButtons stores in the
 * GameModeTicketHandler; AddLossBar does the same for the row and box template of the loss bar.
 * AddMenuHandlers looks the ticket handler up under the menu root, so AddTicketButtons has to run
 * first, on a holder below that root.
 */
#include "tournaments/LayoutParts.h"
#include "tournaments/KnockoutMenuLayout.h"

#include "core/widgets/AnimatedCheckBox.h"
#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tournaments/GameModeTicketHandler.h"
#include "tournaments/KnockoutStatsVisualHandler.h"

namespace KnockoutMenuLayout {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using Modules::Shop::Enums::CurrencyType;

using namespace TournamentLayout;

// The parts of one ticket button that the handler needs later. The pointers own nothing: the
// objects belong to the holder's tree and live as long as it does.
struct TicketParts {
  ui::Button* button;
  ui::Text* price;
  ui::Text* count;
  GameObject* priceField;
  GameObject* loading;
  Modules::Shop::ShopCurrency* currency;
};

// Title, price and loss count are stacked at y 58, 2 and -58. With heights 50, 64 and 50 they
// cover 33 to 83, -30 to 34 and -83 to -33, so making one taller means moving its neighbours.
TicketParts ticket(GameObject& holder, const std::string& name, float x, std::string_view title, const std::string& face) {
  ui::Button& button = ui::createButton(holder, name);
  GameObject& go = button.gameObject();
  go.transform().setAnchoredPosition({x, 0});
  go.transform().setSize({270, 190});
  // The button's own caption is switched off because the labels below take its place.
  if (auto* caption = go.findChild("Text")) caption->setActive(false);
  if (auto* img = go.getComponent<ui::Image>()) img->setSprite(sprite(face));
  label(go, "Title", {0, 58}, {230, 50}, 34, title, widgets::kInk).setFontStyle(ui::FontStyle::Bold);

  GameObject& field = placed(go, "Price", {0, 2}, {200, 64});
  image(field, "Pill", {0, 0}, {200, 64}, "KnockoutPricePill");
  ui::Text& price = label(field, "Value", {-24, 0}, {120, 56}, 36, "", engine::Color::white());
  ui::Image& icon = image(field, "Currency", {62, 0}, {48, 48}, "CurrencyCoin");
  auto& currency = icon.gameObject().addComponent<Modules::Shop::ShopCurrency>();
  currency.currencySprites = {{CurrencyType::COIN, sprite("CurrencyCoin")}, {CurrencyType::KEY, sprite("CurrencyKey")}};
  currency.image = &icon;

  // Shares the spot of the price field at {0, 2}. Both start active here, and the handler receives
  // both so that it can switch between them.
  ui::Text& wait = label(go, "Loading", {0, 2}, {230, 56}, 30, "در حال دریافت…", widgets::kInk);
  ui::Text& count = label(go, "LossCount", {0, -58}, {240, 50}, 30, "", widgets::kInk);
  return {&button, &price, &count, &field, &wait.gameObject(), &currency};
}

}  // namespace

void AddTicketButtons(GameObject& ticketHolder) {
  // Opened before the handler is added and held to the end of the function, so it spans every
  // field assignment below.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  auto& handler = ticketHolder.addComponent<GameModeTicketHandler>();
  // Right to left: the Silver ticket first, on the right.
  TicketParts silver = ticket(ticketHolder, "SilverTicket", 140, "بلیت نقره‌ای", "KnockoutTicketSilver");
  // Centres at 140 and -140 lie 280 apart; with buttons 270 wide that leaves a gap of 10.
  TicketParts gold = ticket(ticketHolder, "GoldTicket", -140, "بلیت طلایی", "KnockoutTicketGold");
  handler.silverTicket = silver.price;
  handler.goldTicket = gold.price;
  handler.silverTicketCount = silver.count;
  handler.goldTicketCount = gold.count;
  handler.silverTicketButton = silver.button;
  handler.goldTicketButton = gold.button;
  handler.silverCurrency = silver.currency;
  handler.goldCurrency = gold.currency;
  // Silver comes first in both lists, so the same index means the same ticket in each.
  handler.priceFields = {silver.priceField, gold.priceField};
  handler.loadingFields = {silver.loading, gold.loading};
  // Only the Silver button gets this label. It lies over the price at {0, 2} and therefore starts
  // hidden.
  ui::Text& free = label(silver.button->gameObject(), "Free", {0, 2}, {200, 60}, 38, "رایگان", widgets::kInk);
  free.setFontStyle(ui::FontStyle::Bold);
  free.gameObject().setActive(false);
  handler.freeText = &free;
}

void AddLossBar(GameObject& barHolder) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  auto& bar = barHolder.addComponent<KnockoutStatsVisualHandler>();
  GameObject& row = placed(barHolder, "LossBoxes", {0, 0}, {820, 60});
  auto& layout = row.addComponent<ui::HorizontalLayoutGroup>();
  layout.setSpacing(16);
  layout.setChildAlignment(ui::ChildAlignment::MiddleCenter);
  // The boxes keep their own 56x56 size. With spacing 16, n boxes take 72n - 16, so 11 boxes (776)
  // fit the row's 820 and 12 (848) do not.
  layout.setChildControlSize(false, false);
  // SetupStats destroys all children of this row before each build, which is why the template
  // hangs on barHolder and not in the row.
  bar.Container = &row;

  // The box template, kept hidden beside the row.
  GameObject& box = placed(barHolder, "LossBoxTemplate", {0, 0}, {56, 56});
  box.addComponent<ui::Image>().setSprite(sprite("KnockoutLossBox"));
  auto& check = box.addComponent<AnimatedCheckBox>();
  check.checkmark = &image(box, "Checkmark", {0, 0}, {44, 44}, "KnockoutLossMark");
  check.checkmarkCanvasGroup = &check.checkmark->gameObject().addComponent<ui::CanvasGroup>();
  check.locked = &image(box, "Locked", {0, 0}, {56, 56}, "KnockoutLossLock");
  // Mark and lock are hidden in the template, so each copy starts from a plain box until
  // SetupStats sets its state.
  check.checkmark->gameObject().setActive(false);
  check.locked->gameObject().setActive(false);
  box.setActive(false);
  bar.CheckboxPrefab = &check;
}

KnockoutCupController& AddMenuHandlers(GameObject& menuRoot,
                                       std::function<void(const std::string&, float)> writeToMenuBag) {
  auto& fetch = menuRoot.addComponent<KnockoutCupTicketDataHandler>();
  fetch.writeToMenuBag = std::move(writeToMenuBag);
  auto& controller = menuRoot.addComponent<KnockoutCupController>();
  // The lookup happens once, here; a ticket handler added later is not picked up.
  controller.knockoutCupTicketHandlder = menuRoot.getComponentInChildren<GameModeTicketHandler>(true);
  return controller;
}

}  // namespace KnockoutMenuLayout
