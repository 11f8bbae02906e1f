// The main menu's mode chooser, as an editor would lay it out on the
// 1080x1920 reference screen: the menu's background and clouds, the mode's
// ribbon and name, the carousel of mode cards between its two arrows, the
// emblems over the centre card, the description and the countdowns under
// it with the win-streak badge and the tournament pillar beside them. The
// menu keeps the top for the player card and the bottom for the play
// button and the tab bar.
#include "tournaments/KnockoutMenuLayout.h"
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widgets.h"
#include "items/Timer.h"
#include "menu/decor/CloudMovement.h"
#include "menu/decor/MainMenuThemeHandler.h"
#include "menu/decor/MenuTournamentPillar.h"
#include "menu/decor/WinStreakView.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "menu/modes/GameModeAccessController.h"
#include "menu/modes/GameModeSelector.h"
#include "menu/modes/MenuModeLayout.h"
#include "menu/modes/NGameModeButton.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Shared by the card templates, both card containers and the carousel's item size, so a change
// here keeps them in step.
constexpr Vec2 kCardSize{400, 480};
constexpr float kCardSpacing = 80;
constexpr Vec2 kEmblemSize{180, 180};
const engine::Color kLightText{1, 0.98f, 0.92f, 1};

// One carousel card and emblem per mode the player chooses from.
struct ModeLook {
  GameMode mode;
  bool hasDifficulty;
  // "Classic", for example, leads to the sprites ModeCard_Classic, ModeEmblem_Classic and
  // ModeEmblem_Classic_Locked, so a new mode needs all three under its own name part.
  const char* art;  // the sprites' common name part
  const char* nameKey;
  const char* descriptionKey;
};
// The order matters: cards and emblems are added in this sequence, and the middle entry is the one
// selected at first. Adding or moving a mode can therefore change the starting card.
constexpr ModeLook kModes[] = {
    {GameMode::PVP_TURN_BASE, false, "Classic", "GameMode_Classic_Name", "GameMode_Classic_Description"},
    {GameMode::PVP_TURN_BASE_REAL_REWARD, false, "RealReward", "GameMode_RealReward_Name",
     "GameMode_RealReward_Description"},
    {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, false, "Knockout", "GameMode_Knockout_Name",
     "GameMode_Knockout_Description"},
    {GameMode::PVP_DIFFICULTY_FREE, true, "Difficulty", "GameMode_Difficulty_Name", "GameMode_Difficulty_Description"},
    {GameMode::DISABLED, false, "ComingSoon", "GameMode_ComingSoon_Name", "GameMode_ComingSoon_Description"},
};

// Names a sprite of the "MainMenu" set; the remaining fields stay at their defaults.
ui::Sprite sprite(std::string name) { return ui::Sprite{std::move(name), "MainMenu", {}, {}, {}}; }

// Base of the helpers below: creates a child of the parent with an anchored position and a size.
// Later siblings are drawn over earlier ones, so the order of calls is also the drawing order.
GameObject& placed(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  GameObject& go = GameObject::create(std::move(name), &parent);
  go.transform().setAnchoredPosition(at);
  go.transform().setSize(size);
  return go;
}

ui::Image& image(GameObject& parent, std::string name, Vec2 at, Vec2 size, const char* spriteName) {
  ui::Image& img = placed(parent, std::move(name), at, size).addComponent<ui::Image>();
  img.setSprite(sprite(spriteName));
  // Pictures made here take no touches, so one lying over a button does not block it.
  img.setRaycastTarget(false);
  return img;
}

ui::Text& label(GameObject& parent, std::string name, Vec2 at, Vec2 size, float fontSize) {
  ui::Text& t = placed(parent, std::move(name), at, size).addComponent<ui::Text>();
  t.setFontSize(fontSize);
  t.setAlignment(ui::TextAlignment::Center);
  // Set on every label, so the digits of countdowns and counters come out in Persian form.
  t.setPersianDigits(true);
  t.setColor(kLightText);
  t.setRaycastTarget(false);
  return t;
}

