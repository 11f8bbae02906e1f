#pragma once
// The older top-players list, opened from the layout: asks the server for
// the best `NumberOfUsers` players over each transport, keeps the answer in
// MenuDataHolder::TopLeaderboard and pushes its panel.
//
// Only the first successful reply fills the list and pushes the panel; a
// second transport's twin is ignored, so the panel is never pushed twice.
// A malformed reply is logged and leaves the list as it was.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "network/dto/Users.h"

namespace Modules::Network::Common {
class ServerCall;
}

class TempLeaderboard : public engine::Behaviour {
 public:
  int NumberOfUsers = 0;
  bool leaderboardDataInitialized = false;
  engine::Ref<engine::PanelPusher> leaderBoardTempPanelPusher;

  void OpenLeaderBoard();

  // The players of a top-players reply text; none (logged) when the text
  // is not an array of players.
  static std::optional<std::vector<User>> ReadPlayers(std::string_view response);

  // Hiding ends the request: a reply after it fills nothing.
  void onDisable() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override {
    leaderBoardTempPanelPusher = map.resolve(leaderBoardTempPanelPusher);
  }

 private:
  void handleReply(std::string_view response);

  std::shared_ptr<Modules::Network::Common::ServerCall> call_;
};
