/*
 * Implements the scene tree's nodes: how components are attached, how activation spreads, how
 * nodes move between parents, and how subtrees are copied. Ownership sits in the parent's child
 * list or the engine's root list, so reparenting moves a unique_ptr from one list to the other.
 * Changes to components or children stamp a new version up the ancestor chain, while changes of
 * activation run down the tree and hand each affected behaviour to the engine's refresh. Cloning
 * combines both: it builds an inactive copy, fixes references through a map, then activates it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

GameObject& GameObject::create(std::string name, GameObject* parent) {
  return Engine::current().createObject(std::move(name), parent);
}

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine) { setName(std::move(name)); }

GameObject::~GameObject() {
  // Children and components go first, while this object is still intact.
  children_.clear();
  // The remembered lookups hold raw pointers into components_, so they are dropped before the
  // components are freed.
  lookups_.clear();
  components_.clear();
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  lookups_.clear();
  hierarchyChanged();
  // The first Transform attached becomes the object's transform; later attaches skip the cast.
  if (transform_ == nullptr) {
    transform_ = dynamic_cast<Transform*>(raw);
  }
  // Comes last, so the behaviour is already owned, linked to its object and findable when the
  // engine refreshes it.
  if (Behaviour* b = raw->asBehaviour()) engine_->refresh(*b);
}

void GameObject::removeComponent(Component& c) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != components_.end()) components_.erase(it);
  lookups_.clear();
  hierarchyChanged();
}

// One engine-wide counter supplies the number. If it stands at 41, this object and all its
// ancestors get 42, while siblings keep their old versions.
void GameObject::hierarchyChanged() {
  const std::uint64_t version = ++engine_->hierarchyChanges_;
  for (GameObject* o = this; o; o = o->parent_) o->hierarchyVersion_ = version;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActivation();
}

void GameObject::refreshActivation() {
  const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
  const bool now = parentActive && activeSelf_ && !dying_;
  // An unchanged result ends the walk here, because the descendants depend on this object only
  // through activeInHierarchy_.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  forEachComponentOfType<Behaviour>([this](Behaviour& b, const Component&) {
    engine_->refresh(b);
    return true;
  });
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActivation();
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::error("cannot parent '{}' under its own descendant", path());
      return;
    }
  }
  // Read before the move, since the world position depends on the old parent.
  const Vec3 world = transform_->position();
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
    // Stamps the old ancestors; the call after the move stamps the new ones.
    parent_->hierarchyChanged();
  } else {
    self = engine_->releaseRoot(*this);
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    engine_->adoptRoot(std::move(self), engine_->roots_.size());
  }
  if (worldPositionStays) transform_->setPosition(world);
  hierarchyChanged();
  refreshActivation();
}

std::size_t GameObject::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
  auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
  const std::size_t from = siblingIndex();
  // The object is in its own list, so the size is at least 1 and the subtraction cannot wrap.
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts after removal: moving A from 0 to 2 in [A,B,C,D] leaves [B,C,D], then gives
  // [B,C,A,D].
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  if (parent_) parent_->hierarchyChanged();
}

void GameObject::setAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
  setSiblingIndex(siblings.size() - 1);
}

// Takes the first live child matching each name and never backtracks to a later child of the same
// name. An empty path returns this object.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : node->children_) {
      if (c->name() == name && !c->destroyPending()) {
        next = c.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

void GameObject::destroyChildren() {
  for (const auto& c : children_) engine_->destroy(*c);
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name() : name();
}

void GameObject::keepAcrossSceneLoads() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  root->kept_ = true;
}

bool GameObject::keptAcrossSceneLoads() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->kept_;
}

GameObject& GameObject::clone(GameObject* parent, bool active) const {
  CloneMap map;
  GameObject* copy = nullptr;
  {
    Engine::LifecycleBatch batch(*engine_);
    copy = &engine_->createObject(name(), parent);
    copy->setActive(false);
    cloneInto(*copy, map);
    // Runs once the whole subtree is in the map, so a component can look up the copy of any node,
    // including ones copied after it.
    for (const auto& c : copy->getComponentsInChildren<Component>(true)) c->onCloned(map);
    copy->setActive(active);
  }
  return *copy;
}

void GameObject::cloneInto(GameObject& copy, CloneMap& map) const {
  map.add(this, &copy);
  copy.transform_->copyLayoutFrom(*transform_);
  map.add(transform_, copy.transform_);
  for (const auto& c : components_) {
    // The copy already has its own transform, which took its layout above.
    if (c.get() == transform_ || !c->alive() || c->destroyPending()) continue;
    if (c->cloner_ == nullptr) {
      Log::error("component of '{}' cannot be copied; the clone goes without it", path());
      continue;
    }
    std::unique_ptr<Component> cc = c->cloner_(*c);
    // Lets the copy be cloned in turn.
    cc->cloner_ = c->cloner_;
    map.add(c.get(), cc.get());
    copy.attach(std::move(cc));
  }
  for (const auto& child : children_) {
    if (child->destroyPending()) continue;
    GameObject& childCopy = engine_->createObject(child->name(), &copy);
    childCopy.activeSelf_ = child->activeSelf_;
    // Matches the inactive root of the copy. Left true, refreshActivation() would see no change on
    // activation and skip this child's behaviours.
    childCopy.activeInHierarchy_ = false;
    child->cloneInto(childCopy, map);
  }
}

}  // namespace engine
