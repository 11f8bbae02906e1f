// The help panels' scene objects, as an editor would lay them out on the
// 1080x1920 reference screen: a dimmed backdrop and, per game mode that
// reaches a first match, a card with the mode's emblem, three sections, two
// arrows pointing from one section to the next, and the close button.
#include <string>
#include <string_view>

#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tournaments/LayoutParts.h"
#include "tournaments/TournamentHelpPanel.h"

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// One row per mode with a card. The strings are literals, so the views stay valid for the whole
// run.
struct ModeHelp {
  ::GameMode mode;
  // Used twice by modePanel: as the sprite's name and, after "Help_", as the name of the card's
  // object.
  const char* emblem;
  std::string_view title;
  std::string_view sections[3];
};

// AddTemplate walks this table, so a mode gets a card only through a row here. Keep one row per
// mode: a second would replace the first in gameModePanels, leaving the earlier card in the scene
// but out of reach through the map.
constexpr ModeHelp kModes[] = {
    {::GameMode::PVP_TURN_BASE, "ModeEmblem_Classic", "لیگ هفتگی",
     {"هر برد در مسابقه امتیاز لیگ می‌دهد.", "با امتیاز بیشتر به لیگ بالاتر می‌روی.",
      "در پایان هفته، برترین‌های هر لیگ جایزه می‌گیرند."}},
    {::GameMode::PVP_TURN_BASE_REAL_REWARD, "ModeEmblem_RealReward", "مسابقه بزرگ جایزه‌دار",
     {"هر برد امتیاز مسابقه را بالا می‌برد.", "جدول برترین‌ها تا پایان مسابقه زنده است.",
      "سه نفر اول جایزه واقعی می‌برند."}},
    {::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "ModeEmblem_Knockout", "جام حذفی",
     {"با بلیت نقره‌ای یا طلایی وارد جام شو.", "هر بلیت چند فرصت باخت دارد.",
      "بردهای پشت‌سرهم رتبه تو را در جام بالا می‌برند."}},
    {::GameMode::PVP_DIFFICULTY_FREE, "ModeEmblem_Difficulty", "سطح دلخواه",
     {"سختی کلمه را خودت انتخاب کن.", "سطح سخت‌تر سکه بیشتری می‌دهد.",
      "امتیازت در جدول این حالت ثبت می‌شود."}},
};

using namespace TournamentLayout;

// A fading part: a canvas group over its children.
GameObject& section(GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  GameObject& go = placed(parent, std::move(name), at, size);
  // The group sits on the section's own object because modePanel fetches it from there with
  // getComponent.
  go.addComponent<ui::CanvasGroup>();
  return go;
}

// Builds one mode's card under `root` and fills the view's references as each part is made. The
// returned card is already inactive; the caller only has to file it under its mode.
GameObject& modePanel(GameObject& root, TournamentHelpPanel& help, const ModeHelp& m) {
  GameObject& card = placed(root, std::string("Help_") + m.emblem, {0, 0}, {920, 1300});
  auto& view = card.addComponent<TournamentInfoHandlerView>();

  // Emblem and title are children of the background's group, so they fade in together with the
  // card's backing instead of as steps of their own.
  GameObject& background = section(card, "Background", {0, 0}, {920, 1300});
  image(background, "Card", {0, 0}, {920, 1300}, "PopupBackground").setType(ui::ImageType::Sliced);
  image(background, "Emblem", {0, 470}, {220, 220}, m.emblem);
  label(background, "Title", {0, 320}, {820, 90}, 56, m.title, widgets::kInk).setFontStyle(ui::FontStyle::Bold);
  view.backgroundSection = background.getComponent<ui::CanvasGroup>();

  // Centres 250 apart with sections 150 high leave gaps of 100. The first section ends at 170 - 75
  // = 95 and the second starts at -80 + 75 = -5.
  const float ys[3] = {170, -80, -330};
  // Same order as ModeHelp::sections, so one index picks both the text and the view's slot for it.
  engine::Ref<ui::CanvasGroup>* sections[3] = {&view.firstSection, &view.secondSection, &view.thirdSection};
  for (int i = 0; i < 3; ++i) {
    GameObject& part = section(card, "Section" + std::to_string(i + 1), {0, ys[i]}, {800, 150});
    image(part, "Well", {0, 0}, {800, 150}, "Panel").setType(ui::ImageType::Sliced);
    label(part, "Text", {0, 0}, {740, 130}, 40, m.sections[i], widgets::kInk);
    *sections[i] = part.getComponent<ui::CanvasGroup>();
  }
  // Sits in the gap between 95 and -5: at 48 with height 76 it covers 86 to 10. The second arrow
  // lies 250 lower, like the gap it fills, so moving a section means moving its arrow too.
  GameObject& first = section(card, "FirstArrow", {0, 48}, {60, 76});
  image(first, "Arrow", {0, 0}, {60, 76}, "HelpArrow");
  view.firstArrow = first.getComponent<ui::CanvasGroup>();
  GameObject& second = section(card, "SecondArrow", {0, -202}, {60, 76});
  image(second, "Arrow", {0, 0}, {60, 76}, "HelpArrow");
  view.secondArrow = second.getComponent<ui::CanvasGroup>();

  GameObject& close = section(card, "CloseSection", {0, -530}, {420, 120});
  ui::Button& button = ui::createButton(close, "CloseButton", "متوجه شدم");
  button.transform().setSize({420, 120});
  widgets::primaryButton(button);
  // The handler keeps a Ref and tests it at the click, so a click after the panel is gone does
  // nothing.
  engine::Ref<TournamentHelpPanel> owner(help);
  button.onClick += [owner] {
    if (owner) owner->ClosePanel();
  };
  view.closeSection = close.getComponent<ui::CanvasGroup>();
  view.closeButton = &button;
  card.setActive(false);
  return card;
}

}  // namespace

void TournamentHelpPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    // Lives until the builder returns, so a single batch spans the root, the backdrop and all the
    // cards.
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    GameObject& root = parent ? GameObject::create(TemplateName, parent) : ui::Canvas::createRoot(TemplateName).gameObject();
    if (parent) root.transform().stretch();
    // A root made under a parent is created as a plain object, while createRoot already hands back
    // a canvas; this line serves both cases without adding a second one.
    auto& canvas = root.getOrAddComponent<ui::Canvas>();
    canvas.setOverrideSorting(true);
    canvas.setSortingLayerName("Overlay");
    canvas.setSortingOrder(80);  // over the panels and the tab bar, under the tutorials' highlighter
    auto& help = root.addComponent<TournamentHelpPanel>();

    GameObject& panel = GameObject::create("Panel", &root);
    panel.transform().stretch();
    ui::Image& shade = panel.addComponent<ui::Image>();
    shade.setSprite(ui::Sprite{"Backdrop", "Backdrop", {}, {}, {}});
    shade.setColor({1, 1, 1, 0.92f});
    // IsShowing tests this child and not the root, so the root can stay active while the help is
    // hidden.
    help.panel = &panel;
    for (const ModeHelp& m : kModes) help.gameModePanels[m.mode] = &modePanel(panel, help, m);
    // A new instance therefore starts with IsShowing false.
    panel.setActive(false);
    return root;
  });
}
