#pragma once
// A main-menu shortcut to the player's own live league board: it switches
// the tab bar to the leaderboards tab and pushes the board of the player's
// first running tournament, the platinum board when the player is a
// platinum player there.

#include "engine/core/Behaviour.h"

namespace engine {
class PanelPusher;
}

class MenuLeaderboardPusher : public engine::Behaviour {
 public:
  engine::Ref<engine::PanelPusher> normalPanelPusher, platinumPanelPusher;

  // Without a running tournament in the player's record only the tab
  // changes (logged).
  void Push();

  void onCloned(const engine::CloneMap& map) override;
};
