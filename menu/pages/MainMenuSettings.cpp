/*
 * Connects the settings page's controls to the saved preferences and the Back key. Saved values
 * are put into the controls on awake, and later changes go straight to the Apply functions. While
 * the page is shown it holds at most one back action, whose id is in backAction_, with 0 meaning
 * none.
 */
#include "menu/pages/MainMenuSettings.h"

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioManager.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/MasterManager.h"
#include "engine/core/GameObject.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "menu/pages/PlayerSettings.h"
#include "network/VersionHandler/NativeUserController.h"

namespace Menu::Pages {

void MainMenuSettings::awake() {
  using Managers::AudioManager;
  // Set without notifying, so loading a saved value does not count as a change by the player. With
  // nothing saved, the volume is 1, as is the vibration switch.
  if (MusicSlider) MusicSlider->setValueWithoutNotify(PlayerPrefsUtility::GetFloat(AudioManager::kMusicVolumeKey, 1));
  if (SFXSlider) SFXSlider->setValueWithoutNotify(PlayerPrefsUtility::GetFloat(AudioManager::kSfxVolumeKey, 1));
  if (VibrtionSwitch) {
    VibrtionSwitch->setValueWithoutNotify(
        static_cast<float>(PlayerPrefsUtility::GetInt(AudioManager::kVibrationStateKey, 1)));
  }
}

void MainMenuSettings::start() {
  // The localization items are hidden for users who are not native; nothing here shows them again.
  if (!Modules::VersionHandler::NativeUserController::IsNativeUser()) {
    for (auto& item : localizationItems) {
      if (item) item->setActive(false);
    }
  }
}

void MainMenuSettings::onPanelShown() {
  BackButtonHandler* back = BackButtonHandler::Instance();
  // A second showing without a hide between them would otherwise register a second action and lose
  // the first id.
  if (!back || backAction_ != 0) return;
  engine::Ref<MainMenuSettings> self(this);
  backAction_ = back->AddBackAction([self] {
    if (self) self->OnPanelChanged();
  });
}

void MainMenuSettings::onPanelHidden() {
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  // Reset even if the handler is gone, so the next showing can register again.
  backAction_ = 0;
}

void MainMenuSettings::onDestroy() { onPanelHidden(); }

void MainMenuSettings::UpdateMusicVolume(float value) { ApplyMusicVolume(value); }

void MainMenuSettings::UpdateSfxVolume(float value) { ApplySfxVolume(value); }

void MainMenuSettings::ChangeVibrationState(float value) { ApplyVibrationState(value); }

void MainMenuSettings::OnPanelChanged() {
  backAction_ = 0;  // the Back key has taken it
  // Pops only while the page is active, so a late Back action does not close another panel.
  if (gameObject().activeInHierarchy() && popper) popper->pop();
}

}  // namespace Menu::Pages
