/*
 * Turns a modal request into a pushed panel. ShowModal() first checks the throttle, then puts the
 * request's actions on the pusher for its type, caches its texts and pushes; the panel's view
 * fetches the texts through Instance() when shown. Both kinds of panel share one text cache, so a
 * new request overwrites the texts of the one before.
 */
#include "core/modals/NotificationPusher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

engine::Ref<NotificationPusher>& latest() {
  static engine::Ref<NotificationPusher> pusher;
  return pusher;
}

// When the last modal was shown, on the monotonic clock: the throttle must
// not depend on the wall clock, which the player can set. Kept per engine,
// which is per process in the app.
class ModalThrottle final : public engine::EngineModule {
 public:
  explicit ModalThrottle(engine::Engine&) {}
  // Without this flag a first request 1.5 s into the clock would be dropped, as 1.5 - 0 is below
  // 3.
  bool haveShown = false;
  double lastModalShownSeconds = 0;
};

engine::PanelPusher& ownPusher(engine::GameObject& host, const char* name, const char* panelTemplate) {
  auto& child = engine::GameObject::create(name, &host);
  auto& pusher = child.addComponent<engine::PanelPusher>();
  pusher.panelTemplate = panelTemplate;
  return pusher;
}

}  // namespace

NotificationPusher* NotificationPusher::Instance() { return latest().get(); }

void NotificationPusher::awake() {
  latest() = this;
  // Only missing pushers are made; ones set beforehand are kept.
  if (!okCancelPanelPusher) okCancelPanelPusher = &ownPusher(gameObject(), "OkCancelModalPusher", "OkCancelModal");
  if (!okPanelPusher) okPanelPusher = &ownPusher(gameObject(), "OkModalPusher", "OkModal");
}

void NotificationPusher::ShowModal(const ModalPanelData& data) {
  auto& throttle = engine().module<ModalThrottle>();
  const double now = engine().clock().monotonicSeconds();
  // After a modal at 10.0 s, a request at 12.9 s is dropped and one at 13.0 s passes. A dropped
  // request leaves the stored time alone, so repeated taps do not lengthen the wait.
  if (throttle.haveShown && now - throttle.lastModalShownSeconds < kThrottleSeconds) return;

  switch (data.type) {
    case ModalPanelData::ModalType::OkCancel:
      if (okCancelPanelPusher) {
        SetupConfirmAction(*okCancelPanelPusher, data);
        SetupCancelAction(*okCancelPanelPusher, data);
        CacheStringData(data);
        okCancelPanelPusher->push();
      }
      break;
    case ModalPanelData::ModalType::Ok:
      if (okPanelPusher) {
        SetupConfirmAction(*okPanelPusher, data);
        CacheStringData(data);
        okPanelPusher->push();
      }
      break;
    default:
      engine::Log::warning("Type not implemented in ShowModal!");
      break;
  }
  throttle.lastModalShownSeconds = now;
  throttle.haveShown = true;
}

void NotificationPusher::SetupConfirmAction(engine::PanelPusher& pusher, const ModalPanelData& data) {
  // The pusher is reused, so the previous modal's action must go first or OK would run both.
  pusher.onConfirm.clear();
  // The action is copied into the handler because `data` need not outlive the ShowModal() call.
  pusher.onConfirm += [action = data.onConfirm] {
    if (action) action();
  };
}

void NotificationPusher::SetupCancelAction(engine::PanelPusher& pusher, const ModalPanelData& data) {
  pusher.onCancel.clear();
  pusher.onCancel += [action = data.onCancel] {
    if (action) action();
  };
}

void NotificationPusher::CacheStringData(const ModalPanelData& data) {
  cachedTitle = data.titleString;
  cachedBody = data.bodyString;
  confirmText = data.okButtonString;
  cancelText = data.cancelButtonString;
}

std::tuple<std::string, std::string, std::string, std::string> NotificationPusher::GetCachedStrings() const {
  // These are copies, so a later request cannot change texts a view has already fetched.
  return {cachedTitle, cachedBody, confirmText, cancelText};
}
