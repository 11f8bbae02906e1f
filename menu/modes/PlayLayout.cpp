// The play button with its reward hint, and the difficulty picker of the
// difficulty mode with its provider, laid out on the 1080x1920 reference
// screen, right to left.

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "json/Enum.h"
#include "menu/MainMenuPanel.h"
#include "menu/modes/GameModeRewardHint.h"
#include "menu/modes/LevelSelectionPanelProvider.h"
#include "menu/modes/MatchMakeButton.h"
#include "menu/modes/MenuModeLayout.h"
#include "shop/ShopCurrency.h"

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Modules::Shop::Enums::CurrencyType;

namespace {

// Cream on the dark faces, ink on the light ones (the art's palette).
constexpr Color kCream{1.f, 0.965f, 0.91f, 1};
constexpr Color kInk{0.231f, 0.165f, 0.125f, 1};
constexpr Color kDim{0.165f, 0.122f, 0.239f, 0.8f};

// The texture rectangle starts at 0,0 and takes the given size, so the size passed must be that of
// the art. The name is copied into s.name before it is moved into s.textureName; the other order
// would leave s.name empty or unspecified.
ui::Sprite sprite(std::string name, Vec2 size) {
  ui::Sprite s;
  s.name = name;
  s.textureName = std::move(name);
  s.textureRect = {0, 0, size.x, size.y};
  return s;
}

// An object at `position` from the centre of its parent, `size` large.
GameObject& at(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  GameObject& object = GameObject::create(std::move(name), &parent);
  object.transform().setAnchoredPosition(position);
  object.transform().setSize(size);
  return object;
}

// One size serves both the object and its sprite's texture rectangle, so the art is shown at its
// own scale.
ui::Image& picture(GameObject& parent, std::string name, Vec2 position, Vec2 size, const std::string& spriteName) {
  ui::Image& image = at(parent, std::move(name), position, size).addComponent<ui::Image>();
  image.setSprite(sprite(spriteName, size));
  image.setPreserveAspect(true);
  return image;
}

// Sets the look shared by the labels here: cream, Persian digits, one line. The reference is
// returned so that a caller can override a part, as the reward amount does with its ink colour.
ui::Text& label(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string_view text, float fontSize,
                ui::TextAlignment alignment = ui::TextAlignment::Center) {
  ui::Text& t = at(parent, std::move(name), position, size).addComponent<ui::Text>();
  t.setText(text);
  t.setFontSize(fontSize);
  t.setAlignment(alignment);
  t.setColor(kCream);
  t.setPersianDigits(true);
  t.setWordWrapping(false);
  return t;
}

// Only coins and keys have an icon here; another currency finds no entry in the map.
std::map<CurrencyType, ui::Sprite> currencySprites(Vec2 size) {
  return {{CurrencyType::COIN, sprite("CurrencyCoin", size)}, {CurrencyType::KEY, sprite("CurrencyKey", size)}};
}

// ---- play button and reward hint ----

constexpr Vec2 kPlayButtonSize{560, 200};

// Builds the button from the outside in: the face, the MatchMakeButton that drives it, the caption
// picture and the price row. The component gets raw addresses of the parts, which all live under
// the same button object.
MatchMakeButton& addPlayButton(GameObject& holder) {
  ui::Button& button = ui::createButton(holder, "PlayButton");
  GameObject& go = button.gameObject();
  go.transform().setSize(kPlayButtonSize);
  // The caption is a picture, so the text child that createButton makes is hidden.
  go.findChild("Text")->setActive(false);
  // Dereferenced without a test: this relies on createButton having put an Image on the button's
  // object.
  auto& face = *go.getComponent<ui::Image>();

  auto& play = go.addComponent<MatchMakeButton>();
  play.button = &button;
  play.buttonImage = &face;
  // The sprites are picked by index, as with Price0 below, so their order here has to match
  // MatchMakeButton's index constants.
  play.sprites = {sprite("PlayButtonFree", kPlayButtonSize),     sprite("PlayButtonPriced", kPlayButtonSize),
                  sprite("PlayButtonLocked", kPlayButtonSize),   sprite("PlayButtonUnlocked", kPlayButtonSize),
                  sprite("PlayLabelComingSoon", {300, 90}), sprite("PlayLabelAvailable", {300, 90})};
  play.comingSoon_en_Sprite = sprite("PlayLabelComingSoonEn", {300, 90});
  play.available_en_Sprite = sprite("PlayLabelAvailableEn", {300, 90});
  // With a price the caption moves 32 up, which makes room for the price row centred at -43.
  // Without one it sits in the middle.
  play.pricedTextImagePosition = {0, 32};
  play.noPriceTextImagePosition = {0, 0};
  face.setSprite(play.sprites[MatchMakeButton::Price0]);

  ui::Image& caption = picture(go, "PlayLabel", play.noPriceTextImagePosition, {300, 90}, "PlayLabelAvailable");
  // The caption takes no raycasts, so the button's face stays the target of a tap.
  caption.setRaycastTarget(false);
  play.textImage = &caption;

  // Right to left: the currency icon, then the amount on its left.
  // In the darker slot of the priced face.
  GameObject& price = at(go, "PriceHolder", {0, -43}, {260, 62});
  // The amount spans x -130 to 30 and the 56 wide icon at 70 spans 42 to 98, which leaves a gap of
  // 12 inside the 260 wide holder. Right alignment keeps short amounts beside the icon.
  ui::Text& amount = label(price, "Price", {-50, 0}, {160, 62}, "", 46, ui::TextAlignment::Right);
  amount.setFontStyle(ui::FontStyle::Bold);
  play.priceField = &amount;
  ui::Image& icon = picture(price, "CurrencyIcon", {70, 0}, {56, 56}, "CurrencyCoin");
  icon.setRaycastTarget(false);
  auto& tag = icon.gameObject().addComponent<Modules::Shop::ShopCurrency>();
  tag.currencySprites = currencySprites({56, 56});
  tag.image = &icon;
  play.priceTag = &tag;
  // Starts hidden, in agreement with the caption's no-price position above.
  price.setActive(false);
  return play;
}

void addRewardHint(GameObject& holder) {
  // The bubble covers x -375 to -125 and y 95 to 205 from the button's centre. The button reaches
  // 280 to each side and 100 up, so the bubble stands on its top left corner, overlapping it by 5.
  GameObject& bubble = at(holder, "GameModeRewardHint", {-250, 150}, {250, 110});
  bubble.addComponent<ui::Image>().setSprite(sprite("RewardHintBubble", {250, 110}));
  bubble.getComponent<ui::Image>()->setRaycastTarget(false);
  picture(bubble, "RewardIcon", {-70, 6}, {56, 56}, "CurrencyCoin").setRaycastTarget(false);
  ui::Text& amount = label(bubble, "Reward", {30, 6}, {130, 60}, "0", 42);
  amount.setFontStyle(ui::FontStyle::Bold);
  amount.setColor(kInk);
  amount.setRaycastTarget(false);
  // The hint component only needs the amount's text; the bubble and icon are fixed parts of the
  // layout. The text reads 0 until it is updated.
  bubble.addComponent<GameModeRewardHint>().rewardTMP = &amount;
}

// ---- difficulty picker ----

struct DifficultyRow {
  ::Difficulty difficulty;
  // Shown to the player as the row's title; the object's own name comes from the enum instead.
  const char* name;
};
// The order is the order on screen, from the top down. A new entry gets its row and its button in
// the panel's map from the loop in addPicker, but the card has to have room for it.
constexpr DifficultyRow kDifficultyRows[] = {
    {::Difficulty::VERY_EASY, "خیلی آسان"}, {::Difficulty::EASY, "آسان"},           {::Difficulty::MEDIUM, "متوسط"},
    {::Difficulty::HARD, "سخت"},            {::Difficulty::VERY_HARD, "خیلی سخت"}, {::Difficulty::EXPERT, "استاد"},
};

constexpr Vec2 kCardSize{980, 1560};
constexpr Vec2 kRowSize{900, 196};
// A row's height of 196 plus a gap of 16.
constexpr float kRowStep = 212;
// The canvas of the picker sorts above the menu's panels and under the
// toasts, the tutorial highlight and the popups.
constexpr int kPickerSortingOrder = 10;

// One figure of a row: a small caption over an icon and its number.
ui::Text& figure(GameObject& row, const char* name, float x, std::string_view caption, const std::string& icon) {
  // Cells are 190 wide and addDifficultyButton places them 190 apart, so neighbours touch without
  // overlapping.
  GameObject& cell = at(row, name, {x, 0}, {190, 170});
  label(cell, "Caption", {0, 50}, {190, 44}, caption, 30).setColor({kCream.r, kCream.g, kCream.b, 0.8f});
  picture(cell, "Icon", {52, -22}, {52, 52}, icon).setRaycastTarget(false);
  // Holds the placeholder until the level's real figure is written through the pointer kept in
  // LevelSelectionButton.
  ui::Text& number = label(cell, "Value", {-24, -22}, {120, 60}, LevelSelectionButton::kPlaceholder, 44,
                           ui::TextAlignment::Right);
  number.setFontStyle(ui::FontStyle::Bold);
  return number;
}

// Creates one row and hands its three number texts to the LevelSelectionButton. The name spans x
// 165 to 435 and the first figure, centred at 70, ends at 165, so a wider name box would run into
// the entry cost.
LevelSelectionButton& addDifficultyButton(GameObject& card, const DifficultyRow& row, float y) {
  // enumName gives an optional that is dereferenced unchecked, so each difficulty in the table
  // must have a JSON name.
  ui::Button& button = ui::createButton(card, std::string("Level_").append(*json::enumName(row.difficulty)));
  GameObject& go = button.gameObject();
  go.transform().setAnchoredPosition({0, y});
  go.transform().setSize(kRowSize);
  go.findChild("Text")->setActive(false);
  go.getComponent<ui::Image>()->setSprite(sprite("LevelSelectionButton", kRowSize));

  // Right to left: the difficulty's name, then what it costs, pays and plays with.
  label(go, "DifficultyName", {300, 0}, {270, 80}, row.name, 44, ui::TextAlignment::Right)
      .setFontStyle(ui::FontStyle::Bold);
  auto& level = go.addComponent<LevelSelectionButton>();
  level.difficulty = row.difficulty;
  level.entryCostText = &figure(go, "EntryCost", 70, "ورودی", "CurrencyCoin");
  level.winRewardText = &figure(go, "WinReward", -120, "جایزه", "CurrencyCoin");
  level.numberOfKeyboardsText = &figure(go, "Keyboards", -310, "کیبورد", "IconKeyboard");
  return level;
}

// Builds a closed picker for one mode. The root carries the canvas, the data provider and the
// panel; the visible parts hang under a container that is shown and hidden separately.
LevelSelectionPanel& addPicker(GameObject& parent, ::GameMode mode) {
  GameObject& root = GameObject::create(std::string("LevelSelectionPanel_").append(*json::enumName(mode)), &parent);
  root.transform().stretch();
  auto& canvas = root.addComponent<ui::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingOrder(kPickerSortingOrder);
  auto& data = root.addComponent<DifficultyTurnBasedPanelDataProvider>();
  // The provider is told its mode before the panel is given a pointer to it.
  data.gameMode = mode;
  auto& panel = root.addComponent<LevelSelectionPanel>();
  panel.levelSelectionPanelDataProvider = &data;

  GameObject& container = GameObject::create("Container", &root);
  container.transform().stretch();
  // The panel toggles this child rather than its own object, so the root and its components stay
  // active while the picker is closed.
  panel.panelContainer = &container;
  // A tap beside the card closes the picker, as the close button does.
  ui::Button& dim = ui::createButton(container, "Dim");
  dim.gameObject().transform().stretch();
  dim.gameObject().findChild("Text")->setActive(false);
  dim.gameObject().getComponent<ui::Image>()->setColor(kDim);

  // Created after the dim layer, so that as a later sibling it lies over it and a tap on the card
  // does not land on the closer beneath.
  GameObject& card = at(container, "Card", {0, -40}, kCardSize);
  card.addComponent<ui::Image>().setSprite(sprite("LevelSelectionCard", kCardSize));
  // In the card's header band.
  ui::Text& title = label(card, "Title", {40, 706}, {700, 100}, "سطح بازی را انتخاب کن", 52);
  title.setFontStyle(ui::FontStyle::Bold);
  title.setColor(kInk);
  ui::Button& close = ui::createButton(card, "CloseButton");
  close.gameObject().transform().setAnchoredPosition({-406, 706});
  close.gameObject().transform().setSize({112, 112});
  close.gameObject().findChild("Text")->setActive(false);
  close.gameObject().getComponent<ui::Image>()->setSprite(sprite("LevelSelectionClose", {112, 112}));

  // The six rows are centred at 520, 308, 96, -116, -328 and -540. The first reaches up to 618,
  // below the title's lower edge at 656, and the last down to -638, inside the card's edge at
  // -780.
  float y = 520;
  for (const DifficultyRow& row : kDifficultyRows) {
    // Keyed by difficulty, so the panel finds a row without depending on its place on screen.
    panel.levelSelectionButtons[row.difficulty] = &addDifficultyButton(card, row, y);
    y -= kRowStep;
  }
  container.setActive(false);

  // The handlers capture a checked reference instead of the raw panel, so a click that comes after
  // the panel is gone does nothing.
  const engine::Ref<LevelSelectionPanel> self(panel);
  for (ui::Button* closer : {&dim, &close}) {
    closer->onClick += [self] {
      if (self) self->ClosePanel();
    };
  }
  return panel;
}

}  // namespace

