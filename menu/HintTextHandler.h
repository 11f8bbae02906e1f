#pragma once
// The loading screen's hints: while shown, one localised hint after another,
// starting from a random one and changing every `Delay` seconds of game
// time. Hidden, it stops; the next showing starts from a new random hint.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

class HintTextHandler : public engine::Behaviour {
 public:
  // Localisation keys of the hints.
  std::vector<std::string> HintTexts;
  engine::Ref<engine::ui::Text> HintTextUI;
  float Delay = 8;

  void ShowHintText(int index);
  int currentIndex() const { return currentIndex_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void ShowNextHintText();
  engine::Routine Cycle();

  int currentIndex_ = 0;
  engine::RoutineHandle cycle_;
};
