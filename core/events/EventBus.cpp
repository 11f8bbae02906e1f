/*
 * Collects posted messages and hands them out in the bus object's update, then runs the fallbacks
 * of unconsumed ones in lateUpdate. A message moves from _postQ to postQ to a local list, and from
 * there it is dropped, posted again or put in _notConsumeQ. Triggers, globals and named locks live
 * in the same State but take effect at once, without the queue. Posts and subscriptions have a
 * mutex each and the named locks a shared one, and handlers run with none of them held.
 */
#include "core/events/EventBus.h"

#include "core/EngineStatics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Modules {

// The reset is registered on the first call made while an engine exists; earlier calls just use
// the state. Assigning a fresh State also clears bound, so the next engine registers its own
// reset.
EventBus::State& EventBus::state() {
  static State s;
  if (!s.bound && engine::Engine::exists()) {
    s.bound = true;
    core::EngineStatics::onEngineEnd([] {
      std::scoped_lock guard(postLock(), subscriptionLock(), LockSlim());
      s = State{};
    });
  }
  return s;
}

std::mutex& EventBus::postLock() {
  static std::mutex lock;
  return lock;
}
std::mutex& EventBus::subscriptionLock() {
  static std::mutex lock;
  return lock;
}
std::shared_mutex& EventBus::LockSlim() {
  static std::shared_mutex lock;
  return lock;
}

void EventBus::Initialize() {
  if (_instance || !engine::Engine::exists()) return;
  auto& object = engine::GameObject::create("EventBus");
  _instance = &object.addComponent<EventBus>();
  object.keepAcrossSceneLoads();
}

bool EventBus::Subscribe(Identifier identifier, std::string_view eventName, EventFunction func) {
  std::lock_guard guard(subscriptionLock());
  // try_emplace keeps the function already stored for this identifier and event. To replace it,
  // the subscriber has to call UnSubscribe first, which drops all its events.
  return state().subscriptions[identifier].try_emplace(std::string(eventName), std::move(func)).second;
}

void EventBus::UnSubscribe(Identifier identifier) {
  std::lock_guard guard(subscriptionLock());
  state().subscriptions.erase(identifier);
}

// Runs no handler itself. A handler may call it during delivery, because update has released
// postLock by then; the new message goes out in the next update.
void EventBus::Post(std::string_view eventName, EventInfo info, bool queue, std::function<void()> onNotConsumed) {
  std::lock_guard guard(postLock());
  State& s = state();
  s._queued = true;
  s._postQ.push_back(EventObject{std::string(eventName), std::move(info), queue, std::move(onNotConsumed)});
}

void EventBus::update() {
  State& s = state();
  if (!s._queued) return;
  s._notConsumeQ.clear();
  {
    std::lock_guard guard(postLock());
    // Swapping keeps the lock short and leaves _postQ empty for messages that arrive during
    // delivery.
    std::swap(s.postQ, s._postQ);
  }
  {
    std::lock_guard guard(subscriptionLock());
    // Delivery walks a copy, so handlers can subscribe and unsubscribe without breaking the loop.
    // Such changes count from the next update.
    s.subscriptionsQ = s.subscriptions;
  }
  std::vector<EventObject> delivering = std::move(s.postQ);
  s.postQ.clear();
  for (EventObject& message : delivering) {
    bool consumed = false;
    for (const auto& [identifier, functions] : s.subscriptionsQ) {
      auto it = functions.find(message.key);
      // Each subscriber of the event gets the message, even after an earlier one has consumed it.
      // Empty functions are skipped.
      if (it != functions.end() && it->second && it->second(message.info)) consumed = true;
    }
    if (consumed) continue;
    if (message.queue) {
      // This lands in _postQ, not in the list being walked, so the message is offered once per
      // update. The queue flag is tested first, so a queued message's fallback is not run.
      Post(message.key, message.info, true, nullptr);
    } else if (message.onNotConsumed) {
      s._notConsumeQ.push_back(std::move(message));
    }
  }
}

