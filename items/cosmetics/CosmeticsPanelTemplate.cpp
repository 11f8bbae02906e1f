// The cosmetics page's scene objects on the 1080x1920 screen: the header, the
// player card with the shop button beside it, the two page tabs (chests,
// cosmetics), and in the cosmetics tab the avatar preview, the six grid tabs,
// the grid title and the scrolling grids, each with its loading overlay,
// above the tab bar's strip at the bottom.
#include "core/widgets/TabChanger.h"
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/cosmetics/CosmeticsView.h"
#include "items/cosmetics/ItemContentFiller.h"
#include "items/inventory/InventoryPage.h"
#include "menu/pages/PageWidgets.h"

namespace ui = engine::ui;
using engine::GameObject;
using CosmeticType = ItemConstants::CosmeticType;
using namespace Menu::Pages;

namespace {

constexpr float kCardSide = 290;
constexpr float kCardSpacing = 20;
constexpr float kGridWidth = 960;
constexpr float kGridHeight = 560;

struct GridTab {
  CosmeticType type;
  const char* caption;
};
// Right to left on the screen, as the player reads them.
constexpr GridTab kGridTabs[] = {{CosmeticType::Body, "بدن"},  {CosmeticType::Cloth, "کلاه"},
                                 {CosmeticType::Eye, "چشم"},   {CosmeticType::Mouth, "دهان"},
                                 {CosmeticType::SpotLight, "نور"}, {CosmeticType::Banner, "پرچم"}};

// Wires each tab button to show its page.
void wireTabs(TabChanger& tabs) {
  engine::Ref<TabChanger> changer(tabs);
  for (auto& [index, button] : tabs.tabButtons) {
    const int page = index;
    button->onClick += [changer, page] {
      if (changer) changer->SetCurrentIndex(page);
    };
  }
}

// One row of a grid, kept hidden: the cards right to left, the first at the
// right edge, and the locked cards' title, which only the title row shows.
GameObject& cardRow(GameObject& holder) {
  GameObject& row = GameObject::create("CardRow", &holder);
  row.transform().setSize({kGridWidth, kCardSide});
  for (int column = 0; column < ItemContentFiller::Columns; ++column) {
    ItemCard& card = ItemCard::Create(row, kCardSide);
    card.transform().setAnchoredPosition({kGridWidth / 2 - kCardSide / 2 - column * (kCardSide + kCardSpacing), 0});
  }
  Label(row, "NotOwnedTitle", "هنوز به دست نیاورده‌ای", {0, 0}, {kGridWidth, 80}, 40).gameObject().setActive(false);
  row.setActive(false);
  return row;
}

// One grid: a scroll view listing rows of cards, and the overlay over it.
ItemContentFiller& grid(GameObject& page, CosmeticType type) {
  GameObject& holder = GameObject::create(std::string("Grid-") + std::string(json::enumName(type).value_or("?")), &page);
  // Above the tab bar, whose strip covers the bottom 210 units.
  Place(holder, {0, -460}, {kGridWidth, kGridHeight});
  ui::ScrollRect& scroll = ui::createScrollView(holder, "Scroll");
  scroll.transform().stretch();
  if (auto* back = scroll.getComponent<ui::Image>()) back->setColor(engine::Color::clear());
  auto& rows = scroll.gameObject().addComponent<ui::RecyclingList>();
  rows.setRowHeight(kCardSide);
  rows.setSpacing(kCardSpacing);
  rows.setExtraRows(1);

  auto& filler = holder.addComponent<ItemContentFiller>();
  filler.cosmeticType = type;
  filler.scrollRect = &scroll;
  filler.rowTemplate = &cardRow(holder);

  GameObject& overlay = GameObject::create("LoadingOverlay", &holder);
  overlay.transform().stretch();
  overlay.addComponent<ui::Image>().setColor({0.10f, 0.12f, 0.23f, 0.8f});
  Box(overlay, "Spinner", "LoadingSpinner", engine::Color::white(), {0, 0}, {140, 140});
  overlay.setActive(false);
  filler.loadingOverlay = &overlay;
  return filler;
}

GameObject& buildCosmeticsTab(GameObject& root, CosmeticsPanel& panel) {
  GameObject& tab = GameObject::create("CosmeticsTab", &root);
  tab.transform().stretch();
  auto& view = tab.addComponent<CosmeticsView>();
  Card(tab, "PreviewCard", {0, 130}, {960, 210});
  view.builder = &CosmeticBuilder::Create(tab, {0, 130}, 190);

  auto& tabs = tab.addComponent<TabChanger>();
  for (int i = 0; i < 6; ++i) {
    const float x = 400.0f - 160.0f * i;
    ui::Button& button = PageButton(tab, std::string("GridTab-") + kGridTabs[i].caption, kGridTabs[i].caption,
                                    i == 0 ? widgets::ButtonFace::Primary : widgets::ButtonFace::Light, {x, -30},
                                    {150, 110});
    tabs.tabButtons[i] = &button;
    ItemContentFiller& filler = grid(tab, kGridTabs[i].type);
    tabs.tabPages[i] = &filler.transform();
    filler.gameObject().setActive(i == 0);
  }
  tabs.enabledTab = tabs.tabButtons[0]->getComponent<ui::Image>()->sprite();
  tabs.disabledTab = tabs.tabButtons[1]->getComponent<ui::Image>()->sprite();
  wireTabs(tabs);
  view.tabChanger = &tabs;
  panel.itemTypeText = &Label(tab, "ItemTypeText", "", {0, -130}, {800, 70}, 44);
  return tab;
}

}  // namespace

void CosmeticsPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    Page page = PageRoot(TemplateName, parent, "کمد");
    // A tab page: Back and the tab bar leave it, there is nothing to close.
    page.close.gameObject().setActive(false);
    GameObject& root = page.root;
    auto& panel = root.addComponent<CosmeticsPanel>();

    InfoBuilder& card = InfoBuilder::Create(&root, "UserInfo");
    card.transform().setAnchoredPosition({250, 520});
    card.transform().setLocalScale({0.8f, 0.8f, 1});
    // The page's card is the name and the avatar: no hearts, no score.
    card.healthIndicator->gameObject().setActive(false);
    card.healthIndicator = nullptr;
    card.rankHandler->gameObject().setActive(false);
    card.rankHandler = nullptr;
    panel.userInfo = &card;
    ui::Button& shop = PageButton(root, "ShopPanelButton", "خرید کلید", widgets::ButtonFace::Primary, {-250, 560},
                                  {400, 150});
    panel.ShopPanelButton = &shop;
    panel.localizationItems.push_back(&shop.gameObject());

    GameObject& tabsArea = GameObject::create("Tabs", &root);
    tabsArea.transform().stretch();
    auto& tabs = tabsArea.addComponent<TabChanger>();
    // Right to left on screen: cosmetics, chests, power-ups.
    ui::Button& cosmetics = PageButton(tabsArea, "CosmeticsTabButton", "تزیینات", widgets::ButtonFace::Primary,
                                       {330, 300}, {310, 120});
    ui::Button& chests = PageButton(tabsArea, "ChestTabButton", "صندوق‌ها", widgets::ButtonFace::Light, {0, 300},
                                    {310, 120});
    ui::Button& powerUps = PageButton(tabsArea, "PowerUpsTabButton", "قدرت‌ها", widgets::ButtonFace::Light,
                                      {-330, 300}, {310, 120});
    panel.ChestTabButton = &chests.gameObject();
    panel.CosmeticsTabButton = &cosmetics.gameObject();

    // The chests tab: its inventory is drawn by the chest view.
    GameObject& chestTab = GameObject::create("ChestTab", &tabsArea);
    chestTab.transform().stretch();
    chestTab.setActive(false);
    InventoryPage::AddChestsTab(chestTab);
    // The power-ups tab: the owned power-ups with what the shop sells.
    GameObject& powerUpsTab = GameObject::create("PowerUpsTab", &tabsArea);
    powerUpsTab.transform().stretch();
    powerUpsTab.setActive(false);
    InventoryPage::AddPowerUpsTab(powerUpsTab);
    GameObject& cosmeticsTab = buildCosmeticsTab(tabsArea, panel);
    // Tab 0 is the one shown first.
    tabs.tabButtons[0] = &cosmetics;
    tabs.tabPages[0] = &cosmeticsTab.transform();
    tabs.tabButtons[1] = &chests;
    tabs.tabPages[1] = &chestTab.transform();
    tabs.tabButtons[2] = &powerUps;
    tabs.tabPages[2] = &powerUpsTab.transform();
    tabs.enabledTab = cosmetics.getComponent<ui::Image>()->sprite();
    tabs.disabledTab = chests.getComponent<ui::Image>()->sprite();
    wireTabs(tabs);
    return root;
  });
}
