#pragma once
// Sizes its own object to its layout sizes (those of its layout group or its
// graphic), per axis.

#include "engine/core/Behaviour.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour {
 public:
  FitMode horizontalFit() const { return fit_[kHorizontal]; }
  FitMode verticalFit() const { return fit_[kVertical]; }
  void setHorizontalFit(FitMode mode) { setFit(kHorizontal, mode); }
  void setVerticalFit(FitMode mode) { setFit(kVertical, mode); }

  // Part of the layout pass.
  void fitAxis(int axis);

  void onEnable() override { Layout::markDirty(gameObject()); }
  void onDisable() override;

 private:
  void setFit(int axis, FitMode mode);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
