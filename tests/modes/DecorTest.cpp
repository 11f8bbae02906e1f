/*
 * Checks the menu's decorative components against hand-wired images: the mode themes of menu and
 * match board, the win-streak badge, the tournament pillar and the drifting cloud. Apart from the
 * cloud, a test builds its component on an inactive object, fills in its fields, activates it, and
 * then drives it through static game state, a static event or a direct call. Pictures are compared
 * by sprite name, so no real art is involved. The static state comes from the shared fixture,
 * which resets it around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ModesFixture.h"
#include "menu/decor/CloudMovement.h"
#include "menu/decor/GameplayThemeHandler.h"
#include "menu/decor/MainMenuThemeHandler.h"
#include "menu/decor/MenuTournamentPillar.h"
#include "menu/decor/WinStreakView.h"

namespace {

using engine::GameObject;
namespace ui = engine::ui;
using Decor = modestest::ModesTest;

// Only the name tells test sprites apart; the remaining fields are fillers.
ui::Sprite named(std::string name) { return ui::Sprite{std::move(name), "Test", {}, {}, {}}; }
// An image without a sprite reads as "", so "no picture" can be expected with the same comparison
// as a named one.
std::string nameOf(const ui::Image& image) { return image.sprite() ? image.sprite()->name : ""; }

TEST_F(Decor, ThemeFollowsTheModeWithDefaultsForModesWithoutEntries) {
  Managers::GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE_REAL_REWARD;
  GameObject& go = GameObject::create("Theme", canvas_);
  // Inactive while it is wired, so the handler first becomes active with its images and tables in
  // place.
  go.setActive(false);
  auto& theme = go.addComponent<MainMenuThemeHandler>();
  ui::Image& bg = ui::createImage(go, "Background");
  ui::Image& back = ui::createImage(go, "CloudBack");
  ui::Image& front = ui::createImage(go, "CloudFront");
  bg.setSprite(named("LayoutBackground"));
  theme.bgImage = &bg;
  theme.cloudImageBackground = &back;
  theme.cloudImageForeground = &front;
  theme.defaultBackground = named("DefaultBackground");
  theme.defaultCloud = named("DefaultCloud");
  theme.gameModeBackground = {{GameMode::PVP_TURN_BASE_REAL_REWARD, named("RewardBackground")},
                              {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, named("CupBackground")}};
  // Only the cup has a cloud of its own, so the reward mode must mix its own background with the
  // default cloud.
  theme.gameModeCloud = {{GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, named("CupCloud")}};
  go.setActive(true);

  struct Case {
    GameMode mode;
    const char *background, *cloud;
  };
  // The order matters, because one handler runs through all the rows. The reward mode comes first
  // and last with different results: at first it keeps "LayoutBackground" and no cloud, but after
  // two real changes it gets "RewardBackground" and "DefaultCloud".
  const Case cases[] = {
      // The mode of the menu's creation: the layout's images stay.
      {GameMode::PVP_TURN_BASE_REAL_REWARD, "LayoutBackground", ""},
      {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "CupBackground", "CupCloud"},
      {GameMode::PVP_TURN_BASE, "DefaultBackground", "DefaultCloud"},
      {GameMode::PVP_TURN_BASE_REAL_REWARD, "RewardBackground", "DefaultCloud"},
  };
  for (const Case& c : cases) {
    theme.ChangeTheme(c.mode);
    EXPECT_EQ(nameOf(bg), c.background) << static_cast<int>(c.mode);
    EXPECT_EQ(nameOf(back), c.cloud);
    EXPECT_EQ(nameOf(front), c.cloud);
  }
}

TEST_F(Decor, WinStreakShowsTheStreakOrNoStreak) {
  // Set before the view is activated, because the badge's visibility is checked right after
  // activation.
  passThirdTutorial(false);
  GameObject& go = GameObject::create("WinStreak", canvas_);
  go.setActive(false);
  auto& view = go.addComponent<WinStreakView>();
  ui::Image& image = ui::createImage(go, "Badge");
  ui::Text& text = ui::createText(go, "Count");
  GameObject& tip = GameObject::create("Tip", &go);
  view.winStreakImage = &image;
  view.winStreakText = &text;
  view.toolTipContainer = &tip;
  view.winningStreakSprite = named("Streak");
  view.noStreakSprite = named("NoStreak");
  view.winningStreakFontAsset = engine::Color{1, 0.8f, 0, 1};
  view.noStreakFontAsset = engine::Color{0.5f, 0.5f, 0.5f, 1};
  go.setActive(true);
  EXPECT_FALSE(tip.activeSelf());
  EXPECT_FALSE(image.gameObject().activeSelf());  // shown only after the third tutorial

  struct Case {
    int streak;
    const char *text, *sprite;
    float red;
  };
  // The sprite changes between 0 and 1. A negative streak counts as no streak, yet its number is
  // still printed as it is: -1 gives "-1" with "NoStreak".
  for (const Case& c : {Case{0, "0", "NoStreak", 0.5f}, Case{-1, "-1", "NoStreak", 0.5f}, Case{1, "1", "Streak", 1},
                        Case{12, "12", "Streak", 1}}) {
    MainMenuPanel::onWinStreakParsed(c.streak);
    EXPECT_EQ(text.text(), c.text);
    EXPECT_EQ(nameOf(image), c.sprite) << c.streak;
    // Red alone is enough to tell the two colours apart: 1 for a streak, 0.5 for none.
    EXPECT_FLOAT_EQ(text.color().r, c.red);
  }
  // The new preference shows up once the view is switched off and on again, so a change of the
  // tutorial state needs a fresh activation here.
  passThirdTutorial(true);
  go.setActive(false);
  go.setActive(true);
  EXPECT_TRUE(image.gameObject().activeSelf());
}

TEST_F(Decor, TournamentPillarWaitsForTheActiveTournament) {
  GameObject& go = GameObject::create("Pillar", canvas_);
  go.setActive(false);
  auto& pillar = go.addComponent<MenuTournamentPillar>();
  ui::Image& bw = ui::createImage(go, "BW");
  ui::Image& color = ui::createImage(go, "Color");
  pillar.bwPillarImage = &bw;
  pillar.colorPillarImage = &color;
  // The entries are keyed 1 to 3, which leaves 0 and 7 without one for the checks below.
  for (int id : {1, 2, 3}) {
    pillar.tournamentPillarBWSprite[id] = named("BW" + std::to_string(id));
    pillar.tournamentPillarColorSprite[id] = named("Color" + std::to_string(id));
  }
  go.setActive(true);
  // Half a second without a tournament proves that the pillar keeps waiting instead of settling
  // for a default picture.
  t.runFor(0.5);
  EXPECT_EQ(nameOf(bw), "");  // no active tournament yet
  Tournament active;
  active.TournamentId = 7;
  ServerAndData::UserData::SetActiveTournament(active);
  // The pillar is not told about the tournament directly; it gets two frames to notice it.
  t.step();
  t.step();
  EXPECT_EQ(nameOf(bw), "BW1");  // 4 and above: the first entry
  EXPECT_EQ(nameOf(color), "Color1");
  // A direct call takes effect at once, with no frame in between.
  pillar.SetPillarSprite(2);
  EXPECT_EQ(nameOf(bw), "BW2");
  pillar.SetPillarSprite(0);  // no entry: no picture
  EXPECT_EQ(nameOf(color), "");
}

TEST_F(Decor, MatchBoardTakesTheActiveModesPicturesEachTimeItIsShown) {
  GameObject& go = GameObject::create("Board", canvas_);
  go.setActive(false);
  auto& theme = go.addComponent<GameplayThemeHandler>();
  ui::Image& board = ui::createImage(go, "Board");
  ui::Image& background = ui::createImage(go, "Background");
  theme.boardImage = &board;
  theme.backgroundImage = &background;
  theme.defaultBoard = named("DefaultBoard");
  theme.defaultBackground = named("DefaultBackground");
  // Each table has an entry for a different mode, so each case below pairs one specific picture
  // with one default and shows that the two lookups are independent.
  theme.boardSprites = {{GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, named("CupBoard")}};
  theme.backgroundSprites = {{GameMode::PVP_DIFFICULTY_FREE, named("PracticeBackground")}};
  struct Case {
    GameMode mode;
    const char *board, *background;
  };
  for (const Case& c : {Case{GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "CupBoard", "DefaultBackground"},
                        Case{GameMode::PVP_DIFFICULTY_FREE, "DefaultBoard", "PracticeBackground"}}) {
    // The mode is set before the object is shown, since activation is the moment at which the
    // handler picks its pictures.
    Managers::GameManager::ActiveGameMode = c.mode;
    go.setActive(true);
    EXPECT_EQ(nameOf(board), c.board);
    EXPECT_EQ(nameOf(background), c.background);
    // Hiding the board makes the next case's setActive(true) a new activation; without it the
    // second mode would not be picked up.
    go.setActive(false);
  }
}

TEST_F(Decor, CloudDriftsBackAndForthBetweenItsRestAndOnePointNearIt) {
  GameObject& go = GameObject::create("Cloud", canvas_);
  go.transform().setAnchoredPosition({100, 200});
  auto& cloud = go.addComponent<CloudMovement>();
  cloud.MoveDistance = {40, 10};
  cloud.BaseMoveDuration = 13;  // one second a leg
  cloud.MoveDelay = 0.5f;
  // The first frame lets the cloud record its rest position, which the measurements below are
  // taken from.
  t.step();
  const engine::Vec3 rest = cloud.StartPosition;
  EXPECT_EQ(rest.x, go.transform().position().x);
  t.runFor(0.4);
  EXPECT_EQ(go.transform().position().x, rest.x);  // still waiting
  // Together with the 0.4 s above this uses up the 0.5 s delay, so the loop starts with the first
  // leg.
  t.runFor(0.1);
  // Four legs of a second: out, back, out, back. Every point lies in the
  // drift box, the cloud comes back to its rest, and both trips go equally
  // far: to the same point.
  float farFirst = 0, farSecond = 0, nearest = 1e9f;
  // 240 frames at 60 a second cover the four legs: frames 0 to 119 are the first trip, 120 to 239
  // the second.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    t.step();
    const engine::Vec3 p = go.transform().position();
    EXPECT_LE(std::abs(p.x - rest.x), 40.f);
    EXPECT_LE(std::abs(p.y - rest.y), 10.f);
    const float distance = std::hypot(p.x - rest.x, p.y - rest.y);
    (frame < 120 ? farFirst : farSecond) = std::max(frame < 120 ? farFirst : farSecond, distance);
    // The cloud should be back at its rest around frame 120, so the nearest distance is taken only
    // from frames 91 to 149. The start of the drift, which is also near the rest, cannot satisfy
    // the check.
    if (frame > 90 && frame < 150) nearest = std::min(nearest, distance);
  }
  // Positions are sampled once a frame, so the turning points may be missed slightly; half a unit
  // allows for that.
  EXPECT_LT(nearest, 0.5f);
  EXPECT_NEAR(farFirst, farSecond, 0.5f);
}

}  // namespace
