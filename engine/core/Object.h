#pragma once
// Base of every scene object and component: an instance id, a name and a
// liveness token. `Ref<T>` is the handle to keep across frames: it reads as
// empty once its object is destroyed, so code never holds a dangling pointer.

#include <cstdint>
#include <memory>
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
  struct Life {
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
  InstanceId id_;
  std::string name_;
  std::shared_ptr<Life> life_;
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
    if (object) life_ = static_cast<const Object*>(object)->life_;
  }
  Ref(T& object) : Ref(&object) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    object_ = nullptr;
    life_.reset();
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const Object::Life> life_;
};

}  // namespace engine
