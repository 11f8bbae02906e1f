#pragma once
// The difficulty picker of one game mode: a button per difficulty, opened
// by the play request. While it is open the menu's coin counter is drawn
// above it and the Back key closes it. A chosen difficulty locks every
// button, and 0.2 s later becomes the active difficulty and is asked for.

#include <map>
#include <optional>
#include <string>

#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/events/Connection.h"
#include "engine/ui/Canvas.h"
#include "menu/modes/LevelSelectionButton.h"
#include "menu/modes/LevelSelectionPanelDataProvider.h"
#include "network/dto/GameMode.h"

class LevelSelectionPanel : public engine::Behaviour {
 public:
  // Seconds between a chosen difficulty and its match-making request.
  static constexpr double kRequestDelay = 0.2;

  // Layout.
  std::map<::Difficulty, engine::Ref<LevelSelectionButton>> levelSelectionButtons;
  engine::Ref<engine::GameObject> panelContainer;
  engine::Ref<LevelSelectionPanelDataProvider> levelSelectionPanelDataProvider;

  // Opens the picker.
  void ShowLevels();
  // Closes it and removes the Back action it pushed, if it still holds one.
  void ClosePanel();
  // What the Back key runs: the handler has taken the action off already.
  void ClosePanelWithBack();
  void SetCoinCanvas(engine::ui::Canvas* coinCanvas) { _coinCanvas = coinCanvas; }
  bool IsOpen() const { return open_; }

  // Fills every button from the data provider's figures.
  void Init();
  void StartMatchMakeProcess(::Difficulty difficulty);

 protected:
  void start() override;
  void onDisable() override;

 private:
  engine::Routine SendAfterDelay(::Difficulty difficulty);
  void LockAllButtons();
  void UnlockAllButtons();
  void RestoreCoinCanvas();

  engine::Ref<engine::ui::Canvas> _coinCanvas;
  std::string _defaultCoinCanvasName;
  int _defaultCoinCanvasLayerIndex = 0;
  bool coinCanvasRaised_ = false;
  bool open_ = false;
  std::optional<BackButtonHandler::BackActionId> backAction_;
  engine::ScopedConnection dataFilled_;
};
