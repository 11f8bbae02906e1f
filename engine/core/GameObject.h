#pragma once
// A named node of the scene tree: an active flag, a parent, ordered children
// and components. Objects are owned by the tree (their parent, or the engine
// for roots); code keeps `Ref<GameObject>` handles, never owning pointers.

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Engine;

class GameObject final : public Object {
 public:
  // Creates an empty, active object under `parent` (a root when null) in the
  // current engine.
  static GameObject& create(std::string name, GameObject* parent = nullptr);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  Engine& engine() const { return *engine_; }
  Transform& transform() const { return *transform_; }

  // Activation.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  void setParent(GameObject* parent, bool worldPositionStays = false);
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  // The first descendant at a '/'-separated path of child names ("Top/Row/Label").
  GameObject* findChild(std::string_view path) const;
  // Deferred destroy of every child (end of frame).
  void destroyChildren();
  // "Path/From/Root" of names, for messages and dumps.
  std::string path() const;

  // Changes whenever what this object and its descendants hold changes: a
  // component attached, removed or marked for destruction, a child added,
  // removed or moved. Lets a caller keep the result of a search of the
  // subtree. Activation does not change it: a kept result of a search that
  // includes inactive objects is filtered by activeInHierarchy() on use.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  // Components.
  template <std::derived_from<Component> T, typename... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
      setCloner(ref, [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
      });
    }
    attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* getComponent() const {
    const TypeLookup first = firstOfType<T>();
    if (first.component == nullptr) return nullptr;
    if (first.component->alive() && !first.component->destroyPending()) return static_cast<T*>(first.match);
    if (!first.more) return nullptr;
    for (std::size_t i = first.index + 1; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (auto* t = componentCast<T>(c); t && c->alive() && !c->destroyPending()) return t;
    }
    return nullptr;
  }
  // Whether any component of type T is attached, in whatever state (alive,
  // enabled or waiting to be destroyed): a cheap test before a walk of the
  // components that checks their state.
  template <typename T>
  bool hasComponentOfType() const {
    return firstOfType<T>().component != nullptr;
  }
  // Calls `visit(T&, Component&)` for each attached component of type T, in
  // order and whatever its state, until it returns false. The first comes
  // from the remembered lookup; only the components after it are cast.
  template <typename T, typename Visit>
  void forEachComponentOfType(Visit&& visit) const {
    const TypeLookup first = firstOfType<T>();
    if (first.component == nullptr) return;
    const std::uint64_t version = hierarchyVersion_;
    if (!visit(*static_cast<T*>(first.match), *first.component)) return;
    // Most objects hold one component of a type: then nothing after the
    // first needs a cast, unless the visit changed what the object holds.
    if (!first.more && version == hierarchyVersion_) return;
    // By index: a visit may attach components.
    for (std::size_t i = first.index + 1; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (auto* t = componentCast<T>(c); t && !visit(*t, *c)) return;
    }
  }
  template <typename T>
  T& getOrAddComponent() {
    if (T* t = getComponent<T>()) return *t;
    return addComponent<T>();
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    collect<T>(out, false, true);
    return out;
  }
  // Searches this object first, then its descendants depth-first.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive, false);
    return out;
  }
  // Searches this object first, then its ancestors.
  template <typename T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kept when another scene is loaded (only meaningful for roots; a child is
  // kept with its root).
  void keepAcrossSceneLoads();
  bool keptAcrossSceneLoads() const;

  // A deep copy of this object under `parent` (a root when null). Components
  // are copied with their copy constructors; see Component::onCloned.
  GameObject& clone(GameObject* parent = nullptr) const { return clone(parent, activeSelf_); }
  // The same, with the copy's own active flag set to `active`: a copy made
  // inactive wakes and enables nothing until it is activated.
  GameObject& clone(GameObject* parent, bool active) const;

 private:
  friend class Engine;
  friend class Behaviour;
  GameObject(Engine& engine, std::string name);

  void attach(std::unique_ptr<Component> component);
  static void setCloner(Component& c, Component::Cloner cloner) { c.cloner_ = cloner; }
  void refreshActivation();
  void cloneInto(GameObject& copy, CloneMap& map) const;
  void removeComponent(Component& c);
  // A change to what this subtree holds: this object and its ancestors get a
  // new hierarchy version.
  void hierarchyChanged();
  template <typename T>
  void collect(std::vector<T*>& out, bool includeInactive, bool selfOnly) const {
    if (!includeInactive && !activeInHierarchy_ && !selfOnly) return;
    forEachComponentOfType<T>([&out](T& t, const Component& c) {
      if (c.alive() && !c.destroyPending()) out.push_back(&t);
      return true;
    });
    if (selfOnly) return;
    for (const auto& child : children_) child->collect<T>(out, includeInactive, false);
  }

  // The first attached component of a type (null when there is none) and
  // its pointer as that type. Lookups by type are frequent (layout, canvas
  // groups, searches of subtrees) and a dynamic_cast over every component
  // is costly, so each type's answer is kept until the component list
  // changes (attach, remove). A component's state (alive, waiting to be
  // destroyed) is checked by the caller, so it needs no invalidation.
  struct TypeLookup {
    const std::type_info* type;
    Component* component;
    void* match;
    std::size_t index;  // of `component` in the list
    bool more;          // whether a later component is of the type too
  };
  template <typename T>
  TypeLookup firstOfType() const {
    const std::type_info& type = typeid(T);
    for (const TypeLookup& l : lookups_) {
      if (l.type == &type) return l;
    }
    // Room for the few types an object is asked for (behaviours, layout, graphics) at once.
    if (lookups_.capacity() == 0) lookups_.reserve(4);
    TypeLookup found{&type, nullptr, nullptr, 0, false};
    for (std::size_t i = 0; i < components_.size(); ++i) {
      auto* t = componentCast<T>(components_[i].get());
      if (t == nullptr) continue;
      if (found.component != nullptr) {
        found.more = true;
        break;
      }
      found.component = components_[i].get();
      found.match = const_cast<void*>(static_cast<const void*>(t));
      found.index = i;
    }
    return lookups_.emplace_back(found);
  }

  Engine* engine_;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<TypeLookup> lookups_;
  std::uint64_t hierarchyVersion_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  bool dying_ = false;
};

template <typename T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}
template <typename T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::getComponentInParent() const {
  return gameObject_->getComponentInParent<T>();
}

}  // namespace engine
