#pragma once
// The key layout of one league: the key template and how many keys each of
// the three rows takes.
#include "engine/core/Object.h"
#include "tournaments/LeagueScoreArena.h"

class KeyboardKey;

namespace Modules::Tournament {

struct LeagueKeyboardCard {
  ::League League = static_cast<::League>(0);
  engine::Ref<KeyboardKey> KeyboardKeyTemplate;
  int FirstRow = 0;
  int SecondRow = 0;
  int ThirdRow = 0;
};

}  // namespace Modules::Tournament
