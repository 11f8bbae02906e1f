/*
 * Runs a badge on a tab button from two inputs: a repeated check of the wallet's free rewards and
 * the shop tab's active state. The check shows or hides the dot and asks for the heartbeat; the
 * tab state decides whether the beat may start now or has to wait. Both paths meet in
 * StartIconAnimation and StopIconAnimation, where wasPlayingAnimation makes repeated calls
 * harmless.
 */
#include "shop/ShopNotification.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "network/ServerAndData/UserData.h"

ShopNotification& ShopNotification::AddTo(engine::GameObject& button, std::function<bool()> shopTabActive) {
  engine::Engine::LifecycleBatch batch(button.engine());
  engine::GameObject& dot = engine::GameObject::create("FreeRewardDot", &button);
  dot.transform().setAnchoredPosition({56, 62});
  dot.transform().setSize({40, 40});
  auto& image = dot.addComponent<engine::ui::Image>();
  engine::ui::Sprite sprite;
  sprite.name = sprite.textureName = "BadgeDot";
  image.setSprite(sprite);
  // The dot lies over the button, so it must not take the taps meant for it.
  image.setRaycastTarget(false);
  dot.setActive(false);
  auto& beat = button.getOrAddComponent<engine::ui::Animator>();
  beat.setDefaultState(EmptyState);
  beat.setEnabled(false);
  auto& badge = button.addComponent<ShopNotification>();
  badge.notificationBack = &image;
  badge.animator = &beat;
  badge.shopTabActive = std::move(shopTabActive);
  return badge;
}

bool ShopNotification::FreeRewardReady(const UserShop& shop) {
  const auto now = engine::Engine::current().clock().utcNow();
  for (const auto& item : shop.freeShopItems) {
    if (!item.ResetDate || *item.ResetDate <= now) return true;
  }
  return false;
}

bool ShopNotification::FreeRewardReady() {
  const auto& shop = ServerAndData::UserData::GetUserShop();
  return shop && FreeRewardReady(*shop);
}

void ShopNotification::onEnable() {
  // Seeds both flags, so update() reacts only to later changes; without a callback both start
  // false.
  lastTabActive_ = shopTabActive && shopTabActive();
  iconActivated = lastTabActive_;
  checking_ = startRoutine(Checking());
}

void ShopNotification::onDisable() {
  // The routines end with the behaviour; the heartbeat is stopped by hand.
  StopIconAnimation();
}

void ShopNotification::update() {
  if (!shopTabActive) return;
  const bool active = shopTabActive();
  if (active == lastTabActive_) return;
  lastTabActive_ = active;
  if (active) IconActivated();
  else IconDeactivated();
}

engine::Routine ShopNotification::Checking() {
  while (true) {
    Check();
    co_await engine::waitSeconds(checkingInterval);
  }
}

void ShopNotification::Check() {
  if (FreeRewardReady()) EnableNotificationState();
  else DisableNotificationState();
}

void ShopNotification::EnableNotificationState() {
  if (notificationBack) notificationBack->gameObject().setActive(true);
  if (!wasPlayingAnimation && !iconActivated) StartIconAnimation();
  if (iconActivated) {
    // Each check made while the tab is active replaces the previous wait, so only one is pending.
    stopRoutine(activationWait_);
    activationWait_ = startRoutine(HeartBeatOnceTabInactive());
  }
}

engine::Routine ShopNotification::HeartBeatOnceTabInactive() {
  co_await engine::waitUntil([this] { return !iconActivated; });
  StartIconAnimation();
}

void ShopNotification::DisableNotificationState() {
  // Ended first, or the wait could start the beat after the dot is hidden.
  stopRoutine(activationWait_);
  if (notificationBack) notificationBack->gameObject().setActive(false);
  StopIconAnimation();
}

void ShopNotification::StartIconAnimation() {
  if (!animator || wasPlayingAnimation) return;
  animator->setEnabled(true);
  animator->play(HeartBeatState, 0, 0);
  wasPlayingAnimation = true;
  if (notificationBack) {
    beat_.kill();
    beat_ = engine::tween::scale(notificationBack->transform(), BeatScale, HalfBeatSeconds);
    // Swells for 0.35 s and shrinks for 0.35 s, a beat of 0.7 s, repeated until StopIconAnimation
    // kills it.
    beat_.setLoops(-1, engine::tween::LoopType::Yoyo).setTarget(&notificationBack->gameObject());
  }
}

void ShopNotification::StopIconAnimation() {
  if (!wasPlayingAnimation || !animator) return;
  animator->play(EmptyState);
  // Applies the empty state while the animator is still enabled.
  animator->advance(0);
  animator->setEnabled(false);
  wasPlayingAnimation = false;
  beat_.kill();
  // A killed tween leaves the dot at its current size, for example 1.2, so the scale is put back.
  if (notificationBack) notificationBack->transform().setLocalScale({1, 1, 1});
}

void ShopNotification::IconActivated() {
  iconActivated = true;
  StopIconAnimation();
}

void ShopNotification::IconDeactivated() {
  iconActivated = false;
  StartIconAnimation();
}
