// The play request from the main menu and the match-making answer.

#include "core/alerts/AlertSystem.h"
#include "core/managers/GameManager.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "json/Text.h"
#include "menu/MainMenuPanel.h"
#include "menu/MainMenuReplies.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "menu/modes/LevelSelectionPanelProvider.h"
#include "shop/Affordability.h"
#include "tournaments/TournamentHelpPanel.h"
#include "tutorials/TutorialMasterManager.h"

using Managers::GameManager;
using Modules::Shop::Enums::CurrencyType;
using namespace MainMenuReplies;

namespace {

// The mode a play tap really asks for: the next unfinished gameplay
// tutorial, else the selected mode.
::GameMode ForcedGameMode() {
  // Without a tutorial manager no tutorial is forced. Otherwise the order is first, second, third,
  // and the selected mode counts only once all three are passed.
  TutorialMasterManager* tutorials = TutorialMasterManager::Instance();
  if (!tutorials) return GameManager::ActiveGameMode;
  if (!tutorials->IsFirstGamePlayTutorialPassed()) return ::GameMode::First_GamePlay_TUTORIAL;
  if (!tutorials->IsSecondGamePlayTutorialPassed()) return ::GameMode::Second_GamePlay_TUTORIAL;
  if (tutorials->IsThirdGamePlayTutorialPassed()) return GameManager::ActiveGameMode;
  return ::GameMode::Third_GamePlay_Tutorial;
}

// A missing manager counts as not passed here, so neither the mode info nor the difficulty picker
// is shown in that case.
bool ThirdTutorialPassed() {
  TutorialMasterManager* tutorials = TutorialMasterManager::Instance();
  return tutorials && tutorials->IsThirdGamePlayTutorialPassed();
}

// Looks up with find because operator[] would insert an empty price into the shared fee table. The
// pointer refers into that table, so use it at once and do not store it.
const Modules::Shop::Models::Price* FeeOf(::GameMode mode, ::Difficulty difficulty) {
  const auto row = MainMenuPanel::GameModeEntranceFees.find(mode);
  if (row == MainMenuPanel::GameModeEntranceFees.end()) return nullptr;
  const auto fee = row->second.find(difficulty);
  return fee == row->second.end() ? nullptr : &fee->second;
}

// The callable is static and may be unset, hence the test before the call.
void AllowScroll() {
  if (ButtonInfinitScroll::AllowScroll) ButtonInfinitScroll::AllowScroll(true);
}

}  // namespace

void MainMenuPanel::ShowNotEnough(CurrencyType currency) {
  AlertSystem::ShowAlert(std::string(Modules::Shop::NotEnoughCurrencyToast(currency)), 0, "FFFFFF");
  AllowScroll();
}

bool MainMenuPanel::NeedToSeeGameModeInfo(::GameMode gameMode) {
  return ThirdTutorialPassed() && !TournamentHelpPanel::InfoHasShownAlready(gameMode);
}

// The steps run in a fixed order: wallet check, reply handlers, active mode, mode info, difficulty
// picker, request. A step that stops or takes over returns, and the info step starts the whole
// method again when it is done.
void MainMenuPanel::MatchMakeRequest() {
  const ::GameMode mode = ForcedGameMode();
  // The fee of the mode the request will ask for, in its own currency. A
  // mode or difficulty without a fee row, or a wallet not yet known, is not
  // blocked here: the server answers 402.
  const Modules::Shop::Models::Price* fee = FeeOf(mode, GameManager::ActiveDifficulty);
  // With a fee of "500" a balance of 300 shows the toast and stops before anything is attached or
  // changed, while exactly 500 passes. Fee text that is not a whole number does not block. The
  // check is skipped when a difficulty is still to be picked.
  if (fee && !_shouldShowLevelSelectionPanel) {
    const std::optional<int> amount = json::parseInteger<int>(fee->Value);
    const std::optional<int> balance = Modules::Shop::BalanceIn(fee->Currency);
    if (amount && balance && *balance < *amount) {
      ShowNotEnough(fee->Currency);
      return;
    }
  }

  engine::Ref<MainMenuPanel> self(*this);
  // Attached before the request goes out so its answer is not missed. A repeated run adds no
  // second handler, since AttachPair skips connected slots.
  AttachPair(*this, matchSocket_, matchRest_, Operations::MatchMake, Keep::FirstDecides, [self](const std::string& json) {
    if (self) self->HandleMatchMakeRequest(json);
  });
  // A 402 looks up its currency by the active mode, so a forced tutorial mode has to be stored
  // before the request.
  GameManager::ChangeActiveGameMode(mode);

  if (NeedToSeeGameModeInfo(mode)) {
    auto again = [self] {
      if (self) self->MatchMakeRequest();
    };
    if (auto* help = TournamentHelpPanel::Instance()) {
      help->ShowPanelAsTutorial(mode, again);
    } else {
      // Marked as seen before the rerun; otherwise the same test would hold again and the method
      // would call itself without end.
      TournamentHelpPanel::InfoHasBeenSeen(mode);
      again();
    }
    return;
  }
  if (_shouldShowLevelSelectionPanel && ThirdTutorialPassed()) {
    OpenLevelSelectionPanel(mode);
    return;
  }
  GameManager::SendMatchMakeRequest();
}

void MainMenuPanel::OpenLevelSelectionPanel(::GameMode gameMode) {
  // No provider and no picker for the mode end the same way: a warning, and scrolling allowed
  // again.
  LevelSelectionPanel* picker =
      levelSelectionPanelProvider ? levelSelectionPanelProvider->GetLevelSelectionPanel(gameMode) : nullptr;
  if (!picker) {
    engine::Log::warning("Game mode {} has no difficulty picker", static_cast<int>(gameMode));
    AllowScroll();
    return;
  }
  picker->ShowLevels();
}

void MainMenuPanel::HandleMatchMakeRequest(const std::string& json) {
  // The whole body is the status as text, such as "200". Text that is not a number gives an empty
  // optional, which equals neither code and falls to the last branch.
  const std::optional<int> status = json::parseInteger<int>(json);
  if (status == 200) {
    StartMatchMakeProcess();
  } else if (status == 402) {
    const Modules::Shop::Models::Price* fee = FeeOf(GameManager::ActiveGameMode, GameManager::ActiveDifficulty);
    ShowNotEnough(fee ? fee->Currency : CurrencyType::COIN);
  } else {
    engine::Log::warning("The match-making answer is neither 200 nor 402: {}", json);
    AllowScroll();
  }
}

void MainMenuPanel::StartMatchMakeProcess() {
  if (!matchMakePanelPusher) {
    engine::Log::error("The main menu has no match-making pusher");
    return;
  }
  matchMakePanelPusher->push();
}
