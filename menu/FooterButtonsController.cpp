/*
 * Runs the tab bar of the main menu: it keeps one tab selected, animates the change and opens the
 * page belonging to a tab. Requests arrive through ChangePageRequest and end in ChangePage, which
 * moves the selection, locks the buttons for a moment and hands over to OpenPage. The first
 * change, made by Initialise, only selects a tab. A single instance is kept, and currentButton is
 * the state shared by selection, locking and animations. Two small click-sound helpers come first.
 */
#include "menu/FooterButtonsController.h"

#include <utility>

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioManager.h"
#include "core/badges/NotificationBadge.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTweens.h"
#include "menu/MainMenuPanel.h"
#include "network/VersionHandler/NativeUserController.h"

void AudioReferencer::PlayClickSFX() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
}

void AudioReferencer::PlayPlaySFX() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Play Button");
}

void FooterButtonsController::awake() {
  // A second bar destroys itself here with registered_ still false, so its onEnable and
  // onApplicationQuit do nothing.
  if (_instance && _instance.get() != this) {
    engine::destroy(gameObject());
    return;
  }
  _instance = this;
  registered_ = true;
  Initialise();
}

void FooterButtonsController::Initialise() {
  // Needed before ChangePage below, whose activation animation scales the icon to this value.
  endScaleValue = {animationScale, animationScale};
  currentButton = GetButton(defaultPage);
  if (ButtonReferences* tab = ReferencesOf(currentButton.get()); tab && tab->GetIcon()) {
    // The default tab's icon starts at its raised position, so the first activation has no
    // distance to move it.
    tab->GetIcon()->transform().setLocalPosition({animationRelativeMove.x, animationRelativeMove.y, 0});
  }
  // Runs while canChangePage is still false and changes_ is 0, so it selects the tab without
  // opening a page.
  ChangePage(static_cast<int>(defaultPage));
  engine::Ref<FooterButtonsController> self(this);
  for (auto& [page, button] : Buttons) {
    if (!button) continue;
    clickSounds_.emplace_back(button->onClick += [self] {
      if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
    });
  }
  canChangePage = true;
  const bool native = Modules::VersionHandler::NativeUserController::IsNativeUser();
  // These two tabs are shown to native users only; their buttons stay in the map either way.
  for (MainPages page : {MainPages::Shop, MainPages::LeaderBoard}) {
    if (engine::ui::Button* button = GetButton(page)) button->gameObject().setActive(native);
  }
  // The tab bar belongs to the main menu, which shows it; made while the
  // loading panel or a match is on screen, it would cover their buttons.
  if (!gameObject().engine().findObjectOfType<MainMenuPanel>()) DisableFooter();
}

void FooterButtonsController::onEnable() {
  if (!registered_) return;
  engine::Ref<FooterButtonsController> self(this);
  // The connection lives from enable to disable, so a bar that is switched off ignores page
  // requests.
  pageRequests_ = ChangePageRequest += [self](int page) {
    if (self) self->ChangePage(page);
  };
}

void FooterButtonsController::onDisable() { pageRequests_.reset(); }

void FooterButtonsController::onDestroy() {
  pageRequests_.reset();
  // Only the registered bar clears the instance; a destroyed duplicate must leave the first one in
  // place.
  if (_instance.get() == this) _instance.reset();
}

void FooterButtonsController::onApplicationQuit() {
  if (!registered_) return;
  // Removing the key lets the next launch begin with a change that only selects; Save writes the
  // removal out before the process ends.
  PlayerPrefsUtility::DeleteKey(GameLoadedKey);
  PlayerPrefsUtility::Save();
}

void FooterButtonsController::DisableFooter() {
  // With no listed objects the whole bar is switched off, and this component with it. With a list,
  // only those objects go and the component keeps taking requests.
  if (disableObjects.empty()) {
    gameObject().setActive(false);
    return;
  }
  for (auto& object : disableObjects) {
    if (object) object->setActive(false);
  }
}

