#pragma once
// Plays the app's music tracks and sound effects by name ("Music - Main",
// "Sfx - Click"):
//
//   AudioManager::Instance()->PlayMusic("Music - Main", 1);
//   AudioManager::Instance()->PlaySound("Sfx - Submit Button");
//
// Made on first use from the template "Managers/AudioManager" (built from the
// audio list asset, see AudioList.h) and kept across scene loads. When first
// enabled it makes one child source per record, sending to the mixer's
// "Music" or "Sfx" group, and applies the stored volumes ("MusicVolume",
// "SFXVolume", 0..1, default 1) read through PlayerPrefsUtility, the player's
// preference store. The settings screens store a new value there and pass it
// to SetMusicVolume or SetSoundEffectsVolume. A name without a record is
// ignored by every operation.

#include "core/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Managers {

class AudioManager : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "Managers/AudioManager";
  static constexpr const char* kMusicVolumeKey = "MusicVolume";
  static constexpr const char* kSfxVolumeKey = "SFXVolume";
  static constexpr const char* kVibrationStateKey = "VibrationState";

  // Mixer level (dB) for a slider value of 0 or below.
  float volumeThreshold = -80;
  std::shared_ptr<engine::AudioMixer> mixer;
  std::vector<Audio> music;
  std::vector<Audio> soundEffects;

  std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> Musics;
  std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> Sounds;

  static AudioManager* Instance();

  // Fades the track in to its own volume unless it is playing.
  void PlayMusic(std::string_view musicName, float fadeDuration);
  // Fades the track out, then stops it and restores its volume.
  void StopMusic(std::string_view musicName, float fadeDuration);
  void PauseMusic(std::string_view musicName);
  void ResumeMusic(std::string_view musicName);

  // Plays the effect from its start at its record's volume.
  void PlaySound(std::string_view soundName);
  // Fades the effect in over `waitTime` seconds.
  void PlaySound(std::string_view soundName, float waitTime);
  void StopSound(std::string_view soundName);
  void PauseSound(std::string_view soundName);
  void ResumeSound(std::string_view soundName);
  bool IsSoundPlaying(std::string_view soundName) const;

  void SetMusicVolume(float sliderValue);
  void SetSoundEffectsVolume(float sliderValue);
  void SetMasterVolume(float sliderValue);
  void ClearMasterVolume();
  void ClearMusicVolume();
  void ClearSoundEffectsVolume();

  // The mixer level for a slider value: 20 log10(v) dB, or volumeThreshold for v <= 0.
  float VolumeToDecibels(float sliderValue) const;

 protected:
  void onEnable() override;

 private:
  struct Track {
    engine::AudioSource* source;
    float volume;  // the record's own volume
  };
  void buildSources(std::vector<Audio>& records, const char* prefix, const char* group,
                    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>>& out);
  static Track find(const std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>>& sources,
                    const std::vector<Audio>& records, std::string_view name);
  void setParameter(const char* name, float sliderValue);
  void clearParameter(const char* name);
  void startFade(engine::AudioSource& source, engine::Routine fade);
  engine::Routine fadeIn(engine::Ref<engine::AudioSource> source, float duration, float target);
  engine::Routine fadeOut(engine::Ref<engine::AudioSource> source, float duration);

  bool built_ = false;
  std::map<const engine::AudioSource*, engine::RoutineHandle> fades_;
  static inline engine::Ref<AudioManager> _instance;
};

}  // namespace Managers
