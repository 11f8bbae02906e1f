#include "menu/MainMenuPanel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "menu/modes/MenuModeLayout.h"

void MainMenuPanel::start() { engine::Log::info("Main menu shown"); }

void MainMenuPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create(TemplateName, parent);
    root.addComponent<engine::Panel>();
    root.addComponent<MainMenuPanel>();
    engine::GameObject::create("Title", &root).addComponent<engine::ui::Text>().setText("منوی اصلی");
    AddPlayLayout(root);
    return root;
  });
}

bool MainMenuPanel::ShowAsRoot(const engine::Component& from) {
  engine::PanelStack* stack = engine::PanelStack::findFor(from);
  if (!stack) {
    engine::Log::error("{} is on no panel stack; no main menu", from.gameObject().name());
    return false;
  }
  engine::Ref<engine::PanelStack> target(stack);
  stack->swap(TemplateName, {}, [target] {
    engine::PanelStack* s = target.get();
    if (!s) return;
    std::vector<engine::Ref<engine::Panel>> below;
    for (std::size_t i = 0; i + 1 < s->size(); ++i) below.emplace_back(s->panel(i));
    for (auto& panel : below) {
      if (panel) s->close(*panel);
    }
  });
  return true;
}
