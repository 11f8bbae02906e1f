// The finished-tournament results page on the 1080x1920 layout: the mode's
// name, the podium of the three best players (first in the middle, second
// on the right, third on the left), the player's own card, the claim button
// and the reveal of the claimed rewards. One page serves the league, the
// knockout and the difficulty-free results.
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "menu/pages/PageWidgets.h"
#include "tournaments/boards/LeaderboardFinishedPanel.h"
#include "tournaments/boards/LeaderboardPageNames.h"
#include "tournaments/boards/LeaderboardRowTemplate.h"

namespace {

using engine::GameObject;
using namespace Menu::Pages;
namespace ui = engine::ui;

FinishedPodiumPlace buildPlace(GameObject& parent, int place, engine::Vec2 centre, float height) {
  const std::string name = "Place" + std::to_string(place);
  ui::Image& card = Card(parent, name, centre, {300, height});
  GameObject& root = card.gameObject();
  Label(root, "PlaceNumber", std::to_string(place), {0, height / 2 - 60}, {120, 90}, 64);
  FinishedPodiumPlace slot;
  slot.root = &root;
  slot.nameText = &Label(root, "Name", "-", {0, 10}, {280, 60}, 34);
  slot.scoreText = &Label(root, "Score", "", {0, -60}, {280, 60}, 36);
  slot.prizeText = &Label(root, "Prize", "", {0, -130}, {280, 60}, 30);
  return slot;
}

GameObject& build(const char* templateName, GameObject* parent) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  Page shell = PageRoot(templateName, parent, "نتایج تورنمنت");
  GameObject& root = shell.root;
  auto& page = root.addComponent<LeaderboardFinishedPanel>();
  page.popper = &shell.popper;
  page.style = LeaderboardRows::DefaultStyle(false);
  page.gameModeNameTxt = &Label(root, "GameModeName", "", {0, 690}, {900, 80}, 48);

  page.podium[0] = buildPlace(root, 1, {0, 380}, 440);
  page.podium[1] = buildPlace(root, 2, {330, 350}, 380);
  page.podium[2] = buildPlace(root, 3, {-330, 330}, 340);

  Label(root, "OwnResultTitle", "امتیاز شما", {0, 60}, {600, 70}, 40);
  page.playerCard = &LeaderboardRows::Build(root, "PlayerCard", page.style, ::GameMode::PVP_TURN_BASE, {0, -60});

  ui::Button& claim = PageButton(root, "ClaimButton", "دریافت جایزه", widgets::ButtonFace::Primary, {0, -280},
                                 {600, 150});
  engine::Ref<LeaderboardFinishedPanel> self(page);
  claim.onClick += [self] {
    if (self) self->ClaimReward();
  };
  page.claimButton = &claim;

  GameObject& reveal = GameObject::create("ClaimedRewardsPanel", &root);
  reveal.transform().stretch();
  Box(reveal, "Dim", "PageBackground", {0, 0, 0, 0.6f}, {0, 0}, {1080, 1920});
  Card(reveal, "RevealCard", {0, 0}, {840, 700});
  Label(reveal, "RevealTitle", "جایزه‌های شما", {0, 250}, {700, 90}, 52);
  page.claimedRewardsText = &Label(reveal, "ClaimedRewards", "", {0, 0}, {700, 360}, 44);
  ui::Button& ok = PageButton(reveal, "RevealOk", "باشه", widgets::ButtonFace::Primary, {0, -250}, {400, 130});
  engine::Ref<GameObject> revealRef(reveal);
  ok.onClick += [revealRef] {
    if (revealRef) revealRef->setActive(false);
  };
  reveal.setActive(false);
  page.claimedRewardsPanel = &reveal;

  page.loading = &Label(root, "Loading", "در حال بارگذاری…", {0, -500}, {700, 90}, 44).gameObject();
  return root;
}

}  // namespace

void LeaderboardFinishedPanel::AddTemplates(engine::Resources& resources) {
  for (const char* name : {LeaderboardPageNames::FinishedResults, LeaderboardPageNames::FinishedKnockoutResults,
                           LeaderboardPageNames::FinishedDifficultyFreeResults}) {
    resources.add(name, [name](GameObject* parent) -> GameObject& { return build(name, parent); });
  }
}
