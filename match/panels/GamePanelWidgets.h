#pragma once
// The match screen's scene objects on a 1080x1920 portrait canvas: the two
// player cards' places, six word rows per player, the typed word with its
// outline, the match keyboard with its submit key, the turn timer and the
// turn banner, wired into the screen's component.
#include "engine/core/GameObject.h"
#include "match/keyboard/KeyboardWidgets.h"
#include "match/panels/GamePanel.h"

// Lays out everything but the keyboard (which `keys` already holds) under
// `root` and sets `panel`'s references to it.
void layOutGamePanel(Panels::GamePanel& panel, engine::GameObject& root, const MatchKeyboardWidgets& keys);
