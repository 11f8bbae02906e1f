/*
 * Builds the match screen in code: it creates the scene objects, sets their places, sizes and
 * pictures, and stores references to them in the GamePanel component, which works with them later.
 * AddTemplate registers a factory; when that runs, it makes the root and the keyboard, adds the
 * panel component, and passes all three to layOutGamePanel before the deck, the effects, the emoji
 * and the power-up list are added. The small helpers each build one part and return it, so the
 * caller decides where the reference goes. Creation order matters throughout, since later siblings
 * are drawn over earlier ones.
 */
#include "match/panels/GamePanelWidgets.h"
#include "core/widgets/ButtonLook.h"
#include "core/widgets/ScreenColours.h"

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
#include "match/keyboard/KeyboardTyping.h"
#include "match/powerups/AnimatedPowerUpUse.h"
#include "match/powerups/PowerUpTitleAnimator.h"
#include "powerups/PowerUpDeckController.h"
#include "powerups/PowerUpModal.h"
#include "match/tiles/ReplayRowWidgets.h"
#include "match/timer/TimerWidgets.h"
#include "match/widgets/SmallEffectWidgets.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Stored in the well's sprite rather than set as the image's tint.
constexpr engine::Color kSectionColour{0.12f, 0.13f, 0.19f, 1};
// Centres of the player's (right: the game reads right to left) and the
// opponent's columns of rows, and the top of the rows.
constexpr float kUserColumnX = 262;
// A column is 404 wide, so at 262 it spans 60 to 464 from the middle; with the opponent's
// mirrored, 120 units stay free between them and 76 at either edge of a 1080 canvas.
constexpr float kOpponentColumnX = -262;
// Measured down from the top edge, because the sections are anchored and pivoted there: 420 plus a
// height of 680 ends the rows 1100 below the top.
constexpr float kRowsTop = -420;
// A 90 wide tile plus the gap of 8 that rowSection also counts in its width.
constexpr float kRowTileStep = 98;   // a row tile's width and spacing
// A 110 wide tile plus a gap of 12, the same sum as in the carrier's width.
constexpr float kWordTileStep = 122; // a typed-word tile's width and spacing
// Shrinks a 110 wide typed tile to the 90 of a row tile. The spacing shrinks with it, from 122 to
// about 99.8.
constexpr float kRowTileScale = 90.0f / 110.0f;

// Creates a child pinned to one point of its parent: both anchors are the same, so the size is
// absolute and does not follow the parent's. With the default size of zero the object is a bare
// position mark.
GameObject& place(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size = {0, 0}) {
  GameObject& object = GameObject::create(std::move(name), &parent);
  object.transform().setAnchors(anchor, anchor);
  object.transform().setAnchoredPosition(position);
  object.transform().setSize(size);
  return object;
}

// A player's card (name, avatar, hearts) in the row of cards at the top;
// its hearts fade in with the entrance animation.
InfoBuilder& card(GameObject& cards, const char* name, engine::Ref<ui::CanvasGroup>& hearts) {
  // The card is returned for the panel's builder reference, while the hearts' group is written
  // straight into the panel's field passed as `hearts`.
  InfoBuilder& info = InfoBuilder::Create(&cards, name);
  info.inGame = true;
  // The card's own layout, scaled to fit above the timer.
  info.transform().setLocalScale({0.6f, 0.6f, 1});
  // A card without a health indicator leaves `hearts` as it was, so its user has to allow for an
  // empty reference.
  if (auto* indicator = info.healthIndicator.get()) {
    hearts = &indicator->gameObject().addComponent<ui::CanvasGroup>();
  }
  return info;
}

// The header: the two cards side by side, the player's on the right (the
// game reads right to left), their spacing set by the entrance animation.
void header(Panels::GamePanel& panel, GameObject& root) {
  GameObject& top = place(root, "Header", {0.5f, 1}, {0, -140}, {1080, 260});
  GameObject& cards = place(top, "UserInfos", {0.5f, 0.5f}, {0, 0}, {1080, 260});
  // The group places its children in sibling order, which is why the opponent's card is created
  // first: it lands on the left and the player's on the right.
  auto& row = cards.addComponent<ui::HorizontalLayoutGroup>();
  row.setChildAlignment(ui::ChildAlignment::MiddleCenter);
  row.setSpacing(100);
  panel.opponentInfoBuilder = &card(cards, "OpponentInfo", panel.opponentHearts);
  panel.userInfoBuilder = &card(cards, "UserInfo", panel.userHearts);
  // The panel gets the whole header to move and the layout group for the spacing between the
  // cards.
  panel.header = &top.transform();
  panel.userInfosLayoutGroup = &row;
}

