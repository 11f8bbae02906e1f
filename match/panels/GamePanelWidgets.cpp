#include "match/panels/GamePanelWidgets.h"

#include <string>

#include "engine/panels/Panel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "match/emoji/EmojiWidgets.h"
#include "match/hud/InGameSettings.h"
#include "match/tiles/ReplayRowWidgets.h"
#include "match/timer/TimerWidgets.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr engine::Color kSectionColour{0.12f, 0.13f, 0.19f, 1};
// Centres of the player's (right: the game reads right to left) and the
// opponent's columns of rows, and the top of the rows.
constexpr float kUserColumnX = 262;
constexpr float kOpponentColumnX = -262;
constexpr float kRowsTop = -420;
constexpr float kRowTileStep = 98;   // a row tile's width and spacing
constexpr float kWordTileStep = 122; // a typed-word tile's width and spacing
constexpr float kRowTileScale = 90.0f / 110.0f;

GameObject& place(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size = {0, 0}) {
  GameObject& object = GameObject::create(std::move(name), &parent);
  object.transform().setAnchors(anchor, anchor);
  object.transform().setAnchoredPosition(position);
  object.transform().setSize(size);
  return object;
}

// A player's card (name, avatar, hearts) at the top of the screen.
InfoBuilder& card(GameObject& root, const char* name, float x) {
  InfoBuilder& info = InfoBuilder::Create(&root, name);
  info.inGame = true;
  engine::Transform& t = info.transform();
  t.setAnchors({0.5f, 1}, {0.5f, 1});
  t.setPivot({0.5f, 0.5f});
  // The card's own layout, scaled to fit above the timer.
  t.setLocalScale({0.6f, 0.6f, 1});
  t.setAnchoredPosition({x, -140});
  return info;
}

// The column one player's rows are cloned into, top to bottom.
GameObject& rowSection(GameObject& root, const char* name, float x) {
  GameObject& section = GameObject::create(name, &root);
  section.transform().setAnchors({0.5f, 1}, {0.5f, 1});
  section.transform().setPivot({0.5f, 1});
  section.transform().setSize({4 * 90 + 3 * 8 + 20, 6 * 100 + 5 * 12 + 20});
  section.transform().setAnchoredPosition({x, kRowsTop});
  section.addComponent<ui::Image>().setColor(kSectionColour);
  auto& column = section.addComponent<ui::VerticalLayoutGroup>();
  column.setSpacing(12);
  column.setChildAlignment(ui::ChildAlignment::UpperCenter);
  return section;
}

// Four markers in a row, `step` apart, centred on (x, y) under `parent`.
std::vector<engine::Ref<engine::Transform>> markers(GameObject& parent, const char* name, float x, float y,
                                                    float step) {
  std::vector<engine::Ref<engine::Transform>> out;
  for (int i = 0; i < 4; ++i) {
    GameObject& m = place(parent, name + std::to_string(i), {0.5f, 0.5f},
                          {x + step * (static_cast<float>(i) - 1.5f), y});
    out.emplace_back(&m.transform());
  }
  return out;
}

WordOutlineHandler& outline(GameObject& parent) {
  ui::Image& image = ui::createImage(parent, "Outline");
  image.transform().stretch(-14, -14, -14, -14);
  // The outline's colour comes from its material; the image itself is a faint glow.
  image.setColor({1, 1, 1, 0.2f});
  image.setRaycastTarget(false);
  auto& group = image.gameObject().addComponent<ui::CanvasGroup>();
  auto& handler = image.gameObject().addComponent<WordOutlineHandler>();
  image.setSharedMaterial(handler.outlineMaterial);
  handler.canvasGroup = group;
  handler.coloringMap[OutlineColors::Green] = {0.3f, 0.85f, 0.45f, 1};
  handler.coloringMap[OutlineColors::Yellow] = {0.98f, 0.8f, 0.25f, 1};
  handler.coloringMap[OutlineColors::Magenta] = {0.85f, 0.3f, 0.85f, 1};
  handler.coloringMap[OutlineColors::Red] = {0.95f, 0.25f, 0.25f, 1};
  image.gameObject().setActive(false);
  return handler;
}

