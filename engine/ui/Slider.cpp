/*
 * Holds a number within a range and maps it to and from positions on screen. Changes of value,
 * from code or touch, go through set(), which clamps, redraws and then notifies. Touches become a
 * fraction of the track in moveTo, and updateVisuals turns the value back into a fraction for the
 * anchors of the fill and handle.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine::ui {

// onValueChanged is left out, so a copy starts without the original's listeners.
Slider::Slider(const Slider& other)
    : Selectable(other),
      min_(other.min_),
      max_(other.max_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      direction_(other.direction_),
      fill_(other.fill_),
      handle_(other.handle_) {}

void Slider::onEnable() {
  Selectable::onEnable();
  updateVisuals();
}

void Slider::onCloned(const CloneMap& map) {
  Selectable::onCloned(map);
  fill_ = map.resolve(fill_);
  handle_ = map.resolve(handle_);
}

float Slider::clampValue(float value) const {
  // The minimum may be above the maximum, but std::clamp needs its bounds in order.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::set(float value, bool notify) {
  const float v = clampValue(value);
  const bool changed = v != value_;
  value_ = v;
  // Redrawn even when the value stays the same, because a new bound or rounding mode can change
  // its fraction of the range.
  updateVisuals();
  if (changed && notify) onValueChanged(value_);
}

void Slider::setMinValue(float value) {
  min_ = wholeNumbers_ ? std::round(value) : value;
  // Setting the value to itself clamps it again: 2 in 0..10 becomes 5 when the minimum rises to 5,
  // and listeners hear of it.
  setValue(value_);
}

void Slider::setMaxValue(float value) {
  max_ = wholeNumbers_ ? std::round(value) : value;
  setValue(value_);
}

void Slider::setWholeNumbers(bool value) {
  wholeNumbers_ = value;
  // Bounds are rounded before the value, since clampValue rounds after clamping: with a maximum
  // left at 2.6, a value of 2.6 would become 3 and exceed it.
  if (value) {
    min_ = std::round(min_);
    max_ = std::round(max_);
  }
  setValue(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // An inverted range works too: from 10 down to 0, the value 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) { setValue(lerp(min_, max_, std::clamp(value, 0.0f, 1.0f))); }

void Slider::handlePointerDown(const PointerEvent& event) {
  Selectable::handlePointerDown(event);
  if (isInteractable()) moveTo(event.position);
}

void Slider::handlePointerUp(const PointerEvent& event) {
  // Read before the base handler clears the press, so a release that did not start here leaves the
  // value alone.
  const bool wasPressed = currentState() == SelectionState::Pressed;
  Selectable::handlePointerUp(event);
  if (wasPressed && isInteractable()) moveTo(event.position);
}

// On a track starting at 100 and 200 wide, a touch at 150 gives 0.25, or 0.75 from right to left.
// Touches beyond the ends are clamped by setNormalizedValue. A track without length is ignored,
// which avoids dividing by zero.
void Slider::moveTo(Vec2 screenPoint) {
  const Transform* handle = handle_.get();
  const Transform* track = handle && handle->parent() ? handle->parent() : &transform();
  const Rect area = track->worldRect();
  const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const float length = horizontal ? area.width : area.height;
  if (length <= 0) return;
  const float along = horizontal ? (screenPoint.x - area.x) / length : (screenPoint.y - area.y) / length;
  setNormalizedValue(reversed ? 1 - along : along);
}

void Slider::setDirection(Direction direction) {
  direction_ = direction;
  updateVisuals();
}

void Slider::setFillRect(Transform* rect) {
  fill_ = rect;
  updateVisuals();
}

void Slider::setHandleRect(Transform* rect) {
  handle_ = rect;
  updateVisuals();
}

void Slider::updateVisuals() {
  const float n = normalizedValue();
  const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  if (Transform* fill = fill_.get()) {
    // The fill spans from the start edge to the value.
    Vec2 min{0, 0}, max{1, 1};
    // These refer into min and max, so writing them changes the anchors on the sliding axis only.
    // At 0.25 the fill covers 0..0.25, or 0.75..1 when reversed.
    float& lo = horizontal ? min.x : min.y;
    float& hi = horizontal ? max.x : max.y;
    if (reversed) {
      lo = 1 - n;
    } else {
      hi = n;
    }
    fill->setAnchors(min, max);
  }
  if (Transform* handle = handle_.get()) {
    Vec2 min{0, 0}, max{1, 1};
    // Both anchors get the same fraction on the sliding axis, pinning the handle to a point, while
    // the other axis spans the full track.
    const float at = reversed ? 1 - n : n;
    (horizontal ? min.x : min.y) = at;
    (horizontal ? max.x : max.y) = at;
    handle->setAnchors(min, max);
  }
}

std::string Slider::describe() const {
  std::string out = fmt::format("Slider {} [{}..{}]", value_, min_, max_);
  if (!isInteractable()) out += " (not interactable)";
  return out;
}

}  // namespace engine::ui
