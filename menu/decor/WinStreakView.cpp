/*
 * Redraws the badge whenever the main menu announces a parsed streak. The subscription is made in
 * awake and held by a scoped connection, while visibility is decided separately at each enabling.
 */
#include "menu/decor/WinStreakView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "menu/MainMenuPanel.h"
#include "tutorials/TutorialMasterManager.h"

void WinStreakView::awake() { streakParsed_ = MainMenuPanel::onWinStreakParsed.add(this, &WinStreakView::UpdateView); }

void WinStreakView::onEnable() {
  if (auto* tip = toolTipContainer.get()) tip->setActive(false);
  if (auto* image = winStreakImage.get()) image->gameObject().setActive(TutorialMasterManager::ThirdTutorialPassed());
}

void WinStreakView::UpdateView(int winStreak) {
  // Zero and negative values both take the no-streak look, though the number is still printed.
  const bool streak = winStreak > 0;
  if (auto* text = winStreakText.get()) {
    text->setText(std::to_string(winStreak));
    text->setColor(streak ? winningStreakFontAsset : noStreakFontAsset);
  }
  if (auto* image = winStreakImage.get()) image->setSprite(streak ? winningStreakSprite : noStreakSprite);
}
