/*
 * Shows one tab page at a time and remembers its index and transform, so the next switch knows
 * what to hide. ChangeCurrentTab doesn't switch pages itself: it fires the neighbouring button's
 * click event and relies on that button's listeners to select the tab.
 */
#include "core/widgets/TabChanger.h"

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

TabChanger::TabChanger(const TabChanger& other)
    : engine::Behaviour(other),
      tabButtons(other.tabButtons),
      tabPages(other.tabPages),
      enabledTab(other.enabledTab),
      disabledTab(other.disabledTab) {}

void TabChanger::onCloned(const engine::CloneMap& map) {
  for (auto& [index, button] : tabButtons) button = map.resolve(button);
  for (auto& [index, page] : tabPages) page = map.resolve(page);
}

void TabChanger::awake() {
  // Only records page 0 as the one to hide first; no page or button is changed here.
  if (auto it = tabPages.find(0); it != tabPages.end()) _currentTab = it->second;
}

void TabChanger::SetCurrentIndex(int index) { SetCurrentIndex(index, true); }

void TabChanger::setButtonLook(int index, const std::optional<engine::ui::Sprite>& look) {
  auto it = tabButtons.find(index);
  if (it == tabButtons.end() || !it->second) return;
  if (auto* image = it->second->getComponent<engine::ui::Image>()) image->setSprite(look);
}

void TabChanger::SetCurrentIndex(int index, bool playSound) {
  auto page = tabPages.find(index);
  // Checked before anything changes, so a bad index leaves the present tab showing.
  if (page == tabPages.end() || !page->second) {
    engine::Log::error("TabChanger '{}': no tab page {}", gameObject().path(), index);
    return;
  }
  if (playSound) {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
  }
  // The old tab is switched off before the new one is switched on, so choosing the current tab
  // again still leaves it shown and enabled.
  setButtonLook(_currentIndex, disabledTab);
  if (_currentTab) _currentTab->gameObject().setActive(false);
  _currentIndex = index;
  page->second->gameObject().setActive(true);
  _currentTab = page->second;
  setButtonLook(index, enabledTab);
}

void TabChanger::ChangeCurrentTab(bool isNext) {
  const int count = static_cast<int>(tabButtons.size());
  if (count == 0) return;
  const int step = isNext ? 1 : -1;
  // Adding count keeps the result from being negative: with 3 tabs, going back from 0 gives (-1 +
  // 3) % 3 = 2.
  const int next = ((_currentIndex + step) % count + count) % count;
  auto it = tabButtons.find(next);
  if (it != tabButtons.end() && it->second) it->second->onClick();
}
