/*
 * Combines the alpha and flags of the canvas groups from an object upwards, anew on each query.
 * Selectables below a group are refreshed when its interactable or ignore-parents flag changes and
 * when it is enabled or disabled; changes of alpha or raycast blocking notify nobody and show up
 * at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::ui {
namespace {

// Calls `fn` on every enabled group from `object` upwards, stopping after a
// group that ignores its parents.
template <typename F>
void forEachGroup(const GameObject& object, F&& fn) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (!o->hasComponentOfType<CanvasGroup>()) continue;
    bool stop = false;
    for (const auto& c : o->components()) {
      const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (g == nullptr || !g->enabled() || !g->alive()) continue;
      fn(*g);
      stop = stop || g->ignoreParentGroups();
    }
    // The walk stops only after all components of this object were read, so other groups on the
    // same object still count whatever their order.
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::setInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  refreshSelectables();
}

void CanvasGroup::setIgnoreParentGroups(bool value) {
  if (ignoreParentGroups_ == value) return;
  ignoreParentGroups_ = value;
  refreshSelectables();
}

// A group of 0.5 on the object and one of 0.8 on its parent give 0.4; if the object's own group
// ignores its parents, the result is 0.5.
float CanvasGroup::alphaOf(const GameObject& object) {
  float a = 1;
  forEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha_; });
  return a;
}

bool CanvasGroup::interactableOf(const GameObject& object) {
  bool v = true;
  forEachGroup(object, [&](const CanvasGroup& g) { v = v && g.interactable_; });
  return v;
}

bool CanvasGroup::blocksRaycastsOf(const GameObject& object) {
  bool v = true;
  forEachGroup(object, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts_; });
  return v;
}

void CanvasGroup::refreshSelectables() {
  for (Selectable* s : gameObject().getComponentsInChildren<Selectable>(true)) s->refreshState();
}

std::string CanvasGroup::describe() const {
  std::string out = "CanvasGroup";
  if (alpha_ != 1) out += fmt::format(" alpha={:.2f}", alpha_);
  if (!interactable_) out += " not-interactable";
  if (!blocksRaycasts_) out += " no-raycasts";
  return out;
}

}  // namespace engine::ui
