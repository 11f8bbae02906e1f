#pragma once
// The match screen's exit button: it asks the player to confirm leaving an
// online match. Neither answer leaves it: the match goes on.
#include "engine/core/Behaviour.h"

class InGameSettings : public engine::Behaviour {
 public:
  static constexpr const char* kTitle = "خروج از بازی";
  static constexpr const char* kBody =
      "شما در حال بازی آنلاین می باشید. با خروج از بازی از امتیاز شما کسر خواهد شد. آیا از خروج خود مطمئن هستید؟";
  static constexpr const char* kExit = "خروج";
  static constexpr const char* kBack = "بازگشت";

  void ConfirmExit();
  void ExitGame() {}
};
