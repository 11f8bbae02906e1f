#include "tournaments/TournamentHelpPanel.h"

#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Log.h"
#include "json/Enum.h"

namespace {

std::string SeenKey(::GameMode gameMode) {
  const auto name = json::enumName(gameMode);
  return (name ? std::string(*name) : std::to_string(static_cast<int>(gameMode))) +
         TournamentHelpPanel::GameModeInfoPrefix;
}

}  // namespace

bool TournamentHelpPanel::InfoHasShownAlready(::GameMode gameMode) { return PlayerPrefsUtility::HasKey(SeenKey(gameMode)); }

void TournamentHelpPanel::ShowPanelAsTutorial(::GameMode gameMode, std::function<void()> onClose) {
  engine::Log::info("Help of game mode {} seen", SeenKey(gameMode));
  PlayerPrefsUtility::SetInt(SeenKey(gameMode), 1);
  PlayerPrefsUtility::Save();
  if (onClose) onClose();
}
