#pragma once
// The bottom tab bar of the menus, in its least form: the controller of the
// app-wide "Footer" template, reached through Instance(), which the
// match-making and match screens use to hide the bar.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Resources;
}

class FooterButtonsController : public engine::Behaviour {
 public:
  // The live controller, or none before the footer is loaded.
  static FooterButtonsController* Instance() { return _instance.get(); }

  static constexpr const char* TemplateName = "Footer";

  // Hides the tab bar.
  void DisableFooter();

  // Registers the template "Footer" (the bar with its controller).
  static void AddTemplate(engine::Resources& resources);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  static inline engine::Ref<FooterButtonsController> _instance;
};