// The column one player's rows are cloned into, top to bottom.
GameObject& rowSection(GameObject& root, const char* name, float x) {
  GameObject& section = GameObject::create(name, &root);
  section.transform().setAnchors({0.5f, 1}, {0.5f, 1});
  // With the pivot on the top edge the position names the top of the column, and a change of
  // height moves only its bottom.
  section.transform().setPivot({0.5f, 1});
  // Room for four 90 wide tiles, three gaps of 8 and 20 of margin, which is 404; and for six rows
  // of 100, five gaps of 12 and 20 of margin, which is 680. The sprite's rectangle below repeats
  // both results, so change them together.
  section.transform().setSize({4 * 90 + 3 * 8 + 20, 6 * 100 + 5 * 12 + 20});
  section.transform().setAnchoredPosition({x, kRowsTop});
  auto& well = section.addComponent<ui::Image>();
  well.setSprite(ui::Sprite{"RowsSection", "Hud", {0, 0, 404, 680}, {0.5f, 0.5f}, {}, kSectionColour});
  auto& column = section.addComponent<ui::VerticalLayoutGroup>();
  // The same 12 as the five gaps counted in the section's height.
  column.setSpacing(12);
  column.setChildAlignment(ui::ChildAlignment::UpperCenter);
  return section;
}

// Four markers in a row, `step` apart, centred on (x, y) under `parent`.
std::vector<engine::Ref<engine::Transform>> markers(GameObject& parent, const char* name, float x, float y,
                                                    float step) {
  std::vector<engine::Ref<engine::Transform>> out;
  for (int i = 0; i < 4; ++i) {
    // The offsets are -1.5, -0.5, 0.5 and 1.5 steps, which keeps the four centred on x. For x =
    // 262 and a step of 98 the marks stand at 115, 213, 311 and 409.
    GameObject& m = place(parent, name + std::to_string(i), {0.5f, 0.5f},
                          {x + step * (static_cast<float>(i) - 1.5f), y});
    // Index 0 is the leftmost mark; whoever uses the list with right-to-left text has to turn the
    // order round.
    out.emplace_back(&m.transform());
  }
  return out;
}

// Builds the frame around the typed word, hidden, with a canvas group for fading it as a whole and
// one colour for each outline state set here.
WordOutlineHandler& outline(GameObject& parent) {
  ui::Image& image = ui::createImage(parent, "Outline");
  image.transform().stretch(-14, -14, -14, -14);
  // The outline's colour comes from its material; the image itself is a faint glow.
  image.setColor({1, 1, 1, 0.2f});
  // Purely a decoration over the word's area, so it must not take the taps meant for the letters.
  image.setRaycastTarget(false);
  auto& group = image.gameObject().addComponent<ui::CanvasGroup>();
  auto& handler = image.gameObject().addComponent<WordOutlineHandler>();
  // The handler has to be added before this step, because it supplies the material. Sharing that
  // one material lets a colour the handler gives it show on the image.
  image.setSharedMaterial(handler.outlineMaterial);
  handler.canvasGroup = group;
  handler.coloringMap[OutlineColors::Green] = {0.3f, 0.85f, 0.45f, 1};
  handler.coloringMap[OutlineColors::Yellow] = {0.98f, 0.8f, 0.25f, 1};
  handler.coloringMap[OutlineColors::Magenta] = {0.85f, 0.3f, 0.85f, 1};
  handler.coloringMap[OutlineColors::Red] = {0.95f, 0.25f, 0.25f, 1};
  // Hidden by switching the object off, not by alpha: raising the group's alpha alone would not
  // show it.
  image.gameObject().setActive(false);
  return handler;
}

// Builds the banner as a host with two children, the scaled container and the exit mark. The mark
// sits beside the container so that the container's scale does not shift it.
PlayerTurnJucifier& turnBanner(GameObject& root) {
  GameObject& host = place(root, "TurnBanner", {0.5f, 0.5f}, {0, 0}, {700, 200});
  auto& banner = host.addComponent<PlayerTurnJucifier>();
  GameObject& container = place(host, "Banner", {0.5f, 0.5f}, {0, 0}, {700, 200});
  // The container stays active but has no size, so the banner is unseen until something scales it
  // up.
  container.transform().setLocalScale({0, 0, 0});
  ui::Image& text = ui::createImage(container, "Text");
  text.transform().stretch();
  text.setRaycastTarget(false);
  // The words are part of the pictures. Both have the same 700 by 200 rectangle, so changing turns
  // swaps the sprite and leaves the layout alone.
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
  // Far enough left to clear a 1080 canvas: a 700 wide banner centred at -900 ends at -550, past
  // the screen's edge at -540.
  banner.outIndicator = &place(host, "Out", {0.5f, 0.5f}, {-900, 0}).transform();
  return banner;
}

