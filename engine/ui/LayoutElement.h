#pragma once
// What one child asks of its layout group; a negative value leaves that size
// to the child's own sources (its graphic, its nested group).

#include "engine/core/Behaviour.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

class LayoutElement : public Behaviour {
 public:
  float minWidth() const { return min_[kHorizontal]; }
  float minHeight() const { return min_[kVertical]; }
  float preferredWidth() const { return preferred_[kHorizontal]; }
  float preferredHeight() const { return preferred_[kVertical]; }
  float flexibleWidth() const { return flexible_[kHorizontal]; }
  float flexibleHeight() const { return flexible_[kVertical]; }
  void setMinWidth(float v) { set(min_[kHorizontal], v); }
  void setMinHeight(float v) { set(min_[kVertical], v); }
  void setPreferredWidth(float v) { set(preferred_[kHorizontal], v); }
  void setPreferredHeight(float v) { set(preferred_[kVertical], v); }
  void setFlexibleWidth(float v) { set(flexible_[kHorizontal], v); }
  void setFlexibleHeight(float v) { set(flexible_[kVertical], v); }
  float minSize(int axis) const { return min_[axis]; }
  float preferredSize(int axis) const { return preferred_[axis]; }
  float flexibleSize(int axis) const { return flexible_[axis]; }

  // The group places the other children as if this one were not there.
  bool ignoreLayout() const { return ignoreLayout_; }
  void setIgnoreLayout(bool value) { set(ignoreLayout_, value); }

  void onEnable() override { Layout::markDirty(gameObject()); }
  void onDisable() override { Layout::markDirty(gameObject()); }

 private:
  template <typename T>
  void set(T& field, T value) {
    if (field == value) return;
    field = value;
    if (isActiveAndEnabled()) Layout::markDirty(gameObject());
  }
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  bool ignoreLayout_ = false;
};

}  // namespace engine::ui
