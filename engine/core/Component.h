#pragma once
// A component is attached to exactly one GameObject for its whole life.
// Plain components carry data and behaviour called by others; those that
// take part in the frame derive from Behaviour.

#include "engine/core/Object.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Engine;
class Behaviour;

// Maps objects of a cloned tree to their copies, for components that keep
// references into their own tree (see Component::onCloned).
class CloneMap {
 public:
  void add(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of `original` when it was part of the cloned tree, else `original`.
  template <typename T>
  T* resolve(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : dynamic_cast<T*>(it->second);
  }
  template <typename T>
  Ref<T> resolve(const Ref<T>& original) const {
    return Ref<T>(resolve(original.get()));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;

  template <typename T>
  T* getComponent() const;
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* getComponentInParent() const;

  // Called on the copy after a whole tree was cloned; override to point
  // references into the original tree at their copies.
  virtual void onCloned(const CloneMap&) {}

  // This component as a Behaviour, or null: the cast asked for most (on
  // every activation), answered without a lookup.
  Behaviour* asBehaviour() const { return behaviour_; }

 private:
  friend class GameObject;
  friend class Behaviour;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  Behaviour* behaviour_ = nullptr;
};

}  // namespace engine
