#pragma once
// The prize panel of a top-player tournament: the mode's prize picture and
// the names of the three physical prizes, in place order. It shows only
// when the mode's running tournament offers three prizes and every one is
// physical; otherwise nothing is shown (logged).

#include <map>

#include "core/MonoSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/dto/GameMode.h"

namespace engine {
class Resources;
}

class TopUserHelpPanel : public Packages::Singleton::MonoSingleton<TopUserHelpPanel> {
 public:
  static constexpr const char* TemplateName = "TopUserHelpPanel";

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::ui::Image> prizeImage;
  std::map<::GameMode, engine::ui::Sprite> gameModePrizes;
  engine::Ref<engine::ui::Text> firstRankReward, secondRankReward, thirdRankReward, gameModeName;

  // Registers the template "TopUserHelpPanel" (a canvas of its own).
  static void AddTemplate(engine::Resources& resources);

  // True when the panel was shown.
  bool ShowPanel(::GameMode gameMode);
  void ClosePanel();
  void ClosePanelBackButton() { ClosePanel(); }

  void onCloned(const engine::CloneMap& map) override;
};
