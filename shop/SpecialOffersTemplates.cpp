// The special offers' scene objects on the 1080x1920 reference screen: the
// popup on its own canvas over the pages (under the notifications), holding
// the two-card view; the offers view with its countdown and two cards (the
// gold card above the silver one); and the main-menu icon at the right of
// the menu, across from the daily-reward button.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemAppearance.h"
#include "items/RewardItemValue.h"
#include "items/Timer.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "menu/pages/PageWidgets.h"
#include "shop/SpecialOffersViews.h"

namespace ui = engine::ui;
using engine::GameObject;
using namespace Menu::Pages;

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.65f};
constexpr engine::Color kInk{0x3B / 255.f, 0x2A / 255.f, 0x20 / 255.f, 1};
constexpr engine::Color kCream{0xFF / 255.f, 0xF6 / 255.f, 0xE8 / 255.f, 1};
// Both faces share the card's full size, so their children are placed in the same coordinates.
// BuildOffersView puts the cards' centres 630 apart (170 and -460), which leaves 30 between two
// cards of height 600.
constexpr engine::Vec2 kCardSize{940, 600};
// Each other reward's place, in both faces.
constexpr int kOtherRewards = 2;

// Starts with empty text. Fixed captions are set on the returned reference, while prices, the
// countdown and the prize lines are filled in later through the pointers the components keep.
ui::Text& CardLabel(GameObject& parent, const char* name, engine::Vec2 centre, engine::Vec2 size, float fontSize,
                    engine::Color color = kInk) {
  ui::Text& text = Label(parent, name, "", centre, size, fontSize);
  text.setColor(color);
  text.setPersianDigits(true);
  text.setRichText(true);
  return text;
}

// The chest's prize lines of the detail face: each line's text, its holder
// two levels up shown only when the line says something.
ChestInfoSetter& PrizeLines(GameObject& face) {
  GameObject& block = GameObject::create("ChestPrizes", &face);
  Place(block, {-150, 30}, {560, 330});
  auto& setter = block.addComponent<ChestInfoSetter>();
  struct Line {
    RewardType type;
    const char* name;
    const char* icon;
    float y;
  };
  for (const Line& line : {Line{RewardType::COIN, "Coins", "CoinIcon", 100}, Line{RewardType::COSMETIC, "Cosmetics", "ChestIcon", 0},
                           Line{RewardType::POWERUP, "PowerUps", "Icon-KeyLimiter", -100}}) {
    GameObject& row = GameObject::create(line.name, &block);
    Place(row, {0, line.y}, {560, 90});
    // This extra level makes the row the object two levels above the text. With the text directly
    // under the row, two levels up would be the block, and hiding one empty line would hide all
    // three.
    GameObject& inner = GameObject::create("Line", &row);
    Place(inner, {0, 0}, {560, 90});
    Box(inner, "Icon", line.icon, engine::Color::white(), {230, 0}, {70, 70});
    setter.prizeSections[line.type] = &CardLabel(inner, "Text", {-40, 0}, {440, 80}, 40);
  }
  return setter;
}

