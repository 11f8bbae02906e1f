#pragma once
// A replay row with a real layout: four small tiles and their clouds,
// hidden until the row is typed.
#include "engine/core/GameObject.h"
#include "match/tiles/VirtualKeyboard.h"

#include <string>

VirtualKeyboard& createReplayRow(engine::GameObject& parent, std::string name, engine::GameObject& tileTemplate);
