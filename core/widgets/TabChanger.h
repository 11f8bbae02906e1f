#pragma once
// Switches between tab pages: the tab shown gets the enabled look on its
// button, the others the disabled look.

#include "core/containers/SerializableDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

#include <optional>

class TabChanger : public engine::Behaviour {
 public:
  TabChanger() = default;
  TabChanger(const TabChanger& other);

  SerializableDictionary<int, engine::Ref<engine::ui::Button>> tabButtons;
  SerializableDictionary<int, engine::Ref<engine::Transform>> tabPages;
  std::optional<engine::ui::Sprite> enabledTab;
  std::optional<engine::ui::Sprite> disabledTab;

  int CurrentIndex() const { return _currentIndex; }

  // Plays the click sound.
  void SetCurrentIndex(int index);
  void SetCurrentIndex(int index, bool playSound);
  // Presses the next (or previous) tab's button, wrapping around.
  void ChangeCurrentTab(bool isNext);

  void awake() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void setButtonLook(int index, const std::optional<engine::ui::Sprite>& look);

  int _currentIndex = 0;
  engine::Ref<engine::Transform> _currentTab;
};
