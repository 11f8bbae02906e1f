#pragma once
// The parts of the main menu's screen that choose and start a game mode,
// built into the main menu's template by MainMenuPanel.

namespace engine {
class GameObject;
}

// The mode carousel, the selector with its emblems, name, description and
// countdowns, the theme and the decorations.
void AddModeSelectLayout(engine::GameObject& menuRoot);
// The play button with its reward hint, and the difficulty pickers with
// their provider.
void AddPlayLayout(engine::GameObject& menuRoot);
