#pragma once
// A canvas group fades, disables and lets touches through a whole subtree.
// Its values combine with those of the groups above it (alpha multiplies,
// the flags must all allow) unless it ignores its parents' groups.

#include "engine/core/Behaviour.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

class CanvasGroup : public Behaviour, public engine::Describable {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void setInteractable(bool value);
  // When false, raycasts pass through every graphic of the subtree.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool value);

  // The combined values of the enabled groups on `object` and above it.
  static float alphaOf(const GameObject& object);
  static bool interactableOf(const GameObject& object);
  static bool blocksRaycastsOf(const GameObject& object);

  void onEnable() override { refreshSelectables(); }
  void onDisable() override { refreshSelectables(); }
  std::string describe() const override;

 private:
  void refreshSelectables();
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
