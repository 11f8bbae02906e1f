#pragma once
// The main menu's play button: shows what the selected mode costs.

#include "engine/core/Behaviour.h"
#include "shop/Price.h"

class MatchMakeButton : public engine::Behaviour {
 public:
  void SetButtonVisuals(const Modules::Shop::Models::Price& price);
  void Lock(bool isLocked);
};
