#pragma once
// The game's message bus: string-keyed messages delivered once per frame to
// subscribers that say whether they consumed them, counted frame triggers, a
// store of global values and a thread-safe set of named locks.
//
// It differs from engine::EventBus, which calls handlers synchronously when a
// name is triggered: here a post waits for the bus object's next update, a
// message nobody consumes can be offered again every frame (queue) or run a
// fallback in that frame's late step. Only the named locks are used in the
// game (through WaitUtil::Wait).
//
// All state is per process and is reset when the engine that first used it
// ends. Lock, Unlock, HasLock, Post, Subscribe and UnSubscribe may be called
// from any thread; the rest belongs to the main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Modules {

using EventInfo = std::vector<std::any>;
// Returns true when it consumed the message.
using EventFunction = std::function<bool(const EventInfo&)>;

struct EventObject {
  std::string key;
  EventInfo info;
  bool queue = false;
  std::function<void()> onNotConsumed;
};

class EventBus : public engine::Behaviour {
 public:
  // Any object's address identifies a subscriber.
  using Identifier = const void*;

  // Makes the bus object ("EventBus", kept across scene loads) unless there is one.
  static void Initialize();
  static EventBus* GetInstance() { return _instance.get(); }

  // False when the identifier already has a function for the event.
  static bool Subscribe(Identifier identifier, std::string_view eventName, EventFunction func);
  static void UnSubscribe(Identifier identifier);
  static void Post(std::string_view eventName, EventInfo info = {}, bool queue = false,
                   std::function<void()> onNotConsumed = nullptr);

  // Fires on the `number`-th Consume.
  static void Trigger(std::string_view eventName, std::int32_t number = 1);
  static bool Consume(std::string_view eventName, bool onlyAfterFrameCount = false, bool remove = true);

  static void SetGlobal(std::string_view key, std::any value);
  // The stored value; throws std::out_of_range for an absent key.
  static const std::any& GetGlobal(std::string_view key);
  // The stored value, or the default when the key is absent or holds another type.
  static bool GetGlobalBool(std::string_view key, bool defaultValue);
  static std::int32_t GetGlobalInt(std::string_view key, std::int32_t defaultValue);
  static std::int64_t GetGlobalLong(std::string_view key, std::int64_t defaultValue);
  static std::string GetGlobalString(std::string_view key, std::string_view defaultValue);

  // True when `name` was not locked (and now is).
  static bool Lock(std::string_view name);
  static void Unlock(std::string_view name);
  static bool HasLock(std::string_view name);

 protected:
  void update() override;
  void lateUpdate() override;

 private:
  using Subscriptions = std::map<Identifier, std::map<std::string, EventFunction, std::less<>>>;
  struct State {
    std::map<std::string, std::pair<std::int32_t, std::uint64_t>, std::less<>> triggers;
    std::map<std::string, std::any, std::less<>> globals;
    Subscriptions subscriptions;
    Subscriptions subscriptionsQ;
    std::vector<EventObject> postQ;
    std::vector<EventObject> _postQ;
    std::vector<EventObject> _notConsumeQ;
    bool _queued = false;
    std::set<std::string, std::less<>> LockSet;
    bool bound = false;
  };
  static State& state();
  static std::mutex& postLock();
  static std::mutex& subscriptionLock();
  static std::shared_mutex& LockSlim();

  static inline engine::Ref<EventBus> _instance;
};

}  // namespace Modules
