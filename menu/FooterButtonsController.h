#pragma once
// The bottom tab bar of the menus: Shop, LeaderBoard, Home and Cosmetic. One
// app-wide template ("Footer") loaded at start-up, kept for the process and
// reached through Instance(). It keeps exactly one tab highlighted, animates
// the change from one tab to the next and opens the chosen page on the panel
// stack. Other screens ask for a page through ChangePageRequest, hide the
// bar while match-making or a match runs, and lock or free its buttons.
//
// The change made while the bar initialises opens no page; every later one
// does, while "GameLoaded" is stored (it is written by the first change and
// deleted when the application quits).

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class PanelPusher;
class Resources;
namespace ui {
class Button;
class Image;
class LayoutElement;
class Text;
}  // namespace ui
}  // namespace engine

class NotificationBadge;

// The pages of the tab bar; screens that ask for a page pass these values
// as plain integers.
enum class MainPages : std::int32_t { Shop = 0, LeaderBoard = 1, Home = 2, Cosmetic = 3, page5 = 4 };

// The parts of one tab button the bar animates.
class ButtonReferences : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Text> text;
  // The button's width slot in the bar's row.
  engine::Ref<engine::ui::LayoutElement> layoutElement;
  engine::Ref<NotificationBadge> notificationBadge;

  engine::ui::Image* GetIcon() const { return icon.get(); }
  engine::ui::Image* GetBackground() const { return background.get(); }
  engine::ui::Text* GetTextHolder() const { return text.get(); }
  engine::ui::LayoutElement* GetLayoutElement() const { return layoutElement.get(); }
  NotificationBadge* GetNotificationBadge() const { return notificationBadge.get(); }

  // The icon's running scale and move, cancelled by the next animation.
  engine::tween::Tween iconScale;
  engine::tween::Tween iconMove;
};

// The click sounds bound to buttons in the layout.
class AudioReferencer : public engine::Behaviour {
 public:
  void PlayClickSFX();
  void PlayPlaySFX();
};

class FooterButtonsController : public engine::Behaviour {
 public:
  // Any screen raises it to select a page.
  static inline engine::Event<int> ChangePageRequest;

  // The live controller, or none before the footer is loaded.
  static FooterButtonsController* Instance() { return _instance.get(); }

  static constexpr const char* TemplateName = "Footer";
  static constexpr const char* GameLoadedKey = "GameLoaded";
  // How long no tab can be pressed after a change.
  static constexpr double ButtonLockSeconds = 0.5;

  // The tab buttons by page; each carries ButtonReferences and a pusher of
  // its page.
  std::map<MainPages, engine::Ref<engine::ui::Button>> Buttons;
  // Layout values.
  float animationScale = 1.15f;
  engine::Vec2 animationRelativeMove{0, 18};  // the active icon's place
  double animationDuration = 0.25;
  double descaleAnimationDuration = 0.2;
  double buttonBackgroundAnimationDuration = 0.25;
  engine::tween::Ease activationEase = engine::tween::Ease::OutBack;
  engine::tween::Ease deactivationEase = engine::tween::Ease::OutQuad;
  MainPages defaultPage = MainPages::Home;
  // The objects that make up the visible bar.
  std::vector<engine::Ref<engine::GameObject>> disableObjects;

  // Hides the tab bar.
  void DisableFooter();
  // Shows the tab bar.
  void EnableFooter();
  // Highlights the page's tab and opens its panel.
  void ChangePage(int page);
  // The tab button of a page; null when the bar has none.
  engine::ui::Button* GetButton(MainPages page) const;
  // Every tab button non-interactable / interactable.
  void DeactivateFooter();
  void ActivateFooter();
  // After `delay` seconds the highlighted tab can be pressed again.
  void ActivateCurrentTab(double delay);
  // The highlighted tab cannot be pressed.
  void DeactivateCurrentTabButton();

  void PlayActivateAnimation(ButtonReferences& tab);
  void PlayDeactiveAnimation(ButtonReferences& tab);

  MainPages CurrentPage() const { return currentPage; }
  engine::ui::Button* CurrentButton() const { return currentButton.get(); }
  bool CanChangePage() const { return canChangePage; }

  // Registers the template "Footer" (the bar with its controller).
  static void AddTemplate(engine::Resources& resources);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onApplicationQuit() override;

 private:
  void Initialise();
  void SetAllInteractable(bool state);
  void OpenPage(engine::PanelPusher& pusher);
  engine::Routine DelayedButtonActivation();
  engine::Routine ActivateCurrentTabAfter(double delay);
  ButtonReferences* ReferencesOf(engine::ui::Button* button) const;

  engine::Vec2 endScaleValue{1, 1};
  engine::Vec2 defaultScale{1, 1};
  engine::Vec2 defaultPoint{1, 1};
  engine::Ref<engine::ui::Button> currentButton;
  MainPages currentPage = MainPages::Home;
  bool canChangePage = false;
  // Changes made by this bar; the first opens no page.
  int changes_ = 0;
  engine::ScopedConnection pageRequests_;
  std::vector<engine::ScopedConnection> clickSounds_;
  bool registered_ = false;

  static inline engine::Ref<FooterButtonsController> _instance;
};
