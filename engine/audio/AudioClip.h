#pragma once
// A sound as the engine knows it without a sound device: a name and a length
// in seconds. Sources share clips through std::shared_ptr<const AudioClip>.

#include <memory>
#include <string>
#include <utility>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, double length) : name_(std::move(name)), length_(length < 0 ? 0 : length) {}
  static std::shared_ptr<const AudioClip> create(std::string name, double length) {
    return std::make_shared<const AudioClip>(std::move(name), length);
  }

  const std::string& name() const { return name_; }
  double length() const { return length_; }

 private:
  std::string name_;
  double length_;
};

}  // namespace engine