// Behind everything else of the menu: the background and two cloud layers.
MainMenuThemeHandler& theme(GameObject& menuRoot) {
  GameObject& holder = GameObject::create("MenuTheme", &menuRoot);
  holder.transform().stretch();
  // Puts the holder behind siblings the menu already has, whatever the moment this is called.
  holder.setAsFirstSibling();
  ui::Image& bg = holder.addComponent<ui::Image>();
  bg.setSprite(sprite("MenuBackground"));
  bg.setRaycastTarget(false);
  auto& handler = holder.addComponent<MainMenuThemeHandler>();
  handler.bgImage = &bg;
  handler.defaultBackground = sprite("MenuBackground");
  handler.defaultCloud = sprite("MenuCloud");
  // Just two modes have a background of their own here, and one of them its own clouds; the other
  // modes have no entry in these maps.
  handler.gameModeBackground = {{GameMode::PVP_TURN_BASE_REAL_REWARD, sprite("MenuBackground_RealReward")},
                                {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, sprite("MenuBackground_Knockout")}};
  handler.gameModeCloud = {{GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, sprite("MenuCloud_Knockout")}};
  // The height also tells the layers apart: 640 is above 500 and makes the fainter background
  // cloud with alpha 0.6 and delay 0.5, while 300 makes the foreground one with 0.85 and 1. Moving
  // a layer across 500 would change its role as well as its place.
  const std::pair<const char*, float> layers[] = {{"CloudBackground", 640}, {"CloudForeground", 300}};
  for (const auto& [name, y] : layers) {
    ui::Image& cloud = image(holder, name, {0, y}, {1000, 240}, "MenuCloud");
    cloud.setAlpha(y > 500 ? 0.6f : 0.85f);
    auto& drift = cloud.gameObject().addComponent<CloudMovement>();
    drift.MoveDistance = {40, 14};
    drift.MoveDelay = y > 500 ? 0.5f : 1.f;
    (y > 500 ? handler.cloudImageBackground : handler.cloudImageForeground) = &cloud;
  }
  return handler;
}

// A card template: its frame, selected frame and picture.
void card(GameObject& templates, ButtonInfinitScroll& carousel, const ModeLook& look) {
  GameObject& go = placed(templates, std::string("ModeCard_") + look.art, {0, 0}, kCardSize);
  // Added ahead of the button component's setup, which looks this canvas up with getComponent a
  // few lines down.
  go.addComponent<ui::Canvas>();
  auto& button = go.addComponent<NGameModeButton>();
  button.gameMode = look.mode;
  button.hasDifficulty = look.hasDifficulty;
  button.canvas = go.getComponent<ui::Canvas>();
  // A selected card sorts above the unselected ones, 2 against 1, so its enlarged frame is not
  // covered by a neighbour.
  button.selectedOrderIndex = 2;
  button.unselectedOrderIndex = 1;
  button.selectedScaleFactor = 1.15f;
  button.unselectedBorder = &image(go, "Frame", {0, 0}, kCardSize, "ModeCardFrame");
  // Smaller than the frame by 60 by 80, which leaves a picture of 340 by 400 with the frame
  // visible around it.
  button.itemImage = &image(go, "Picture", {0, -10}, kCardSize - Vec2{60, 80}, (std::string("ModeCard_") + look.art).c_str());
  // Created last so that it lies over the frame and picture, and 24 larger each way, 424 by 504.
  // It starts fully transparent, so a card looks unselected at first.
  ui::Image& selected = image(go, "SelectedFrame", {0, 0}, kCardSize + Vec2{24, 24}, "ModeCardFrameSelected");
  selected.setAlpha(0);
  button.selectedBorder = &selected;
  button.startLocalPosition = {0, -10};
  button.endLocalPosition = {0, 10};
  // The carousel refers to the template and does not hold a copy made here; the position in this
  // list is the index that selectedIndex counts.
  carousel.scrollableItems.emplace_back(&button);
}

// Builds one arrow as two nested buttons, a large face and a smaller icon on top of it. The face
// is returned and the icon handed back through overlay, because the caller has to wire both.
ui::Button& arrow(GameObject& parent, const char* name, float x, const char* face, const char* icon,
                  ui::Button*& overlay) {
  ui::Button& button = ui::createButton(parent, name);
  button.gameObject().transform().setAnchoredPosition({x, 0});
  button.gameObject().transform().setSize({120, 170});
  button.targetGraphic()->setSprite(sprite(face));
  ui::Button& iconButton = ui::createButton(button.gameObject(), std::string(name) + "Icon");
  iconButton.gameObject().transform().setSize({72, 72});
  iconButton.targetGraphic()->setSprite(sprite(icon));
  overlay = &iconButton;
  return button;
}

