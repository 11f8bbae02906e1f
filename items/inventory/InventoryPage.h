#pragma once
// The inventory page's scene objects: the tab switch (cosmetics, chests,
// power-ups) with the chests tab, the power-ups tab and the chest reveal.
// AddTabs builds them into any page (the cosmetics page passes its own
// cosmetics content); the template "InventoryPanel" is a page of its own
// holding them.

namespace engine {
class GameObject;
class Resources;
}  // namespace engine
class ChestViewPanel;
class InventoryTabChanger;
class PowerUpsInventoryPanel;

namespace InventoryPage {

inline constexpr const char* TemplateName = "InventoryPanel";

// Builds the tab buttons and the chests and power-ups tabs under `page`
// (a full-screen page root on the 1080x1920 screen); `cosmeticsTab` (when
// given) becomes the Cosmetics tab's content.
InventoryTabChanger& AddTabs(engine::GameObject& page, engine::GameObject* cosmeticsTab);

// Fill `tab` (a full-screen object of a page) with the chests tab, or the
// power-ups tab, laid out between the page's tab buttons (at y 300) and
// the tab bar's strip.
ChestViewPanel& AddChestsTab(engine::GameObject& tab);
PowerUpsInventoryPanel& AddPowerUpsTab(engine::GameObject& tab);

void AddTemplate(engine::Resources& resources);

}  // namespace InventoryPage
