/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and both public setters end in
 * Toggle::set(), which applies the group's rule, updates the graphic, has the group turn the other
 * members off and then raises the event. Toggle and group refer to each other through Ref: the
 * toggle adds and removes itself, while the group writes a member's isOn_ directly when another
 * one turns on.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

// The copy joins a group in onCloned, once it knows which group that is.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), isOn_(other.isOn_), graphic_(other.graphic_), group_(other.group_) {}

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->remove(*this);
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic;
  showGraphic();
}

void Toggle::setGroup(ToggleGroup* group) {
  // Leaves the old group before joining the new one, so the toggle is not listed in both. A toggle
  // that is already on takes over the new group's choice, and the members it turns off are
  // notified.
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_ = group;
  if (group != nullptr) {
    group->add(*this);
    if (isOn_) group->turnedOn(*this, true);
  }
}

// The order matters: the group is reset first because the copy was never added to it, and isOn_ is
// settled before setGroup(), which would otherwise turn the original's group members off.
void Toggle::onCloned(const CloneMap& map) {
  Selectable::onCloned(map);
  graphic_ = map.resolve(graphic_);
  ToggleGroup* original = group_.get();
  ToggleGroup* group = map.resolve(original);
  group_.reset();
  // A copy that joins the original's own group starts off, leaving the
  // group's choice as it was.
  if (group != nullptr && group == original) isOn_ = false;
  showGraphic();
  setGroup(group);
}

void Toggle::set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  // The group's rule counts only while both the group and this toggle are active and enabled.
  const bool grouped = g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled();
  if (!on && grouped && !g->allowSwitchOff()) {
    bool otherOn = false;
    for (const Ref<Toggle>& t : g->toggles_) otherOn = otherOn || (t.get() != this && t && t->isOn_);
    if (!otherOn) on = true;  // the last one on stays on
  }
  // A refused switch-off of the last member ends here: on was put back to true, equals isOn_, and
  // no event is raised.
  if (on == isOn_) return;
  isOn_ = on;
  showGraphic();
  // The others go off, with their events, before this toggle raises its own; isOn_ is already true
  // by then.
  if (on && grouped) g->turnedOn(*this, notify);
  if (notify) onValueChanged(isOn_);
}

void Toggle::showGraphic() {
  if (Graphic* graphic = graphic_.get()) graphic->setEnabled(isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  showGraphic();
}

void Toggle::handlePointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

std::string Toggle::describe() const {
  std::string out = isOn_ ? "Toggle on" : "Toggle off";
  if (!isInteractable()) out += " (not interactable)";
  return out;
}

// ---- ToggleGroup ---------------------------------------------------------------

void ToggleGroup::add(Toggle& toggle) {
  for (const Ref<Toggle>& t : toggles_) {
    if (t.get() == &toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::remove(Toggle& toggle) {
  // Entries whose toggle no longer exists are dropped in the same pass.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->isOn()) out.push_back(t.get());
  }
  return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  // set() refuses to turn off the last member while switching off is barred, so the rule is lifted
  // for the loop and put back after it. Handlers called meanwhile see allowSwitchOff() as true.
  const bool allowed = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (Toggle* t : activeToggles()) t->set(false, notify);
  allowSwitchOff_ = allowed;
}

void ToggleGroup::turnedOn(Toggle& toggle, bool notify) {
  // activeToggles() returns a separate list, so handlers that change the membership do not disturb
  // this loop.
  for (Toggle* t : activeToggles()) {
    if (t != &toggle) {
      t->isOn_ = false;
      t->showGraphic();
      if (notify) t->onValueChanged(false);
    }
  }
}

}  // namespace engine::ui