// The screen's power-up effects, made with the first part that needs them.
Panels::PowerUpEffectsPresenter& effectsOf(Panels::GamePanel& panel) {
  // Finds the presenter or makes it, so the deck and the effects can be built in either order and
  // still fill in the same component.
  if (auto* effects = panel.PowerUps()) return *effects;
  auto& effects = panel.gameObject().addComponent<Panels::PowerUpEffectsPresenter>();
  effects.screen = &panel;
  return effects;
}

// The power-up deck: two cards on each side of the typed word, on a border
// that fades in with the entrance animation. The cards are pressable only
// on the player's turn (the deck decides).
void powerUpDeck(Panels::GamePanel& panel, GameObject& root) {
  // The same anchor and height as the typed word's placeholder. The word takes about 195 units to
  // either side of the middle after scaling, and the inner cards begin at 284 - 74 = 210.
  GameObject& deckObject = place(root, "PowerUpDeck", {0.5f, 0}, {0, 620}, {1040, 130});
  auto& deck = deckObject.addComponent<PowerUpDeckController>();
  // The cards are children of the deck object, not of this border, so fading the border's group
  // leaves the cards' own alpha alone. Made first, it lies behind them.
  GameObject& border = place(deckObject, "PowerUpBorder", {0.5f, 0.5f}, {0, 0}, {1040, 130});
  panel.powerUpBorder = &border.addComponent<ui::CanvasGroup>();
  for (float x : {-362.0f, 362.0f}) {
    ui::Image& frame = ui::createImage(border, x < 0 ? "LeftFrame" : "RightFrame");
    // One frame holds two cards: centred at 362 it spans 204 to 520, around cards that span 210 to
    // 358 and 366 to 514.
    frame.transform().setSize({316, 126});
    frame.transform().setAnchoredPosition({x, 0});
    frame.setColor({0.55f, 0.45f, 0.95f, 0.35f});
    frame.setRaycastTarget(false);
  }
  // What differs from card to card; everything else is the same and is set in the loop. `name`
  // picks the object and icon names, `label` is the text shown.
  struct Card {
    PowerUpAbility ability;
    const char* name;
    const char* label;
    float x;
  };
  // Left to right on the screen; the player reads them right to left.
  const Card cards[] = {{PowerUpAbility::HIDE_WORD, "HideWord", "پنهان", -440},
                        {PowerUpAbility::SUBMIT_TIME_INCREASE, "SubmitTime", "زمان", -284},
                        {PowerUpAbility::HEAL, "Heal", "جان", 284},
                        {PowerUpAbility::KEY_LIMITER, "KeyLimiter", "حذف حرف", 440}};
  // Every picture of the deck comes from the same texture, with a rectangle as large as the size
  // it is drawn at.
  auto sprite = [](std::string name, Vec2 size) {
    return ui::Sprite{std::move(name), "PowerUps", {0, 0, size.x, size.y}, {0.5f, 0.5f}, {}};
  };
  constexpr Vec2 kCardSize{148, 110};
  constexpr engine::Color kCardInk{0.23f, 0.16f, 0.13f, 1};
  constexpr engine::Color kCardCream{1, 0.965f, 0.91f, 1};
  constexpr Vec2 kPipSize{14, 14};
  for (const Card& c : cards) {
    ui::Button& button = ui::createButton(deckObject, std::string("PowerUp-") + c.name);
    button.transform().setSize(kCardSize);
    button.targetGraphic()->setSprite(sprite("PowerUpCard", kCardSize));
    // Sets a picture for the pressed state alone and leaves the other two slots empty.
    button.setSpriteState({std::nullopt, sprite("PowerUpCard-Pressed", kCardSize), std::nullopt});
    button.transform().setAnchoredPosition({c.x, 0});
    // Locked from the start, so that a card cannot be pressed before the deck has decided whose
    // turn it is.
    button.setInteractable(false);
    GameObject& cardObject = button.gameObject();
    auto& view = cardObject.addComponent<PowerUpCardView>();
    const ui::Sprite icon = sprite(std::string("Icon-") + c.name, {32, 32});
    view.config.ability = c.ability;
    view.config.name = c.label;
    view.config.backgroundSprite = sprite("PowerUpCard", kCardSize);
    view.config.cardSprite = icon;
    // The disabled card keeps its normal icon; the difference shows in the background sprites
    // below.
    view.config.disabledSprite = icon;
    view.config.iconSprite = ui::Sprite{std::string("Icon-") + c.name, "PowerUps", {}, {}, {}};
    view.disabledBackgroundSprite = sprite("PowerUpCard-SoldOut", kCardSize);
    view.cooldownBackgroundSprite = sprite("PowerUpCard-Cooldown", kCardSize);
    view.notUsedCounterSprite = sprite("PowerUpPip", kPipSize);
    view.usedCounterSprite = sprite("PowerUpPip-Used", kPipSize);
    // The button hands out its graphic as a general type. The cast gives null if that is not an
    // image, and the view then has no background to change.
    view.background = dynamic_cast<ui::Image*>(button.targetGraphic());
    view.button = button;

    ui::Image& picture = ui::createImage(cardObject, "Picture");
    picture.transform().setSize({32, 32});
    picture.transform().setAnchoredPosition({0, 22});
    picture.setRaycastTarget(false);
    view.cardImage = picture;
    // Under the texts, so that a covered card still reads.
    ui::Image& mask = ui::createImage(cardObject, "CooldownMask");
    mask.transform().stretch();
    mask.setSprite(sprite("PowerUpCooldownMask", kCardSize));
    // With a radial fill the fill amount alone shows how much of the cooldown is left, without
    // resizing or moving the mask.
    mask.setType(ui::ImageType::Filled);
    mask.setFillMethod(ui::FillMethod::Radial360);
    mask.setRaycastTarget(false);
    mask.gameObject().setActive(false);
    view.cooldownMask = mask;
    // The name on a dark band of its own, readable on the card and under
    // the mask of a card that cannot be pressed.
    GameObject& nameBand = place(cardObject, "NameBand", {0.5f, 0.5f}, {0, -10}, {120, 24});
    ui::Image& band = ui::createImage(nameBand, "Back");
    band.transform().stretch();
    band.setSprite(sprite("PowerUpPrice", {120, 24}));
    band.setRaycastTarget(false);
    ui::Text& name = ui::createText(nameBand, "Name", c.label);
    name.transform().stretch();
    name.setFontSize(18);
    name.setColor(kCardCream);
    name.setAlignment(ui::TextAlignment::Center);
    name.setRaycastTarget(false);
    // One pip for each use the card's default configuration allows. The offsets are (i - 1) * 20,
    // so three uses stand at -20, 0 and 20.
    for (int i = 0; i < view.config.maxUsages; ++i) {
      ui::Image& pip = ui::createImage(cardObject, "Pip");
      pip.transform().setSize(kPipSize);
      pip.transform().setAnchoredPosition({(static_cast<float>(i) - 1) * 20, 46});
      pip.setRaycastTarget(false);
      pip.setSprite(sprite("PowerUpPip", kPipSize));
      // Added from left to right, so the index in the list is also the pip's place on the card.
      view.usedCountImages.emplace_back(pip);
    }
    GameObject& price = place(cardObject, "Price", {0.5f, 0.5f}, {0, -38}, {92, 26});
    ui::Image& pill = ui::createImage(price, "Back");
    pill.transform().stretch();
    pill.setSprite(sprite("PowerUpPrice", {92, 26}));
    pill.setRaycastTarget(false);
    ui::Text& priceText = ui::createText(price, "Value");
    priceText.transform().stretch();
    priceText.setFontSize(18);
    priceText.setColor({1, 1, 1, 1});
    priceText.setAlignment(ui::TextAlignment::Center);
    priceText.setPersianDigits(true);
    priceText.setRaycastTarget(false);
    view.priceHolder = &price;
    view.priceText = priceText;
    // The price and the sold-out text share the spot 38 below the card's centre. Both start
    // hidden, and showing one calls for hiding the other.
    price.setActive(false);
    ui::Text& soldOut = ui::createText(cardObject, "SoldOut", "تمام شد");
    soldOut.transform().setSize({136, 26});
    soldOut.transform().setAnchoredPosition({0, -38});
    soldOut.setFontSize(18);
    soldOut.setColor(kCardInk);
    soldOut.setAlignment(ui::TextAlignment::Center);
    soldOut.setRaycastTarget(false);
    soldOut.gameObject().setActive(false);
    view.soldOutText = &soldOut.gameObject();
    // The deck's list follows the table's order, left to right on the screen.
    deck.cards.emplace_back(view);
  }
  // The same object whose canvas group the panel received as powerUpBorder.
  deck.board = &border;
  effectsOf(panel).deck = &deck;
}

