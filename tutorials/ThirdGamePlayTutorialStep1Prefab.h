#pragma once
// A second controller of the third gameplay tutorial's family, for an
// overlay of its own; it shows as the family does, with the inert copy of
// its tutorial.

#include "tutorials/TutorialStepPrefab.h"

class ThirdGamePlayTutorialStep1Prefab : public ThirdGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "ThirdGamePlayTutorialStep1Prefab";
};
