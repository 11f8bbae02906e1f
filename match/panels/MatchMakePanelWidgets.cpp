// The match-making screen's scene objects on a 1080x1920 portrait canvas:
// the searching title and animation, the block of both player cards (the
// player's on the right, the opponent's half sliding in from the left), the
// versus sign and effect, the two halves of the mode background revealed
// once a match is found, the tips, the cancel button and the two pushers.
#include "core/widgets/ButtonLook.h"
#include "core/widgets/ScreenColours.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widgets.h"
#include "match/panels/MatchMakePanel.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Creates an empty child of the parent and places it. The default zero size suits pure position
// markers, which are only read for where they are; containers such as the card block pass a real
// size.
GameObject& at(GameObject& parent, std::string name, Vec2 position, Vec2 size = {0, 0}) {
  GameObject& object = GameObject::create(std::move(name), &parent);
  object.transform().setAnchoredPosition(position);
  object.transform().setSize(size);
  return object;
}

// The name doubles as the texture name, so renaming a sprite here also changes which texture is
// looked up. The average colour stays white unless the caller passes one, as the mode backgrounds
// do.
ui::Sprite sprite(const std::string& name, engine::Color averageColor = engine::Color::white()) {
  ui::Sprite s;
  s.name = name;
  s.averageColor = averageColor;
  s.textureName = name;
  s.textureRect = {0, 0, 1080, 1920};
  return s;
}

// Builds one half of the split background: 540 wide and centred at x, so -270 covers -540 to 0 and
// 270 covers 0 to 540, meeting in the middle of the 1080 canvas.
ui::Image& fakeBack(GameObject& root, const char* name, float x, int origin) {
  ui::Image& image = ui::createImage(root, name);
  image.transform().setAnchoredPosition({x, 0});
  image.transform().setSize({540, 1920});
  image.setType(ui::ImageType::Filled);
  image.setFillMethod(ui::FillMethod::Vertical);
  image.setFillOrigin(origin);
  // With a fill of 0 nothing of the half is drawn, so the image can stay active from the start;
  // raising the amount towards 1 reveals it.
  image.setFillAmount(0);
  return image;
}

}  // namespace

