#pragma once
// What the audio sources of an engine started playing, newest last, so that
// tests (and a debug overlay) can see what was heard. It keeps the last
// kCapacity plays.

#include "engine/core/Engine.h"

#include <cstddef>
#include <deque>
#include <string>

namespace engine {

struct AudioPlay {
  std::string clip;
  std::string source;  // the path of the source's object
  std::string group;   // the output group's name; empty without one
  float volume = 1;    // the source's volume (times the scale of a one-shot)
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  double time = 0;     // unscaled seconds since start
};

class AudioPlayLog final : public EngineModule {
 public:
  static constexpr std::size_t kCapacity = 256;

  explicit AudioPlayLog(Engine&) {}
  static AudioPlayLog& current() { return Engine::current().module<AudioPlayLog>(); }

  const std::deque<AudioPlay>& plays() const { return plays_; }
  // The clip names played, in order (the usual thing a test asserts).
  std::vector<std::string> clipNames() const;
  void clear() { plays_.clear(); }

  void record(AudioPlay play);

 private:
  std::deque<AudioPlay> plays_;
};

}  // namespace engine
