/*
 * Builds the keyboard's object tree in code and wires its components together. The small factories
 * make a tile, a word row and a key, each on top of the one before where it can;
 * createMatchKeyboard combines them with the rows, the submit key, its burst effect and the
 * empty-word mark. The letter keys are not made here: each league's card only points at the key
 * template, which PhysicalKeyboard clones later. Tile and key templates must therefore stay
 * complete and inactive under their own parent.
 */
#include "match/keyboard/KeyboardWidgets.h"

#include "core/widgets/ScreenColours.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "match/effects/WordEmptyErrorAnimator.h"

namespace ui = engine::ui;
using engine::GameObject;
using namespace keyboardLayout;

namespace {

// What each tile face looks like: the plain tile, a letter elsewhere in the
// word (yellow), a letter in its place (green), an absent letter and a key
// taken off the keyboard.
constexpr engine::Color kTileColour{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kHintColour{0.95f, 0.77f, 0.23f, 1};
constexpr engine::Color kCorrectColour{0.33f, 0.70f, 0.38f, 1};
constexpr engine::Color kAbsentColour{0.62f, 0.62f, 0.66f, 1};
constexpr engine::Color kRemovedColour{0.30f, 0.31f, 0.37f, 1};
constexpr engine::Color kInk{0.17f, 0.16f, 0.22f, 1};


// The faces share one area of one texture and differ only in name and average colour, which is
// white when none is given.
ui::Sprite face(const char* name, engine::Color averageColor = engine::Color::white()) {
  ui::Sprite s;
  s.name = name;
  s.textureName = "LetterTiles";
  s.textureRect = {0, 0, 110, 130};
  s.averageColor = averageColor;
  return s;
}

// Found by name first, so a second call for the same parent reuses the object. Being inactive, it
// keeps the templates below it from showing.
GameObject& templatesOf(GameObject& parent) {
  if (GameObject* found = parent.findChild("Templates")) return *found;
  GameObject& t = GameObject::create("Templates", &parent);
  t.setActive(false);
  return t;
}

ui::HorizontalLayoutGroup& row(GameObject& parent, const char* name, float y) {
  GameObject& r = GameObject::create(name, &parent);
  r.transform().setAnchors({0, 1}, {1, 1});
  r.transform().setPivot({0.5f, 1});
  // The anchors stretch the row across its parent, so the width here is a difference: on a
  // 1080-wide board the row is 1080 - 2 * 12 = 1056 wide.
  r.transform().setSizeDelta({-2 * kBoardMargin, kRowHeight});
  r.transform().setAnchoredPosition({0, y});
  auto& group = r.addComponent<ui::HorizontalLayoutGroup>();
  group.setSpacing(kKeySpacing);
  group.setChildAlignment(ui::ChildAlignment::MiddleCenter);
  // Right to left, as the letters are read.
  group.setReverseArrangement(true);
  return group;
}

}  // namespace

CharRepresent& createLetterTile(GameObject& parent, std::string name, engine::Vec2 size) {
  GameObject& tile = GameObject::create(std::move(name), &parent);
  tile.transform().setSize(size);
  // White: the face's sprite gives the tile its colour.
  auto& base = tile.addComponent<ui::Image>();
  ui::Text& label = ui::createText(tile, "Letter");
  label.transform().stretch();
  // Half the tile's height: 65 on a 130-high word tile, 52 on a 104-high key.
  label.setFontSize(size.y * 0.5f);
  label.setAlignment(ui::TextAlignment::Center);
  label.setColor(kInk);
  label.setRaycastTarget(false);
  auto& rep = tile.addComponent<CharRepresent>();
  rep.charText = label;
  rep.BaseImage = base;
  rep.Default = face("Tile-Default", kTileColour);
  rep.Hint = face("Tile-Hint", kHintColour);
  rep.Correct = face("Tile-Correct", kCorrectColour);
  rep.Absent = face("Tile-Absent", kAbsentColour);
  rep.Removed = face("Tile-Removed", kRemovedColour);
  // The faces above are only stored; the image needs its first sprite set by hand.
  base.setSprite(rep.Default);
  return rep;
}

CharacterPlaceholder& createWordRow(GameObject& parent, std::string name, GameObject& tileTemplate, float spacing) {
  GameObject& rowObject = GameObject::create(std::move(name), &parent);
  // Room for four tiles and the three gaps between them: with the default spacing, 4 * 110 + 3 *
  // 12 = 476. Four is also the default of maxCharacters, so a longer word needs a wider row.
  rowObject.transform().setSize({4 * 110 + 3 * spacing, 130});
  auto& group = rowObject.addComponent<ui::HorizontalLayoutGroup>();
  group.setSpacing(spacing);
  group.setChildAlignment(ui::ChildAlignment::MiddleCenter);
  auto& word = rowObject.addComponent<CharacterPlaceholder>();
  word.keyCapHolderTemplates = {tileTemplate};
  return word;
}

KeyboardKey& createKeyboardKey(GameObject& parent, std::string name) {
  CharRepresent& cap = createLetterTile(parent, std::move(name), {80, kRowHeight});
  GameObject& keyObject = cap.gameObject();
  // The touch area: the key and half of the gaps beside, above and below it.
  ui::Image& touch = ui::createImage(keyObject, "TouchArea");
  // Negative insets grow the area beyond the key: 3 at each side and 4 above and below, so an 80
  // by 104 key takes touches over 86 by 112. With gaps of 6 and 8, neighbouring areas meet without
  // overlapping.
  touch.transform().stretch(-kKeySpacing / 2, -kRowGap / 2, -kKeySpacing / 2, -kRowGap / 2);
  touch.setColor({0, 0, 0, 0});
  auto& button = keyObject.addComponent<ui::Button>();
  // The button acts on the cap's face, not on the transparent touch area; KeyboardKey changes this
  // same graphic when it hides or removes a key.
  button.setTargetGraphic(cap.BaseImage.get());
  auto& key = keyObject.addComponent<KeyboardKey>();
  key.charRepresent = cap;
  key.KeyButton = button;
  return key;
}

// The returned pointers are borrowed: the objects belong to the tree under the parent and go with
// it.
MatchKeyboardWidgets createMatchKeyboard(GameObject& parent) {
  MatchKeyboardWidgets out;
  GameObject& templates = templatesOf(parent);
  out.templates = &templates;
  CharRepresent& tile = createLetterTile(templates, "WordTile");
  // A letter of the word being typed sits on the raised typed tile.
  tile.Default = face("Tile-Typed", kTileColour);
  // createLetterTile has already put the plain face on the image, so replacing Default alone would
  // leave the old sprite showing.
  tile.gameObject().getComponent<ui::Image>()->setSprite(tile.Default);
  KeyboardKey& keyTemplate = createKeyboardKey(templates, "Key");

  CharacterPlaceholder& word = createWordRow(parent, "TypedWord", tile.gameObject());
  word.transform().setAnchors({0.5f, 0}, {0.5f, 0});
  // Measured from the parent's bottom edge, which puts the word above the 480-high board.
  word.transform().setAnchoredPosition({0, 620});
  out.word = &word;

  GameObject& board = GameObject::create("Keyboard", &parent);
  board.transform().setAnchors({0, 0}, {1, 0});
  board.transform().setPivot({0.5f, 0});
  board.transform().setSizeDelta({0, kBoardHeight});
  board.addComponent<ui::Image>().setSprite(
      ui::Sprite{"KeyboardBackground", "Hud", {0, 0, 1080, kBoardHeight}, {0.5f, 0.5f}, {}, widgets::kSurfaceDeep});
  auto& keyboard = board.addComponent<PhysicalKeyboard>();
  // Offsets run down from the board's top: the rows start at 12, 124 and 236, and the third ends
  // at 340. The submit key's top is 480 - 116 = 364 down, which leaves a gap of 24. A change to
  // the row height or gap must keep that space.
  keyboard.firstRow = row(board, "FirstRow", -kBoardMargin);
  keyboard.secondRow = row(board, "SecondRow", -kBoardMargin - (kRowHeight + kRowGap));
  keyboard.thirdRow = row(board, "ThirdRow", -kBoardMargin - 2 * (kRowHeight + kRowGap));

  ui::Button& submit = ui::createButton(board, "Submit", "ارسال");
  // Pivoted at its centre, as the keys are: a tutorial's ring laid on it
  // takes its position.
  submit.transform().setAnchors({0, 0}, {0, 0});
  submit.transform().setPivot({0.5f, 0.5f});
  submit.transform().setSize({kActionKeyWidth, kRowHeight});
  // The position is that of the centre: 12 + 150 = 162 across and 12 + 52 = 64 up, so the key
  // covers 12 to 312 and 12 to 116.
  submit.transform().setAnchoredPosition({kBoardMargin + kActionKeyWidth / 2, kBoardMargin + kRowHeight / 2});
  auto& submitButton = submit.gameObject().addComponent<SubmitButton>();
  submitButton.button = submit;
  submitButton.buttonImage = submit.getComponent<ui::Image>();
  submitButton.defaultState = {face("Submit-Player", kCorrectColour), face("Submit-Pressed", kCorrectColour),
                               face("Submit-Disabled", kAbsentColour)};
  submitButton.buttonStates[SubmitButtonState::MainPlayer] = submitButton.defaultState;
  // Greyed until the first turn sets the key's state.
  submitButton.buttonImage->setSprite(face("Submit-Disabled", kAbsentColour));
  submitButton.buttonStates[SubmitButtonState::Opponent] = {face("Submit-Opponent"), {}, face("Submit-Opponent")};
  submitButton.buttonStates[SubmitButtonState::PowerUpInvis] = {face("Submit-Hidden"), {}, face("Submit-Hidden")};
  keyboard.submitWordButton = submitButton;

  GameObject& burstHost = GameObject::create("SubmitEffect", &submit.gameObject());
  burstHost.transform().stretch();
  ui::Image& burstImage = ui::createImage(burstHost, "Burst");
  // The burst reaches 40 beyond the submit key on each side; it takes no touches, or it would
  // cover the neighbouring area.
  burstImage.transform().stretch(-40, -40, -40, -40);
  burstImage.setRaycastTarget(false);
  burstImage.gameObject().setActive(false);
  auto& burst = burstHost.addComponent<GridAnimationLoader>();
  burst.spriteSheet = ui::Texture("SubmitBurst", 1024, 1024);
  // Four by four cells hold the 16 frames, which last about 0.53 s at 30 a second. Columns, rows
  // and frame count must change together.
  burst.columns = burst.rows = 4;
  burst.totalFrames = 16;
  burst.frameRate = 30;
  burst.uiImage = burstImage;
  keyboard.submitAnimationController = burst;

  ui::Image& emptyMark = ui::createImage(word.gameObject(), "EmptyWordMark");
  emptyMark.setColor({0.9f, 0.25f, 0.25f, 1});
  emptyMark.transform().setSize({80, 80});
  emptyMark.setRaycastTarget(false);
  emptyMark.gameObject().addComponent<WordEmptyErrorAnimator>();
  // Hidden until PhysicalKeyboard::SubmitWord turns it on for an incomplete word.
  emptyMark.gameObject().setActive(false);
  // The typed word destroys its children when hidden; the mark lives beside it.
  emptyMark.gameObject().setParent(&parent);
  keyboard.wordEmptyErrorAnimators = {emptyMark.gameObject().getComponent<WordEmptyErrorAnimator>()};

  // CreateKeyboardKeys looks a card up by its league and makes no keys without one, so a new
  // league needs an entry here. The three rows hold 11 + 11 + 12 = 34 keys.
  for (League league : {static_cast<League>(0), League::WOOD, League::BRONZE, League::SILVER, League::GOLD, League::PLATINUM,
                        League::KNOCKOUT, League::DIFFICULTY_FREE}) {
    keyboard.LeagueKeyboardCards.push_back({league, keyTemplate, 11, 11, 12});
  }
  // Both references are set: PhysicalKeyboard reads the word through the base class's one, and its
  // awake copies this one over only when the other is still empty.
  keyboard.characterPlaceholder = word;
  keyboard.CharacterPlaceholder = word;
  out.keyboard = &keyboard;
  return out;
}
