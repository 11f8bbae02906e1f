#pragma once
// The red-dot widgets. An item badge sits on one item card and goes out when
// the card is tapped; a parent badge sits on a tab or footer button and is
// lit while any of its locations holds dots. The dot bobs up and down while
// it is lit.

#include "core/badges/BadgeCenter.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include <vector>

class NotificationBadge : public engine::Behaviour {
 public:
  NotificationBadge() = default;
  NotificationBadge(const NotificationBadge& other);

  engine::Ref<engine::Transform> badgeVisual;  // the dot
  std::vector<BadgeNotificationLocation> locations;
  bool isParent = false;
  engine::Ref<engine::ui::Button> itemButton;
  int id = -1;  // -1: any id
  bool temporaryDisabled = false;
  bool lastState = false;
  engine::tween::Tween floatingTween;

  virtual void CheckAndSetNotification(BadgeNotificationLocation location, int id);
  virtual void InitializeParentNotificationBadge(BadgeNotificationLocation location, int id);
  virtual void ConsumeBadge(BadgeNotificationLocation location, int id);

  void InitializeItemNotificationBadge(const Modules::Shop::Models::ShopItem& item, BadgeNotificationLocation location);
  void InitializeItemNotificationBadge(const ItemConstants::CosmeticItem& item);
  void SetData(BadgeNotificationLocation location, int id);
  void EnableBadge();
  void DisableBadge();
  void TemporaryDisableBadge();
  void EnableBadgeLastState();
  void Animate();
  void PauseAnimation();

  bool lit() const { return lastState; }

  void start() override;
  void onEnable() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 protected:
  bool hasLocation(BadgeNotificationLocation location) const;

 private:
  void showDot(bool shown);
  void onItemTapped();

  engine::ScopedConnection consumed_;
  engine::ScopedConnection registered_;
  engine::ScopedConnection tapped_;
  bool started_ = false;
};

// A tab of the cosmetics view: lit while a dotted cosmetic of its own type
// is waiting.
class CosmeticTabNotificationBadge : public NotificationBadge {
 public:
  CosmeticTabNotificationBadge() = default;
  CosmeticTabNotificationBadge(const CosmeticTabNotificationBadge& other)
      : NotificationBadge(other), tabType(other.tabType), itemList(other.itemList) {}

  ItemConstants::CosmeticType tabType = ItemConstants::CosmeticType::Eye;
  std::vector<int> itemList;

  void CheckAndSetNotification(BadgeNotificationLocation location, int id) override;
  void InitializeParentNotificationBadge(BadgeNotificationLocation location, int id) override;
  void ConsumeBadge(BadgeNotificationLocation location, int id) override;
};

class FreeRewardNotificationBadge : public engine::Behaviour {
 public:
  FreeRewardNotificationBadge() = default;
  FreeRewardNotificationBadge(const FreeRewardNotificationBadge& other)
      : engine::Behaviour(other), badgeVisual(other.badgeVisual) {}

  engine::Ref<engine::Transform> badgeVisual;
  engine::tween::Tween floatingTween;

  void EnableBadge();
  void DisableBadge();
  void Animate();

  void onCloned(const engine::CloneMap& map) override { badgeVisual = map.resolve(badgeVisual); }
};
