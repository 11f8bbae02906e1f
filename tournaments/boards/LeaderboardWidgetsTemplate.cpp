/*
 * Builds the object trees of the league tabs, the prize banner and the prize and player pillars in
 * code, and returns the component that drives each one. A builder creates or reuses a root under
 * the given parent, adds the component to it, then creates the child images and texts and stores
 * references to them in the component's fields. Parts that wait for data, such as the reward
 * picture, start hidden or blank until the component's own methods fill them. Sprites are looked
 * up by name, and the league ones are put together from a prefix and a league name.
 */
#include "tournaments/boards/LeaderboardWidgets.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "items/CosmeticBuilder.h"
#include "items/RewardItemValue.h"
#include "menu/pages/PageWidgets.h"

namespace LeaderboardWidgets {

using engine::GameObject;
using namespace Menu::Pages;
namespace ui = engine::ui;

namespace {

// The order must stay the league order, because PrizeBanner indexes the sprite lists built from it
// by league minus one. The names are also the endings of sprite names: "GOLD" gives "League_GOLD"
// and "LeagueBanner_GOLD".
constexpr const char* kLeagues[] = {"WOOD", "BRONZE", "SILVER", "GOLD", "PLATINUM"};

ui::Image& picture(GameObject& parent, const char* name, const std::string& sprite, engine::Vec2 centre,
                   engine::Vec2 size) {
  ui::Image& image = ui::createImage(parent, name);
  Place(image.gameObject(), centre, size);
  // An empty name leaves the image without a sprite, for pictures such as the banner's reward that
  // get theirs from data later.
  if (!sprite.empty()) image.setSprite(NamedSprite(sprite));
  return image;
}

ui::Text& digits(ui::Text& text) {
  text.setPersianDigits(true);
  return text;
}

}  // namespace

LeaderboardDetailTabController& BuildTabs(GameObject& parent, engine::Vec2 centre) {
  GameObject& row = GameObject::create("LeagueTabs", &parent);
  Place(row, centre, {960, 110});
  auto& controller = row.addComponent<LeaderboardDetailTabController>();
  // The centres run 380, 190, 0, -190, -380. Each tab is 180 wide, so neighbours stand 10 apart
  // and the five span 940 of the row's 960.
  constexpr float width = 190;
  for (int i = 0; i < 5; ++i) {
    // Right to left: the first league sits on the right.
    const float x = 2 * width - static_cast<float>(i) * width;
    GameObject& tab = GameObject::create(std::string("Tab_") + kLeagues[i], &row);
    Place(tab, {x, 0}, {width - 10, 110});
    ui::Image& face = tab.addComponent<ui::Image>();
    face.setSprite(NamedSprite("LeagueTabBack"));
    face.setType(ui::ImageType::Sliced);
    auto& button = tab.addComponent<ui::Button>();
    // The tab takes no presses until other code enables the button through handler.tabButton.
    button.setInteractable(false);
    auto& handler = tab.addComponent<LeaderboardTabHandler>();
    handler.tabButton = &button;
    handler.tabIsOn = &picture(tab, "TabIsOn", "LeagueTabOn", {0, 0}, {width - 10, 110});
    handler.tabGlow = &picture(tab, "TabGlow", "LeagueTabGlow", {0, 0}, {width - 10, 110});
    handler.tabIcon = &picture(tab, "TabIcon", std::string("League_") + kLeagues[i], {0, 12}, {72, 72});
    picture(tab, "FillBack", "LeagueTabFillBack", {0, -38}, {150, 18});
    ui::Image& fill = picture(tab, "Fill", "LeagueTabFill", {0, -38}, {150, 18});
    // The fill covers the same rectangle as its track, so with the Filled type the fill amount
    // sets how much of the track is covered; 0 starts the bar empty.
    fill.setType(ui::ImageType::Filled);
    fill.setFillAmount(0);
    // Both lists grow in the same pass, so one index means the same league in leagueTabs and in
    // fillers.
    controller.leagueTabs.push_back(&handler);
    controller.fillers.push_back(&fill);
  }
  return controller;
}

PrizeBanner& BuildPrizeBanner(GameObject& parent, engine::Vec2 centre) {
  GameObject& root = GameObject::create("LeaguePrizeBanner", &parent);
  Place(root, centre, {960, 150});
  auto& banner = root.addComponent<PrizeBanner>();
  // WOOD is the starting look, the same league PrizeBanner::SetData falls back to when it is given
  // none.
  banner.bannerImage = &picture(root, "Banner", "LeagueBanner_WOOD", {0, 0}, {960, 150});
  banner.leagueTitleImage = &picture(root, "LeagueTitle", "League_WOOD", {330, 0}, {110, 110});
  for (const char* league : kLeagues) {
    banner.bannerSprites.push_back(NamedSprite(std::string("LeagueBanner_") + league));
    banner.leagueTitlesSprites.push_back(NamedSprite(std::string("League_") + league));
  }
  // These are the two modes for which PrizeBanner::SetData takes the banner from this map instead
  // of from the league lists; a mode added here also needs adding to the condition there.
  banner.gameModeSprites = {{::GameMode::PVP_TURN_BASE_REAL_REWARD, NamedSprite("ModeBanner_RealReward")},
                            {::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, NamedSprite("ModeBanner_Knockout")}};
  Label(root, "PrizeTitle", "جایزهٔ نفر اول لیگ", {90, 0}, {380, 60}, 34);
  banner.rewardImg = &picture(root, "Reward", "", {-320, 0}, {100, 100});
  // The picture and the amount stay hidden until PrizeBanner::showPrize has a prize for them;
  // SetData hides both again before each lookup.
  banner.rewardImg->gameObject().setActive(false);
  GameObject& value = GameObject::create("Value", &root);
  Place(value, {-200, 0}, {140, 50});
  banner.rewardItemValue = &RewardItemValue::Create(value, {0, 0}, {140, 50}, 34);
  banner.rewardItemValue->gameObject().setActive(false);
  return banner;
}

TournamentPrizePillarHandler& BuildPrizePillar(GameObject& parent, const std::string& name, engine::Vec2 centre) {
  ui::Image& card = Card(parent, name, centre, {300, 200});
  GameObject& root = card.gameObject();
  auto& pillar = root.addComponent<TournamentPrizePillarHandler>();
  // What the pillar shows hangs under this one container, so a single switch hides it all while
  // the card and the component on it stay active.
  GameObject& container = GameObject::create("RewardContainer", &root);
  container.transform().stretch();
  pillar.rewardContainer = &container;
  pillar.prize = &picture(container, "Prize", "", {0, 25}, {120, 120});
  pillar.prizeName = &digits(Label(container, "PrizeName", "", {0, -70}, {280, 50}, 30));
  GameObject& counter = GameObject::create("PrizeCounterParent", &container);
  Place(counter, {90, 60}, {110, 50});
  counter.addComponent<ui::Image>().setSprite(NamedSprite("PrizeCounterBack"));
  pillar.countText = &digits(Label(counter, "Count", "", {0, 0}, {110, 50}, 30));
  // Ink on the marigold pill.
  pillar.countText->setColor({0x3B / 255.f, 0x2A / 255.f, 0x20 / 255.f, 1});
  // The coin-description block is the grandparent of `description`.
  GameObject& coins = GameObject::create("CoinDescription", &container);
  coins.transform().stretch();
  GameObject& holder = GameObject::create("Holder", &coins);
  holder.transform().stretch();
  pillar.description = &RewardItemValue::Create(holder, {0, 0}, {260, 70}, 44);
  // Two switches guard the coin block: it shows only once both it and the container around it are
  // active.
  coins.setActive(false);
  container.setActive(false);
  return pillar;
}

KnockoutCupUserDetails& BuildKnockoutFigures(GameObject& parent, const char* name, engine::Vec2 centre,
                                             engine::Vec2 size) {
  GameObject& figures = GameObject::create(name, &parent);
  Place(figures, centre, size);
  auto& details = figures.addComponent<KnockoutCupUserDetails>();
  // The figures form two columns centred a quarter of the width either side of the middle, with
  // the caption on top and the number below. For a size of 280 by 80 the columns sit at 70 and
  // -70, the caption is 28.8 high at y 25.6 and the number 40 high at y -20, which leaves 11.2
  // between them.
  const float half = size.x / 4, caption = size.y * 0.36f, value = size.y * 0.5f;
  Label(figures, "RoundsTitle", "بازی", {half, size.y / 2 - caption / 2}, {size.x / 2, caption}, caption * 0.75f);
  details.roundsText = &digits(Label(figures, "Rounds", "0", {half, -size.y / 2 + value / 2}, {size.x / 2, value}, value * 0.75f));
  Label(figures, "StreakTitle", "برد پیاپی", {-half, size.y / 2 - caption / 2}, {size.x / 2, caption}, caption * 0.75f);
  // rankText is the number under the win-streak caption here, not a place in a ranking.
  details.rankText = &digits(Label(figures, "Streak", "0", {-half, -size.y / 2 + value / 2}, {size.x / 2, value}, value * 0.75f));
  return details;
}

PlayerPillarHandler& BuildPlayerPillar(GameObject& parent, const std::string& name, engine::Vec2 centre,
                                       float height) {
  ui::Image& card = Card(parent, name, centre, {300, height});
  GameObject& root = card.gameObject();
  auto& pillar = root.addComponent<PlayerPillarHandler>();
  // From the bottom up: the score (or the cup figures), the name, the avatar.
  const float bottom = -height / 2;
  // Heights count from the card's lower edge, so a taller card only adds room at the top. With a
  // height of 300 the bottom is -150, which puts the avatar at 40, the name at -60 and the score
  // at -112.
  pillar.cosmeticBuilder = &CosmeticBuilder::Create(root, {0, bottom + 190}, 150);
  pillar.playerName = &Label(root, "PlayerName", "", {0, bottom + 90}, {280, 50}, 32);
  // The score text needs a parent of its own: PlayerPillarHandler hides the score by switching off
  // the text's parent, which would be the whole pillar if the text hung directly under the card.
  GameObject& score = GameObject::create("ScoreBlock", &root);
  Place(score, {0, bottom + 38}, {280, 50});
  pillar.playerScore = &digits(Label(score, "PlayerScore", "", {0, 0}, {280, 50}, 34));
  KnockoutCupUserDetails& details = BuildKnockoutFigures(root, "KnockoutDetails", {0, bottom + 45}, {280, 80});
  // The cup figures take the same place as the score, so they start hidden and the knockout
  // overload of SetData swaps the two.
  details.gameObject().setActive(false);
  pillar.knockoutDetails = &details;
  return pillar;
}

}  // namespace LeaderboardWidgets