void EventBus::lateUpdate() {
  // The list is taken out of the state before any fallback runs, so a fallback can use the bus
  // freely.
  std::vector<EventObject> fallbacks = std::move(state()._notConsumeQ);
  state()._notConsumeQ.clear();
  for (EventObject& message : fallbacks) message.onNotConsumed();
}

// Triggering a name again replaces its remaining count and its frame; counts do not add up.
void EventBus::Trigger(std::string_view eventName, std::int32_t number) {
  const std::uint64_t frame = engine::Engine::exists() ? engine::time().frameCount : 0;
  state().triggers.insert_or_assign(std::string(eventName), std::pair{number, frame});
}

bool EventBus::Consume(std::string_view eventName, bool onlyAfterFrameCount, bool remove) {
  State& s = state();
  auto it = s.triggers.find(eventName);
  if (it == s.triggers.end()) return false;
  const std::uint64_t frame = engine::Engine::exists() ? engine::time().frameCount : 0;
  // A trigger set in frame 10 can be consumed from frame 11 on. The test comes before the
  // countdown, so a refused call does not use up a count.
  if (onlyAfterFrameCount && it->second.second >= frame) return false;
  // After Trigger with number 3, the first two calls leave 2 and 1 and return false; the third
  // leaves 0 and fires.
  if (--it->second.first > 0) return false;
  if (remove) {
    s.triggers.erase(it);
  } else {
    // With the count below zero, each later Consume that passes the frame test fires too, until
    // one removes the trigger or Trigger sets it anew.
    it->second.first = -1;
  }
  return true;
}

void EventBus::SetGlobal(std::string_view key, std::any value) {
  state().globals.insert_or_assign(std::string(key), std::move(value));
}

const std::any& EventBus::GetGlobal(std::string_view key) {
  auto& globals = state().globals;
  auto it = globals.find(key);
  if (it == globals.end()) throw std::out_of_range("no global value '" + std::string(key) + "'");
  return it->second;
}

namespace {
// any_cast needs the exact type and does not convert: a value stored as std::int32_t gives
// GetGlobalLong its default, and a stored const char* gives GetGlobalString its default.
template <typename T>
T globalOr(const std::map<std::string, std::any, std::less<>>& globals, std::string_view key, T fallback) {
  auto it = globals.find(key);
  if (it == globals.end()) return fallback;
  if (const T* value = std::any_cast<T>(&it->second)) return *value;
  return fallback;
}
}  // namespace

bool EventBus::GetGlobalBool(std::string_view key, bool defaultValue) {
  return globalOr(state().globals, key, defaultValue);
}
std::int32_t EventBus::GetGlobalInt(std::string_view key, std::int32_t defaultValue) {
  return globalOr(state().globals, key, defaultValue);
}
std::int64_t EventBus::GetGlobalLong(std::string_view key, std::int64_t defaultValue) {
  return globalOr(state().globals, key, defaultValue);
}
std::string EventBus::GetGlobalString(std::string_view key, std::string_view defaultValue) {
  return globalOr(state().globals, key, std::string(defaultValue));
}

bool EventBus::Lock(std::string_view name) {
  std::unique_lock guard(LockSlim());
  // Test and insert happen under one exclusive lock, so when two threads ask for the same name
  // just one gets true.
  return state().LockSet.emplace(name).second;
}

// Has no owner check: any caller can release a name, and releasing one that is not locked does
// nothing.
void EventBus::Unlock(std::string_view name) {
  std::unique_lock guard(LockSlim());
  auto& set = state().LockSet;
  if (auto it = set.find(name); it != set.end()) set.erase(it);
}

bool EventBus::HasLock(std::string_view name) {
  std::shared_lock guard(LockSlim());
  return state().LockSet.contains(name);
}

}  // namespace Modules
