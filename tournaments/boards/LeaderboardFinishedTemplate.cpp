// The finished-tournament results page on the 1080x1920 layout: the mode's
// name, the player's league banner, the podium of the three best players
// over their places' prizes, the player's own card, the claim button and the
// reveal of the claimed rewards. One page serves the league, the
// knockout and the difficulty-free results.
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "items/ChestUnlockedModal.h"
#include "menu/pages/PageWidgets.h"
#include "tournaments/boards/LeaderboardFinishedPanel.h"
#include "tournaments/boards/LeaderboardPageNames.h"
#include "tournaments/boards/LeaderboardRowTemplate.h"
#include "tournaments/boards/LeaderboardWidgets.h"

namespace {

using engine::GameObject;
using namespace Menu::Pages;
namespace ui = engine::ui;

GameObject& build(const char* templateName, GameObject* parent) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  Page shell = PageRoot(templateName, parent, "نتایج تورنمنت");
  GameObject& root = shell.root;
  auto& page = root.addComponent<LeaderboardFinishedPanel>();
  page.popper = &shell.popper;
  page.style = LeaderboardRows::DefaultStyle(false);
  page.gameModeNameTxt = &Label(root, "GameModeName", "", {0, 690}, {900, 80}, 48);

  page.prizeImage = &LeaderboardWidgets::BuildPrizeBanner(root, {0, 580});
  page.prizeImage->gameObject().setActive(false);

  // The podium: the first place in the middle and highest, the second on
  // the right, the third on the left, each over the prize of its place.
  const struct {
    float x, height;
  } places[3] = {{0, 340}, {330, 310}, {-330, 290}};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string place = std::to_string(i + 1);
    const float height = places[i].height;
    PlayerPillarHandler& pillar =
        LeaderboardWidgets::BuildPlayerPillar(root, "PlayerPillar" + place, {places[i].x, 160 + height / 2}, height);
    ui::Text& number = Label(pillar.gameObject(), "PlaceNumber", place, {-110, height / 2 - 40}, {60, 60}, 40);
    number.setPersianDigits(true);
    page.playerPillar[i] = &pillar;
    page.prizePillar[i] = &LeaderboardWidgets::BuildPrizePillar(root, "PrizePillar" + place, {places[i].x, 50});
  }

  Label(root, "OwnResultTitle", "امتیاز شما", {0, -110}, {600, 60}, 38);
  page.playerCard = &LeaderboardRows::Build(root, "PlayerCard", page.style, ::GameMode::PVP_TURN_BASE, {0, -210});
  KnockoutCupUserDetails& details =
      LeaderboardWidgets::BuildKnockoutFigures(page.playerCard->gameObject(), "PlayerKnockoutDetails", {-200, 0}, {280, 110});
  details.gameObject().setActive(false);
  page.playerKnockoutDetails = &details;

  ui::Button& claim = PageButton(root, "ClaimButton", "دریافت جایزه", widgets::ButtonFace::Primary, {0, -420},
                                 {600, 150});
  engine::Ref<LeaderboardFinishedPanel> self(page);
  claim.onClick += [self] {
    if (self) self->ClaimReward();
  };
  page.claimButton = &claim;

  page.loading = &Label(root, "Loading", "در حال بارگذاری…", {0, -600}, {700, 90}, 44).gameObject();
  // The reveal covers the whole page, over everything else on it.
  page.claimedRewardsPanel = &ChestUnlockedModal::Create(root);
  return root;
}

}  // namespace

void LeaderboardFinishedPanel::AddTemplates(engine::Resources& resources) {
  for (const char* name : {LeaderboardPageNames::FinishedResults, LeaderboardPageNames::FinishedKnockoutResults,
                           LeaderboardPageNames::FinishedDifficultyFreeResults}) {
    resources.add(name, [name](GameObject* parent) -> GameObject& { return build(name, parent); });
  }
}