ButtonInfinitScroll& carousel(GameObject& area, GameModeAccessController& access) {
  GameObject& strip = placed(area, "ModeCarousel", {0, 40}, {1080, 600});
  GameObject& templates = placed(strip, "ModeCardTemplates", {0, 0}, kCardSize);
  // Switched off before the cards are added, so the templates themselves are not shown.
  templates.setActive(false);
  GameObject& background = placed(strip, "CardsBackground", {0, 0}, kCardSize);
  GameObject& foreground = placed(strip, "CardsForeground", {0, 0}, kCardSize);
  auto& scroll = strip.addComponent<ButtonInfinitScroll>();
  for (const ModeLook& look : kModes) card(templates, scroll, look);
  scroll.scrollItemSize = kCardSize;
  scroll.scrollItemSpacing = kCardSpacing;
  scroll.scrollDuration = 0.35f;
  scroll.backgroundContainer = &background;
  scroll.forgroundContainer = &foreground;
  // The middle card first, so the strip starts with cards on both sides.
  scroll.selectedIndex = static_cast<int>(std::size(kModes) / 2);
  ui::Button* leftIcon = nullptr;
  ui::Button* rightIcon = nullptr;
  ui::Button& left = arrow(strip, "ArrowLeft", -455, "ArrowLeft", "ArrowLeftIcon", leftIcon);
  ui::Button& right = arrow(strip, "ArrowRight", 455, "ArrowRight", "ArrowRightIcon", rightIcon);
  // The click handlers live in the buttons, so they hold a Ref to the carousel and test it before
  // each call.
  engine::Ref<ButtonInfinitScroll> self(&scroll);
  // The icon is a button lying over the face, so a press on it would not scroll unless it had the
  // same handler as the face.
  for (ui::Button* b : {&left, leftIcon}) b->onClick += [self] { if (self) self->ScrollPrevious(); };
  for (ui::Button* b : {&right, rightIcon}) b->onClick += [self] { if (self) self->ScrollNext(); };
  scroll.leftButton = &left;
  scroll.rightButton = &right;
  scroll.leftIconOverlay = leftIcon;
  scroll.rightIconOverlay = rightIcon;
  // All four are listed, since leaving out an icon would let it escape what the access controller
  // does to the arrows.
  access.buttons = {&left, &right, leftIcon, rightIcon};
  return scroll;
}

void emblems(GameObject& area, GameModeSelector& selector) {
  // The emblems are all stacked at this one spot, each with its own scale animation, so a mode's
  // emblem can be shown by scaling it.
  GameObject& holder = placed(area, "ModeEmblems", {0, 300}, kEmblemSize);
  for (const ModeLook& look : kModes) {
    const std::string unlocked = std::string("ModeEmblem_") + look.art;
    ui::Image& emblem = image(holder, unlocked, {0, 0}, kEmblemSize, unlocked.c_str());
    auto& animation = emblem.gameObject().addComponent<ScaleAnimationTween>();
    animation.animationDuration = 0.45f;
    animation.easeType = engine::tween::Ease::OutBack;
    GameModeParam param;
    param.ScaleAnimation = &animation;
    // Name and description are stored as text keys such as GameMode_Classic_Name, not as finished
    // text.
    param.Name = look.nameKey;
    param.UnlockedSprite = sprite(unlocked);
    param.LockedSprite = sprite(unlocked + "_Locked");
    // The parameters are moved into the list, so param must be complete by now; the description
    // goes into a separate map under the same mode.
    selector.gameModeParams.emplace_back(look.mode, std::move(param));
    selector.gameModeDescriptions[look.mode] = look.descriptionKey;
  }
}

void countdowns(GameObject& area, GameModeSelector& selector) {
  // Shares its position with the coming-soon banner below, so the two are meant for different
  // moments; both start out hidden.
  ui::Text& league = label(area, "LeagueTimer", {0, -360}, {560, 64}, 38);
  selector.LeagueTimer = &league.gameObject().addComponent<Timer>();
  league.gameObject().setActive(false);

  ui::Image& banner = image(area, "ComingSoonBanner", {0, -360}, {620, 96}, "ComingSoonBanner");
  auto& group = banner.gameObject().addComponent<ui::CanvasGroup>();
  // Hidden by transparency instead of being switched off, so the object with the two fade players
  // stays active and can be faded in.
  group.setAlpha(0);
  // Both players act on the same group and differ only in the alpha they aim for: 1 shows the
  // banner, 0 hides it.
  auto& in = banner.gameObject().addComponent<FadeFeedbackPlayer>();
  in.target = &group;
  in.alpha = 1;
  auto& out = banner.gameObject().addComponent<FadeFeedbackPlayer>();
  out.target = &group;
  out.alpha = 0;
  selector.comingSoonIn = &in;
  selector.comingSoonOut = &out;
  ui::Text& soon = label(banner.gameObject(), "ComingSoonTimer", {0, 0}, {560, 64}, 36);
  selector.comingSoonTimer = &soon.gameObject().addComponent<Timer>();
  // Switched off separately, so a visible banner shows no countdown until this object is
  // activated.
  soon.gameObject().setActive(false);
}

