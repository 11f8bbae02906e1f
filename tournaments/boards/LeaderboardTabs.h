#pragma once
// The row of league tabs above a league board: each league's tab lit,
// selected or dimmed, and its progress bar filled by the player's score.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

enum class LeaderboardTabStatus { Deactive = 0, Active = 1, Selected = 2, PlatView = 3, PlayerLeague = 4 };

class LeaderboardTabHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> tabIsOn;
  engine::Ref<engine::ui::Image> tabGlow;
  engine::Ref<engine::ui::Image> tabIcon;
  // The button on the same object, taken when the tab is created.
  engine::Ref<engine::ui::Button> tabButton;

  // A value outside the statuses is logged and changes nothing.
  void SetTabStatus(LeaderboardTabStatus status);

  void awake() override;
  void onCloned(const engine::CloneMap& map) override;
};

class LeaderboardDetailTabController : public engine::Behaviour {
 public:
  // In league order, WOOD first; one fill bar per tab.
  std::vector<engine::Ref<LeaderboardTabHandler>> leagueTabs;
  std::vector<engine::Ref<engine::ui::Image>> fillers;
  // Hidden in the platinum view.
  engine::Ref<engine::GameObject> platViewIcon;

  // `activeTabId`: the player's league number (WOOD 1 .. PLATINUM 5), 0 for
  // none. Tabs below it are lit and full, its own tab is selected (in the
  // platinum view: usable) and filled by the score, the rest dimmed and empty.
  void SetupTabVisuals(int activeTabId, int score, bool viewPlat);

  // How far `score` fills the tab of `activeTabId` (not clamped).
  static float FillOf(int activeTabId, int score);

  void onCloned(const engine::CloneMap& map) override;
};
