#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace engine {
namespace {
InstanceId nextInstanceId() {
  static InstanceId next = 0;
  return ++next;
}

// Every Ref test reads a liveness token, so the tokens are kept together:
// they come from blocks of slots, and the tokens of objects made one after
// another (a key and its parts) lie side by side on a few cache lines rather
// than each beside its own object's other allocations.
template <typename T>
class SlotPool {
 public:
  T* take() {
    if (free_ == nullptr) refill();
    Slot* slot = free_;
    free_ = slot->next;
    return ::new (static_cast<void*>(&slot->value)) T();
  }
  void give(T* value) {
    value->~T();
    auto* slot = reinterpret_cast<Slot*>(value);
    slot->next = free_;
    free_ = slot;
  }

 private:
  union Slot {
    Slot* next;
    T value;
    Slot() : next(nullptr) {}
  };
  static_assert(std::is_trivially_destructible_v<T>);

  void refill() {
    constexpr std::size_t kSlots = 4096 / sizeof(Slot);
    auto& block = blocks_.emplace_back(std::make_unique<Slot[]>(kSlots));
    // Threaded so that slots are taken in address order.
    for (std::size_t i = kSlots; i-- > 0;) {
      block[i].next = free_;
      free_ = &block[i];
    }
  }

  Slot* free_ = nullptr;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
};

// Never destroyed: objects and Refs held by statics may outlive any other
// static.
template <typename Life>
SlotPool<Life>& lifePool() {
  static auto* pool = new SlotPool<Life>();
  return *pool;
}
}  // namespace

Object::Life* Object::newLife() { return lifePool<Life>().take(); }

void Object::release(Life* life) {
  if (--life->holders == 0) lifePool<Life>().give(life);
}

Object::Object() : id_(nextInstanceId()), life_(newLife()) {}

Object::Object(const Object& other) : id_(nextInstanceId()), name_(other.name_), life_(newLife()) {}

Object::~Object() {
  life_->alive = false;
  release(life_);
}

}  // namespace engine
