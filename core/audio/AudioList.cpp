/*
 * Turns the audio list asset into what `AudioManager` needs: records with clips, and a mixer with
 * its groups and parameters. The registered template ties the steps together, and reads the asset
 * inside its builder, so registration itself loads nothing.
 */
#include "core/audio/AudioList.h"

#include "core/audio/AudioManager.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"

namespace Managers {

AudioListData loadAudioList(std::string_view path) {
  return engine::loadDataAsset<AudioListData>(path);
}

// Keeps the order of the list, which matters for a repeated name: `buildSources` makes a source
// for the first one. The record's `AudioSource` stays unset.
std::vector<Audio> toAudioRecords(const std::vector<AudioRecordData>& data) {
  std::vector<Audio> out;
  out.reserve(data.size());
  for (const AudioRecordData& d : data) {
    Audio a;
    a.name = d.name;
    a.clip = engine::AudioClip::create(d.clip, d.length);
    a.volume = d.volume;
    a.pitch = d.pitch;
    a.randomVolume = d.randomVolume;
    a.randomPitch = d.randomPitch;
    a.loop = d.loop;
    out.push_back(std::move(a));
  }
  return out;
}

std::shared_ptr<engine::AudioMixer> makeAudioMixer() {
  auto mixer = engine::AudioMixer::create("Master");
  // `AudioManager` looks groups and parameters up by these exact strings, so rename them in both
  // places.
  mixer->addGroup("Music");
  mixer->addGroup("Sfx");
  mixer->exposeParameter("MusicVolume", 0.0f);
  mixer->exposeParameter("SfxVolume", 0.0f);
  mixer->exposeParameter("masterVolume", 0.0f);
  return mixer;
}

void registerAudioManagerTemplate() {
  engine::Resources::current().add(AudioManager::kTemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    const AudioListData list = loadAudioList();
    auto& root = engine::GameObject::create("AudioManager", parent);
    auto& manager = root.addComponent<AudioManager>();
    manager.mixer = makeAudioMixer();
    manager.music = toAudioRecords(list.music);
    manager.soundEffects = toAudioRecords(list.soundEffects);
    return root;
  });
}

}  // namespace Managers