void FooterButtonsController::EnableFooter() {
  if (disableObjects.empty()) {
    gameObject().setActive(true);
    return;
  }
  for (auto& object : disableObjects) {
    if (object) object->setActive(true);
  }
}

// Null both for a page without an entry and for an entry whose button is gone.
engine::ui::Button* FooterButtonsController::GetButton(MainPages page) const {
  auto found = Buttons.find(page);
  return found == Buttons.end() ? nullptr : found->second.get();
}

ButtonReferences* FooterButtonsController::ReferencesOf(engine::ui::Button* button) const {
  return button ? button->gameObject().getComponent<ButtonReferences>() : nullptr;
}

void FooterButtonsController::ChangePage(int pageId) {
  const auto page = static_cast<MainPages>(pageId);
  engine::ui::Button* next = GetButton(page);
  if (!next) {
    engine::Log::warning("The tab bar has no button for page {}", pageId);
    return;
  }
  // The change made while the bar initialises never opens its page: a
  // "GameLoaded" left by a process that was killed (a restart ends the
  // process without the quit signal) must not push a second main menu.
  const bool opensPage = PlayerPrefsUtility::HasKey(GameLoadedKey) && canChangePage && changes_ > 0;
  // A tab whose page this build does not have stays unselected: the bar
  // keeps showing the page it shows.
  auto* pusher = next->gameObject().getComponent<engine::PanelPusher>();
  if (opensPage && pusher && !engine::Resources::current().has(pusher->panelTemplate)) {
    engine::Log::warning("The tab bar's page \"{}\" is not in this build; the tab stays on the current page",
                         pusher->panelTemplate);
    // Nothing has been touched yet, so selection, button lock and change count stay as they were.
    return;
  }
  // On the first change the old and the new tab are the same; the activation below then kills the
  // icon tweens started here.
  if (ButtonReferences* tab = ReferencesOf(currentButton.get())) PlayDeactiveAnimation(*tab);
  if (currentButton) currentButton->setInteractable(true);
  startRoutine(DelayedButtonActivation());
  currentButton = next;
  if (ButtonReferences* tab = ReferencesOf(next)) PlayActivateAnimation(*tab);
  // The selected tab cannot be pressed again; DelayedButtonActivation repeats this after it has
  // unlocked the others.
  next->setInteractable(false);
  currentPage = page;
  // Counted only for a change that went through, so if the default page has no button, the next
  // successful change is still the one that only selects.
  ++changes_;
  if (opensPage) {
    if (pusher) OpenPage(*pusher);
  } else {
    // Written by the first change, this key is what allows the later ones to open pages.
    PlayerPrefsUtility::SetInt(GameLoadedKey, 1);
  }
}

void FooterButtonsController::OpenPage(engine::PanelPusher& pusher) {
  // A page of the bar takes the place of the page of the bar on top, so
  // going from tab to tab never piles pages up on the stack.
  engine::PanelStack* stack = pusher.targetStack();
  // Without a stack there is no top page, and the code falls through to push.
  engine::Panel* top = stack ? stack->top() : nullptr;
  // The page on top already is not opened again: a new main menu asks for
  // the home tab on its first show, which would open yet another one.
  if (top && top->templateName() == pusher.panelTemplate) return;
  bool topIsTabPage = false;
  if (top) {
    // A panel counts as a tab page when its template is the one some tab's pusher opens.
    for (auto& [page, button] : Buttons) {
      auto* other = button ? button->gameObject().getComponent<engine::PanelPusher>() : nullptr;
      if (other && other->panelTemplate == top->templateName()) topIsTabPage = true;
    }
  }
  // From one tab's page to another the stack keeps its height; over any other panel, or an empty
  // stack, the page is added on top.
  if (topIsTabPage) {
    stack->swap(pusher.panelTemplate);
  } else {
    pusher.push();
  }
}

