#pragma once
// The older snap-scroll list of game modes: only the element `ElementNumber`
// can be played; the selected item shows in colour, the one left behind in
// black and white. Driven by the list's transition event in the layout.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

// One item of the list (the C++ name of the list's game-mode panel item).
class ModePanelItem : public engine::Behaviour {
 public:
  static constexpr double kFadeSeconds = 0.3;

  // The group whose opacity shows the colour state.
  engine::Ref<engine::ui::CanvasGroup> group;

  void ColorState();
  void BlackWhiteState();
};

class ChangeModeHandler : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ModePanelItem>> GameModes;
  engine::Ref<engine::GameObject> priceField;
  engine::Ref<engine::ui::Button> PlayButton;
  int ElementNumber = 0;

  // Indices outside the list change no item.
  void OnTransition(int selectedElement, int prevElement);

 protected:
  void start() override;

 private:
  ModePanelItem* item(int index) const;
};