// Builds one card and wires its view. The two faces are children of the root, and so are the
// badge, the info button and the buy button, which is why those three stay in place when
// ChangeState swaps the faces.
SpecialOffersCardView& BuildCard(GameObject& parent, const char* name, const char* art, engine::Vec2 centre) {
  GameObject& root = GameObject::create(name, &parent);
  Place(root, centre, kCardSize);
  ui::Image& back = root.addComponent<ui::Image>();
  back.setSprite(NamedSprite(art));
  auto& card = root.addComponent<SpecialOffersCardView>();

  GameObject& face = GameObject::create("DefaultState", &root);
  Place(face, {0, 0}, kCardSize);
  card.defaultStateContainer = &face;
  card.chestItem = &ItemAppearance::Create(face, {250, 40}, 300);
  for (int i = 0; i < kOtherRewards; ++i) {
    // The places run leftwards from the chest: index 0 at x -30, index 1 at x -260. Each starts
    // inactive, and SpecialOffersCardView::SetData switches it on as it puts a reward there.
    ItemAppearance& place = ItemAppearance::Create(face, {-30 - 230.f * i, 40}, 200);
    place.gameObject().setActive(false);
    card.otherRewardPlaceHolders.emplace_back(&place);
  }

  GameObject& detail = GameObject::create("DetailState", &root);
  Place(detail, {0, 0}, kCardSize);
  card.detailStateContainer = &detail;
  card.chestDetailIcon = &Box(detail, "ChestDetailIcon", "ChestIcon", engine::Color::white(), {300, 60}, {220, 220});
  // ChestDetailIcon takes its sprite from this map by rarity when the card is enabled. A rarity
  // without an entry would leave the icon as it was, so a new rarity needs an entry here.
  for (ChestRarity rarity : {ChestRarity::COMMON, ChestRarity::RARE, ChestRarity::LEGENDARY, ChestRarity::MYTHIC}) {
    card.chestTypeSprites[rarity] = NamedSprite("ChestIcon");
  }
  card.chestInfoSetter = &PrizeLines(detail);
  // Must make as many places as the loop for the default face: SetData uses one index for both
  // lists and shows a reward only when both have a place for it.
  for (int i = 0; i < kOtherRewards; ++i) {
    ItemAppearance& place = ItemAppearance::Create(detail, {-330 + 190.f * i, -150}, 150);
    place.gameObject().setActive(false);
    card.otherRewardDetailPlaceHolders.emplace_back(&place);
  }
  // Cards start on the default face. ChangeState reads the detail face's active flag, so the first
  // tap on the info button opens the details.
  detail.setActive(false);

  // The worth multiplier on its badge at the card's top left.
  ui::Image& badge = Box(root, "ValueBadge", "SpecialOfferValueBadge", engine::Color::white(), {-370, 220}, {170, 130});
  card.offerDiscount = &RewardItemValue::Create(badge.gameObject(), {0, 4}, {160, 110}, 64);

  ui::Button& info = IconButton(root, "DetailButton", "InfoButton", engine::Color::white(), {400, 230}, {100, 100});
  CardLabel(info.gameObject(), "Mark", {0, 4}, {90, 90}, 56).setText("؟");
  card.detailButton = &info;

  // The button's own caption is left empty because the amount and the currency are two labels laid
  // over it. Only the amount is rewritten for each offer.
  ui::Button& buy = PageButton(root, "BuyButton", "", widgets::ButtonFace::Primary, {0, -215}, {520, 130});
  card.buyButton = &buy;
  card.offerPrice = &CardLabel(buy.gameObject(), "Price", {50, 6}, {300, 100}, 56);
  card.offerPrice->setFontStyle(ui::FontStyle::Bold);
  CardLabel(buy.gameObject(), "Currency", {-160, 6}, {160, 100}, 40).setText("هزار تومان");
  return card;
}

// Shared by the popup and the shop page. Each call makes a separate tree with its own timer and
// cards, so filling one view does not change the other.
SpecialOffersView& BuildOffersView(GameObject& parent) {
  GameObject& root = GameObject::create("SpecialOffersView", &parent);
  Place(root, {0, -20}, {1000, 1420});
  auto& view = root.addComponent<SpecialOffersView>();
  // Behind the title, the countdown and the gold card; the silver card
  // stands on its own below, so a single offer leaves no empty panel.
  Box(root, "Back", "Panel", engine::Color::white(), {0, 285}, {1000, 890});
  ui::Image& ribbon = Box(root, "Title", "SpecialOfferRibbon", engine::Color::white(), {0, 640}, {760, 140});
  CardLabel(ribbon.gameObject(), "TitleText", {0, 8}, {640, 110}, 60, kCream).setText("پیشنهاد ویژه");
  ui::Text& countdown = CardLabel(root, "Countdown", {0, 530}, {600, 70}, 44);
  auto& timer = countdown.gameObject().addComponent<Timer>();
  timer.CounterText = &countdown;
  view.specialOffersTimer = &timer;
  view.specialOffersCardViewGold = &BuildCard(root, "GoldOffer", "SpecialOfferCardGold", {0, 170});
  // The silver card's top edge lies at -460 + 300 = -160, exactly where the back panel ends (285 -
  // 445). Moving or resizing either one opens a gap or makes them overlap.
  view.specialOffersCardViewSilver = &BuildCard(root, "SilverOffer", "SpecialOfferCardSilver", {0, -460});
  return view;
}

