/*
 * Simulates playback without making sound: two flags tell playing, paused and stopped apart, and
 * update advances a position in seconds until the clip ends or wraps. Starts that pass the checks
 * go to the engine's play log. One-shots are only logged and leave the flags and position alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Absorbs the drift of summed frame deltas.
constexpr double kTimeTolerance = 1e-7;
}

// Takes over the settings but not the flags or position, so a playback under way is not carried
// into the copy.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      engine::Describable(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      group_(other.group_) {}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  // Stopping before the swap keeps update from applying an old position to the new clip, or from
  // reading a null one.
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

bool AudioSource::canPlay(const std::shared_ptr<const AudioClip>& clip, const char* what) const {
  if (!clip) {
    Log::warning("AudioSource {}: {} without a clip", gameObject().path(), what);
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::warning("AudioSource {}: cannot {} '{}' on a disabled source", gameObject().path(), what, clip->name());
    return false;
  }
  return true;
}

void AudioSource::record(const AudioClip& clip, float volume, bool oneShot) {
  AudioPlay entry;
  entry.clip = clip.name();
  entry.source = gameObject().path();
  if (group_) entry.group = group_->name();
  entry.volume = volume;
  entry.pitch = pitch_;
  entry.loop = loop_ && !oneShot;
  entry.oneShot = oneShot;
  entry.time = engine().time().unscaledTime;
  engine().module<AudioPlayLog>().record(std::move(entry));
}

void AudioSource::play() {
  if (!canPlay(clip_, "play")) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  // update skips this frame, so the position starts to move in the next one.
  startFrame_ = engine().time().frameCount;
  record(*clip_, volume_, false);
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::pause() {
  // A stopped source does not become paused, so unPause cannot start it.
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!canPlay(clip, "play one shot")) return;
  record(*clip, volume_ * volumeScale, true);
}

void AudioSource::update() {
  const Time& t = engine().time();
  if (!playing_ || t.frameCount == startFrame_) return;
  // A negative pitch counts as zero and holds the position; at pitch 2, a delta of 0.5 advances it
  // by 1 second.
  position_ += t.unscaledDeltaTime * std::max(0.0f, pitch_);
  const double length = clip_->length();
  if (position_ < length - kTimeTolerance) return;
  if (loop_) {
    // Keeps the overshoot: with length 2, a position of 2.25 wraps to 0.25. A zero length would
    // make fmod return NaN.
    position_ = length > 0 ? std::fmod(position_, length) : 0;
    // A position let through by the tolerance, such as 1.99999995 of 2, is unchanged by fmod and
    // would count as a second end next frame.
    if (position_ > length - kTimeTolerance) position_ = 0;
  } else {
    stop();
  }
}

void AudioSource::onDisable() { stop(); }

std::string AudioSource::describe() const {
  return fmt::format("AudioSource clip={} {}{}", clip_ ? clip_->name() : "none",
                     playing_ ? "playing" : paused_ ? "paused" : "stopped", loop_ ? " loop" : "");
}

}  // namespace engine
