#pragma once
// Registers the menu's pages pushed from the main menu: "MainMenuProfile"
// and "MainMenuSettings".

namespace engine {
class Resources;
}

namespace Menu::Pages {

void AddTemplates(engine::Resources& resources);

}  // namespace Menu::Pages
