/*
 * Gathers the roots of changed layouts during the frame and rebuilds each once at its end. A root
 * is the topmost object of an unbroken chain of layout groups, since a change in a child can
 * resize everything above it. Changes arrive through markDirty or are noticed by comparing the
 * signatures of watched groups. Layout::rebuild does the same work at once for a whole subtree.
 */
#include "engine/ui/Layout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine::ui {
namespace {

// The callback returns true to go on, so the search stops at the first usable component.
template <typename T>
T* enabledComponent(const GameObject& o) {
  T* found = nullptr;
  o.forEachComponentOfType<T>([&found](T& t, const Component&) {
    if (t.enabled() && t.alive() && !t.destroyPending()) found = &t;
    return found == nullptr;
  });
  return found;
}

bool hasGroup(const GameObject& o) { return o.activeInHierarchy() && enabledComponent<LayoutGroup>(o) != nullptr; }

bool isController(const GameObject& o) {
  return hasGroup(o) || (o.activeInHierarchy() && enabledComponent<ContentSizeFitter>(o) != nullptr);
}

// Climbs while the parent has an active group: for an item in a row in a column it returns the
// column. Null means that no group or fitter is concerned.
GameObject* layoutRootOf(GameObject& object) {
  GameObject* root = isController(object) ? &object : nullptr;
  for (GameObject* o = &object; o->parent() != nullptr && hasGroup(*o->parent());) {
    o = o->parent();
    root = o;
  }
  return root;
}

// Works from the bottom up, because a group's totals come from its children's sizes. The fitter
// runs last, once the group on the same object has its totals.
void calculate(GameObject& o, int axis) {
  LayoutGroup* group = enabledComponent<LayoutGroup>(o);
  if (group != nullptr) {
    for (const auto& child : o.children()) {
      if (child->activeInHierarchy()) calculate(*child, axis);
    }
    group->calculateAxis(axis);
  }
  if (ContentSizeFitter* fitter = enabledComponent<ContentSizeFitter>(o)) fitter->fitAxis(axis);
}

// Works from the top down: a child group can share out its space only after its parent has sized
// it.
void place(GameObject& o, int axis) {
  LayoutGroup* group = enabledComponent<LayoutGroup>(o);
  if (group == nullptr) return;
  group->placeAxis(axis);
  for (const auto& child : o.children()) {
    if (child->activeInHierarchy()) place(*child, axis);
  }
}

void rebuildRoot(GameObject& root) {
  // The horizontal axis is finished before the vertical one starts, as heights can depend on
  // widths; a flexible grid counts its rows from its final width.
  for (int axis : {kHorizontal, kVertical}) {
    calculate(root, axis);
    place(root, axis);
  }
}

void rebuildTree(GameObject& o, bool isTop) {
  if (!o.activeInHierarchy()) return;
  // Objects under a parent group were already covered by that group's root. The top object is
  // exempt, so a rebuild can start in the middle of a chain.
  const bool inParentGroup = !isTop && o.parent() != nullptr && hasGroup(*o.parent());
  if (isController(o) && !inParentGroup) rebuildRoot(o);
  for (std::size_t i = 0; i < o.childCount(); ++i) rebuildTree(*o.child(i), false);
}

}  // namespace

void Layout::rebuild(GameObject& root) { rebuildTree(root, true); }

void Layout::markDirty(GameObject& object) {
  if (object.destroyPending() || !object.alive()) return;
  GameObject* root = layoutRootOf(object);
  if (root == nullptr) return;
  object.engine().module<LayoutSystem>().markDirty(*root);
}

AxisSizes Layout::sizesOf(const GameObject& object, int axis) {
  AxisSizes s;
  for (const auto& c : object.components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(c.get());
    const Behaviour* behaviour = c->asBehaviour();
    if (source == nullptr || (behaviour != nullptr && !behaviour->enabled())) continue;
    const AxisSizes v = source->layoutSizes(axis);
    // Several sources on one object don't add up; the largest value wins.
    s.min = std::max(s.min, v.min);
    s.preferred = std::max(s.preferred, v.preferred);
    s.flexible = std::max(s.flexible, v.flexible);
  }
  if (const LayoutElement* e = enabledComponent<const LayoutElement>(object)) {
    // A negative value leaves the sources' size alone. Zero or more replaces it, even with less:
    // an image preferring 64 with an element preferring 40 gets 40, and a minimum of 50 then lifts
    // that to 50.
    if (e->minSize(axis) >= 0) s.min = e->minSize(axis);
    if (e->preferredSize(axis) >= 0) s.preferred = e->preferredSize(axis);
    if (e->flexibleSize(axis) >= 0) s.flexible = e->flexibleSize(axis);
  }
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

// ---- LayoutSystem ---------------------------------------------------------

LayoutSystem::LayoutSystem(Engine& engine)
    : engine_(engine), hook_(engine.addHook(FramePhase::EndOfFrame, [this] { update(); })) {}

LayoutSystem::~LayoutSystem() { engine_.removeHook(hook_); }

void LayoutSystem::markDirty(GameObject& root) {
  for (const Ref<GameObject>& r : dirty_) {
    if (r.get() == &root) return;
  }
  dirty_.emplace_back(root);
}

void LayoutSystem::watch(LayoutGroup& group) { watched_.push_back({Ref<LayoutGroup>(group), group.signature()}); }

void LayoutSystem::unwatch(LayoutGroup& group) {
  // Entries whose group is already gone are dropped along the way.
  std::erase_if(watched_, [&](const Watched& w) { return w.group.get() == &group || !w.group; });
}

void LayoutSystem::update() {
  for (Watched& w : watched_) {
    LayoutGroup* g = w.group.get();
    if (g == nullptr || !g->isActiveAndEnabled()) continue;
    const std::uint64_t s = g->signature();
    if (s != w.signature) {
      w.signature = s;
      markDirty(*layoutRootOf(g->gameObject()));
    }
  }
  if (dirty_.empty()) return;
  // Marks made during the rebuild land in the emptied list and wait for the next update, so a
  // layout that keeps changing can't loop here.
  processing_.swap(dirty_);
  for (const Ref<GameObject>& r : processing_) {
    // The object may have been destroyed or deactivated since it was marked.
    if (GameObject* o = r.get(); o != nullptr && o->activeInHierarchy() && !o->destroyPending()) rebuildRoot(*o);
  }
  processing_.clear();
  // Sizes and places set by the pass itself are not changes to react to.
  for (Watched& w : watched_) {
    if (LayoutGroup* g = w.group.get()) w.signature = g->signature();
  }
}

}  // namespace engine::ui
