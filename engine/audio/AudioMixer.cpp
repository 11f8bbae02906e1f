/*
 * Holds a mixer's output groups and its named float values. The mixer owns the groups and hands
 * them out as shared pointers that count references to the mixer itself. Each parameter keeps its
 * default beside the current value, so clearing can restore it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::create(std::string name) {
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::addGroup(std::string name) {
  AudioMixerGroup& group = *groups_.emplace_back(std::make_unique<AudioMixerGroup>(*this, std::move(name)));
  // Shares ownership of the mixer but points at the group, whose address stays fixed while groups_
  // grows because it is allocated separately.
  return {shared_from_this(), &group};
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::findMatchingGroups(std::string_view text) {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  for (const auto& group : groups_) {
    // The match is case-sensitive, and an empty text matches every group.
    if (group->name().find(text) != std::string::npos) found.emplace_back(shared_from_this(), group.get());
  }
  return found;
}

void AudioMixer::exposeParameter(std::string name, float defaultValue) {
  parameters_.insert_or_assign(std::move(name), Parameter{defaultValue, defaultValue});
}

bool AudioMixer::setFloat(std::string_view name, float value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    Log::warning("Audio mixer '{}' has no exposed parameter '{}'", name_, name);
    return false;
  }
  it->second.value = value;
  return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view name) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return std::nullopt;
  return it->second.value;
}

bool AudioMixer::clearFloat(std::string_view name) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.value = it->second.defaultValue;
  return true;
}

}  // namespace engine
