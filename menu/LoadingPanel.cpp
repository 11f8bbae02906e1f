#include "menu/LoadingPanel.h"

#include "core/localization/LocalizationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

void LoadingPanel::start() {
  engine::Log::info("Loading panel shown");
  if (!loadingText) return;
  auto* localization = Modules::Notification::LocalizationController::Instance();
  loadingText->setText(localization ? localization->GetString(LoadingTextKey) : std::string(LoadingTextKey));
}

void LoadingPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create(TemplateName, parent);
    root.addComponent<engine::Panel>();
    auto& panel = root.addComponent<LoadingPanel>();
    auto& label = engine::GameObject::create("LoadingText", &root);
    panel.loadingText = &label.addComponent<engine::ui::Text>();
    return root;
  });
}
