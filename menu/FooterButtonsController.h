#pragma once
// The bottom tab bar of the menus, in its least form: the controller of the
// app-wide "Footer" template, reached through Instance(), which the
// match-making and match screens use to hide the bar.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine {
class Resources;
}

// The pages of the tab bar; screens that ask for a page pass these values
// as plain integers.
enum class MainPages : std::int32_t { Shop = 0, LeaderBoard = 1, Home = 2, Cosmetic = 3, page5 = 4 };

class FooterButtonsController : public engine::Behaviour {
 public:
  // Any screen raises it to select a page.
  static inline engine::Event<int> ChangePageRequest;

  // The live controller, or none before the footer is loaded.
  static FooterButtonsController* Instance() { return _instance.get(); }

  static constexpr const char* TemplateName = "Footer";

  // Hides the tab bar.
  void DisableFooter();
  // Shows the tab bar.
  void EnableFooter();
  // Highlights the page's tab and opens its panel.
  void ChangePage(int page);

  // Registers the template "Footer" (the bar with its controller).
  static void AddTemplate(engine::Resources& resources);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  static inline engine::Ref<FooterButtonsController> _instance;
};
