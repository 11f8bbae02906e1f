/*
 * Each function stores the value and saves it before applying it, so a music or effects volume is
 * kept even when no AudioManager exists to apply it.
 */
#include "menu/pages/PlayerSettings.h"

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioManager.h"
#include "platform/android/Device.h"

namespace Menu::Pages {

void ApplyMusicVolume(float value) {
  PlayerPrefsUtility::SetFloat(Managers::AudioManager::kMusicVolumeKey, value);
  PlayerPrefsUtility::Save();
  if (auto* audio = Managers::AudioManager::Instance()) audio->SetMusicVolume(value);
}

void ApplySfxVolume(float value) {
  PlayerPrefsUtility::SetFloat(Managers::AudioManager::kSfxVolumeKey, value);
  PlayerPrefsUtility::Save();
  if (auto* audio = Managers::AudioManager::Instance()) audio->SetSoundEffectsVolume(value);
}

void ApplyVibrationState(float value) {
  // The cast drops the fraction: 0.9 is stored as 0, and haptics go off because the value is not
  // exactly 1.
  PlayerPrefsUtility::SetInt(Managers::AudioManager::kVibrationStateKey, static_cast<int>(value));
  PlayerPrefsUtility::Save();
  platform::android::device().setHaptics(value == 1);
}

}  // namespace Menu::Pages
