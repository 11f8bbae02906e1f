#pragma once
// The shop tab's badge for free rewards: while the tab button is shown it
// checks at once and then every `checkingInterval` seconds whether a free
// reward of the wallet is ready to be taken (no reset date, or one not
// later than now). While one is, the red dot shows and the button beats
// its heart, except while the shop tab itself is active; otherwise both
// are off. Without a wallet nothing is ready.
//
// The tab bar tells the badge when the shop tab becomes active
// (IconActivated) and when a tab becomes inactive (IconDeactivated); the
// badge follows `shopTabActive` itself when given it. The heartbeat is the
// animator's "HeartBeat" state, drawn as the red dot's beat.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

struct UserShop;

class ShopNotification : public engine::Behaviour {
 public:
  static constexpr const char* HeartBeatState = "HeartBeat";
  static constexpr const char* EmptyState = "EmptyState";
  // The red dot's beat while the heartbeat plays: its scale at the top of a
  // beat and the seconds of half a beat.
  static constexpr float BeatScale = 1.3f;
  static constexpr double HalfBeatSeconds = 0.35;

  // Layout.
  engine::Ref<engine::ui::Image> notificationBack;
  engine::Ref<engine::ui::Animator> animator;
  float checkingInterval = 3;
  // Whether the shop tab is the active one; none leaves it to the calls below.
  std::function<bool()> shopTabActive;

  void IconActivated();
  void IconDeactivated();
  void DisableNotificationState();
  void StopIconAnimation();

  bool WasPlayingAnimation() const { return wasPlayingAnimation; }
  bool InNotificationState() const { return notificationBack && notificationBack->gameObject().activeSelf(); }

  // The badge on a tab button: its red dot over the button's top corner and
  // the button's animator.
  static ShopNotification& AddTo(engine::GameObject& button, std::function<bool()> shopTabActive);

  // A free reward of the wallet is ready to be taken now.
  static bool FreeRewardReady(const UserShop& shop);
  static bool FreeRewardReady();

  void onCloned(const engine::CloneMap& map) override {
    notificationBack = map.resolve(notificationBack);
    animator = map.resolve(animator);
  }

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  engine::Routine Checking();
  engine::Routine HeartBeatOnceTabInactive();
  void Check();
  void EnableNotificationState();
  void StartIconAnimation();

  bool wasPlayingAnimation = false;
  bool iconActivated = false;
  bool lastTabActive_ = false;
  engine::RoutineHandle checking_;
  engine::RoutineHandle activationWait_;
  // The heartbeat as the player sees it: the dot swells and shrinks.
  engine::tween::Tween beat_;
};
