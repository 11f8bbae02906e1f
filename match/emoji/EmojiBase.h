#pragma once
// What an emoji shown on the match screen is: an object that plays itself
// and says when it is done (the viewer then removes it).

#include <functional>

#include "engine/core/Behaviour.h"

class EmojiBase : public engine::Behaviour {
 public:
  // Plays the emoji; `onFinished` runs once it is done.
  virtual void Show(std::function<void()> onFinished) = 0;
};
