#pragma once
// Base of every scene object and component: an instance id, a name and a
// liveness token. `Ref<T>` is the handle to keep across frames: it reads as
// empty once its object is destroyed, so code never holds a dangling pointer.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

using InstanceId = std::int64_t;

class Engine;

template <typename T>
class Ref;

class Object {
 public:
  Object();
  // A copy is a new object: new id, new liveness; only the name is copied.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  InstanceId instanceId() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // False once the object is destroyed (immediately or at the end of the
  // frame of a deferred destroy).
  bool alive() const { return alive_; }
  // True from a deferred destroy request until the object is gone.
  bool destroyPending() const { return destroyPending_; }

 protected:
  // The liveness token, shared by the object and every Ref to it and freed
  // by the last of them. Objects and Refs belong to the main thread, so the
  // count is a plain integer.
  struct Life {
    std::uint32_t holders = 1;
    bool alive = true;
  };
  void markDead() {
    life_->alive = false;
    alive_ = false;
  }
  void setDestroyPending() { destroyPending_ = true; }

 private:
  template <typename T>
  friend class Ref;
  friend class Engine;
  static Life* newLife();
  static void release(Life* life);
  InstanceId id_;
  std::string name_;
  Life* life_;
  // The object's own copy of its liveness, so that a test of a live object
  // reads the object rather than the separately allocated token.
  bool alive_ = true;
  bool destroyPending_ = false;
};

// A liveness-checked handle. `get()` yields nullptr once the object is gone.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) {
      life_ = static_cast<const Object*>(object)->life_;
      ++life_->holders;
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : object_(other.object_), life_(other.life_) {
    if (life_) ++life_->holders;
  }
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    std::swap(life_, other.life_);
    return *this;
  }
  ~Ref() { reset(); }

  T* get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    object_ = nullptr;
    if (life_) Object::release(std::exchange(life_, nullptr));
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* object_ = nullptr;
  Object::Life* life_ = nullptr;
};

}  // namespace engine
