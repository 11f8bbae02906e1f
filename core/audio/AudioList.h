#pragma once
// The audio list asset ("audio/audio-list.json"): the music tracks and sound
// effects the app plays by name, and the template "Managers/AudioManager"
// built from it.
//
//   {"music": [{"name": "Music - Main", "clip": "music_main", "length": 96,
//               "volume": 0.8, "loop": true}, ...],
//    "soundEffects": [{"name": "Sfx - Click", "clip": "sfx_click", "length": 0.2}, ...]}
//
// The template's mixer has the groups "Music" and "Sfx" and the exposed
// parameters "MusicVolume", "SfxVolume" and "masterVolume" (0 dB).

#include "core/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "json/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Managers {

inline constexpr const char* kAudioListAsset = "audio/audio-list.json";

struct AudioRecordData {
  std::string name;
  std::string clip;
  double length = 0;
  float volume = 1;
  float pitch = 1;
  float randomVolume = 0;
  float randomPitch = 0;
  bool loop = false;

  static constexpr auto jsonMembers = json::members(
      json::member("name", &AudioRecordData::name), json::member("clip", &AudioRecordData::clip),
      json::member("length", &AudioRecordData::length), json::member("volume", &AudioRecordData::volume),
      json::member("pitch", &AudioRecordData::pitch), json::member("randomVolume", &AudioRecordData::randomVolume),
      json::member("randomPitch", &AudioRecordData::randomPitch), json::member("loop", &AudioRecordData::loop));
};

struct AudioListData {
  std::vector<AudioRecordData> music;
  std::vector<AudioRecordData> soundEffects;

  static constexpr auto jsonMembers = json::members(json::member("music", &AudioListData::music),
                                                    json::member("soundEffects", &AudioListData::soundEffects));
};

// The records of the asset at `path`; empty lists (logged) when it cannot be read.
AudioListData loadAudioList(std::string_view path = kAudioListAsset);
std::vector<Audio> toAudioRecords(const std::vector<AudioRecordData>& data);
std::shared_ptr<engine::AudioMixer> makeAudioMixer();

// Registers the template "Managers/AudioManager" with the current engine's
// resources, reading the audio list when it is instantiated.
void registerAudioManagerTemplate();

}  // namespace Managers
