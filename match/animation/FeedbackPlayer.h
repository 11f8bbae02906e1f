#pragma once
// An editor-configured effect sequence (sound, haptics, motion) started from
// code. The sequence itself is content; headless, a play is counted so that
// screens and tests can see it was asked for.
#include "engine/core/Behaviour.h"

class FeedbackPlayer : public engine::Behaviour {
 public:
  void PlayFeedbacks() { ++plays_; }
  int plays() const { return plays_; }

 private:
  int plays_ = 0;
};
