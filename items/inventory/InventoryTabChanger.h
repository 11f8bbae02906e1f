#pragma once
// The inventory page's tab switch: cosmetics, chests and power-ups. Each
// time the page is shown it opens the Chests tab, or the Cosmetics tab once
// after the profile's link to the cosmetics (the "ProfileLink" marker).

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

enum class InventoryTabs : std::int32_t { Cosmetics = 0, Chests = 1, PowerUps = 2 };

class InventoryTabButton : public engine::Behaviour {
 public:
  static constexpr const char* ClickSound = "Sfx - Click";

  engine::Ref<engine::ui::Image> tabImage;
  engine::Ref<engine::ui::Button> button;
  engine::ui::Sprite Activated, Deactivated;
  InventoryTabs tab = InventoryTabs::Chests;

  // The active look; the button cannot be pressed.
  void ActivateTab();
  // The resting look; the button can be pressed.
  void DeactivateTab();

 protected:
  void awake() override;
};

class InventoryTabChanger : public engine::Behaviour {
 public:
  static constexpr const char* ProfileLinkKey = "ProfileLink";
  // Raised by the tab buttons.
  static inline engine::Event<InventoryTabs> OnTabChange;

  std::map<InventoryTabs, engine::Ref<InventoryTabButton>> tabButtons;
  std::map<InventoryTabs, engine::Ref<engine::GameObject>> tabObjects;

  void ChangeTab(InventoryTabs tab);
  InventoryTabButton* SelectedTabButton() const { return selectedTabButton.get(); }
  engine::GameObject* SelectedTab() const { return selectedTab.get(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<InventoryTabButton> selectedTabButton;
  engine::Ref<engine::GameObject> selectedTab;
  engine::ScopedConnection tabChanges_;
};
