#pragma once
// A multicast event: an ordered list of handlers, all called by invoke().
//
//   Event<int> OnStepChanged;
//   OnStepChanged.add(this, &GamePanel::onStepChanged);     // bound member
//   OnStepChanged += bind(this, &GamePanel::onStepChanged); // the same, as an operator
//   OnStepChanged += &logStep;                               // free function
//   Connection c = OnStepChanged += [](int step) { ... };    // lambda: keep the token
//   OnStepChanged(3);
//   OnStepChanged.remove(this, &GamePanel::onStepChanged);  // or -=, or c.disconnect()
//
// Rules:
//   - Handlers run in the order they were added. Adding the same handler twice
//     makes it run twice; removing it takes away the most recently added one.
//     Removing a handler that is not there does nothing.
//   - During an invocation, handlers may add and remove handlers (themselves
//     included) and invoke the event again. A handler removed before its turn
//     does not run; a handler added during an invocation runs from the next
//     invocation on. If a handler destroys the event, the rest are skipped.
//   - A handler that throws is logged as an error and the others still run.
//   - Invoking allocates nothing; only adding does. Main thread only.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/events/Connection.h"
#include "engine/events/Delegate.h"

namespace engine {

namespace detail {
// Logs the exception being handled as an error; never throws.
void reportHandlerFailure() noexcept;
}  // namespace detail

template <typename... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  Event() = default;
  ~Event() { close(); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&& other) noexcept : core_(std::move(other.core_)) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      close();
      core_ = std::move(other.core_);
    }
    return *this;
  }

  template <typename T, typename M>
  Connection add(T* object, M method) {
    return addHandler(Handler(object, method));
  }
  // A Delegate, a bind(object, method), a free function, or any other callable
  // (identified only by the returned token).
  template <typename F>
  Connection add(F&& handler) {
    return addHandler(toHandler(std::forward<F>(handler)));
  }
  template <typename F>
  Connection operator+=(F&& handler) {
    return add(std::forward<F>(handler));
  }

  // Each remove returns whether a handler was removed.
  template <typename T, typename M>
  bool remove(T* object, M method) {
    return removeHandler(Handler(object, method));
  }
  bool remove(const Connection& connection) {
    if (!core_ || !connection.belongsTo(core_.get())) return false;
    return core_->removeLast([id = connection.id()](const Slot& s) { return s.id == id; });
  }
  // A Delegate, a bind(object, method) or a free function.
  template <typename F>
  bool remove(const F& handler) {
    using D = std::decay_t<F>;
    static_assert(std::is_same_v<D, Handler> || detail::kIsBoundMember<D> || detail::FunctionPointer<D>,
                  "a lambda is removed through the Connection that add() returned");
    if constexpr (std::is_same_v<D, Handler>) {
      return removeHandler(handler);
    } else {
      return removeHandler(Handler(static_cast<D>(handler)));
    }
  }
  template <typename F>
  bool operator-=(const F& handler) {
    return remove(handler);
  }

  void clear() {
    if (core_) core_->clear();
  }
  bool empty() const { return !core_ || core_->liveCount == 0; }

  void operator()(EventParam<Args>... args) const { invoke(args...); }

  void invoke(EventParam<Args>... args) const {
    if (!core_ || core_->slots.empty()) return;
    // Held so that a handler may destroy this event without pulling the slots
    // away from under the loop.
    const std::shared_ptr<Core> keep = core_;
    Core& core = *keep;
    const std::size_t count = core.slots.size();
    ++core.depth;
    for (std::size_t i = 0; i < count && !core.closed; ++i) {
      const Slot& slot = core.slots[i];
      if (!slot.live) continue;
      try {
        slot.handler(args...);
      } catch (...) {
        detail::reportHandlerFailure();
      }
    }
    if (--core.depth == 0) core.settle();
  }

 private:
  struct Slot {
    Handler handler;
    std::uint64_t id;
    bool live;
  };

  // The handler list. While an invocation runs, `slots` keeps its size and
  // order (the running handler lives in it): removals only mark slots dead and
  // additions wait in `pending`; both are settled when the outermost
  // invocation ends.
  struct Core final : detail::EventCore {
    std::vector<Slot> slots;
    std::vector<Slot> pending;
    std::uint64_t nextId = 1;
    std::size_t liveCount = 0;
    int depth = 0;
    bool hasDead = false;
    bool closed = false;

    std::uint64_t add(Handler handler) {
      const std::uint64_t id = nextId++;
      (depth > 0 ? pending : slots).push_back(Slot{std::move(handler), id, true});
      ++liveCount;
      return id;
    }

    template <typename Match>
    bool removeLast(Match match) {
      for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (match(*it)) {
          pending.erase(std::next(it).base());
          --liveCount;
          return true;
        }
      }
      for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        if (!it->live || !match(*it)) continue;
        if (depth > 0) {
          it->live = false;
          hasDead = true;
        } else {
          slots.erase(std::next(it).base());
        }
        --liveCount;
        return true;
      }
      return false;
    }

    void clear() {
      pending.clear();
      if (depth > 0) {
        for (Slot& s : slots) s.live = false;
        hasDead = true;
      } else {
        slots.clear();
      }
      liveCount = 0;
    }

    void settle() {
      if (hasDead) {
        std::erase_if(slots, [](const Slot& s) { return !s.live; });
        hasDead = false;
      }
      if (!pending.empty()) {
        for (Slot& s : pending) slots.push_back(std::move(s));
        pending.clear();
      }
    }

    void disconnect(std::uint64_t id) override {
      removeLast([id](const Slot& s) { return s.id == id; });
    }

    bool connected(std::uint64_t id) const override {
      for (const Slot& s : pending) {
        if (s.id == id) return true;
      }
      for (const Slot& s : slots) {
        if (s.id == id) return s.live;
      }
      return false;
    }
  };

  template <typename F>
  static Handler toHandler(F&& handler) {
    using D = std::decay_t<F>;
    if constexpr (std::is_same_v<D, Handler>) {
      return std::forward<F>(handler);
    } else if constexpr (detail::kIsBoundMember<D> || detail::FunctionPointer<D>) {
      return Handler(static_cast<D>(handler));
    } else {
      return Handler::fromCallable(std::forward<F>(handler));
    }
  }

  Connection addHandler(Handler handler) {
    if (!core_) core_ = std::make_shared<Core>();
    const std::uint64_t id = core_->add(std::move(handler));
    return Connection(core_, id);
  }

  bool removeHandler(const Handler& handler) {
    if (!core_) return false;
    return core_->removeLast([&handler](const Slot& s) { return s.handler == handler; });
  }

  // Called when this event goes away: a running invocation stops at the next
  // handler, and connections see the handlers as gone.
  void close() noexcept {
    if (!core_) return;
    if (core_->depth > 0) {
      core_->closed = true;
      core_->clear();
    }
    core_.reset();
  }

  std::shared_ptr<Core> core_;
};

}  // namespace engine
