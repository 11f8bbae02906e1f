/*
 * Turns the two record lists into child audio sources and drives them by name. Each call looks up
 * a `Track`, the source together with its record's volume, and then acts on the source directly or
 * hands a fade routine to `startFade`. The `fades_` map ties a source to its latest fade, so that
 * two routines do not write its volume at once. Per-source volume belongs to the records and
 * fades, while the player's volume settings go to mixer parameters, so the two do not overwrite
 * each other.
 */
#include "core/audio/AudioManager.h"

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace Managers {

// Returns the cached manager, or builds one from the template, registering the template first if
// needed. Null comes back when there is no engine, so callers have to check the result.
AudioManager* AudioManager::Instance() {
  if (_instance) return _instance.get();
  if (!engine::Engine::exists()) return nullptr;
  auto& resources = engine::Resources::current();
  if (!resources.has(kTemplateName)) registerAudioManagerTemplate();
  engine::GameObject* root = resources.instantiate(kTemplateName);
  AudioManager* manager = root ? root->getComponentInChildren<AudioManager>(true) : nullptr;
  if (!manager) {
    // Callers use the result at once: an empty manager keeps them working.
    engine::Log::error("Template '{}' gave no AudioManager; using one without sounds", kTemplateName);
    // The unusable instance goes before the replacement is made, so the two do not exist side by
    // side.
    if (root) engine::Engine::current().destroyImmediate(*root);
    manager = &engine::GameObject::create("AudioManager").addComponent<AudioManager>();
  }
  manager->gameObject().keepAcrossSceneLoads();
  _instance = manager;
  return manager;
}

void AudioManager::onEnable() {
  // Re-enabling keeps the sources made the first time.
  if (!built_) {
    built_ = true;
    buildSources(music, "Music_", "Music", Musics);
    buildSources(soundEffects, "SFX_", "Sfx", Sounds);
  }
  // Outside the `built_` check on purpose: each enabling reads the preferences again and so picks
  // up values stored in the meantime.
  SetMusicVolume(PlayerPrefsUtility::GetFloat(kMusicVolumeKey, 1));
  SetSoundEffectsVolume(PlayerPrefsUtility::GetFloat(kSfxVolumeKey, 1));
}

// Makes one child per record and files its source in `out` under the plain record name; the prefix
// shows only in the child's object name, such as "Music_" before "Music - Main". Without a mixer
// or a matching group, `output` stays null and the sources are still made.
void AudioManager::buildSources(std::vector<Audio>& records, const char* prefix, const char* group,
                                std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>>& out) {
  std::shared_ptr<engine::AudioMixerGroup> output;
  if (mixer) {
    auto groups = mixer->findMatchingGroups(group);
    if (!groups.empty()) output = groups.front();
  }
  for (Audio& record : records) {
    if (out.contains(record.name)) {
      engine::Log::warning("Audio '{}' is listed twice; the first record plays", record.name);
      continue;
    }
    auto& child = engine::GameObject::create(prefix + record.name, &gameObject());
    auto& source = child.addComponent<engine::AudioSource>();
    source.setOutputAudioMixerGroup(output);
    source.setLoop(record.loop);
    source.setVolume(record.volume);
    source.setClip(record.clip);
    out.emplace(record.name, &source);
  }
}

// Gives a null source for an unknown name or a source that is gone, which callers test before use.
// The volume comes from the record, not from the source, because a fade may have left the source
// at some level in between. With a repeated name, the search finds the first record, the same one
// the source was built from.
AudioManager::Track AudioManager::find(
    const std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>>& sources,
    const std::vector<Audio>& records, std::string_view name) {
  auto it = sources.find(name);
  if (it == sources.end() || !it->second) return {nullptr, 0};
  auto record = std::find_if(records.begin(), records.end(), [&](const Audio& a) { return a.name == name; });
  return {it->second.get(), record == records.end() ? 1.0f : record->volume};
}

void AudioManager::PlayMusic(std::string_view musicName, float fadeDuration) {
  Track track = find(Musics, music, musicName);
  // A playing track is left alone, so asking for the same music again does not restart it.
  if (!track.source || track.source->isPlaying()) return;
  startFade(*track.source, fadeIn(track.source, fadeDuration, track.volume));
}

void AudioManager::StopMusic(std::string_view musicName, float fadeDuration) {
  Track track = find(Musics, music, musicName);
  if (!track.source) return;
  startFade(*track.source, fadeOut(track.source, fadeDuration));
}

void AudioManager::PauseMusic(std::string_view musicName) {
  if (Track track = find(Musics, music, musicName); track.source) track.source->pause();
}

void AudioManager::ResumeMusic(std::string_view musicName) {
  if (Track track = find(Musics, music, musicName); track.source) track.source->unPause();
}

void AudioManager::PlaySound(std::string_view soundName) {
  Track track = find(Sounds, soundEffects, soundName);
  if (!track.source) return;
  // A fade still running would overwrite the volume set below on its next frame.
  if (auto it = fades_.find(track.source); it != fades_.end()) stopRoutine(it->second);
  track.source->setVolume(track.volume);
  track.source->play();
}

void AudioManager::PlaySound(std::string_view soundName, float waitTime) {
  Track track = find(Sounds, soundEffects, soundName);
  if (!track.source) return;
  startFade(*track.source, fadeIn(track.source, waitTime, track.volume));
}

void AudioManager::StopSound(std::string_view soundName) {
  if (Track track = find(Sounds, soundEffects, soundName); track.source) track.source->stop();
}

void AudioManager::PauseSound(std::string_view soundName) {
  if (Track track = find(Sounds, soundEffects, soundName); track.source) track.source->pause();
}

void AudioManager::ResumeSound(std::string_view soundName) {
  if (Track track = find(Sounds, soundEffects, soundName); track.source) track.source->unPause();
}

bool AudioManager::IsSoundPlaying(std::string_view soundName) const {
  Track track = find(Sounds, soundEffects, soundName);
  return track.source && track.source->isPlaying();
}

// Converts a linear slider value to decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
// Zero and below take the threshold, since the logarithm has no finite value there.
float AudioManager::VolumeToDecibels(float sliderValue) const {
  return sliderValue > 0 ? 20.0f * std::log10(sliderValue) : volumeThreshold;
}

void AudioManager::setParameter(const char* name, float sliderValue) {
  if (mixer) mixer->setFloat(name, VolumeToDecibels(sliderValue));
}

void AudioManager::clearParameter(const char* name) {
  if (mixer) mixer->clearFloat(name);
}

void AudioManager::SetMusicVolume(float sliderValue) { setParameter("MusicVolume", sliderValue); }
// The mixer parameter is spelled "SfxVolume", while the preference key is "SFXVolume"; the two are
// not interchangeable.
void AudioManager::SetSoundEffectsVolume(float sliderValue) { setParameter("SfxVolume", sliderValue); }
void AudioManager::SetMasterVolume(float sliderValue) { setParameter("masterVolume", sliderValue); }
void AudioManager::ClearMasterVolume() { clearParameter("masterVolume"); }
void AudioManager::ClearMusicVolume() { clearParameter("MusicVolume"); }
void AudioManager::ClearSoundEffectsVolume() { clearParameter("SfxVolume"); }

// One fade per source: a new one replaces the one running, so a stop during
// a fade-in does not fight it.
void AudioManager::startFade(engine::AudioSource& source, engine::Routine fade) {
  // A handle stays in the map after its fade has ended, so the one stopped here may belong to a
  // finished routine.
  if (auto it = fades_.find(&source); it != fades_.end()) stopRoutine(it->second);
  fades_[&source] = startRoutine(std::move(fade));
}

// Raises the volume in proportion to elapsed time: with a target of 0.8 and a duration of 2, it is
// 0.2 after half a second. A duration of 0 or less skips the loop, so the target is set before
// playing starts.
engine::Routine AudioManager::fadeIn(engine::Ref<engine::AudioSource> source, float duration, float target) {
  source->setVolume(duration > 0 ? 0 : target);
  source->play();
  double elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::time().deltaTime;
    source->setVolume(target * static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0)));
    co_await engine::nextFrame();
    // The source may have been destroyed during the wait, so it is tested before the next use.
    if (!source) co_return;
  }
}

engine::Routine AudioManager::fadeOut(engine::Ref<engine::AudioSource> source, float duration) {
  // The level when the fade begins, which can be below the record's volume if a fade-in was cut
  // short. From 0.8 over 2 seconds, half a second brings it to 0.6.
  const float remembered = source->volume();
  double elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::time().deltaTime;
    source->setVolume(remembered * static_cast<float>(std::clamp(1.0 - elapsed / duration, 0.0, 1.0)));
    co_await engine::nextFrame();
    if (!source) co_return;
  }
  source->stop();
  // Restored only after the stop, so the jump back in level is not heard.
  source->setVolume(remembered);
}

}  // namespace Managers
