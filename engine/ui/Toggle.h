#pragma once
// A toggle: a tap flips isOn. Its graphic (the check mark) is shown while it
// is on. In a toggle group at most one member is on, and, unless the group
// allows switching off, a member that is on stays on until another turns on.

#include "engine/events/Event.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public engine::Describable {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { set(on, true); }
  void setIsOnWithoutNotify(bool on) { set(on, false); }

  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* graphic);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);

  Event<bool> onValueChanged;

  void handlePointerClick(const PointerEvent& event) override;
  void onEnable() override;
  void onCloned(const CloneMap& map) override;
  std::string describe() const override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void showGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void add(Toggle& toggle);
  void remove(Toggle& toggle);
  // Turns every other member off.
  void turnedOn(Toggle& toggle, bool notify);
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
