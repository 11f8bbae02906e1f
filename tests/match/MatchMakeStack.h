#pragma once
// A panel stack for the match-making screen's tests: the screen's own
// template, and stand-ins for the screens it leads to (the match screen and
// the main menu), so a test sees which one was pushed and how often.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "match/panels/MatchMakePanel.h"

namespace matchtest {

struct MatchMakeStack {
  MatchMakeStack() {
    auto& resources = engine::Resources::current();
    Panels::MatchMakePanel::AddTemplate(resources);
    for (const char* name : {Panels::MatchMakePanel::GamePanelTemplate, Panels::MatchMakePanel::MainMenuTemplate}) {
      resources.add(name, [name](engine::GameObject* parent) -> engine::GameObject& {
        auto& root = engine::GameObject::create(name, parent);
        root.addComponent<engine::Panel>();
        return root;
      });
    }
    // On a canvas of its own, so the screen is drawn as on the phone.
    stack = &engine::ui::Canvas::createRoot("Stack").gameObject().addComponent<engine::PanelStack>();
  }

  Panels::MatchMakePanel& push() {
    stack->push(Panels::MatchMakePanel::TemplateName);
    return *stack->top()->getComponent<Panels::MatchMakePanel>();
  }
  std::string top() const { return stack->top() ? stack->top()->templateName() : ""; }
  int count(const std::string& name) const {
    int n = 0;
    for (std::size_t i = 0; i < stack->size(); ++i) n += stack->panel(i)->templateName() == name;
    return n;
  }

  engine::PanelStack* stack = nullptr;
};

}  // namespace matchtest
