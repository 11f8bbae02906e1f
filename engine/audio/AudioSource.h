#pragma once
// Plays a clip into a mixer group, without a sound device: the source keeps
// its play position, advanced each frame by real (unscaled) time times the
// pitch, so a clip that does not loop stops playing once its length has
// passed. Every play and one-shot is recorded in the engine's AudioPlayLog.
//
// Only an active and enabled source plays (as on a phone engine); disabling
// it stops it. A copy (a cloned object) has the settings, not the playback.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioSource : public Behaviour, public engine::Describable {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void setClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch) { pitch_ = pitch; }  // 0 or below holds the position
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
  void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

  // Plays the clip from its start (restarting it when it plays).
  void play();
  // Stops and rewinds.
  void stop();
  // Holds the position; unPause() goes on from it. isPlaying() is false while paused.
  void pause();
  void unPause();
  // Plays `clip` once beside the source's own clip, at volume x `volumeScale`.
  // It is recorded but not tracked: isPlaying() is about the source's clip.
  void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // The play position in seconds.
  double time() const { return position_; }

  std::string describe() const override;

 protected:
  void update() override;
  void onDisable() override;

 private:
  bool canPlay(const std::shared_ptr<const AudioClip>& clip, const char* what) const;
  void record(const AudioClip& clip, float volume, bool oneShot);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  std::shared_ptr<AudioMixerGroup> group_;

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  // The frame in which play() was called: its time passed before the play.
  std::uint64_t startFrame_ = 0;
};

}  // namespace engine
