#pragma once
// The two chest tutorials' members of the tutorial step family: their step
// controllers and overlay templates. Their overlays draw over the main
// menu's panels and tab bar, ring a target with a ring that takes the
// target's shape, and keep the speech box clear of each step's target.
//
// The chests-first tutorial's rewards-bar step (ChestsFirstTutorialStep0Prefab)
// lifts the bar's reward out of the dark instead of copying it: the copy
// bounces with the ready-to-claim animation while the bar's own reward is
// hidden, and it follows the bar when the bar moves.

#include "tutorials/TutorialStepPrefab.h"
#include "tutorials/TutorialStepPresentation.h"

namespace engine::ui {
class Animator;
}

class ChestsFirstTutorialStepPrefab : public TutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "ChestsFirstTutorialStep";
};

// The rewards-bar step of the chests-first tutorial.
class ChestsFirstTutorialStep0Prefab : public ChestsFirstTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "ChestsFirstTutorialStep0";
  static constexpr const char* AnimationReadyToClaimName = "ReadyToClaim-Remake";
  static constexpr float RewardRingMargin = 0.02f;

  engine::Ref<engine::Transform> clonedRect;
  engine::Ref<engine::Transform> targetHighlightObject;
  engine::Ref<engine::ui::Animator> rewardAnimator;

  void Show(std::function<void()> onButtonClicked, const std::string& message, engine::GameObject* target,
            MessageImpressionType faceExpression) override;
  using ChestsFirstTutorialStepPrefab::Show;

  // The ring and the lifted copy follow the target.
  void update() override;
  void onCloned(const engine::CloneMap& map) override;
};

class ChestsSecondTutorialStepPrefab : public TutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "ChestsSecondTutorialStep";
};

namespace ChestsTutorialStepPrefabs {

// The ring both chest tutorials make around a target.
inline constexpr const char* RingTemplateName = "ChestsTutorialRing";

// Registers the chest tutorials' overlays and their ring.
void AddTemplates(engine::Resources& resources);

}  // namespace ChestsTutorialStepPrefabs
