#include "tutorials/ChestsTutorialStepPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using engine::GameObject;

void ChestsFirstTutorialStep0Prefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                                          GameObject* target, MessageImpressionType faceExpression) {
  if (target) targetHighlightObject = &target->transform();
  // The copy's own animator plays the ready-to-claim look.
  const LiftedReward lifted =
      ShowLiftedReward(onButtonClicked, message, target, faceExpression, RewardRingMargin, AnimationReadyToClaimName,
                       [](GameObject& copy) { return copy.getComponent<engine::ui::Animator>(); });
  if (lifted.copy) clonedRect = &lifted.copy->transform();
  rewardAnimator = lifted.animator;
}

void ChestsFirstTutorialStep0Prefab::update() {
  engine::Transform* copy = clonedRect.get();
  const engine::Transform* target = targetHighlightObject.get();
  if (copy && target) FollowTarget(*copy, *target);
}

void ChestsFirstTutorialStep0Prefab::onCloned(const engine::CloneMap& map) {
  ChestsFirstTutorialStepPrefab::onCloned(map);
  clonedRect = nullptr;
  targetHighlightObject = nullptr;
  rewardAnimator = nullptr;
}

namespace ChestsTutorialStepPrefabs {

namespace {

// Over the main menu's panels, its tab bar and the gameplay tutorials' overlay, under the popups.
constexpr int kOverlayOrder = 95;

template <typename C>
void add(engine::Resources& resources, float boxHeight) {
  resources.add(C::TemplateName, [boxHeight](GameObject* parent) -> GameObject& {
    return TutorialStepPrefab::Build<C>(parent, C::TemplateName, {RingTemplateName, boxHeight, kOverlayOrder});
  });
}

}  // namespace

void AddTemplates(engine::Resources& resources) {
  resources.add(RingTemplateName, [](GameObject* parent) -> GameObject& {
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    GameObject& root = parent ? *parent : engine::ui::Canvas::createRoot(RingTemplateName).gameObject();
    GameObject& ring =
        TutorialStepPrefab::BuildRing(&root, RingTemplateName, tutorialArt("TutorialHighlight", 200, 200), true);
    // It takes taps once it has grown around its target.
    if (auto* button = ring.getComponent<engine::ui::Button>()) button->setInteractable(false);
    return ring;
  });
  // The rewards bar sits at the top of the menu, the play button low on it
  // and the chest's unlock button near the top of the chests tab: each
  // speech box stays clear of its step's target.
  add<ChestsFirstTutorialStep0Prefab>(resources, 0.45f);
  add<ChestsFirstTutorialStepPrefab>(resources, 0.62f);
  add<ChestsSecondTutorialStepPrefab>(resources, 0.72f);
}

}  // namespace ChestsTutorialStepPrefabs
