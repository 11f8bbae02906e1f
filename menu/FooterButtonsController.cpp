#include "menu/FooterButtonsController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

void FooterButtonsController::awake() {
  if (!_instance) _instance = this;
}

void FooterButtonsController::onDestroy() {
  if (_instance.get() == this) _instance.reset();
}

void FooterButtonsController::DisableFooter() { gameObject().setActive(false); }

void FooterButtonsController::EnableFooter() { gameObject().setActive(true); }

void FooterButtonsController::ChangePage(int) {}

void FooterButtonsController::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create(TemplateName, parent);
    root.addComponent<FooterButtonsController>();
    return root;
  });
}
