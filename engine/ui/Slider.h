#pragma once
// A slider: a value between a minimum and a maximum (whole numbers only, if
// asked), shown by stretching its fill rectangle and moving its handle. A
// touch puts the value where it goes down and where it is raised, along the
// handle's slide area (the slider's own rectangle without a handle).

#include "engine/events/Event.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable, public engine::Describable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other);

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // The value is clamped (and rounded) again, and listeners told if it moved.
  void setMinValue(float value);
  void setMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool value);

  float value() const { return value_; }
  void setValue(float value) { set(value, true); }
  void setValueWithoutNotify(float value) { set(value, false); }
  // 0..1 between the minimum and the maximum.
  float normalizedValue() const;
  void setNormalizedValue(float value);

  Direction direction() const { return direction_; }
  void setDirection(Direction direction);
  Transform* fillRect() const { return fill_.get(); }
  void setFillRect(Transform* rect);
  Transform* handleRect() const { return handle_.get(); }
  void setHandleRect(Transform* rect);

  Event<float> onValueChanged;

  void onEnable() override;
  void handlePointerDown(const PointerEvent& event) override;
  void handlePointerUp(const PointerEvent& event) override;
  void onCloned(const CloneMap& map) override;
  std::string describe() const override;

 private:
  void set(float value, bool notify);
  float clampValue(float value) const;
  void updateVisuals();
  void moveTo(Vec2 screenPoint);
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Ref<Transform> fill_;
  Ref<Transform> handle_;
};

}  // namespace engine::ui
