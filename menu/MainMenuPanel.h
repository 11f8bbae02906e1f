#pragma once
// The main menu, in its least form until its screen is built: a panel that
// says it is the main menu, and the entrance fees as the main menu last
// received them (the results panel reads them).

#include <map>

#include "engine/core/Behaviour.h"
#include "network/dto/GameMode.h"
#include "shop/Price.h"

namespace engine {
class Component;
class Resources;
}

class MainMenuPanel : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "MainMenuPanel";

  static inline std::map<::GameMode, std::map<::Difficulty, Modules::Shop::Models::Price>> GameModeEntranceFees;

  // Registers the template "MainMenuPanel".
  static void AddTemplate(engine::Resources& resources);

  // Swaps the top of the panel stack holding `from` for the main menu and
  // then closes the screens below it, so the menu is the root page again.
  // False (logged) when `from` is on no panel stack.
  static bool ShowAsRoot(const engine::Component& from);

 protected:
  void start() override;
};
