#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"

void SecondGamePlayTutorialStep15Prefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                                              engine::GameObject* target, MessageImpressionType faceExpression) {
  SecondGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked), message, target, faceExpression);
}

void SecondGamePlayTutorialStep15Prefab::lateUpdate() {}

void SecondGamePlayTutorialStep15Prefab::onCloned(const engine::CloneMap& map) {
  SecondGamePlayTutorialStepPrefab::onCloned(map);
  clonedRect = nullptr;
  targetHighlightObject = nullptr;
  rewardAnimator = nullptr;
}
