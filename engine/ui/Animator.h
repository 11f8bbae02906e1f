#pragma once
// An animation player driven by state names and parameters. Headless, it
// plays nothing: it keeps the current state and the parameters, and records
// every request in order so that tests can check what was asked, e.g.
//   play Checkmark | play HeartBeat layer=0 time=0 | trigger Exit |
//   resetTrigger Exit | bool Open=true | int Step=3 | float Blend=0.5 |
//   rebind | stopPlayback | advance 0 | speed 2

#include "engine/core/Behaviour.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Animator : public Behaviour, public engine::Describable {
 public:
  // `layer` -1 and time 0 are the defaults (any layer, from the start).
  void play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  // Back to the default state with every parameter cleared.
  void rebind();
  void stopPlayback();
  // Advances by `deltaTime` (0 applies a newly played state at once).
  void advance(float deltaTime);
  float speed() const { return speed_; }
  void setSpeed(float speed);

  // The state played on rebind and at first.
  const std::string& defaultState() const { return defaultState_; }
  void setDefaultState(std::string state);
  const std::string& currentState() const { return state_; }
  bool isPlaying() const { return playing_; }

  const std::vector<std::string>& history() const { return history_; }
  void clearHistory() { history_.clear(); }

  std::string describe() const override;

 private:
  std::string defaultState_;
  std::string state_;
  bool playing_ = false;
  float speed_ = 1;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::vector<std::string> history_;
};

}  // namespace engine::ui
