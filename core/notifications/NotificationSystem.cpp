/*
 * Shows popups by key, closes or hides them, and runs the countdown that one of them may carry.
 * ShowNotification clones the panel template, sets it up from the key's card and records it twice:
 * by id in notifPanels_, and by key in the two process-wide registries. CloseNotification drops
 * the id at once and the key a second later, while HideNotification drops both immediately. The
 * key registries decide whether a key may be shown, so they have to change together.
 */
#include "core/notifications/NotificationSystem.h"

#include "core/events/WaitUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelEvents.h"
#include "services/GameAnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

// A function-local static, so the list is shared by every service instance and is built on first
// use. It must name the same keys as activeObjects().
std::vector<std::string>& activeKeys() {
  static std::vector<std::string> keys;
  return keys;
}

std::map<std::string, engine::Ref<NotificationPanel>>& activeObjects() {
  static std::map<std::string, engine::Ref<NotificationPanel>> objects;
  return objects;
}

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view value) {
  // The search resumes behind the inserted value, so a value that itself contains the placeholder
  // is not replaced again. The placeholder must not be empty, since an empty one matches at every
  // position and the loop would not end.
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace

std::function<void()> NotificationSystem::restartApplication;

// notifPanels_ is left out: a copied service starts without any popups of its own.
NotificationSystem::NotificationSystem(const NotificationSystem& other)
    : Packages::Singleton::MonoSingleton<NotificationSystem>(other),
      _counter(other._counter),
      notificationPanel(other.notificationPanel),
      notificationsDictionary(other.notificationsDictionary),
      notificationStack(other.notificationStack),
      lockedNotifications(other.lockedNotifications) {}

void NotificationSystem::onCloned(const engine::CloneMap& map) {
  _counter = map.resolve(_counter);
  notificationPanel = map.resolve(notificationPanel);
  notificationStack = map.resolve(notificationStack);
}

const std::vector<std::string>& NotificationSystem::ActiveNotifications() { return activeKeys(); }

const std::map<std::string, engine::Ref<NotificationPanel>>& NotificationSystem::ActiveNotificationObjects() {
  return activeObjects();
}

void NotificationSystem::awake() {
  MonoSingleton::awake();
  NotificationSystem* registered = Instance();
  // Past this line the object is the later service. For a key that both have, try_emplace keeps
  // the registered service's card.
  if (registered == nullptr || registered == this) return;
  // A second service (the app-wide template arriving after the boot popups
  // were shown): the registered one keeps its popups and registries and
  // takes the cards it lacks.
  for (const auto& [key, card] : notificationsDictionary) registered->notificationsDictionary.try_emplace(key, card);
  engine::Log::debug("NotificationSystem: the app-wide template's cards joined the boot's service");
  engine::destroy(gameObject());
}

void NotificationSystem::OnCreateSingleton() {
  if (notificationStack) {
    for (const auto& child : notificationStack->gameObject().children()) engine::destroy(*child);
  }
  // The registries outlive any one service, so a newly created one empties them. A key left over
  // from before would otherwise block its popup.
  activeKeys().clear();
  activeObjects().clear();
  if (!_counter) {
    auto& holder = engine::GameObject::create("NotificationSystem-Counter", &gameObject());
    _counter = &holder.addComponent<OtherClient::Counter>();
    // Idle until a countdown popup starts it.
    _counter->CounterCurrentState = OtherClient::CounterState::Stop;
  }
}

void NotificationSystem::ShowNotification(const std::string& notificationKey, ButtonAction onOk, ButtonAction onCancel,
                                          std::optional<std::int64_t> totalSecondsUntilFinish) {
  auto& keys = activeKeys();
  // A repeated key returns quietly: the popup already registered keeps its own actions, and the
  // new ones are dropped without being called.
  if (std::find(keys.begin(), keys.end(), notificationKey) != keys.end() || activeObjects().contains(notificationKey)) {
    return;
  }
  auto card = notificationsDictionary.find(notificationKey);
  if (card == notificationsDictionary.end()) {
    engine::Log::error("NotificationSystem: no card for the key '{}'; nothing is shown", notificationKey);
    return;
  }
  if (!notificationPanel || !notificationStack) {
    engine::Log::error("NotificationSystem: no panel template or stack; '{}' is not shown", notificationKey);
    return;
  }

  engine::GameObject& copy = notificationPanel->gameObject().clone(&notificationStack->gameObject());
  // The newest popup goes last among its siblings, which draws it over the earlier ones. The
  // template is kept inactive, so the clone has to be switched on.
  copy.setAsLastSibling();
  copy.setActive(true);
  auto* panel = copy.getComponent<NotificationPanel>();
  auto [id, shown] = panel->SetupNotification(card->second, notificationKey, std::move(onOk), std::move(onCancel));

  notifPanels_[id] = shown;
  AnimatePanelOpening(*shown);
  activeObjects()[notificationKey] = shown;
  keys.push_back(notificationKey);
  HandleEvents(notificationKey);
  if (auto* events = engine().findModule<engine::PanelEvents>()) events->popupShown(copy, notificationKey);

  if (totalSecondsUntilFinish) startCountdown(*shown, *totalSecondsUntilFinish);
}

void NotificationSystem::startCountdown(NotificationPanel& panel, std::int64_t seconds) {
  if (!_counter) return;
  engine::Ref<engine::ui::Text> label = panel.GetDescriptionText();
  // Taken while the text still holds "{time}". Each update starts again from this capture, because
  // the label loses the placeholder with the first rewrite.
  std::string shownText = label ? label->text() : std::string();
  OtherClient::Counter& counter = *_counter;
  counter.Reset();
  counter.StartCountDown(static_cast<float>(seconds));
  // One counter for every countdown popup: the latest one takes it over.
  counter.OnCounterUpdated.clear();
  counter.OnCounterUpdated += [label, shownText](float remaining) {
    if (!label) return;
    // Fractions are cut off, not rounded: 59.9 seconds left count as 59 and show as "59:00:00".
    const auto whole = static_cast<std::int32_t>(std::trunc(remaining));
    label->setText(replaceAll(shownText, "{time}", FormatTime(whole)));
  };
  counter.OnCounterStopped.clear();
  // Captures nothing of the popup, so the restart does not depend on the popup still being open.
  counter.OnCounterStopped += [] {
    if (restartApplication) {
      restartApplication();
    } else {
      engine::Log::error("NotificationSystem: the countdown ended but no application restart is configured");
    }
  };
}

void NotificationSystem::CloseNotification(std::int32_t id, const std::string& notificationKey) {
  auto entry = notifPanels_.find(id);
  // The id entry goes before anything else happens, so a second close of the same popup stops
  // here, although its key stays registered until the delay ends.
  if (entry == notifPanels_.end()) return;
  engine::Ref<NotificationPanel> panel = entry->second;
  notifPanels_.erase(entry);
  if (!panel) return;
  panel->ReleaseBackButton();
  AnimatePanelClosing(*panel);
  // The key is captured by value because the argument may be the popup's own string, as it is when
  // CloseNotifPanel calls, and that string dies with the popup.
  Modules::WaitUtil::Wait(1, *this, [key = notificationKey, panel] {
    // Only this popup's registration: the key may have been hidden and shown
    // again meanwhile.
    auto& objects = activeObjects();
    if (auto it = objects.find(key); it != objects.end() && (it->second == panel || !it->second)) removeActive(key);
    if (panel) engine::destroy(panel->gameObject());
  });
}

void NotificationSystem::HideNotification(const std::string& notificationKey) {
  auto& objects = activeObjects();
  auto it = objects.find(notificationKey);
  if (it == objects.end() || !it->second) return;
  NotificationPanel& panel = *it->second;
  // Without its id entry, a later CloseNotification for this popup finds nothing and returns.
  std::erase_if(notifPanels_, [&panel](const auto& entry) { return entry.second == &panel; });
  panel.ReleaseBackButton();
  panel.gameObject().setActive(false);
  engine::destroy(panel.gameObject());
  // There is no delay here, so the key can be shown again as soon as this returns.
  removeActive(notificationKey);
}

void NotificationSystem::removeActive(const std::string& key) {
  std::erase(activeKeys(), key);
  activeObjects().erase(key);
}

void NotificationSystem::AnimatePanelOpening(NotificationPanel& panel) { panel.AnimateOpening(); }

void NotificationSystem::AnimatePanelClosing(NotificationPanel& panel) {
  panel.AnimateClosing();
  panel.gameObject().setActive(false);
}

std::string NotificationSystem::FormatTime(std::int32_t totalSeconds) {
  // 3725 seconds, which is 1 hour, 2 minutes and 5 seconds, give "05:02:01". Hours do not wrap at
  // a day: 90000 seconds give "00:00:25".
  return fmt::format("{:02}:{:02}:{:02}", totalSeconds % 60, (totalSeconds % 3600) / 60, totalSeconds / 3600);
}

void NotificationSystem::HandleEvents(const std::string& notificationKey) {
  // ShowNotification calls this after its duplicate check, so a repeated request for a popup still
  // registered is not counted again.
  if (notificationKey != "connectionError") return;
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance()) {
    analytics->TrackDesignEvent("Sessions", "Connection_Issues", "Connection_Lost", "", "", 0);
  }
}
