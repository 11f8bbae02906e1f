/*
 * Builds the inventory's tabs from scene objects in code and stores pointers to them in the fields
 * of the behaviours that run them. AddTabs makes the tab row, then has AddChestsTab and
 * AddPowerUpsTab fill one hidden object each, and InventoryTabChanger decides which is shown. The
 * two panels receive a card factory, MakeChestCard or MakePowerUpCard, instead of finished cards.
 * Behaviours are added before their fields are filled, so awake and onEnable must run after the
 * wiring; lifecycle batches and inactive parents serve that. Places are centre offsets in the
 * parent, with y growing upwards.
 */
#include "items/inventory/InventoryPage.h"

#include <string>

#include "core/badges/NotificationBadge.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ChestUnlockedModal.h"
#include "items/InventoryLook.h"
#include "items/inventory/ChestViewPanel.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventoryTabChanger.h"
#include "items/inventory/PowerUpsInventoryPanel.h"
#include "menu/pages/PageWidgets.h"
#include "shop/ShopCurrency.h"

namespace ui = engine::ui;
using engine::GameObject;
using namespace Menu::Pages;

namespace InventoryPage {

namespace {

// Black at 60 percent, shared by the prize popup's background and the loading cover, so the page
// still shows through.
constexpr engine::Color kDim{0, 0, 0, 0.6f};

// The label starts empty because its behaviour writes the text later. Rich text is needed for
// texts such as a power-up's count, where a size tag shrinks the x behind the number.
ui::Text& SmallLabel(GameObject& parent, const char* name, engine::Vec2 centre, engine::Vec2 size, float fontSize) {
  ui::Text& text = Label(parent, name, "", centre, size, fontSize);
  text.setPersianDigits(true);
  text.setRichText(true);
  return text;
}

// One chest card: its face, the chest, name, price with the key icon, the
// count badge, the red dot and the selection ring.
InventoryItem& MakeChestCard(GameObject& container) {
  // The batch spans the whole function because InventoryItem is added first and its fields, button
  // last of all, are assigned afterwards.
  engine::Engine::LifecycleBatch batch(container.engine());
  ui::Button& button = ui::createButton(container, "ChestCard");
  GameObject& card = button.gameObject();
  card.getComponent<ui::Image>()->setSprite(NamedSprite("PageCard"));
  card.getComponent<ui::Image>()->setColor(Palette::Card);
  auto& item = card.addComponent<InventoryItem>();
  ui::Image& selected = Box(card, "Selected", "ModeCardFrameSelected", engine::Color::white(), {0, 0}, {240, 260});
  item.selectedImage = &selected.gameObject();
  selected.gameObject().setActive(false);
  item.appearance = &Box(card, "Appearance", "ChestIcon", engine::Color::white(), {0, 40}, {130, 130});
  item.name = &SmallLabel(card, "Name", {0, -50}, {224, 50}, 30);
  GameObject& price = GameObject::create("Price", &card);
  // The row is 210 wide, from -105 to 105. The status text covers -95 to 55 and the currency icon
  // 55 to 95, so widening either one makes them overlap.
  Place(price, {0, -95}, {210, 50});
  item.itemStatus = &SmallLabel(price, "Status", {-20, 0}, {150, 50}, 30);
  ui::Image& icon = Box(price, "Currency", "KeyIcon", engine::Color::white(), {75, 0}, {40, 40});
  auto& currency = icon.gameObject().addComponent<Modules::Shop::ShopCurrency>();
  currency.image = &icon;
  currency.currencySprites[Modules::Shop::Enums::CurrencyType::KEY] = NamedSprite("KeyIcon");
  currency.currencySprites[Modules::Shop::Enums::CurrencyType::COIN] = NamedSprite("CoinIcon");
  item.currency = &currency;
  item.statusSpace = {&price};
  ui::Image& count = Box(card, "Quantity", "BadgeDot", engine::Color::white(), {-80, 95}, {84, 56});
  Label(count.gameObject(), "Count", "", {0, 0}, {84, 56}, 28).setPersianDigits(true);
  count.gameObject().getComponentInChildren<ui::Text>(true)->setColor(widgets::kInk);
  count.gameObject().setActive(false);
  item.quantity = &count.gameObject();
  ui::Image& dot = Box(card, "Badge", "BadgeDot", Palette::Alert, {95, 105}, {36, 36});
  dot.gameObject().setActive(false);
  // The badge behaviour sits on the card and not on the dot, so hiding the dot does not switch off
  // the object that the behaviour lives on.
  auto& badge = card.addComponent<NotificationBadge>();
  badge.badgeVisual = &dot.transform();
  item.notifBadge = &badge;
  item.button = &button;
  return item;
}

// Makes one unlock button with its caption in the upper half and the price pill below. The type
// given here decides what a click does, and priceHolder lets the component write the amount later.
// The pill covers y -64 to -4 of a button that ends at -75, so the caption is moved up to 28 to
// clear it.
InventoryUnlockButton& MakeUnlockButton(GameObject& parent, const char* name, const char* caption, engine::Vec2 centre,
                                        InventoryUnlockButtonType type) {
  ui::Button& button = PageButton(parent, name, caption, widgets::ButtonFace::Primary, centre, {400, 150});
  ui::Text& caption_ = *button.gameObject().getComponentInChildren<ui::Text>(true);
  caption_.transform().setAnchoredPosition({0, 28});
  // The price sits on a dark pill, so that its white (affordable) or red
  // (not) text reads on the button's face.
  GameObject& price = Card(button.gameObject(), "Price", {0, -34}, {260, 60}).gameObject();
  // Near black: the red of an unaffordable price still reads on it.
  price.getComponent<ui::Image>()->setColor({0.02f, 0.02f, 0.05f, 1});
  ui::Text& amount = SmallLabel(price, "Amount", {-26, 0}, {180, 56}, 36);
  Box(price, "Key", "KeyIcon", engine::Color::white(), {90, 0}, {44, 44});
  auto& unlock = button.gameObject().addComponent<InventoryUnlockButton>();
  unlock.priceHolder = &amount;
  unlock.thisButton = &button;
  unlock.type = type;
  // The click handler holds a Ref and tests it, so a click after the component is gone does
  // nothing. The type is read at click time, not captured, so a later change of the field takes
  // effect.
  engine::Ref<InventoryUnlockButton> self(unlock);
  button.onClick += [self] {
    if (!self) return;
    if (self->type == InventoryUnlockButtonType::SINGLE) self->UnlockChest();
    else self->UnlockChests();
  };
  return unlock;
}

// Builds the hidden popup that lists a chest's prizes. The full-screen dim is itself the button,
// so tapping it closes the popup, and ChestInfoSetter sits on that same object. Closing goes
// through the details handler, which also opens it, so both directions stay in one place.
ChestInfoSetter& MakePrizePopup(GameObject& parent, InventoryDetailHandler& details) {
  ui::Button& dim = ui::createButton(parent, "DescriptionPopup");
  dim.transform().stretch();
  dim.gameObject().getComponent<ui::Image>()->setColor(kDim);
  auto& setter = dim.gameObject().addComponent<ChestInfoSetter>();
  GameObject& card = Card(dim.gameObject(), "Prizes", {0, 250}, {820, 520}).gameObject();
  Label(card, "Title", "جوایز صندوق", {0, 190}, {700, 90}, 50);
  struct Line {
    RewardType type;
    const char* name;
    const char* icon;
    float y;
  };
  // Rows are 100 high and 110 apart, which leaves 10 between them; the last one ends at -200,
  // inside the card's lower edge at -260. Each text is stored under its reward type, so a further
  // prize type needs a row here to have a text in prizeSections.
  for (const Line& line : {Line{RewardType::COIN, "Coins", "CoinIcon", 70}, Line{RewardType::COSMETIC, "Cosmetics", "ChestIcon", -40},
                           Line{RewardType::POWERUP, "PowerUps", "Icon-KeyLimiter", -150}}) {
    GameObject& row = GameObject::create(line.name, &card);
    Place(row, {0, line.y}, {700, 100});
    GameObject& inner = GameObject::create("Line", &row);
    Place(inner, {0, 0}, {700, 100});
    Box(inner, "Icon", line.icon, engine::Color::white(), {280, 0}, {80, 80});
    ui::Text& text = SmallLabel(inner, "Text", {-60, 0}, {520, 90}, 44);
    setter.prizeSections[line.type] = &text;
  }
  engine::Ref<InventoryDetailHandler> owner(details);
  dim.onClick += [owner] {
    if (owner) owner->CloseDescriptionPopup();
  };
  dim.gameObject().setActive(false);
  return setter;
}

}  // namespace

// Fills the tab from top to bottom: key count and info button, detail area with the unlock
// buttons, then the scrolling cards. The panel is added first and wired piece by piece, so the tab
// should be inactive or inside a lifecycle batch during the call; AddTabs passes an inactive one.
ChestViewPanel& AddChestsTab(GameObject& tab) {
  auto& panel = tab.addComponent<ChestViewPanel>();

  GameObject& keys = Card(tab, "Keys", {-380, 180}, {260, 90}).gameObject();
  Box(keys, "KeyIcon", "KeyIcon", engine::Color::white(), {80, 0}, {64, 64});
  panel.keyQuantity = &SmallLabel(keys, "KeyQuantity", {-30, 0}, {160, 80}, 44);

  GameObject& area = GameObject::create("Details", &tab);
  Place(area, {0, 40}, {1000, 380});
  auto& details = area.addComponent<InventoryDetailHandler>();
  ui::Image& spot = Box(area, "SpotLight", "Light", engine::Color::white(), {0, 80}, {300, 230});
  details.spotLight = &spot;
  details.spotlightSprite = {NamedSprite("Light"), NamedSprite("LightOff")};
  GameObject& rays = Box(area, "SpotlightRays", "Light", {1, 1, 1, 0.35f}, {0, 90}, {400, 280}).gameObject();
  details.spotlightRays = &rays;
  details.chestTypeImage = &Box(area, "ChestType", "ChestIcon", engine::Color::white(), {0, 80}, {190, 190});
  details.chestTypeText = &Label(area, "ChestName", "", {0, -45}, {600, 70}, 46);
  details.selectChestText = &Label(area, "SelectChest", "", {0, 40}, {860, 120}, 44);
  // Fills both maps for the rarities numbered 0 to 7. They share one picture, while the name comes
  // from InventoryLook::ChestName. A rarity numbered 8 or higher would get no entry unless this
  // bound grows too.
  for (int rarity = 0; rarity < 8; ++rarity) {
    const auto kind = static_cast<ChestRarity>(rarity);
    details.chestTypeSprites[kind] = NamedSprite("ChestIcon");
    details.chestTypeStrings[kind] = InventoryLook::ChestName(kind);
  }
  // Both unlock buttons share this parent, so the handler can show or hide them together. Each is
  // 400 wide and centred 210 from the middle, which leaves a gap of 20 between them.
  GameObject& buttons = GameObject::create("UnlockButtons", &area);
  Place(buttons, {0, -160}, {1000, 150});
  details.singleUnlockButton = &MakeUnlockButton(buttons, "SingleUnlock", "باز کردن", {210, 0}, InventoryUnlockButtonType::SINGLE);
  details.multiUnlockButton = &MakeUnlockButton(buttons, "MultiUnlock", "باز کردن ۵ تا", {-210, 0}, InventoryUnlockButtonType::MULTIPLE);
  details.unlockButtons = &buttons;
  ui::Button& info = PageButton(tab, "DescriptionButton", "؟", widgets::ButtonFace::Secondary, {420, 180}, {110, 110});
  details.descriptionButton = &info.gameObject();
  panel.inventoryDetailHandler = &details;
  // Points at the single unlock button itself, so it can be set only after singleUnlockButton has
  // been assigned above.
  panel.ChestsFirstTutorialChestNeededKeysButton = &details.singleUnlockButton->transform();

  // The chest cards scroll above the tab bar's strip.
  ui::ScrollRect& scroll = ui::createScrollView(tab, "ChestCardsScroll");
  // The view spans y -740 to -220. The unlock buttons end at 40 - 160 - 75 = -195, so 25 units
  // stay free between them; making either taller uses up that gap.
  Place(scroll.gameObject(), {0, -480}, {1040, 520});
  if (auto* well = scroll.getComponent<ui::Image>()) well->setColor(engine::Color::clear());
  GameObject& cards = scroll.content()->gameObject();
  cards.setName("ChestCards");
  auto& layout = cards.addComponent<ui::GridLayoutGroup>();
  // Four cells of 240, three gaps of 16 and 8 of padding on both sides make 1024, which fits the
  // view's width of 1040. A wider cell or a fifth column would not fit.
  layout.setCellSize({240, 260});
  layout.setSpacing({16, 16});
  layout.setStartCorner(ui::GridLayoutGroup::Corner::UpperRight);
  layout.setChildAlignment(ui::ChildAlignment::UpperRight);  // a short row starts on the right
  layout.setPadding({8, 8, 8, 8});  // the selection frame stays inside the scroll view
  layout.setConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 4);
  // The content grows with the number of card rows, which gives the scroll view something to
  // scroll; with a fixed height, later rows could lie out of reach.
  cards.addComponent<ui::ContentSizeFitter>().setVerticalFit(ui::FitMode::PreferredSize);
  panel.chestItemContainer = &cards;
  // The function itself is stored, so no card exists until the panel calls it with the container.
  // Each call returns a new card that is already wired.
  panel.chestItemPrefab = &MakeChestCard;

