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
class InventoryTabChanger;

namespace InventoryPage {

inline constexpr const char* TemplateName = "InventoryPanel";

// Builds the tab buttons and the chests and power-ups tabs under `page`
// (a full-screen page root on the 1080x1920 screen); `cosmeticsTab` (when
// given) becomes the Cosmetics tab's content.
InventoryTabChanger& AddTabs(engine::GameObject& page, engine::GameObject* cosmeticsTab);

void AddTemplate(engine::Resources& resources);

}  // namespace InventoryPage