// The icon of a power-up use flying across the screen with its name, and
// the glow in the power-up's colour around the screen.
void powerUpEffects(Panels::GamePanel& panel, GameObject& root) {
  ui::Image& glowImage = ui::createImage(root, "OuterGlow");
  glowImage.transform().stretch();
  // The glow covers the whole screen, so as a raycast target it would swallow the taps for
  // everything beneath it.
  glowImage.setRaycastTarget(false);
  auto& glow = glowImage.gameObject().addComponent<OuterGlowColorSetter>();
  glow.outerGlow = glowImage;
  // These three share their red, green and blue with the icon colours for SUBMIT_TIME_INCREASE,
  // KEY_LIMITER and HEAL below, at a lower alpha; keep the pairs alike. HIDE_WORD has an icon
  // colour but no glow entry.
  glow.outerGlowColors[PowerUpOuterGlowColor::Freeze] = {0.45f, 0.8f, 1, 0.35f};
  glow.outerGlowColors[PowerUpOuterGlowColor::RemoveCharacter] = {1, 0.45f, 0.25f, 0.35f};
  glow.outerGlowColors[PowerUpOuterGlowColor::HealthRestore] = {0.35f, 1, 0.5f, 0.35f};
  glowImage.gameObject().setActive(false);
  effectsOf(panel).outerGlowColor = &glow;

  // A point in the middle of the screen, so the positions of the marks under it are offsets from
  // the screen's centre.
  GameObject& host = place(root, "PowerUpAnimator", {0.5f, 0.5f}, {0, 0});
  auto& animator = host.addComponent<InGamePowerUpAnimator>();
  GameObject& iconObject = place(host, "PowerUpIcon", {0.5f, 0.5f}, {0, 0}, {220, 220});
  auto& icon = iconObject.addComponent<AnimatedPowerUpUse>();
  // Made before the icon so that it lies behind it; at 300 against 220 it shows 40 units on every
  // side.
  icon.backGlow = ui::createImage(iconObject, "Glow");
  icon.backGlow->transform().setSize({300, 300});
  icon.backGlow->setRaycastTarget(false);
  icon.powerUpIcon = ui::createImage(iconObject, "Icon");
  icon.powerUpIcon->transform().setSize({220, 220});
  icon.powerUpIcon->setRaycastTarget(false);
  icon.powerUpColors[PowerUpAbility::KEY_LIMITER] = {1, 0.45f, 0.25f, 0.6f};
  icon.powerUpColors[PowerUpAbility::SUBMIT_TIME_INCREASE] = {0.45f, 0.8f, 1, 0.6f};
  icon.powerUpColors[PowerUpAbility::HEAL] = {0.35f, 1, 0.5f, 0.6f};
  icon.powerUpColors[PowerUpAbility::HIDE_WORD] = {0.8f, 0.4f, 0.95f, 0.6f};
  // The icon's object is hidden whole, its component included, until a use is announced.
  iconObject.setActive(false);
  animator.animatedPowerUp = &icon;

  GameObject& titleObject = place(host, "PowerUpTitle", {0.5f, 0.5f}, {0, -200}, {600, 90});
  auto& title = titleObject.addComponent<PowerUpTitleAnimator>();
  ui::Image& banner = ui::createImage(titleObject, "Banner");
  banner.transform().setSize({600, 90});
  banner.setColor({0, 0, 0, 0.6f});
  banner.setRaycastTarget(false);
  title.powerUpTitleBack = &banner.transform();
  title.powerUpTitle = &ui::createText(titleObject, "Text");
  title.powerUpTitle->transform().setSize({560, 80});
  title.powerUpTitle->setFontSize(44);
  title.powerUpTitle->setRaycastTarget(false);
  // Shown only while a use is announced.
  banner.gameObject().setActive(false);
  // The banner and the text are switched off one by one, while the object that carries the title's
  // component stays active.
  title.powerUpTitle->gameObject().setActive(false);
  animator.titleAnimator = &title;

  // From the deck to the middle; out toward the side of whoever used it.
  const std::pair<engine::Ref<engine::Transform>*, Vec2> marks[] = {
      {&animator.startPos, {0, -340}},      {&animator.waitPos, {0, 100}},
      {&animator.selfUseEndPos, {270, 600}}, {&animator.enemyUseEndPos, {-270, 600}},
      {&animator.selfUseOutPos, {700, 600}}, {&animator.enemyUseOutPos, {-700, 600}}};
  // Makes one mark for each pair and stores its transform in the animator's field the pair points
  // to. The player's marks are on the right and the opponent's on the left, like their columns; at
  // 700 a 220 wide icon begins at 590, outside the half width of 540.
  for (const auto& [mark, at] : marks) *mark = &place(host, "Mark", {0.5f, 0.5f}, at).transform();
  effectsOf(panel).powerUpAnimator = &animator;
}