  // The popup's parent is the tab and not the detail area, because the dim stretches to its parent
  // and would otherwise cover only 1000 by 380.
  ChestInfoSetter& prizes = MakePrizePopup(tab, details);
  details.descriptionPopup = &prizes;
  engine::Ref<InventoryDetailHandler> owner(details);
  info.onClick += [owner] {
    if (owner) owner->OpenDescriptionPopup();
  };

  ui::Image& loading = Box(tab, "Loading", "Backdrop", kDim, {0, 0}, {1080, 1920});
  // The cover takes the taps, so the cards and buttons below it cannot be pressed while it is
  // shown.
  loading.setRaycastTarget(true);
  Box(loading.gameObject(), "Spinner", "LoadingSpinner", engine::Color::white(), {0, 0}, {160, 160});
  loading.gameObject().setActive(false);
  panel.loading = &loading.gameObject();

  panel.chestUnlockedModal = &ChestUnlockedModal::Create(tab);
  return panel;
}

namespace {

InventoryPowerUp& MakePowerUpCard(GameObject& container) {
  // InventoryPowerUp::awake returns at once when button is null, and button is assigned last.
  // Without the batch, awake could run too early and the card would never react to a tap.
  engine::Engine::LifecycleBatch batch(container.engine());
  ui::Button& button = ui::createButton(container, "PowerUpCard");
  GameObject& card = button.gameObject();
  card.getComponent<ui::Image>()->setSprite(NamedSprite("PageCard"));
  card.getComponent<ui::Image>()->setColor(Palette::Card);
  auto& item = card.addComponent<InventoryPowerUp>();
  ui::Image& selected = Box(card, "Selected", "ModeCardFrameSelected", engine::Color::white(), {0, 0}, {230, 290});
  selected.gameObject().setActive(false);
  item.selectedIndicator = &selected.gameObject();
  item.picture = &Box(card, "Picture", "Icon-KeyLimiter", engine::Color::white(), {0, 60}, {120, 120});
  item.quantityText = &SmallLabel(card, "Quantity", {-70, 110}, {90, 50}, 34);
  item.nameText = &SmallLabel(card, "Name", {0, -40}, {220, 50}, 30);
  item.statusText = &SmallLabel(card, "Status", {0, -100}, {220, 50}, 28);
  item.button = &button;
  return item;
}

}  // namespace

