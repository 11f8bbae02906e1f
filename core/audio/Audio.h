#pragma once
// One named sound of the audio list: its clip and how its source plays it.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace Managers {

struct Audio {
  std::string name;  // what callers pass; unique within its list
  std::shared_ptr<const engine::AudioClip> clip;
  float volume = 1;
  // Kept with the record; the manager plays at `volume` and the clip's pitch.
  float pitch = 1;
  float randomVolume = 0;
  float randomPitch = 0;
  bool loop = false;
  engine::Ref<engine::AudioSource> AudioSource;
};

}  // namespace Managers
