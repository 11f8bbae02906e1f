/*
 * Connects the picker's buttons to their provider's figures and undoes on closing what opening
 * changed. Each fill event runs Init, which gives a button its figures and click action; a click
 * then goes through StartMatchMakeProcess to SendAfterDelay, which passes the choice to
 * GameManager. The members open_, backAction_ and coinCanvasRaised_ record what ShowLevels did, so
 * a repeated close does not restore the coin canvas twice.
 */
#include "menu/modes/LevelSelectionPanel.h"

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"

void LevelSelectionPanel::start() {
  if (auto* provider = levelSelectionPanelDataProvider.get()) {
    dataFilled_ = provider->OnDataFilled.add(this, &LevelSelectionPanel::Init);
  }
}

void LevelSelectionPanel::Init() {
  const auto* provider = levelSelectionPanelDataProvider.get();
  if (!provider) return;
  const auto& figures = provider->GetLevelSelectionPanelData();
  // The buttons keep these callbacks after Init returns, so each holds a Ref and tests it before
  // use.
  const engine::Ref<LevelSelectionPanel> self(*this);
  for (auto& [difficulty, ref] : levelSelectionButtons) {
    auto* button = ref.get();
    if (!button) continue;
    const auto it = figures.find(button->GetDifficulty());
    if (it == figures.end() || !it->second) {
      button->ClearData();
      continue;
    }
    button->SetupAction([self](::Difficulty chosen) {
      if (self) self->StartMatchMakeProcess(chosen);
    });
    button->SetupData(*it->second);
  }
}

void LevelSelectionPanel::StartMatchMakeProcess(::Difficulty difficulty) {
  LockAllButtons();
  startRoutine(SendAfterDelay(difficulty));
}

engine::Routine LevelSelectionPanel::SendAfterDelay(::Difficulty difficulty) {
  co_await engine::waitSeconds(kRequestDelay);
  // Set before the request goes out, because SendMatchMakeRequest is not told the difficulty.
  Managers::GameManager::ChangeDifficulty(difficulty);
  Managers::GameManager::SendMatchMakeRequest();
  UnlockAllButtons();
}

void LevelSelectionPanel::LockAllButtons() {
  for (auto& [difficulty, button] : levelSelectionButtons) {
    if (button) button->Lock();
  }
}

void LevelSelectionPanel::UnlockAllButtons() {
  for (auto& [difficulty, button] : levelSelectionButtons) {
    if (button) button->Unlock();
  }
}

void LevelSelectionPanel::ShowLevels() {
  // Skipped while open: a repeat would save the raised sorting as the default and add a second
  // Back action.
  if (!open_) {
    open_ = true;
    if (auto* coin = _coinCanvas.get()) {
      _defaultCoinCanvasName = coin->sortingLayerName();
      _defaultCoinCanvasLayerIndex = coin->sortingOrder();
      const auto* own = getComponentInParent<engine::ui::Canvas>();
      const engine::ui::Canvas& sorting = own ? own->sortingCanvas() : *coin;
      coin->setSortingLayerName(sorting.sortingLayerName());
      // One above the sorting canvas: order 5 there gives the coin canvas 6.
      coin->setSortingOrder(sorting.sortingOrder() + 1);
      coinCanvasRaised_ = true;
    }
    if (auto* back = BackButtonHandler::Instance()) {
      const engine::Ref<LevelSelectionPanel> self(*this);
      backAction_ = back->AddBackAction([self] {
        if (self) self->ClosePanelWithBack();
      });
    }
  }
  if (auto* container = panelContainer.get()) container->setActive(true);
}

void LevelSelectionPanel::ClosePanelWithBack() {
  backAction_.reset();
  open_ = false;
  RestoreCoinCanvas();
  if (auto* container = panelContainer.get()) container->setActive(false);
}

void LevelSelectionPanel::ClosePanel() {
  // The id has to be used here, before ClosePanelWithBack clears it.
  if (open_ && backAction_) {
    if (auto* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
  }
  ClosePanelWithBack();
}

void LevelSelectionPanel::RestoreCoinCanvas() {
  if (!coinCanvasRaised_) return;
  coinCanvasRaised_ = false;
  if (auto* coin = _coinCanvas.get()) {
    coin->setSortingLayerName(_defaultCoinCanvasName);
    coin->setSortingOrder(_defaultCoinCanvasLayerIndex);
  }
}

void LevelSelectionPanel::onDisable() {
  // Repeated here so the buttons do not stay locked if the delayed request never reaches its own
  // unlock.
  UnlockAllButtons();
  ClosePanel();
}
