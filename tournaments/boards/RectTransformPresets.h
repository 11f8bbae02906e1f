#pragma once
// Switches a rectangle between two arrangements, one for players who see
// advertising and one for those who do not: each time it is shown it copies
// the layout of the matching reference rectangle onto `target` and shows
// the matching section. With `target` or either reference missing nothing
// changes, the sections included.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class RectTransformPresets : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> noAdReference;
  engine::Ref<engine::Transform> adReference;
  bool adMode = false;
  // Either may be absent.
  engine::Ref<engine::GameObject> adModeSection;
  engine::Ref<engine::GameObject> noAdModeSection;

  void ApplyRectTransformChange(bool withAd);

  void onEnable() override { ApplyRectTransformChange(adMode); }
  void onCloned(const engine::CloneMap& map) override;
};