// The registered function captures nothing and builds a whole new tree on each run. The objects
// are created first and the screen component last, because its references are the addresses of
// those objects.
void Panels::MatchMakePanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::create(TemplateName, parent);
    root.transform().stretch();
    // White: the mode's background artwork, which the screen shows, carries its own colours.
    auto& backgroundImage = root.addComponent<ui::Image>();
    root.addComponent<engine::Panel>().transition = engine::PanelTransition::Slide;

    // The different origins make the two halves fill from opposite vertical ends.
    ui::Image& left = fakeBack(root, "LeftFakeBack", -270, 1);
    ui::Image& right = fakeBack(root, "RightFakeBack", 270, 0);

    ui::Text& title = ui::createText(root, "Header", "در جستجوی حریف...");
    title.transform().setAnchoredPosition({0, 760});
    title.transform().setSize({900, 120});
    title.setAlignment(ui::TextAlignment::Center);
    title.setFontSize(56);
    ui::Image& magnifier = ui::createImage(root, "Magnifier");
    magnifier.transform().setAnchoredPosition({-270, 150});
    magnifier.transform().setSize({260, 260});
    magnifier.setSprite(sprite("Magnifier"));

    // Anchors of the moves.
    GameObject& resultPosition = at(root, "ResultPosition", {0, 150});
    GameObject& playersEnd = at(root, "PlayersEndPosition", {0, 450});
    // This marker and the next hang from the root but hold coordinates of the card block, in which
    // the opponent's section moves. They are therefore meant as anchored positions of the section,
    // not as places on the canvas.
    GameObject& opponentFound = at(root, "OpponentFoundPosition", {-270, 0});
    GameObject& opponentOut = at(root, "OpponentOutPosition", {-1000, 0});

    // Starts at the same position as the ResultPosition marker; keep the two in step.
    GameObject& block = at(root, "MatchMakeResult", {0, 150}, {1080, 600});
    InfoBuilder& user = InfoBuilder::Create(&block, "UserInfo");
    user.transform().setAnchoredPosition({270, 0});
    // Starts at the OpponentOutPosition value. At 540 wide it spans -1270 to -730, wholly beyond
    // the canvas edge at -540; moved to x -270 it fills the left half beside the player's card at
    // 270.
    GameObject& section = at(block, "FoundedOpponentSection", {-1000, 0}, {540, 600});
    InfoBuilder& opponent = InfoBuilder::Create(&section, "OpponentInfo");

    ui::Image& sign = ui::createImage(root, "VsSign");
    sign.transform().setAnchoredPosition({0, 150});
    sign.transform().setSize({200, 200});
    // At rest the sign is about 1176 units wide (200 * 5.88), wider than the canvas, so it has to
    // shrink to reach its normal size.
    sign.transform().setLocalScale(engine::Vec3::one() * VsSignRestScale);
    // Alpha 0 keeps the oversized sign invisible although its object is active.
    sign.setColor({1, 0.8f, 0.2f, 0});
    // The effect's frames show on a child while they play.
    GameObject& vfxObject = at(root, "VsVFX", {0, 150}, {600, 600});
    ui::Image& vfxImage = ui::createImage(vfxObject, "Frames");
    vfxImage.transform().stretch();
    // Only the child is switched off; the loader sits on the parent, which stays active.
    vfxImage.gameObject().setActive(false);
    auto& vfx = vfxObject.addComponent<GridAnimationLoader>();
    vfx.spriteSheet = ui::Texture("VsSmoke", 2048, 2048);
    // The grid must hold the frame count: 4 * 4 cells of 512 pixels give the 16 frames, which last
    // about 0.67 s at 24 per second.
    vfx.columns = 4;
    vfx.rows = 4;
    vfx.totalFrames = 16;
    vfx.frameRate = 24;
    vfx.uiImage = &vfxImage;

    ui::Text& tips = ui::createText(root, "Hints", "در هر نوبت یک کلمهٔ چهارحرفی بنویس؛ حرف سبز سر جایش است و حرف زرد جای دیگری.");
    tips.transform().setAnchoredPosition({0, -520});
    tips.transform().setSize({900, 200});
    // A right-to-left paragraph: every line flush right.
    tips.setAlignment(ui::TextAlignment::Right);
    // The panel has no field for this group, so code that fades the tips has to get it from the
    // object behind the hints transform.
    tips.gameObject().addComponent<ui::CanvasGroup>();

    ui::Button& cancel = ui::createButton(root, "CancelMatchMakeButton", "انصراف");
    cancel.transform().setAnchoredPosition({0, -760});
    cancel.transform().setSize({420, 130});
    widgets::secondaryButton(cancel);
    cancel.gameObject().addComponent<ui::CanvasGroup>();

    auto& panel = root.addComponent<MatchMakePanel>();
    panel.userInfoBuilder = &user;
    panel.opponentInfoBuilder = &opponent;
    // Both button fields refer to the same button, so a change through one shows through the
    // other.
    panel.cancelMatchMakeButton = &cancel;
    panel.cancelBtn = &cancel;
    panel.cancelPressed_English = sprite("Cancel_Pressed_English");
    panel.cancelPressed_Persian = sprite("Cancel_Pressed_Persian");
    // Two pushers of the same type share the root, so a lookup by type could not tell them apart;
    // each is reached through its own field.
    auto& menu = root.addComponent<engine::PanelPusher>();
    menu.panelTemplate = MainMenuTemplate;
    panel.mainMenuPanelPusher = &menu;
    auto& game = root.addComponent<engine::PanelPusher>();
    game.panelTemplate = GamePanelTemplate;
    panel.gamePanelPusher = &game;
    panel.background = &backgroundImage;
    panel.foundedOpponentSection = &section;
    panel.foundedOpponentMagnifier = &magnifier.gameObject();
    panel.vsSign = &sign.gameObject();
    panel.header = &title.gameObject();
    panel.opponentFoundPosition = &opponentFound.transform();
    panel.opponentOutPosition = &opponentOut.transform();
    panel.playersEndPosition = &playersEnd.transform();
    panel.matchMakeResult = &block.transform();
    panel.hints = &tips.transform();
    panel.resultPosition = &resultPosition.transform();
    panel.leftFakeBack = &left;
    panel.rightFakeBack = &right;
    for (auto [card, rank] : {std::pair{&user, &panel.playerRank}, std::pair{&opponent, &panel.opponentRank}}) {
      // A card without a score block leaves its rank reference empty. The pair holds the field's
      // address, so the assignment writes into the panel itself.
      if (GameObject* score = card->ScoreBlock()) *rank = &score->getOrAddComponent<ui::CanvasGroup>();
    }
    panel.vsVFX = &vfx;
    // The modes' own backgrounds; the tutorials and the other modes use the defaults.
    for (GameMode mode : {GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_REAL_REWARD,
                          GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, GameMode::PVP_DIFFICULTY_FREE}) {
      // The name contains the enum's number, so a mode numbered 3 would use MatchMake_3_Left;
      // renumbering the modes changes the sprites asked for.
      const std::string name = "MatchMake_" + std::to_string(static_cast<int>(mode));
      panel.gameModeFakeBacksLeft[mode] = sprite(name + "_Left");
      panel.gameModeFakeBacksRight[mode] = sprite(name + "_Right");
      panel.gameModeBackground[mode] = sprite(name + "_Background", widgets::kScreenBackground);
    }
    panel.gameModeFakeDefaultBackLeft = sprite("MatchMake_Default_Left");
    panel.gameModeFakeDefaultBackRight = sprite("MatchMake_Default_Right");
    // The tutorials have a special default for the right half only; there is no matching left one.
    panel.gameModeTutorialFakeDefaultBackRight = sprite("MatchMake_Tutorial_Right");
    panel.gameModeDefaultBackground = sprite("MatchMake_Default_Background", widgets::kScreenBackground);
    // Independent of the artwork above: PVP_DIFFICULTY_FREE has its own backgrounds and is still
    // listed here.
    panel.gameModesWithNoRank = {GameMode::First_GamePlay_TUTORIAL, GameMode::Second_GamePlay_TUTORIAL,
                                 GameMode::Third_GamePlay_Tutorial, GameMode::PVP_DIFFICULTY_FREE};
    return root;
  });
}
