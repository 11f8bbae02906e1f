#pragma once
// The controller of the second gameplay tutorial's rewards-bar step: it rings
// a reward of the menu's rewards bar with a live copy of it laid over the
// darkness, playing the reward's ready-to-claim look, and keeps ring and copy
// on the reward every frame (the bar may still be sliding into place), the
// copy's speech bubble shown.

#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "tutorials/TutorialStepPrefab.h"

class SecondGamePlayTutorialStep15Prefab : public SecondGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "SecondGamePlayTutorialStep15Prefab";
  static constexpr float RewardRingMargin = 0.02f;
  // The state the copy's animator plays.
  static constexpr const char* ReadyToClaimState = "ReadyToClaim-Remake";
  // The copy's child shown over it (the reward's speech bubble).
  static constexpr const char* QuoteChildName = "quote";

  // The copy of the target, and the target itself.
  engine::Ref<engine::GameObject> clonedRect;
  engine::Ref<engine::Transform> targetHighlightObject;
  // The animator played on the copy.
  engine::Ref<engine::ui::Animator> rewardAnimator;

  void Show(std::function<void()> onButtonClicked, const std::string& message,
            engine::GameObject* targetHighlightObject, MessageImpressionType faceExpression) override;
  using SecondGamePlayTutorialStepPrefab::Show;

  void lateUpdate() override;
  void onCloned(const engine::CloneMap& map) override;
};