// The info page's art for each game mode that has a page: the picture of
// how that mode is played, and a grey back behind it, each mode's own shade.
struct InfoPageArt {
  // The key under which infoPicture files both the grey back and the picture.
  GameMode mode;
  // Completes the object and sprite names, as in "InfoPicture-Classic" and "InfoGrey-Classic".
  const char* name;
  engine::Color picture;
  engine::Color grey;
};
// A new row is enough to give another mode its art, since infoPicture builds from this table. A
// mode without a row gets no entry in the setter's maps.
constexpr InfoPageArt kInfoPageArt[] = {
    {GameMode::PVP_TURN_BASE, "Classic", {0.3f, 0.55f, 0.85f, 1}, {0.42f, 0.43f, 0.47f, 1}},
    {GameMode::PVP_TURN_BASE_REAL_REWARD, "RealReward", {0.9f, 0.72f, 0.25f, 1}, {0.47f, 0.46f, 0.43f, 1}},
    {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "KnockoutCup", {0.72f, 0.3f, 0.6f, 1}, {0.45f, 0.42f, 0.46f, 1}},
    {GameMode::PVP_DIFFICULTY_FREE, "DifficultyFree", {0.25f, 0.7f, 0.6f, 1}, {0.41f, 0.46f, 0.45f, 1}},
};
// The grey back adds 80 to both sides, making 840 by 460, so 40 units of it frame the picture all
// round.
constexpr Vec2 kInfoPictureSize{760, 380};

