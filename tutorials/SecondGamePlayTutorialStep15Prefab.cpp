#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"

#include "engine/core/GameObject.h"

void SecondGamePlayTutorialStep15Prefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                                              engine::GameObject* target, MessageImpressionType faceExpression) {
  targetHighlightObject = target ? &target->transform() : nullptr;
  // The reward's animator may sit on a child of the copy.
  const LiftedReward lifted = ShowLiftedReward(
      onButtonClicked, message, target, faceExpression, RewardRingMargin, ReadyToClaimState,
      [](engine::GameObject& copy) { return copy.getComponentInChildren<engine::ui::Animator>(true); });
  clonedRect = lifted.copy;
  rewardAnimator = lifted.animator;
}

// The bar may still move (it slides in with the menu): ring and copy stay on the reward.
void SecondGamePlayTutorialStep15Prefab::lateUpdate() {
  engine::GameObject* copy = clonedRect.get();
  const engine::Transform* target = targetHighlightObject.get();
  if (!copy || !target) return;
  FollowTarget(copy->transform(), *target);
  if (engine::GameObject* quote = copy->findChild(QuoteChildName)) quote->setActive(true);
}

void SecondGamePlayTutorialStep15Prefab::onCloned(const engine::CloneMap& map) {
  SecondGamePlayTutorialStepPrefab::onCloned(map);
  clonedRect = nullptr;
  targetHighlightObject = nullptr;
  rewardAnimator = nullptr;
}