PlayerTurnJucifier& turnBanner(GameObject& root) {
  GameObject& host = place(root, "TurnBanner", {0.5f, 0.5f}, {0, 0}, {700, 200});
  auto& banner = host.addComponent<PlayerTurnJucifier>();
  GameObject& container = place(host, "Banner", {0.5f, 0.5f}, {0, 0}, {700, 200});
  container.transform().setLocalScale({0, 0, 0});
  ui::Image& text = ui::createImage(container, "Text");
  text.transform().stretch();
  text.setRaycastTarget(false);
  auto sprite = [](const char* name) {
    ui::Sprite s;
    s.name = name;
    s.textureName = "TurnBanner";
    s.textureRect = {0, 0, 700, 200};
    return s;
  };
  banner.playerTextImage = text;
  banner.playerTurn = sprite("Turn-Player");
  banner.opponentTurn = sprite("Turn-Opponent");
  banner.outIndicator = &place(host, "Out", {0.5f, 0.5f}, {-900, 0}).transform();
  return banner;
}

}  // namespace

void layOutGamePanel(Panels::GamePanel& panel, GameObject& root, const MatchKeyboardWidgets& keys) {
  GameObject& templates = *keys.templates;
  GameObject& rowTile = createLetterTile(templates, "RowTile", {90, 100}).gameObject();

  panel.opponentInfoBuilder = &card(root, "OpponentInfo", -270);
  panel.userInfoBuilder = &card(root, "UserInfo", 270);
  panel.gameTimer = &createGameTimer(root);

  GameObject& userSection = rowSection(root, "UserSubmittedWords", kUserColumnX);
  GameObject& opponentSection = rowSection(root, "OpponentSubmittedWords", kOpponentColumnX);
  panel.userSubmittedWordsSection = &userSection.transform();
  panel.opponentSubmittedWordsSection = &opponentSection.transform();
  panel.virtualKeyboardUserTemplate = &createReplayRow(templates, "UserRow", rowTile);
  panel.virtualKeyboardOpponentTemplate = &createReplayRow(templates, "OpponentRow", rowTile);
  // Each row tile's horizontal home in the player's column.
  panel.userWordPlaceholderTransforms = markers(root, "UserTileHome", kUserColumnX, 0, kRowTileStep);

  // The typed word rides on its placeholder, which moves to the player's next empty row.
  GameObject& carrier = place(root, "WordPlaceholder", {0.5f, 0}, {0, 620}, {4 * 110 + 3 * 12, 130});
  // Its tiles take a row tile's width in the player's column.
  carrier.transform().setLocalScale({kRowTileScale, kRowTileScale, 1});
  panel.wordOutlineHandler = &outline(carrier);
  keys.word->gameObject().setParent(&carrier);
  keys.word->transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  keys.word->transform().setAnchoredPosition({0, 0});
  GameObject& slots = place(carrier, "WordSlots", {0.5f, 0.5f}, {0, 0});
  panel.wordPlaceholderTransforms = markers(slots, "WordSlot", 0, 0, kWordTileStep);
  panel.wordPlaceholderTransform = &carrier.transform();
  panel.wordJuiceScaledPositions = markers(root, "WordJuice", 0, 60, 200);

  panel.keyboard = keys.keyboard;
  if (auto* submit = keys.keyboard->submitWordButton.get()) {
    // The backspace key beside the submit key.
    ui::Button& del = ui::createButton(submit->gameObject().parent() ? *submit->gameObject().parent() : root,
                                       "DeleteLetter", "⌫");
    del.transform().setAnchors({1, 0}, {1, 0});
    del.transform().setPivot({1, 0});
    del.transform().setSize({220, 110});
    del.transform().setAnchoredPosition({-20, 20});
    panel.deleteLetterButton = del;
    PhysicalKeyboard* keyboard = keys.keyboard;
    del.onClick.add([keyboard] {
      if (auto* word = keyboard->CharacterPlaceholder.get()) word->Delete();
    });
  }
  panel.turnJuiceHandler = &turnBanner(root);

  ui::Button& exit = ui::createButton(root, "ExitButton", "خروج");
  exit.transform().setAnchors({0, 1}, {0, 1});
  exit.transform().setPivot({0, 1});
  exit.transform().setSize({160, 70});
  exit.transform().setAnchoredPosition({20, -245});
  auto& settings = exit.gameObject().addComponent<InGameSettings>();
  engine::Ref<InGameSettings> ref(&settings);
  exit.onClick.add([ref] {
    if (ref) ref->ConfirmExit();
  });
}

void Panels::GamePanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::create(TemplateName, parent);
    root.transform().stretch();
    root.addComponent<ui::Image>().setColor({0.09f, 0.1f, 0.15f, 1});
    root.addComponent<engine::Panel>();
    const MatchKeyboardWidgets keys = createMatchKeyboard(root);
    auto& panel = root.addComponent<GamePanel>();
    layOutGamePanel(panel, root, keys);
    // The emoji panel and the two sides' emoji, over the rest.
    createEmojiSystem(root);
    return root;
  });
}
