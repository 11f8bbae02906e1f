#include "tutorials/ChestsTutorialStepPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "items/RewardsBarPrefabHandler.h"

using engine::GameObject;
using Modules::GameProgress::Rewards::RewardsBarStepPrefabAnimator;

void ChestsFirstTutorialStep0Prefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                                          GameObject* target, MessageImpressionType faceExpression) {
  if (target) targetHighlightObject = &target->transform();
  if (container) container->setActive(false);
  if (highlighter) highlighter->setActive(false);
  if (blackBackground) blackBackground->setActive(true);
  if (!target) {
    UseGlobalButton(onButtonClicked);
    ShowMessageBox(message, faceExpression);
    return;
  }
  TutorialHighlighterRing* ring = CreateRing(*target);
  GameObject* copy = CloneUIObject(&target->transform(), &gameObject());
  if (copy) clonedRect = &copy->transform();
  rewardAnimator = copy ? copy->getComponent<engine::ui::Animator>() : nullptr;
  engine::Transform* step = target->transform().parent();
  auto* stepAnimator = step ? step->gameObject().getComponent<RewardsBarStepPrefabAnimator>() : nullptr;
  if (copy) {
    if (stepAnimator) stepAnimator->StopReadyToClaimAnimation();
    if (auto* animator = rewardAnimator.get()) {
      animator->setEnabled(true);
      animator->play(AnimationReadyToClaimName);
    }
  }
  if (ring) {
    // The bar's own reward shows again before the step goes on.
    engine::Ref<RewardsBarStepPrefabAnimator> bar(stepAnimator);
    ShowRing(*ring, CalculateHighlighterScale(*target) + RewardRingMargin, [bar, onButtonClicked] {
      if (auto* animator = bar.get()) animator->Unhide();
      if (onButtonClicked) onButtonClicked();
    });
  }
  ShowMessageBox(message, faceExpression);
}

void ChestsFirstTutorialStep0Prefab::update() {
  engine::Transform* copy = clonedRect.get();
  const engine::Transform* target = targetHighlightObject.get();
  GameObject* ring = highlighter.get();
  if (!copy || !target || !ring) return;
  engine::Transform& place = ring->transform();
  place.setPosition(target->position());
  place.setRotationZ(target->rotationZ());
  copy->setPosition(place.position());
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
