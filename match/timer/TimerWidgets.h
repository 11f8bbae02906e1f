#pragma once
// The turn timer's widget: a bar across the top of the match screen with
// its handle animations, the red warning glow and the frost fill.
#include "engine/core/GameObject.h"
#include "match/timer/GameTimer.h"

GameTimer& createGameTimer(engine::GameObject& parent);
