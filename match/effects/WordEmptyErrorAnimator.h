#pragma once
// The mark shown when an incomplete word is submitted: each time it is
// enabled it pops in with a twist, pops out and hides itself (0.5 s).
#include "engine/core/Behaviour.h"

class WordEmptyErrorAnimator : public engine::Behaviour {
 public:
  void onEnable() override;
};
