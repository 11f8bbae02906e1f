/*
 * Shows the three physical prizes of a mode's running tournament in a popup, and registers the
 * template that builds it. ShowPanel checks the prizes, fills the texts and picture and only then
 * switches the panel on; ClosePanel, which the template's button calls, switches it off. The
 * component sits on the root while only the backdrop below it is switched, so the component stays
 * active while the popup is hidden.
 */
#include "tournaments/boards/TopUserHelpPanel.h"

#include <string>
#include <variant>

#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "network/content/IReward.h"
#include "tournaments/LayoutParts.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/ModeName.h"

// Returns whether the panel was opened. A refusal changes nothing, so a panel that is already open
// stays open with its old content.
bool TopUserHelpPanel::ShowPanel(::GameMode gameMode) {
  const auto found = LeaderBoardsPanel::activeTournaments.find(gameMode);
  if (found == LeaderBoardsPanel::activeTournaments.end()) {
    engine::Log::warning("No running tournament of mode {}: no prize panel", static_cast<int>(gameMode));
    return false;
  }
  const RewardList& prizes = found->second.TopUsersRewards;
  // Every entry must be present and physical, not just the three shown: four prizes with a coin
  // prize in fourth place are refused. The loop further down relies on this when it indexes and
  // dereferences the first three.
  bool physical = prizes.size() >= 3;
  for (const auto& prize : prizes) physical = physical && prize && prize->RewardType() == ::RewardType::PHYSICAL;
  if (!physical) {
    engine::Log::info("The prizes of mode {} are not three physical prizes: no prize panel", static_cast<int>(gameMode));
    return false;
  }
  const engine::Ref<engine::ui::Text> labels[3] = {firstRankReward, secondRankReward, thirdRankReward};
  for (int i = 0; i < 3; ++i) {
    const auto* name = std::get_if<std::string>(&prizes[static_cast<std::size_t>(i)]->Value());
    // A prize whose value is not text blanks its label, so that no name from an earlier mode stays
    // behind.
    if (labels[i]) labels[i]->setText(name ? *name : std::string());
  }
  if (prizeImage) {
    // A mode without an entry, such as PVP_DIFFICULTY_FREE in the template's map, keeps the
    // picture shown before.
    if (auto it = gameModePrizes.find(gameMode); it != gameModePrizes.end()) prizeImage->setSprite(it->second);
  }
  if (gameModeName) gameModeName->setText(LeaderboardModeName(gameMode));
  if (panel) panel->setActive(true);
  return true;
}

void TopUserHelpPanel::ClosePanel() {
  if (panel) panel->setActive(false);
}

void TopUserHelpPanel::onCloned(const engine::CloneMap& map) {
  panel = map.resolve(panel);
  prizeImage = map.resolve(prizeImage);
  firstRankReward = map.resolve(firstRankReward);
  secondRankReward = map.resolve(secondRankReward);
  thirdRankReward = map.resolve(thirdRankReward);
  gameModeName = map.resolve(gameModeName);
}

void TopUserHelpPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    using namespace TournamentLayout;
    namespace ui = engine::ui;
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    engine::GameObject& root =
        parent ? engine::GameObject::create(TemplateName, parent) : ui::Canvas::createRoot(TemplateName).gameObject();
    if (parent) root.transform().stretch();
    // A root made by createRoot already has a canvas, while one created under a parent does not,
    // so this covers both.
    auto& canvas = root.getOrAddComponent<ui::Canvas>();
    canvas.setOverrideSorting(true);
    canvas.setSortingLayerName("Overlay");
    canvas.setSortingOrder(80);
    auto& help = root.addComponent<TopUserHelpPanel>();

    engine::GameObject& shade = engine::GameObject::create("Panel", &root);
    shade.transform().stretch();
    shade.addComponent<ui::Image>().setSprite(sprite("Backdrop"));
    // The backdrop is what gets switched, and the card hangs under it, so both show and hide
    // together.
    help.panel = &shade;
    engine::GameObject& card = placed(shade, "Card", {0, 0}, {900, 1100});
    card.addComponent<ui::Image>().setSprite(sprite("PopupBackground"));
    help.gameModeName = &label(card, "ModeName", {0, 440}, {800, 90}, 54, "", widgets::kInk);
    help.gameModeName->setFontStyle(ui::FontStyle::Bold);
    help.prizeImage = &image(card, "Prize", {0, 180}, {360, 360}, "ModeEmblem_RealReward");
    help.gameModePrizes = {{::GameMode::PVP_TURN_BASE_REAL_REWARD, sprite("ModeEmblem_RealReward")},
                           {::GameMode::PVP_TURN_BASE, sprite("ModeEmblem_Classic")},
                           {::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, sprite("ModeEmblem_Knockout")}};
    const char* places[3] = {"نفر اول", "نفر دوم", "نفر سوم"};
    // Pointers to the fields let the loop store each new label straight into the component.
    engine::Ref<ui::Text>* labels[3] = {&help.firstRankReward, &help.secondRankReward, &help.thirdRankReward};
    for (int i = 0; i < 3; ++i) {
      // The rows sit at -60, -180 and -300; at 90 high they leave 30 between them. The place goes
      // on the right and the prize to its left, in Persian reading order.
      const float y = -60.f - 120.f * static_cast<float>(i);
      label(card, std::string("Place") + std::to_string(i + 1), {260, y}, {260, 90}, 40, places[i], widgets::kInk);
      *labels[i] = &label(card, std::string("Reward") + std::to_string(i + 1), {-110, y}, {500, 90}, 40, "",
                          widgets::kInk);
    }
    ui::Button& close = ui::createButton(card, "CloseButton", "بستن");
    close.transform().setAnchoredPosition({0, -450});
    close.transform().setSize({420, 120});
    widgets::primaryButton(close);
    // The button holds a checked reference, so a press after the component is gone does nothing.
    engine::Ref<TopUserHelpPanel> owner(help);
    close.onClick += [owner] {
      if (owner) owner->ClosePanel();
    };
    // The popup starts hidden and waits for ShowPanel.
    shade.setActive(false);
    return root;
  });
}
