// The tab bar's scene objects: a canvas over the pages holding, along the
// bottom of the 1080x1920 screen, a row of four tabs. Read right to left:
// Shop, LeaderBoard, Home, Cosmetic. Each tab is a button with its
// highlight, icon, caption, red-dot badge and the pusher of its page.
#include "core/badges/NotificationBadge.h"
#include "engine/core/Engine.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"
#include "menu/FooterButtonsController.h"
#include "menu/pages/PageWidgets.h"
#include "shop/ShopNotification.h"

namespace ui = engine::ui;
using engine::GameObject;
using namespace Menu::Pages;

namespace {

constexpr float BarHeight = 210;

struct TabSpec {
  MainPages page;
  const char* name;
  const char* caption;
  const char* icon;
  const char* panel;
  std::vector<BadgeNotificationLocation> badges;
};

ui::Button& addTab(GameObject& row, const TabSpec& spec) {
  ui::Button& button = ui::createButton(row, spec.name, spec.caption);
  GameObject& tab = button.gameObject();
  auto& highlight = *tab.getComponent<ui::Image>();
  highlight.setSprite(NamedSprite("TabHighlight"));
  highlight.setColor({Palette::Accent.r, Palette::Accent.g, Palette::Accent.b, 0.2f});
  auto& slot = tab.addComponent<ui::LayoutElement>();
  slot.setFlexibleWidth(1);

  ui::Image& icon = Box(tab, "Icon", spec.icon, engine::Color::white(), {1, 1}, {80, 80});
  // The button's own label is the caption, under the icon.
  ui::Text& caption = *tab.getComponentInChildren<ui::Text>();
  caption.transform().setAnchors({0, 0}, {1, 0});
  caption.transform().setPivot({0.5f, 0});
  caption.transform().setAnchoredPosition({0, 0});
  caption.transform().setSizeDelta({0, 48});
  caption.setFontSize(30);
  caption.setColor(Palette::Text);
  caption.setRaycastTarget(false);

  auto& dot = ui::createImage(tab, "Badge");
  dot.setSprite(NamedSprite("BadgeDot"));
  dot.setColor(Palette::Alert);
  dot.setRaycastTarget(false);
  Place(dot.gameObject(), {56, 62}, {40, 40});
  auto& badge = tab.addComponent<NotificationBadge>();
  badge.isParent = true;
  badge.locations = spec.badges;
  badge.badgeVisual = &dot.transform();

  auto& refs = tab.addComponent<ButtonReferences>();
  refs.icon = &icon;
  refs.background = &highlight;
  refs.text = &caption;
  refs.layoutElement = &slot;
  refs.notificationBadge = &badge;
  tab.addComponent<engine::PanelPusher>().panelTemplate = spec.panel;
  // A tap on the tab asks the bar for its page.
  button.onClick += [page = static_cast<int>(spec.page)] { FooterButtonsController::ChangePageRequest(page); };
  if (spec.page == MainPages::Shop) {
    ShopNotification::AddTo(tab, [] {
      const auto* bar = FooterButtonsController::Instance();
      return bar && bar->CurrentPage() == MainPages::Shop;
    });
  }
  return button;
}

}  // namespace

void FooterButtonsController::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    GameObject& root = parent ? GameObject::create(TemplateName, parent) : ui::Canvas::createRoot(TemplateName).gameObject();
    root.transform().stretch();
    auto& canvas = root.getOrAddComponent<ui::Canvas>();
    canvas.setOverrideSorting(true);
    canvas.setSortingLayerName("Overlay");
    canvas.setSortingOrder(20);  // over the pages, under the connection notice and the popups

    GameObject& bar = GameObject::create("Bar", &root);
    bar.transform().setAnchors({0, 0}, {1, 0});
    bar.transform().setPivot({0.5f, 0});
    bar.transform().setSizeDelta({0, BarHeight});
    auto& face = bar.addComponent<ui::Image>();
    face.setSprite(NamedSprite("TabBarBackground"));
    face.setColor(Palette::Card);

    GameObject& row = GameObject::create("Tabs", &bar);
    row.transform().stretch(24, 12, 24, 12);
    auto& layout = row.addComponent<ui::HorizontalLayoutGroup>();
    layout.setChildControlSize(true, true);
    layout.setChildForceExpand(true, true);
    layout.setSpacing(12);

    // Left to right on screen, so that the row reads Shop first from the right.
    const TabSpec tabs[] = {
        {MainPages::Cosmetic, "Cosmetic", "کمد", "TabIconCosmetic", "CosmeticsPanel",
         {BadgeNotificationLocation::Cosmetics, BadgeNotificationLocation::Inventory, BadgeNotificationLocation::Chests}},
        {MainPages::Home, "Home", "خانه", "TabIconHome", "MainMenuPanel", {}},
        {MainPages::LeaderBoard, "LeaderBoard", "رتبه‌ها", "TabIconLeaderBoard", "LeaderBoardsPanel", {}},
        {MainPages::Shop, "Shop", "فروشگاه", "TabIconShop", "ShopPanel", {BadgeNotificationLocation::Shop}},
    };
    auto& bar_ = root.addComponent<FooterButtonsController>();
    for (const TabSpec& spec : tabs) bar_.Buttons[spec.page] = &addTab(row, spec);
    bar_.disableObjects = {&bar};
    root.addComponent<AudioReferencer>();
    return root;
  });
}
