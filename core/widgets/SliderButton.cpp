/*
 * Loads a stored switch position into a slider, and on each press flips, stores and applies it.
 */
#include "core/widgets/SliderButton.h"

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioManager.h"
#include "platform/android/Device.h"

void SliderButton::awake() {
  if (!slider) slider = getComponent<engine::ui::Slider>();
  if (!slider) return;
  // Set before the click sound is subscribed, so loading the stored position is silent. A missing
  // preference reads as 0.
  slider->setValue(static_cast<float>(PlayerPrefsUtility::GetInt(playerPrefsStateKey, 0)));
  slider->onValueChanged += [](float) {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
  };
}

void SliderButton::OnPressed() {
  if (!slider) return;
  slider->setValue(slider->value() == 0 ? 1.f : 0.f);
  const int chosen = static_cast<int>(slider->value());
  PlayerPrefsUtility::SetInt(playerPrefsStateKey, chosen);
  platform::android::device().setHaptics(chosen == 1);
}
