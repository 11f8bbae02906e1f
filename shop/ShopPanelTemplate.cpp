// The shop page's scene objects on the 1080x1920 screen: the header, the
// coin and key counters, and a scroll view stacking the special offers'
// place and the sections (free rewards, coins, keys, chests, power-ups,
// cosmetics, bundles) above the tab bar's strip; over them the buy modal
// with its four containers, the loading overlay and the chest reveal.
#include "core/connection/NumberCounter.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ChestUnlockedModal.h"
#include "items/ItemAppearance.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "menu/pages/PageWidgets.h"
#include "shop/ShopBuyModal.h"
#include "shop/ShopCardTemplates.h"
#include "shop/ShopContentFiller.h"
#include "shop/ShopCurrency.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPowerUpsContentFiller.h"
#include "shop/SpecialOffersViews.h"
#include "shop/UserShopComparer.h"

namespace ui = engine::ui;
using engine::GameObject;
using Modules::Modals::Scripts::ShopBuyChestModalContainer;
using Modules::Modals::Scripts::ShopBuyModal;
using Modules::Modals::Scripts::ShopBuyNormalModalContainer;
using Modules::Modals::Scripts::ShopBuyPowerUpModalContainer;
using Modules::Shop::ShopBuyBundleModalContainer;
using Modules::Shop::ShopPanel;
using Modules::Shop::Enums::ShopItemCategory;
using namespace Menu::Pages;

