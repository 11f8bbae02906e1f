#include "menu/MainMenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

void MainMenuPanel::start() { engine::Log::info("Main menu shown"); }

void MainMenuPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create(TemplateName, parent);
    root.addComponent<engine::Panel>();
    root.addComponent<MainMenuPanel>();
    engine::GameObject::create("Title", &root).addComponent<engine::ui::Text>().setText("منوی اصلی");
    return root;
  });
}
