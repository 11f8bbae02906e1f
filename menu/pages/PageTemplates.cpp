/*
 * Passes the resource registry to each page class in turn, which registers its own template.
 */
#include "menu/pages/PageTemplates.h"

#include "menu/pages/MainMenuProfile.h"
#include "menu/pages/MainMenuSettings.h"

namespace Menu::Pages {

void AddTemplates(engine::Resources& resources) {
  MainMenuProfile::AddTemplate(resources);
  MainMenuSettings::AddTemplate(resources);
}

}  // namespace Menu::Pages
