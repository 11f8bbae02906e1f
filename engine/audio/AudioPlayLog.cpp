/*
 * Appends plays to a bounded queue and lists their clip names.
 */
#include "engine/audio/AudioPlayLog.h"

namespace engine {

std::vector<std::string> AudioPlayLog::clipNames() const {
  std::vector<std::string> names;
  names.reserve(plays_.size());
  for (const AudioPlay& play : plays_) names.push_back(play.clip);
  return names;
}

void AudioPlayLog::record(AudioPlay play) {
  // With 256 plays held, the 257th pushes out the first.
  if (plays_.size() == kCapacity) plays_.pop_front();
  plays_.push_back(std::move(play));
}

}  // namespace engine