PowerUpsInventoryPanel& AddPowerUpsTab(GameObject& tab) {
  auto& panel = tab.addComponent<PowerUpsInventoryPanel>();
  ui::ScrollRect& scroll = ui::createScrollView(tab, "PowerUpCardsScroll");
  // The view spans y -360 to 200 and the detail card below it -730 to -390, so they stay 30 apart.
  // In width, four cells of 230, three gaps of 20 and the padding make 996 of the 1000 available.
  Place(scroll.gameObject(), {0, -80}, {1000, 560});
  if (auto* well = scroll.getComponent<ui::Image>()) well->setColor(engine::Color::clear());
  GameObject& cards = scroll.content()->gameObject();
  cards.setName("PowerUpCards");
  auto& layout = cards.addComponent<ui::GridLayoutGroup>();
  layout.setCellSize({230, 270});
  layout.setSpacing({20, 20});
  layout.setStartCorner(ui::GridLayoutGroup::Corner::UpperRight);
  layout.setChildAlignment(ui::ChildAlignment::UpperRight);  // a short row starts on the right
  layout.setPadding({8, 8, 8, 8});  // the selection frame stays inside the scroll view
  layout.setConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 4);
  cards.addComponent<ui::ContentSizeFitter>().setVerticalFit(ui::FitMode::PreferredSize);
  panel.container = &cards;
  panel.cardTemplate = &MakePowerUpCard;
  GameObject& area = Card(tab, "PowerUpDetails", {0, -560}, {1000, 340}).gameObject();
  auto& details = area.addComponent<PowerUpDetailHandler>();
  // The details sit in a child of their own, so PowerUpDetailHandler::Hide can switch them off
  // while the card's frame and the handler stay active.
  GameObject& content = GameObject::create("Content", &area);
  content.transform().stretch();
  details.content = &content;
  details.powerUpIcon = &Box(content, "Icon", "Icon-KeyLimiter", engine::Color::white(), {360, 20}, {170, 170});
  details.name = &Label(content, "Name", "", {-80, 100}, {640, 80}, 50);
  details.description = &Label(content, "Description", "", {-80, 0}, {640, 120}, 36);
  details.description->setWordWrapping(true);
  details.subDescription = &Label(content, "SubDescription", "", {-80, -110}, {640, 80}, 30);
  panel.detailHandler = &details;
  return panel;
}