// The average colour travels with the sprite; the image that shows it keeps its own tint.
ui::Sprite infoPageSprite(std::string name, Vec2 size, engine::Color averageColor) {
  ui::Sprite s;
  s.name = std::move(name);
  s.textureName = "InfoPages";
  s.textureRect = {0, 0, size.x, size.y};
  s.averageColor = averageColor;
  return s;
}

// The active mode's picture on its grey back, under the page's title.
void infoPicture(GameObject& page) {
  // The setter receives a hidden back for each mode in the table but a single image for the
  // pictures. To show a mode, its back has to be switched on and its sprite put into that image.
  auto& setter = page.addComponent<InfoPageSetter>();
  for (const InfoPageArt& art : kInfoPageArt) {
    GameObject& grey = place(page, std::string("GreyBackground-") + art.name, {0.5f, 1}, {0, -560},
                             kInfoPictureSize + Vec2{80, 80});
    auto& back = grey.addComponent<ui::Image>();
    back.setSprite(infoPageSprite(std::string("InfoGrey-") + art.name, kInfoPictureSize + Vec2{80, 80}, art.grey));
    back.setRaycastTarget(false);
    // All the backs lie on the same spot, so more than one active at a time would cover each
    // other.
    grey.setActive(false);
    setter.gameModeGreyBackgrounds[art.mode] = &grey;
    setter.gameModeInfoSprites[art.mode] = infoPageSprite(std::string("InfoPicture-") + art.name, kInfoPictureSize,
                                                          art.picture);
  }
  // Created after the backs so that it is drawn in front of whichever one is on.
  auto& picture = place(page, "InfoImage", {0.5f, 1}, {0, -560}, kInfoPictureSize).addComponent<ui::Image>();
  picture.setRaycastTarget(false);
  setter.InfoImage = &picture;
}

