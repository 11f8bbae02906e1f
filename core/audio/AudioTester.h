#pragma once
// Plays one named effect or music track of the AudioManager, for trying
// sounds out in a scene.

#include "engine/core/Behaviour.h"

#include <string>

class AudioTester : public engine::Behaviour {
 public:
  std::string audioName;

  void PlaySFXAudio();
  void PlayMusicAudio();
};