// Without a parent the object becomes a root canvas of its own; with one it becomes a child that
// is given a canvas. The rest of the build is the same for both.
GameObject& BuildInitializer(GameObject* parent) {
  GameObject* made = parent ? &GameObject::create("SpecialOffersInitializer", parent)
                            : &ui::Canvas::createRoot("SpecialOffersInitializer").gameObject();
  GameObject& root = *made;
  root.transform().stretch();
  // A root made by createRoot already has its canvas, so it is fetched and not added twice.
  // Overriding the sorting lets a nested canvas keep its own order instead of its parent's.
  auto& canvas = root.getOrAddComponent<ui::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingLayerName("Overlay");
  // Over the pages and the tab bar, under the notifications it raises.
  canvas.setSortingOrder(40);
  auto& initializer = root.addComponent<SpecialOffersInitializer>();

  GameObject& popupObject = GameObject::create("SpecialOffersPopup", &root);
  popupObject.transform().stretch();
  auto& popup = popupObject.addComponent<SpecialOffersPopup>();
  // The dimmed background is a full-screen button without a click action, so a tap beside the
  // cards does not close the popup; the close button and the Back key do.
  ui::Button& dim = ui::createButton(popupObject, "Container");
  dim.transform().stretch();
  dim.gameObject().getComponent<ui::Image>()->setColor(kDim);
  popup.container = &dim.gameObject();
  // The group sits on the container itself, so one alpha value fades the background, the cards and
  // the close button together.
  popup.canvasGroup = &dim.gameObject().addComponent<ui::CanvasGroup>();
  popup.popupView = &BuildOffersView(dim.gameObject());
  ui::Button& close = IconButton(dim.gameObject(), "CloseButton", "CloseIcon", engine::Color::white(), {430, 820}, {120, 120});
  engine::Ref<SpecialOffersPopup> link(&popup);
  close.onClick += [link] {
    if (link) link->DisablePopup();
  };
  // Only the container is hidden. The popup's own object stays active, because its routines wait
  // there for the chest information and for the right moment to open.
  dim.gameObject().setActive(false);
  // Can be set after the component was added, since the controller's callbacks look at popupView
  // when they run and not when they are made.
  initializer.popupView = &popup;
  return root;
}

// Builds the icon in its idle look, with the sparkle off. Whether it is visible and pulsing is
// decided in the component's awake and by later replies.
GameObject& BuildIcon(GameObject* parent) {
  GameObject& root = parent ? GameObject::create(SpecialOffersInitializer::IconTemplate, parent)
                            : GameObject::create(SpecialOffersInitializer::IconTemplate);
  Place(root, {430, 545}, {170, 170});
  auto& icon = root.addComponent<SpecialOffersNotificationIcon>();
  icon.available = NamedSprite("SpecialOffersIcon");
  icon.notAvailable = NamedSprite("SpecialOffersIconIdle");
  ui::Image& sparkle = Box(root, "Sparkle", "PhoneSparkle", engine::Color::white(), {0, 0}, {210, 210});
  sparkle.gameObject().setActive(false);
  icon.particleAnimationLooper = &sparkle.gameObject();
  ui::Button& button = IconButton(root, "Button", "SpecialOffersIconIdle", engine::Color::white(), {0, 0}, {160, 160});
  icon.button = &button;
  // Points at the button's own image, so swapping between the available and idle sprites changes
  // the face of the button that is tapped.
  icon.icon = button.gameObject().getComponent<ui::Image>();
  CardLabel(root, "Caption", {0, -100}, {180, 60}, 34, kCream).setText("پیشنهاد");
  return root;
}

}  // namespace

SpecialOffersInitializer& SpecialOffersInitializer::Create() {
  // Declared before the build so that its scope covers the whole tree, the popup and both cards
  // included.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  return *BuildInitializer(nullptr).getComponent<SpecialOffersInitializer>();
}

void SpecialOffersInitializer::AddTemplates(engine::Resources& resources) {
  // Nothing is built at registration. Each request runs the builder with the parent it was given,
  // and a null parent gives an object without one.
  resources.add(IconTemplate, [](GameObject* parent) -> GameObject& { return BuildIcon(parent); });
  resources.add("SpecialOffersInitializer", [](GameObject* parent) -> GameObject& { return BuildInitializer(parent); });
}

// The shop page's copy of the offers view.
SpecialOffersView& SpecialOffersView::Create(engine::GameObject& parent) { return BuildOffersView(parent); }