// The information button (top right) and the page it opens over the screen.
void informationPage(Panels::GamePanel& panel, GameObject& root) {
  ui::Button& info = ui::createButton(root, "InfoButton", "؟");
  info.transform().setAnchors({1, 1}, {1, 1});
  info.transform().setPivot({1, 1});
  info.transform().setSize({100, 100});
  widgets::secondaryButton(info);
  // Level with the exit button, which has the same height offset at the left edge.
  info.transform().setAnchoredPosition({-20, -245});
  // Locked at first; a press does nothing until the button is made interactable elsewhere.
  info.setInteractable(false);
  panel.InfoButton = info;

  GameObject& page = GameObject::create("InfoPage", &root);
  page.transform().stretch();
  // Unlike the decorations this image keeps its raycast target, so the open page catches the taps
  // that would otherwise reach the match behind it.
  page.addComponent<ui::Image>().setColor({0.05f, 0.06f, 0.1f, 0.94f});
  ui::Text& title = ui::createText(page, "Title", "راهنمای بازی");
  title.transform().setAnchors({0.5f, 1}, {0.5f, 1});
  title.transform().setSize({900, 90});
  title.transform().setAnchoredPosition({0, -260});
  title.setFontSize(56);
  // The rules speak of four letters and six rows, the same counts rowSection's size is worked out
  // from; a change to one needs a change to the other.
  ui::Text& body = ui::createText(page, "Body",
                                  "هر بازیکن در نوبت خود یک کلمه‌ی چهارحرفی می‌فرستد؛ حرف تکراری در کلمه نیست.\n"
                                  "حرف سبز: در کلمه هست و جایش درست است.\n"
                                  "حرف زرد: در کلمه هست ولی جای دیگری.\n"
                                  "هر که هر چهار حرف را در جای درست بچیند برنده است.\n"
                                  "هر بازیکن شش ردیف دارد.");
  body.transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  body.transform().setSize({920, 560});
  body.transform().setAnchoredPosition({0, -170});
  body.setFontSize(40);
  infoPicture(page);
  ui::Button& back = ui::createButton(page, "BackButton", "بازگشت");
  back.transform().setAnchors({0.5f, 0}, {0.5f, 0});
  back.transform().setPivot({0.5f, 0});
  back.transform().setSize({360, 110});
  widgets::primaryButton(back);
  back.transform().setAnchoredPosition({0, 160});
  page.setActive(false);
  panel.InfoPage = &page;

  // Both buttons hold a reference they test at the moment of the press, so a press without a panel
  // does nothing.
  engine::Ref<Panels::GamePanel> screen(&panel);
  info.onClick.add([screen] {
    if (!screen) return;
    screen->ShowInfoPage();
    screen->InfoBackButtonAction();
  });
  back.onClick.add([screen] {
    if (screen) screen->HideInfoPage();
  });
}

}  // namespace