void decorations(GameObject& area) {
  GameObject& streak = placed(area, "WinStreak", {410, -360}, {150, 150});
  auto& view = streak.addComponent<WinStreakView>();
  // The badge begins with the no-streak picture, which matches the "0" written into its counter
  // below.
  ui::Image& badge = image(streak, "WinStreakBadge", {0, 0}, {150, 150}, "WinStreakBadgeEmpty");
  view.winStreakImage = &badge;
  view.winningStreakSprite = sprite("WinStreakBadge");
  view.noStreakSprite = sprite("WinStreakBadgeEmpty");
  // Despite their names, these two fields receive colours here: a warm yellow for a streak and a
  // pale grey for none.
  view.winningStreakFontAsset = {1, 0.93f, 0.55f, 1};
  view.noStreakFontAsset = {0.85f, 0.85f, 0.9f, 1};
  view.winStreakText = &label(badge.gameObject(), "Count", {0, -8}, {120, 70}, 44);
  view.winStreakText->setText("0");
  // A child of the streak object, not of the badge, and kept inactive until it is wanted.
  GameObject& tip = placed(streak, "ToolTip", {-40, -130}, {300, 80});
  tip.setActive(false);
  view.toolTipContainer = &tip;

  GameObject& pillar = placed(area, "TournamentPillar", {-440, -360}, {110, 190});
  auto& pillars = pillar.addComponent<MenuTournamentPillar>();
  // The black-and-white and coloured pillars have the same place and size, with the coloured one
  // on top. Both start with the pictures of id 1.
  pillars.bwPillarImage = &image(pillar, "PillarBW", {0, 0}, {110, 190}, "TournamentPillarBW_1");
  pillars.colorPillarImage = &image(pillar, "PillarColor", {0, 0}, {110, 190}, "TournamentPillarColor_1");
  // The ids run from 1, not 0, and form part of the sprite names: id 2 gives TournamentPillarBW_2
  // and TournamentPillarColor_2.
  for (int id = 1; id <= 3; ++id) {
    pillars.tournamentPillarBWSprite[id] = sprite("TournamentPillarBW_" + std::to_string(id));
    pillars.tournamentPillarColorSprite[id] = sprite("TournamentPillarColor_" + std::to_string(id));
  }
}

}  // namespace

void AddModeSelectLayout(GameObject& menuRoot) {
  // Declared first so that it lives until the whole layout is built and its references are set.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  MainMenuThemeHandler& themeHandler = theme(menuRoot);

  GameObject& area = placed(menuRoot, "ModeSelect", {0, 120}, {1080, 1000});
  // These two components are created ahead of the parts they refer to; the helpers below fill in
  // their fields by reference as each part is made.
  auto& access = area.addComponent<GameModeAccessController>();
  auto& selector = area.addComponent<GameModeSelector>();
  selector.mainMenuThemeHandler = &themeHandler;

  ui::Image& ribbon = image(area, "Ribbon", {0, 440}, {760, 150}, "ModeRibbonActive");
  selector.ribbonImage = &ribbon;
  selector.activeRibbonSprite = sprite("ModeRibbonActive");
  selector.inactiveRibbonSprite = sprite("ModeRibbonInactive");
  selector.activeGameModeNameText = &label(area, "ModeName", {0, 448}, {640, 100}, 58);
  selector.activeGameModeNameText->setFontStyle(ui::FontStyle::Bold);

  // Comes before the emblems so that they are drawn over the cards. The returned carousel is not
  // needed here, as the helper has already given its buttons to the access controller.
  carousel(area, access);
  emblems(area, selector);
  selector.gameModeDescription = &label(area, "ModeDescription", {0, -270}, {880, 100}, 34);
  countdowns(area, selector);
  selector.knockoutBarParent = &placed(area, "KnockoutBarHolder", {0, -440}, {820, 60});
  // Both knockout holders start switched off, and the selector gets pointers to them so that it
  // can reach them later.
  selector.knockoutBarParent->setActive(false);
  selector.ticketButtonParent = &placed(area, "KnockoutTicketHolder", {0, -610}, {560, 200});
  selector.ticketButtonParent->setActive(false);
  // The holders have to exist by this point, because the knockout parts are built inside them.
  KnockoutMenuLayout::AddTicketButtons(*selector.ticketButtonParent);
  KnockoutMenuLayout::AddLossBar(*selector.knockoutBarParent);
  decorations(area);
}