namespace {

// Above the tab bar, whose strip covers the bottom 210 units, and below
// the counters.
constexpr engine::Vec2 kScrollCentre{0, -40};
constexpr engine::Vec2 kScrollSize{1040, 1420};
constexpr float kCounterY = 745;

struct SectionSpec {
  ShopItemCategory category;
  const char* name;
  const char* title;
  ShopContentFiller::CardTemplate card;
};

// Top to bottom, as the player scrolls.
const SectionSpec kSections[] = {
    {ShopItemCategory::FREE_REWARD, "FreeRewardSection", "جایزه‌های رایگان", &ShopCards::MakeFreeRewardCard},
    {ShopItemCategory::COIN, "CoinSection", "سکه", &ShopCards::MakeItemCard},
    {ShopItemCategory::KEY, "KeySection", "کلید", &ShopCards::MakeItemCard},
    {ShopItemCategory::CHEST, "ChestSection", "صندوق", &ShopCards::MakeItemCard},
    {ShopItemCategory::COSMETIC, "CosmeticSection", "تزیینات", &ShopCards::MakeItemCard},
    {ShopItemCategory::BUNDLE, "BundleSection", "بسته‌ها", &ShopCards::MakeBundleCard},
};

// A wallet counter: the bar, the currency's icon and the count.
Modules::NumberCounter& Counter(GameObject& root, const char* name, const char* icon, float x) {
  ui::Image& bar = Box(root, name, "MainMenuCoinBar", engine::Color::white(), {x, kCounterY}, {400, 110});
  Box(bar.gameObject(), "Icon", icon, engine::Color::white(), {-145, 0}, {86, 86});
  ui::Text& amount = Label(bar.gameObject(), "Count", "0", {30, 0}, {250, 90}, 46);
  amount.setPersianDigits(true);
  auto& counter = amount.gameObject().addComponent<Modules::NumberCounter>();
  counter.text = &amount;
  return counter;
}

// The price line of a container: the currency's icon right of the amount.
ui::Text& PriceLine(GameObject& container, engine::Ref<Modules::Shop::ShopCurrency>& currency) {
  currency = &ShopCards::CurrencyIcon(container, {130, -300}, 80);
  ui::Text& price = Label(container, "Price", "", {-40, -300}, {260, 90}, 52);
  price.setPersianDigits(true);
  return price;
}

// A container fills the screen: the dimmed backdrop, the panel, the buy
// and close buttons of the modal, then its own parts. Hidden until the
// modal shows it.
GameObject& Container(GameObject& modalRoot, const char* name, ShopBuyModal& modal) {
  GameObject& container = GameObject::create(name, &modalRoot);
  container.transform().stretch();
  ui::Image& dim = Box(container, "Backdrop", "Backdrop", {0, 0, 0, 0.6f}, {0, 0}, {1080, 1920});
  dim.transform().stretch();
  Box(container, "Panel", "ModalBackground", Palette::Card, {0, 40}, {880, 1100});
  engine::Ref<ShopBuyModal> link(&modal);
  ui::Button& buy = PageButton(container, "BuyButton", "خرید", widgets::ButtonFace::Primary, {0, -420}, {420, 130});
  buy.onClick += [link] {
    if (link) link->BuyItem();
  };
  ui::Button& close =
      IconButton(container, "CloseButton", "CloseIcon", engine::Color::white(), {370, 520}, {100, 100});
  close.onClick += [link] {
    if (link) link->DisableContainer();
  };
  container.setActive(false);
  return container;
}

// The item's drawing at the top of a container, on its own frame object.
GameObject& ItemVisuals(GameObject& container, engine::Ref<ItemAppearance>& drawing) {
  GameObject& frame = GameObject::create("ItemCardVisuals", &container);
  Place(frame, {0, 280}, {320, 320});
  drawing = &ItemAppearance::Create(frame, {0, 0}, 320);
  // The name below says the amount.
  drawing->NeedDescription = false;
  return frame;
}

ui::Text& NameLabel(GameObject& container) { return Label(container, "ItemName", "", {0, 40}, {760, 80}, 48); }

ShopBuyNormalModalContainer& NormalContainer(GameObject& modalRoot, ShopBuyModal& modal) {
  GameObject& root = Container(modalRoot, "ContainerNormal", modal);
  auto& container = root.addComponent<ShopBuyNormalModalContainer>();
  container.itemCardVisuals = &ItemVisuals(root, container.selectedItem);
  // A banner is drawn wider than a card.
  GameObject& banner = GameObject::create("BannerCardVisuals", &root);
  Place(banner, {0, 280}, {640, 320});
  banner.setActive(false);
  container.bannerCardVisuals = &banner;
  container.itemName = &NameLabel(root);
  container.priceHolder = &PriceLine(root, container.priceCurrency);
  return container;
}

ShopBuyPowerUpModalContainer& PowerUpContainer(GameObject& modalRoot, ShopBuyModal& modal) {
  GameObject& root = Container(modalRoot, "ContainerPowerUp", modal);
  auto& container = root.addComponent<ShopBuyPowerUpModalContainer>();
  container.itemCardVisuals = &ItemVisuals(root, container.selectedItem);
  container.itemName = &NameLabel(root);
  container.itemDescription = &Label(root, "Description", "", {0, -60}, {760, 110}, 34);
  container.itemSubDescription = &Label(root, "SubDescription", "", {0, -175}, {760, 110}, 30);
  container.itemSubDescription->setColor(Palette::Accent);
  container.itemSubDescription->gameObject().setActive(false);
  container.priceHolder = &PriceLine(root, container.priceCurrency);
  return container;
}

ShopBuyChestModalContainer& ChestContainer(GameObject& modalRoot, ShopBuyModal& modal) {
  GameObject& root = Container(modalRoot, "ContainerChest", modal);
  auto& container = root.addComponent<ShopBuyChestModalContainer>();
  container.chestRarityIcon = &Box(root, "ChestRarityIcon", "ChestIcon", engine::Color::white(), {0, 280}, {300, 300});
  for (int rarity = 0; rarity <= static_cast<int>(ChestRarity::ForthBox); ++rarity) {
    container.chestRarityIcons[static_cast<ChestRarity>(rarity)] = NamedSprite("ChestIcon");
  }
  container.itemName = &NameLabel(root);
  // What the chest may hold, one line per kind; each line's text sits two
  // levels below the row that is shown with it.
  GameObject& prizes = GameObject::create("ChestInfo", &root);
  prizes.transform().stretch();
  auto& info = prizes.addComponent<ChestInfoSetter>();
  const std::pair<RewardType, const char*> kinds[] = {
      {RewardType::COIN, "CoinIcon"}, {RewardType::COSMETIC, "ItemCardBackground"}, {RewardType::POWERUP, "Gem"}};
  float y = -50;
  for (const auto& [kind, icon] : kinds) {
    GameObject& row = GameObject::create("PrizeRow", &prizes);
    Place(row, {0, y}, {600, 66});
    Box(row, "Icon", icon, engine::Color::white(), {200, 0}, {56, 56});
    GameObject& holder = GameObject::create("Holder", &row);
    Place(holder, {-40, 0}, {380, 66});
    ui::Text& text = Label(holder, "Text", "", {0, 0}, {380, 66}, 34);
    text.setPersianDigits(true);
    info.prizeSections[kind] = &text;
    y -= 72;
  }
  container.chestInfoSetter = &info;
  container.priceHolder = &PriceLine(root, container.priceCurrency);
  return container;
}

ShopBuyBundleModalContainer& BundleContainer(GameObject& modalRoot, ShopBuyModal& modal) {
  GameObject& root = Container(modalRoot, "ContainerBundle", modal);
  auto& container = root.addComponent<ShopBuyBundleModalContainer>();
  ItemVisuals(root, container.selectedItem);
  container.name = &NameLabel(root);
  container.priceHolder = &PriceLine(root, container.priceCurrency);
  return container;
}

// The confirmation over the page, one container per kind of item.
ShopBuyModal& BuyModal(GameObject& root) {
  GameObject& modalRoot = GameObject::create("ShopBuyModal", &root);
  modalRoot.transform().stretch();
  auto& modal = modalRoot.addComponent<ShopBuyModal>();
  modal.containerNormal = &NormalContainer(modalRoot, modal);
  modal.containerPowerUp = &PowerUpContainer(modalRoot, modal);
  modal.containerChest = &ChestContainer(modalRoot, modal);
  modal.containerBundle = &BundleContainer(modalRoot, modal);
  return modal;
}

}  // namespace

void ShopPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    Page page = PageRoot(TemplateName, parent, "فروشگاه");
    // A tab page: Back and the tab bar leave it, there is nothing to close.
    page.close.gameObject().setActive(false);
    GameObject& root = page.root;
    auto& panel = root.addComponent<ShopPanel>();

    panel.coins = &Counter(root, "CoinCounter", "CoinIcon", 270);
    panel.keys = &Counter(root, "KeyCounter", "KeyIcon", -270);

    GameObject& area = GameObject::create("Sections", &root);
    Place(area, kScrollCentre, kScrollSize);
    ui::ScrollRect& scroll = ui::createScrollView(area, "Scroll");
    scroll.transform().stretch();
    if (auto* back = scroll.getComponent<ui::Image>()) back->setColor(engine::Color::clear());
    GameObject& content = scroll.content()->gameObject();
    auto& stack = content.addComponent<ui::VerticalLayoutGroup>();
    stack.setSpacing(30);
    stack.setChildAlignment(ui::ChildAlignment::UpperCenter);
    content.addComponent<ui::ContentSizeFitter>().setVerticalFit(ui::FitMode::PreferredSize);
    panel.scrollRect = &scroll;

    // The special offers at the top of the list, shown while there are some.
    SpecialOffersView& offers = SpecialOffersView::Create(content);
    offers.gameObject().addComponent<ui::LayoutElement>().setPreferredHeight(offers.transform().rect().height);
    offers.gameObject().setActive(false);
    panel.specialOfferContainer = &offers;

    for (const SectionSpec& spec : kSections) {
      ShopContentFiller& section = ShopCards::AddSection(content, spec.name, spec.title);
      section.itemTemplate = spec.card;
      panel.shopContentFillersMap.emplace_back(spec.category, &section);
      if (spec.category == ShopItemCategory::CHEST) {
        panel.powerUpsContentFiller = &ShopCards::AddPowerUpSection(content, "PowerUpSection", "قدرت‌ها");
      }
      // Three of the cosmetics at a time; an ad shows the next three.
      if (spec.category == ShopItemCategory::COSMETIC) ShopCards::AddRotatingCosmetics(section);
    }

    auto& comparer = root.addComponent<Modules::Shop::UserShopComparer>();
    comparer.coinCounter = panel.coins;
    comparer.keyCounter = panel.keys;
    panel.userShopComparer = &comparer;

    panel.buyModal = &BuyModal(root);

    GameObject& overlay = GameObject::create("LoadingOverlay", &root);
    overlay.transform().stretch();
    overlay.addComponent<ui::Image>().setColor({0.10f, 0.12f, 0.23f, 0.8f});
    Box(overlay, "Spinner", "LoadingSpinner", engine::Color::white(), {0, 0}, {140, 140});
    overlay.setActive(false);
    panel.loadingOverlay = &overlay;

    ::ChestUnlockedModal& reveal = ::ChestUnlockedModal::Create(root);
    reveal.gameObject().setActive(false);
    panel.ChestUnlockedModal = &reveal;
    return root;
  });
}