// Needs `keys` to hold its templates, word and keyboard, which are used without a test; only the
// submit button may be missing. The panel's references are valid once this returns, apart from
// those set by powerUpDeck and powerUpEffects.
void layOutGamePanel(Panels::GamePanel& panel, GameObject& root, const MatchKeyboardWidgets& keys) {
  GameObject& templates = *keys.templates;
  // The tile both players' row templates are built from. Its 90 by 100 is the size counted in
  // rowSection.
  GameObject& rowTile = createLetterTile(templates, "RowTile", {90, 100}).gameObject();

  header(panel, root);
  panel.gameTimer = &createGameTimer(root);

  GameObject& userSection = rowSection(root, "UserSubmittedWords", kUserColumnX);
  GameObject& opponentSection = rowSection(root, "OpponentSubmittedWords", kOpponentColumnX);
  panel.userSubmittedWordsSection = &userSection.transform();
  panel.opponentSubmittedWordsSection = &opponentSection.transform();
  // The two row templates are kept among the keyboard's templates, not in the columns, which start
  // empty.
  panel.virtualKeyboardUserTemplate = &createReplayRow(templates, "UserRow", rowTile);
  panel.virtualKeyboardOpponentTemplate = &createReplayRow(templates, "OpponentRow", rowTile);
  // Each row tile's horizontal home in the player's column.
  panel.userWordPlaceholderTransforms = markers(root, "UserTileHome", kUserColumnX, 0, kRowTileStep);

  // The typed word rides on its placeholder, which moves to the player's next empty row.
  GameObject& carrier = place(root, "WordPlaceholder", {0.5f, 0}, {0, 620}, {4 * 110 + 3 * 12, 130});
  // Its tiles take a row tile's width in the player's column.
  carrier.transform().setLocalScale({kRowTileScale, kRowTileScale, 1});
  // Built before the word is moved in, so the outline lies behind the letters.
  panel.wordOutlineHandler = &outline(carrier);
  // The word changes parent first, because the anchors and position set next are relative to the
  // carrier.
  keys.word->gameObject().setParent(&carrier);
  keys.word->transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  keys.word->transform().setAnchoredPosition({0, 0});
  GameObject& slots = place(carrier, "WordSlots", {0.5f, 0.5f}, {0, 0});
  // The slots hang on the carrier and so move and shrink with it: -183, -61, 61 and 183 in its own
  // units.
  panel.wordPlaceholderTransforms = markers(slots, "WordSlot", 0, 0, kWordTileStep);
  panel.wordPlaceholderTransform = &carrier.transform();
  // Placed under the root, free of the carrier's scale, and spread wider: -300, -100, 100 and 300,
  // at 60 above the centre.
  panel.wordJuiceScaledPositions = markers(root, "WordJuice", 0, 60, 200);

  panel.keyboard = keys.keyboard;
  // Without a submit key there is no delete key and no KeyboardTyping either, and
  // panel.deleteLetterButton stays unset. The new key joins the submit key's parent, or the root
  // if it has none.
  if (auto* submit = keys.keyboard->submitWordButton.get()) {
    // The backspace key beside the submit key.
    ui::Button& del = ui::createButton(submit->gameObject().parent() ? *submit->gameObject().parent() : root,
                                       "DeleteLetter", "⌫");
    del.transform().setAnchors({1, 0}, {1, 0});
    del.transform().setPivot({1, 0});
    del.transform().setSize({keyboardLayout::kActionKeyWidth, keyboardLayout::kRowHeight});
    del.transform().setAnchoredPosition({-keyboardLayout::kBoardMargin, keyboardLayout::kBoardMargin});
    del.targetGraphic()->setSprite(ui::Sprite{"Key-Delete", "LetterTiles", {0, 0, 220, 110}, {0.5f, 0.5f}, {}, {0.96f, 0.93f, 0.86f, 1}});
    // The argument takes in inactive captions too. Dark ink is needed because the key's face is
    // pale.
    for (ui::Text* caption : del.gameObject().getComponentsInChildren<ui::Text>(true)) caption->setColor(widgets::kInk);
    panel.deleteLetterButton = del;
    PhysicalKeyboard* keyboard = keys.keyboard;
    del.onClick.add([keyboard] {
      // The placeholder is looked up at each press, so the key acts on the word the keyboard holds
      // at that time and does nothing without one.
      if (auto* word = keyboard->CharacterPlaceholder.get()) word->Delete();
    });
    // Added here because it needs both the keyboard and the finished delete key.
    auto& typing = keyboard->gameObject().addComponent<KeyboardTyping>();
    typing.keyboard = keyboard;
    typing.deleteKey = del;
  }
  // Made after the rows and the typed word, so it is drawn over them.
  panel.turnJuiceHandler = &turnBanner(root);

  ui::Button& exit = ui::createButton(root, "ExitButton", "خروج");
  exit.transform().setAnchors({0, 1}, {0, 1});
  exit.transform().setPivot({0, 1});
  exit.transform().setSize({180, 100});
  widgets::dressButton(exit, widgets::ButtonFace::Secondary, 40);  // the caption fits the small button
  exit.transform().setAnchoredPosition({20, -245});
  auto& settings = exit.gameObject().addComponent<InGameSettings>();
  engine::Ref<InGameSettings> ref(&settings);
  exit.onClick.add([ref] {
    if (ref) ref->ConfirmExit();
  });

  informationPage(panel, root);
}

// Registers a factory and builds nothing yet; the screen's objects appear when the factory is run
// with a parent.
void Panels::GamePanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::create(TemplateName, parent);
    root.transform().stretch();
    root.addComponent<ui::Image>().setColor(widgets::kScreenBackground);
    root.addComponent<engine::Panel>().transition = engine::PanelTransition::Fade;
    // Has to come before the layout, which moves the keyboard's word onto the carrier and takes
    // its tiles as templates.
    const MatchKeyboardWidgets keys = createMatchKeyboard(root);
    auto& panel = root.addComponent<GamePanel>();
    layOutGamePanel(panel, root, keys);
    // Both take a panel that is already laid out and share one presenter through effectsOf.
    powerUpDeck(panel, root);
    powerUpEffects(panel, root);
    // The emoji panel and the two sides' emoji, over the rest; the emoji
    // button shows once the second tutorial is passed.
    const EmojiWidgets emoji = createEmojiSystem(root);
    // The emoji button may be missing, in which case the tutorial list gets no entry for it.
    if (emoji.openButton) {
      emoji.openButton->gameObject().setName("Emoji-BTN");
      panel.tutorialExtraObjects.emplace_back(&emoji.openButton->gameObject());
    }
    // The power-up list and its button, over the screen's own parts.
    PowerUpModal::AddToMatchScreen(root);
    // The information page covers everything when it is open.
    if (auto* page = panel.InfoPage.get()) page->setAsLastSibling();
    return root;
  });
}
