#pragma once
// The first panel, pushed when the start-up is done. It shows a loading text;
// the sign-in and the routing to the next screen come with the sign-in.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}
namespace engine {
class GameObject;
class Resources;
}  // namespace engine

class LoadingPanel : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "LoadingPanel";
  static constexpr const char* LoadingTextKey = "Loading_Loading";

  engine::Ref<engine::ui::Text> loadingText;

  void start() override;

  // Registers the template "LoadingPanel": a panel with its loading text.
  static void AddTemplate(engine::Resources& resources);
};
