#pragma once
// The match screen's scene objects on a 1080x1920 portrait canvas: the
// header with the two player cards, six word rows per player, the typed word
// with its outline, the match keyboard with its submit key, the turn timer,
// the turn banner and the information page, wired into the screen's
// component. The template adds the power-up deck, the power-up use
// animation and glow, and the emoji.
#include "engine/core/GameObject.h"
#include "match/keyboard/KeyboardWidgets.h"
#include "match/panels/GamePanel.h"

// Lays out everything but the keyboard (which `keys` already holds) under
// `root` and sets `panel`'s references to it.
void layOutGamePanel(Panels::GamePanel& panel, engine::GameObject& root, const MatchKeyboardWidgets& keys);
