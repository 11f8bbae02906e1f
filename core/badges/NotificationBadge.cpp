/*
 * Shows and hides the red dot according to what BadgeCenter reports. start() picks a role from
 * isParent: a parent listens to both BadgeCenter events and scans its locations, while an item
 * badge listens for consumption and for taps on its button. Both roles end in EnableBadge() or
 * DisableBadge(), which record lastState, switch the dot's object and run or pause one tween.
 * CosmeticTabNotificationBadge overrides the three virtual handlers to narrow the test to its own
 * cosmetic type.
 */
#include "core/badges/NotificationBadge.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "items/AtlasManager.h"

#include <algorithm>

namespace {

// The dot's bobbing: 9 units up and back every second, forever.
engine::tween::Tween bob(engine::Transform& dot) {
  // The target is absolute and read once, at creation: a dot resting at y = 20 swings between 20
  // and 29.
  return engine::tween::localMoveY(dot, dot.localPosition().y + 9, 1)
      .setEase(engine::tween::Ease::InOutSine)
      .setLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace

// Copies the setup only. Connections, tween, started_ and the two state flags keep their defaults,
// so a copy subscribes for itself in its own start().
NotificationBadge::NotificationBadge(const NotificationBadge& other)
    : engine::Behaviour(other),
      badgeVisual(other.badgeVisual),
      locations(other.locations),
      isParent(other.isParent),
      itemButton(other.itemButton),
      id(other.id) {}

// The copied references still name the source's objects until the map exchanges them.
void NotificationBadge::onCloned(const engine::CloneMap& map) {
  badgeVisual = map.resolve(badgeVisual);
  itemButton = map.resolve(itemButton);
}

bool NotificationBadge::hasLocation(BadgeNotificationLocation location) const {
  return std::find(locations.begin(), locations.end(), location) != locations.end();
}

void NotificationBadge::start() {
  started_ = true;
  if (isParent) {
    // Consumption makes a parent scan again instead of going dark, because another of its
    // locations may still hold dots. The handlers are virtual, so a cosmetic tab runs its own
    // versions here.
    consumed_.reset(BadgeCenter::badgeConsumed().add(
        [this](BadgeNotificationLocation l, int i) { InitializeParentNotificationBadge(l, i); }));
    registered_.reset(
        BadgeCenter::newBadgeRegistered().add([this](BadgeNotificationLocation l, int i) { CheckAndSetNotification(l, i); }));
    InitializeParentNotificationBadge(BadgeNotificationLocation::Unknown, -1);
  } else {
    consumed_.reset(BadgeCenter::badgeConsumed().add([this](BadgeNotificationLocation l, int i) { ConsumeBadge(l, i); }));
    if (itemButton) tapped_.reset(itemButton->onClick.add([this] { onItemTapped(); }));
  }
}

void NotificationBadge::onEnable() {
  // Each time a parent badge is shown it looks at its locations again.
  if (isParent && started_) InitializeParentNotificationBadge(BadgeNotificationLocation::Unknown, -1);
}

// The handlers capture a bare this, so the connections must end with the badge.
void NotificationBadge::onDestroy() {
  consumed_.reset();
  registered_.reset();
  tapped_.reset();
}

void NotificationBadge::onItemTapped() {
  if (locations.empty()) return;  // never bound to an item
  const BadgeNotificationLocation location = locations[0];
  const int tappedId = id;
  // The center is told first; the direct call below then puts out this dot without relying on the
  // center's event. Running ConsumeBadge() twice for one tap does no harm, as it sets the same
  // state again.
  BadgeCenter::ConsumeBadge(location, tappedId);
  ConsumeBadge(location, tappedId);
}

void NotificationBadge::CheckAndSetNotification(BadgeNotificationLocation location, int) {
  if (hasLocation(location)) EnableBadge();
}

void NotificationBadge::InitializeParentNotificationBadge(BadgeNotificationLocation, int) {
  const bool any = std::any_of(locations.begin(), locations.end(),
                               [](BadgeNotificationLocation l) { return BadgeCenter::LocationContainsNotification(l); });
  if (any) {
    EnableBadge();
  } else {
    DisableBadge();
  }
}

void NotificationBadge::ConsumeBadge(BadgeNotificationLocation location, int consumedId) {
  // An id of -1 matches whatever was consumed at the location; with id 7, consuming 8 leaves the
  // dot lit.
  if (hasLocation(location) && (id == -1 || id == consumedId)) DisableBadge();
}

void NotificationBadge::InitializeItemNotificationBadge(const Modules::Shop::Models::ShopItem& item,
                                                        BadgeNotificationLocation location) {
  const std::optional<int> itemId = BadgeCenter::ItemId(item);
  // An item without an id leaves id and locations untouched, so a badge that was never bound still
  // ignores taps.
  if (!itemId) return;
  id = *itemId;
  locations.push_back(location);
  if (BadgeCenter::RegisteredToBadgeCenter(item, location)) EnableBadge();
}

void NotificationBadge::InitializeItemNotificationBadge(const ItemConstants::CosmeticItem& item) {
  id = item.Index;
  locations.push_back(BadgeNotificationLocation::Cosmetics);
  if (BadgeCenter::RegisteredToBadgeCenter(item)) EnableBadge();
}

// A location already listed ends the call before newId is looked at. With -1 the location is
// added, but id and the dot stay as they are.
void NotificationBadge::SetData(BadgeNotificationLocation location, int newId) {
  if (hasLocation(location)) return;
  locations.push_back(location);
  if (newId != -1) {
    id = newId;
    EnableBadge();
  }
}

void NotificationBadge::showDot(bool shown) {
  if (badgeVisual) badgeVisual->gameObject().setActive(shown);
}

void NotificationBadge::EnableBadge() {
  // Recorded before the temporary check, so a badge lit while suppressed appears once
  // EnableBadgeLastState() runs.
  lastState = true;
  if (temporaryDisabled) return;
  showDot(true);
  Animate();
}

void NotificationBadge::DisableBadge() {
  lastState = false;
  showDot(false);
  PauseAnimation();
}

// Leaves lastState alone, since that is what EnableBadgeLastState() restores.
void NotificationBadge::TemporaryDisableBadge() {
  showDot(false);
  temporaryDisabled = true;
  PauseAnimation();
}

void NotificationBadge::EnableBadgeLastState() {
  temporaryDisabled = false;
  showDot(lastState);
  if (lastState) Animate();
}

void NotificationBadge::Animate() {
  // Resuming the existing tween keeps the resting height. A new one made in mid-swing, at 24
  // instead of 20, would bob between 24 and 33.
  if (floatingTween.isActive()) {
    floatingTween.play();
  } else if (badgeVisual) {
    floatingTween = bob(*badgeVisual);
  }
}

void NotificationBadge::PauseAnimation() { floatingTween.pause(); }

void CosmeticTabNotificationBadge::CheckAndSetNotification(BadgeNotificationLocation location, int newId) {
  if (!hasLocation(location)) return;
  const CosmeticCard* card = AtlasManager::GetSpecificCosmeticCardOrDefault(tabType, newId);
  // The lookup may answer with a default card, so the index is compared before the id counts as
  // one of this tab's.
  if (card == nullptr || card->Index != newId) return;
  // Ids are kept unique here, so the single erase in ConsumeBadge() removes an id completely.
  if (std::find(itemList.begin(), itemList.end(), newId) == itemList.end()) itemList.push_back(newId);
  EnableBadge();
}

void CosmeticTabNotificationBadge::InitializeParentNotificationBadge(BadgeNotificationLocation, int) {
  const bool any = std::any_of(locations.begin(), locations.end(),
                               [](BadgeNotificationLocation l) { return BadgeCenter::LocationContainsNotification(l); });
  // Both tests are needed: the first covers the locations as a whole, the second this tab's type.
  if (any && BadgeCenter::CosmeticTypeContainsNotification(tabType)) {
    EnableBadge();
  } else {
    DisableBadge();
  }
}

void CosmeticTabNotificationBadge::ConsumeBadge(BadgeNotificationLocation location, int consumedId) {
  if (!hasLocation(location)) return;
  auto it = std::find(itemList.begin(), itemList.end(), consumedId);
  if (it == itemList.end()) return;
  itemList.erase(it);
  // With ids 3 and 7 waiting, consuming 3 keeps the dot lit and consuming 7 puts it out.
  if (itemList.empty()) DisableBadge();
}

// This widget keeps no state flags and subscribes to nothing here; the dot follows the calls it
// gets.
void FreeRewardNotificationBadge::EnableBadge() {
  if (badgeVisual) badgeVisual->gameObject().setActive(true);
  Animate();
}

void FreeRewardNotificationBadge::DisableBadge() {
  floatingTween.kill();
  if (badgeVisual) badgeVisual->gameObject().setActive(false);
}

void FreeRewardNotificationBadge::Animate() {
  if (floatingTween.isActive()) {
    floatingTween.play();
  } else if (badgeVisual) {
    floatingTween = bob(*badgeVisual);
  }
}
