#pragma once
// Plays a sound or music by its name through the audio manager, and does
// nothing while there is none (tests and screens built without the boot).

#include <string_view>

#include "core/audio/AudioManager.h"

namespace Managers {

inline void playSound(std::string_view name) {
  if (auto* audio = AudioManager::Instance()) audio->PlaySound(name);
}

inline void playMusic(std::string_view name, float fadeSeconds) {
  if (auto* audio = AudioManager::Instance()) audio->PlayMusic(name, fadeSeconds);
}

}  // namespace Managers