void FooterButtonsController::SetAllInteractable(bool state) {
  for (auto& [page, button] : Buttons) {
    if (button) button->setInteractable(state);
  }
}

engine::Routine FooterButtonsController::DelayedButtonActivation() {
  // Locks the whole bar while the change is animated, so quick taps cannot start a second change.
  SetAllInteractable(false);
  co_await engine::waitSeconds(ButtonLockSeconds);
  SetAllInteractable(true);
  // currentButton is read after the wait, so the tab locked again is the one selected by then.
  if (currentButton) currentButton->setInteractable(false);
}

void FooterButtonsController::DeactivateFooter() { SetAllInteractable(false); }

// Unlike the end of the delayed lock, this frees the selected tab's button too.
void FooterButtonsController::ActivateFooter() { SetAllInteractable(true); }

void FooterButtonsController::ActivateCurrentTab(double delay) { startRoutine(ActivateCurrentTabAfter(delay)); }

engine::Routine FooterButtonsController::ActivateCurrentTabAfter(double delay) {
  co_await engine::waitSeconds(delay);
  // Applies to the tab selected when the delay ends, which need not be the one selected at the
  // call.
  if (currentButton) currentButton->setInteractable(true);
}

void FooterButtonsController::DeactivateCurrentTabButton() {
  if (currentButton) currentButton->setInteractable(false);
}

// Each part of a tab is optional, and a missing one just drops out of the animation.
void FooterButtonsController::PlayActivateAnimation(ButtonReferences& tab) {
  using namespace engine;
  if (ui::Image* background = tab.GetBackground()) ui::fade(*background, 1, animationDuration);
  // Held back while the tab is selected; PlayDeactiveAnimation restores the badge's last state.
  if (NotificationBadge* badge = tab.GetNotificationBadge()) badge->TemporaryDisableBadge();
  if (ui::Image* icon = tab.GetIcon()) {
    // A quick change of tabs may find the opposite tweens still running; left alive, they would
    // pull the same icon two ways.
    tab.iconScale.kill();
    tab.iconMove.kill();
    tab.iconScale = tween::scale(icon->transform(), Vec3{endScaleValue.x, endScaleValue.y, 1}, animationDuration);
    tab.iconMove = tween::localMove(icon->transform(), Vec3{animationRelativeMove.x, animationRelativeMove.y, 0}, animationDuration);
    tab.iconMove.setEase(activationEase);
  }
  if (ui::LayoutElement* slot = tab.GetLayoutElement()) {
    ui::preferredWidth(*slot, 100, buttonBackgroundAnimationDuration).setEase(tween::Ease::OutCubic);
  }
}

void FooterButtonsController::PlayDeactiveAnimation(ButtonReferences& tab) {
  using namespace engine;
  // Stops at 0.2, so an unselected tab keeps a faint background.
  if (ui::Image* background = tab.GetBackground()) ui::fade(*background, 0.2f, animationDuration);
  if (NotificationBadge* badge = tab.GetNotificationBadge()) badge->EnableBadgeLastState();
  if (ui::Image* icon = tab.GetIcon()) {
    tab.iconScale.kill();
    tab.iconMove.kill();
    // The way back has its own duration and easing, and returns the icon to defaultScale and
    // defaultPoint whatever state the killed tweens left it in.
    tab.iconScale = tween::scale(icon->transform(), Vec3{defaultScale.x, defaultScale.y, 1}, descaleAnimationDuration);
    tab.iconMove = tween::localMove(icon->transform(), Vec3{defaultPoint.x, defaultPoint.y, 0}, descaleAnimationDuration);
    tab.iconMove.setEase(deactivationEase);
  }
  if (ui::LayoutElement* slot = tab.GetLayoutElement()) {
    ui::preferredWidth(*slot, -1, buttonBackgroundAnimationDuration).setEase(tween::Ease::OutCubic);
  }
}
