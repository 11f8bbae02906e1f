#pragma once
// Layout groups place (and optionally size) their active children, in
// hierarchy order, inside their own rectangle less the padding. Placed
// children are anchored to the group's upper-left corner. Children with a
// layout element that ignores layout are left alone.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  friend bool operator==(Padding, Padding) = default;
};

enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class LayoutGroup : public Behaviour, public LayoutSource {
 public:
  Padding padding() const { return padding_; }
  void setPadding(Padding padding);
  ChildAlignment childAlignment() const { return alignment_; }
  void setChildAlignment(ChildAlignment alignment);

  // The sizes gathered in the last layout pass.
  AxisSizes layoutSizes(int axis) const override { return totals_[axis]; }

  // The two steps of the layout pass, per axis (see Layout).
  virtual void calculateAxis(int axis) = 0;
  virtual void placeAxis(int axis) = 0;
  // A digest of what the layout depends on besides explicit changes: the
  // group's size and its children's identity, activity and size.
  std::uint64_t signature() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  void setDirty();
  // The children that take part in the layout, in hierarchy order.
  std::vector<Transform*> layoutChildren() const;
  float innerSize(int axis) const;
  float paddingStart(int axis) const { return axis == kHorizontal ? padding_.left : padding_.top; }
  float paddingTotal(int axis) const { return axis == kHorizontal ? padding_.horizontal() : padding_.vertical(); }
  // 0, 0.5 or 1: where along the axis the children gather.
  float alignmentOnAxis(int axis) const;
  // Distance from the upper-left edge at which content of `required` size
  // (without padding) starts, honouring the alignment.
  float startOffset(int axis, float required) const;
  // Puts `child` at `pos` from the group's upper-left edge along `axis`,
  // with `size`, or keeping its own size.
  static void placeChild(Transform& child, int axis, float pos, float size);
  static void placeChildKeepingSize(Transform& child, int axis, float pos);

  AxisSizes totals_[2];

 private:
  Padding padding_;
  ChildAlignment alignment_ = ChildAlignment::UpperLeft;
};

// Children in a row (horizontal) or a column (vertical). By default children
// keep their own sizes; with "control child size" the group sets them from
// their layout sizes, and "force expand" makes them share the spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float spacing);
  bool childControlWidth() const { return control_[kHorizontal]; }
  bool childControlHeight() const { return control_[kVertical]; }
  void setChildControlSize(bool width, bool height);
  bool childForceExpandWidth() const { return expand_[kHorizontal]; }
  bool childForceExpandHeight() const { return expand_[kVertical]; }
  void setChildForceExpand(bool width, bool height);
  bool reverseArrangement() const { return reverse_; }
  void setReverseArrangement(bool reverse);

  void calculateAxis(int axis) override;
  void placeAxis(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  AxisSizes childSizes(const Transform& child, int axis) const;
  bool isMainAxis(int axis) const { return (axis == kVertical) == vertical_; }
  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool expand_[2] = {false, false};
  bool reverse_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
