#pragma once
// A panel template that only names a screen, for tests that check which
// screen the menus push and how often, without building it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/resources/Resources.h"

namespace menutest {

inline void AddStandInPanel(const char* name) {
  engine::Resources::current().add(name, [name](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create(name, parent);
    root.addComponent<engine::Panel>();
    return root;
  });
}

}  // namespace menutest