void AddPlayLayout(GameObject& menuRoot) {
  // The batch lives to the end of the function, so the whole tree is created and its pointers are
  // wired within its scope.
  engine::Engine::LifecycleBatch batch(menuRoot.engine());
  // Under the carousel, above the tab bar.
  GameObject& holder = GameObject::create("MatchMakeButtonParent", &menuRoot);
  // Anchored to the middle of the bottom edge, so the 470 below is measured up from there and the
  // distance to the tab bar holds on taller screens.
  holder.transform().setAnchors({0.5f, 0}, {0.5f, 0});
  holder.transform().setAnchoredPosition({0, 470});
  holder.transform().setSize(kPlayButtonSize);
  addPlayButton(holder);
  addRewardHint(holder);

  GameObject& pickers = GameObject::create("LevelSelectionPanelProvider", &menuRoot);
  pickers.transform().stretch();
  auto& provider = pickers.addComponent<LevelSelectionPanelProvider>();
  // Searched upwards from menuRoot, so the layout has to be added to a root that already belongs
  // to the main menu panel.
  provider.mainMenuPanel = menuRoot.getComponentInParent<MainMenuPanel>();
  // The one mode with a picker; another mode needs its own entry in this map.
  provider.levelSelectionPanels[::GameMode::PVP_DIFFICULTY_FREE] = &addPicker(pickers, ::GameMode::PVP_DIFFICULTY_FREE);
}