// Builds the three buttons and fills the changer's two maps, which its onEnable reads to open the
// first tab. This function opens no batch itself, so the caller has to hold back the lifecycle
// calls until it returns, as AddTemplate does.
InventoryTabChanger& AddTabs(GameObject& page, GameObject* cosmeticsTab) {
  auto& changer = page.addComponent<InventoryTabChanger>();
  GameObject& row = GameObject::create("InventoryTabs", &page);
  Place(row, {0, 300}, {1000, 130});
  struct TabSpec {
    InventoryTabs tab;
    const char* name;
    const char* caption;
    float x;
  };
  // Right to left on screen: cosmetics, chests, power-ups.
  for (const TabSpec& spec : {TabSpec{InventoryTabs::Cosmetics, "CosmeticsTabButton", "تزیینات", 330},
                              TabSpec{InventoryTabs::Chests, "ChestsTabButton", "صندوق‌ها", 0},
                              TabSpec{InventoryTabs::PowerUps, "PowerUpsTabButton", "قدرت‌ها", -330}}) {
    ui::Button& button = PageButton(row, spec.name, spec.caption, widgets::ButtonFace::Light, {spec.x, 0}, {310, 120});
    auto& tab = button.gameObject().addComponent<InventoryTabButton>();
    // InventoryTabButton::awake copies this value into its click handler, so it has to be set
    // before awake runs; a later change would not reach the handler.
    tab.tab = spec.tab;
    tab.button = &button;
    tab.tabImage = button.gameObject().getComponent<ui::Image>();
    tab.Activated = widgets::buttonFaceSprite("Button-Primary", widgets::kPrimary);
    tab.Deactivated = widgets::buttonFaceSprite("Button-Light", engine::Color::white());
    // The active tab cannot be pressed: it shows the active face, not the
    // disabled one.
    button.setSpriteState({std::nullopt, widgets::buttonFaceSprite("Button-Light-Pressed", engine::Color::white()),
                           tab.Activated});
    changer.tabButtons[spec.tab] = &tab;
  }
  // Without cosmetics content the button is still made, but the map has no entry, so choosing that
  // tab hides the previous content and shows none.
  if (cosmeticsTab) changer.tabObjects[InventoryTabs::Cosmetics] = cosmeticsTab;
  for (const auto tab : {InventoryTabs::Chests, InventoryTabs::PowerUps}) {
    GameObject& content = GameObject::create(tab == InventoryTabs::Chests ? "ChestsTab" : "PowerUpsTab", &page);
    content.transform().stretch();
    // Hidden before it is filled, so the panel's onEnable waits until ChangeTab shows the tab. For
    // the power-ups that is also the moment when the stock is requested.
    content.setActive(false);
    if (tab == InventoryTabs::Chests) AddChestsTab(content);
    else AddPowerUpsTab(content);
    changer.tabObjects[tab] = &content;
  }
  return changer;
}

void AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    // Declared first, so it ends last, after every field and both tab maps are filled. It takes
    // the current engine because parent may be null, in which case the page gets a canvas of its
    // own.
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    GameObject* holder = parent ? parent : &ui::Canvas::createRoot("InventoryCanvas").gameObject();
    Page page = PageRoot(TemplateName, holder, "کمد");
    GameObject& cosmetics = GameObject::create("CosmeticsTab", &page.root);
    cosmetics.transform().stretch();
    cosmetics.setActive(false);
    AddTabs(page.root, &cosmetics);
    return page.root;
  });
}

}  // namespace InventoryPage
