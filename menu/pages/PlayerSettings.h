#pragma once
// The player's sound and vibration settings: each change is stored in the
// preference store, saved at once and applied at once. The settings page
// changes them; the sign-in applies the stored ones again.

namespace Menu::Pages {

// "MusicVolume": the music's linear volume (1 full, 0 or less silent).
void ApplyMusicVolume(float value);
// "SFXVolume": the sound effects' linear volume.
void ApplySfxVolume(float value);
// "VibrationState": the value truncated to an integer; haptics are on
// exactly when the value is 1.
void ApplyVibrationState(float value);

}  // namespace Menu::Pages
