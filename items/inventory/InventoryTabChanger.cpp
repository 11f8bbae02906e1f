/*
 * Switches the inventory between its tabs so that at most one content object and one active button
 * are selected. A button's click raises the static OnTabChange event, which each enabled changer
 * hears and answers with ChangeTab.
 */
#include "items/inventory/InventoryTabChanger.h"

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MenuDataHolder.h"

void InventoryTabButton::awake() {
  if (!button) return;
  button->onClick.clear();
  // Copied by value, so the handler needs no pointer back to this component.
  const InventoryTabs mine = tab;
  button->onClick += [mine] {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(ClickSound);
    InventoryTabChanger::OnTabChange(mine);
  };
}

void InventoryTabButton::ActivateTab() {
  if (tabImage) tabImage->setSprite(Activated);
  if (button) button->setInteractable(false);
}

void InventoryTabButton::DeactivateTab() {
  if (tabImage) tabImage->setSprite(Deactivated);
  if (button) button->setInteractable(true);
}

void InventoryTabChanger::onEnable() {
  tabChanges_ = OnTabChange.add(this, &InventoryTabChanger::ChangeTab);
  ChangeTab(MenuDataHolder::Remove(ProfileLinkKey) ? InventoryTabs::Cosmetics : InventoryTabs::Chests);
}

void InventoryTabChanger::onDisable() { tabChanges_.reset(); }

void InventoryTabChanger::ChangeTab(InventoryTabs tab) {
  if (selectedTabButton) selectedTabButton->DeactivateTab();
  if (selectedTab) selectedTab->setActive(false);
  const auto button = tabButtons.find(tab);
  // A tab without a button or content gives a null Ref here. The old tab is already hidden by
  // then, so nothing is shown and the next change still works.
  selectedTabButton = button == tabButtons.end() ? engine::Ref<InventoryTabButton>() : button->second;
  const auto object = tabObjects.find(tab);
  selectedTab = object == tabObjects.end() ? engine::Ref<engine::GameObject>() : object->second;
  if (selectedTabButton) selectedTabButton->ActivateTab();
  if (selectedTab) selectedTab->setActive(true);
}
