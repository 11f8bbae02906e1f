#pragma once
// The controller component on the root of a tutorial step's overlay: the
// presentation hands it the step's tap callback and either what to show
// (message, target to ring, the mascot's face) or nothing, in which case the
// overlay's template decides what it shows.

#include <functional>
#include <string>

#include "tutorials/TarnwickTutorialStepPresentationBase.h"

namespace engine {
class GameObject;
}

class ITarnwickTutorialStepPrefabController {
 public:
  virtual ~ITarnwickTutorialStepPrefabController() = default;
  virtual void Show(std::function<void()> onButtonClicked, const std::string& message,
                    engine::GameObject* targetHighlightObject, MessageImpressionType faceExpression) = 0;
  virtual void Show(std::function<void()> onButtonClicked) = 0;
};
