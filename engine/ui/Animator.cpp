#include "engine/ui/Animator.h"

#include <fmt/format.h>

namespace engine::ui {
namespace {

template <typename Map, typename T>
void put(Map& map, std::string_view name, T value) {
  if (auto it = map.find(name); it != map.end()) {
    it->second = value;
  } else {
    map.emplace(std::string(name), value);
  }
}

template <typename Map, typename T>
T lookup(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  std::string entry = fmt::format("play {}", state);
  if (layer != -1 || normalizedTime != 0) entry += fmt::format(" layer={} time={}", layer, normalizedTime);
  history_.push_back(std::move(entry));
  state_.assign(state);
  playing_ = true;
}

void Animator::setTrigger(std::string_view name) {
  history_.push_back(fmt::format("trigger {}", name));
  if (triggers_.find(name) == triggers_.end()) triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) {
  history_.push_back(fmt::format("resetTrigger {}", name));
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

void Animator::setBool(std::string_view name, bool value) {
  history_.push_back(fmt::format("bool {}={}", name, value));
  put(bools_, name, value);
}

bool Animator::getBool(std::string_view name) const { return lookup(bools_, name, false); }

void Animator::setInteger(std::string_view name, int value) {
  history_.push_back(fmt::format("int {}={}", name, value));
  put(ints_, name, value);
}

int Animator::getInteger(std::string_view name) const { return lookup(ints_, name, 0); }

void Animator::setFloat(std::string_view name, float value) {
  history_.push_back(fmt::format("float {}={}", name, value));
  put(floats_, name, value);
}

float Animator::getFloat(std::string_view name) const { return lookup(floats_, name, 0.0f); }

void Animator::rebind() {
  history_.emplace_back("rebind");
  triggers_.clear();
  bools_.clear();
  ints_.clear();
  floats_.clear();
  state_ = defaultState_;
  playing_ = !state_.empty();
}

void Animator::stopPlayback() {
  history_.emplace_back("stopPlayback");
  playing_ = false;
}

void Animator::advance(float deltaTime) { history_.push_back(fmt::format("advance {}", deltaTime)); }

void Animator::setSpeed(float speed) {
  history_.push_back(fmt::format("speed {}", speed));
  speed_ = speed;
}

void Animator::setDefaultState(std::string state) {
  if (state_.empty()) state_ = state;
  defaultState_ = std::move(state);
}

std::string Animator::describe() const {
  std::string out = fmt::format("Animator \"{}\"", state_);
  if (!enabled()) out += " (disabled)";
  return out;
}

}  // namespace engine::ui
