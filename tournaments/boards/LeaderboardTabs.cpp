/*
 * Turns the player's league number and score into the look of a row of league tabs.
 * SetupTabVisuals compares each tab's 1-based number with the player's league, hands the tab a
 * status and sets its bar, using FillOf for the player's own league. SetTabStatus then looks the
 * status up in lookOf and applies it to the tab's images and button.
 */
#include "tournaments/boards/LeaderboardTabs.h"

#include <optional>

#include "engine/core/Log.h"

namespace {

// What one status means on screen; usable decides whether the tab's button reacts to taps.
struct TabLook {
  bool on;
  bool glow;
  float iconAlpha;
  bool usable;
};

std::optional<TabLook> lookOf(LeaderboardTabStatus status) {
  switch (status) {
    case LeaderboardTabStatus::Deactive: return TabLook{false, false, 0.35f, false};
    case LeaderboardTabStatus::Active: return TabLook{true, false, 1, false};
    case LeaderboardTabStatus::Selected: return TabLook{true, true, 1, false};
    case LeaderboardTabStatus::PlatView: return TabLook{true, true, 1, true};
    case LeaderboardTabStatus::PlayerLeague: return TabLook{true, false, 1, true};
  }
  // Reached by a number cast to the enum that matches no status; the empty result lets the caller
  // tell it from a real look.
  return std::nullopt;
}

void show(const engine::Ref<engine::ui::Image>& image, bool shown) {
  if (auto* i = image.get()) i->gameObject().setActive(shown);
}

}  // namespace

void LeaderboardTabHandler::awake() {
  // A button assigned beforehand is kept; the lookup only fills an empty reference.
  if (!tabButton) tabButton = gameObject().getComponent<engine::ui::Button>();
}

void LeaderboardTabHandler::SetTabStatus(LeaderboardTabStatus status) {
  const auto look = lookOf(status);
  if (!look) {
    engine::Log::error("A league tab was given the unknown status {}", static_cast<int>(status));
    // Leaves before any part is touched, so the tab keeps its previous look as a whole.
    return;
  }
  show(tabIsOn, look->on);
  show(tabGlow, look->glow);
  // Only the icon's alpha changes: its tint stays.
  if (auto* icon = tabIcon.get()) {
    engine::Color color = icon->color();
    color.a = look->iconAlpha;
    icon->setColor(color);
  }
  if (auto* button = tabButton.get()) button->setInteractable(look->usable);
}

void LeaderboardTabHandler::onCloned(const engine::CloneMap& map) {
  // Points the copy's references at its own parts; a new reference field has to be added here too,
  // or the copy could go on driving the original's.
  tabIsOn = map.resolve(tabIsOn);
  tabGlow = map.resolve(tabGlow);
  tabIcon = map.resolve(tabIcon);
  tabButton = map.resolve(tabButton);
}

float LeaderboardDetailTabController::FillOf(int activeTabId, int score) {
  // The first league spans 2000 points, every later one 1000; each league
  // starts 0.7 of its span above the one before, and an empty bar shows 0.15.
  const float span = activeTabId == 1 ? 2000.0f : 1000.0f;
  // For league 3 and score 1800 the start is 700 * 2 = 1400, so the fill is 400 / 1000 + 0.15 =
  // 0.55. In league 1 a score of 1000 gives 0.65, and the bar is full from 1700 on.
  return (static_cast<float>(score) - (span + span * -0.3f) * static_cast<float>(activeTabId - 1)) / span + 0.15f;
}

void LeaderboardDetailTabController::SetupTabVisuals(int activeTabId, int score, bool viewPlat) {
  for (auto& tab : leagueTabs) {
    if (auto* t = tab.get()) t->SetTabStatus(LeaderboardTabStatus::Deactive);
  }
  const float fill = FillOf(activeTabId, score);
  // With league 3 of five, tabs 1 and 2 are lit and full, 3 shows the fill, 4 and 5 are dimmed and
  // empty. League 0 matches no tab, so all end up dimmed and the computed fill goes unused.
  for (int i = 1; i <= static_cast<int>(leagueTabs.size()); ++i) {
    LeaderboardTabHandler* tab = leagueTabs[static_cast<std::size_t>(i - 1)].get();
    // The bar list may be shorter than the tab list; a tab without a bar is logged and still gets
    // its status.
    engine::ui::Image* bar = static_cast<std::size_t>(i - 1) < fillers.size()
                                 ? fillers[static_cast<std::size_t>(i - 1)].get()
                                 : nullptr;
    if (!bar) engine::Log::error("League tab {} has no fill bar", i);
    if (i < activeTabId) {
      if (tab) tab->SetTabStatus(LeaderboardTabStatus::Active);
      if (bar) bar->setFillAmount(1);
    } else if (i == activeTabId) {
      if (bar) bar->setFillAmount(fill);
      if (viewPlat) {
        if (tab) tab->SetTabStatus(LeaderboardTabStatus::PlatView);
        // Runs only when the loop meets the player's own tab, so with league 0 the icon keeps its
        // state.
        if (auto* icon = platViewIcon.get()) icon->setActive(false);
      } else if (tab) {
        tab->SetTabStatus(LeaderboardTabStatus::Selected);
      }
    } else {
      if (tab) tab->SetTabStatus(LeaderboardTabStatus::Deactive);
      if (bar) bar->setFillAmount(0);
    }
  }
}

void LeaderboardDetailTabController::onCloned(const engine::CloneMap& map) {
  for (auto& tab : leagueTabs) tab = map.resolve(tab);
  for (auto& bar : fillers) bar = map.resolve(bar);
  platViewIcon = map.resolve(platViewIcon);
}
