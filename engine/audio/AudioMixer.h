#pragma once
// An audio mixer: output groups that sources send to ("Music", "Sfx") and
// exposed float parameters, in decibels, that game code sets by name
// ("MusicVolume"). There is no sound device: the mixer holds the values for
// whoever renders them, and for tests.
//
//   auto mixer = AudioMixer::create("Main");
//   auto music = mixer->addGroup("Music");
//   mixer->exposeParameter("MusicVolume", 0.0f);
//   mixer->setFloat("MusicVolume", -80.0f);
//   source.setOutputAudioMixerGroup(music);

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return mixer_; }

 private:
  AudioMixer& mixer_;
  std::string name_;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  // Mixers live in shared pointers: a group handed to a source keeps its
  // mixer alive.
  static std::shared_ptr<AudioMixer> create(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }

  // Adds an output group (names may repeat; look-ups yield the first).
  std::shared_ptr<AudioMixerGroup> addGroup(std::string name);
  // Every group whose name contains `text`, in the order they were added.
  std::vector<std::shared_ptr<AudioMixerGroup>> findMatchingGroups(std::string_view text);

  // Exposes a parameter with the mixer's own value for it (exposing it again
  // changes that value and resets the parameter to it).
  void exposeParameter(std::string name, float defaultValue);
  // Sets an exposed parameter; false, with a warning, for a name that is not.
  bool setFloat(std::string_view name, float value);
  // The parameter's value, or nothing for a name that is not exposed.
  std::optional<float> getFloat(std::string_view name) const;
  // Returns a parameter to the mixer's own value; false for an unknown name.
  bool clearFloat(std::string_view name);

 private:
  explicit AudioMixer(std::string name) : name_(std::move(name)) {}

  struct Parameter {
    float defaultValue;
    float value;
  };
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace engine
