#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Layout.h"
#include "items/RewardsBarPrefabHandler.h"

namespace {

using Modules::GameProgress::Rewards::RewardsBarStepPrefabAnimator;

// The animator of the rewards-bar step that holds the reward, if any.
RewardsBarStepPrefabAnimator* barStepOf(const engine::Transform* reward) {
  const engine::Transform* step = reward ? reward->parent() : nullptr;
  return step ? step->gameObject().getComponent<RewardsBarStepPrefabAnimator>() : nullptr;
}

}  // namespace

void SecondGamePlayTutorialStep15Prefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                                              engine::GameObject* target, MessageImpressionType faceExpression) {
  targetHighlightObject = target ? &target->transform() : nullptr;
  SetShown(container, false);
  SetShown(highlighter, false);
  SetShown(blackBackground, true);
  if (target) {
    engine::GameObject* ring = engine::Resources::current().instantiate(highlighterPrefab, &gameObject());
    if (ring) {
      if (auto* old = highlighter.get()) engine::destroy(*old);
      highlighter = ring;
      ring->transform().setPosition(target->transform().position());
      ring->transform().setRotationZ(target->transform().rotationZ());
    } else {
      engine::Log::warning("The tutorial ring '{}' is unknown; the step is shown without it", highlighterPrefab);
    }
    RewardsBarStepPrefabAnimator* barStep = barStepOf(&target->transform());
    if (CloneUIObject(&target->transform(), &gameObject())) {
      if (barStep) barStep->StopReadyToClaimAnimation();
      if (auto* animator = rewardAnimator.get()) {
        animator->setEnabled(true);
        animator->play(ReadyToClaimState);
      }
    }
    if (ring) {
      highLighterManager = ring->getComponent<TutorialHighlighterRing>();
      button = highLighterManager ? highLighterManager->button.get() : ring->getComponent<engine::ui::Button>();
      // The bar's own reward shows again before the step goes on.
      engine::Ref<RewardsBarStepPrefabAnimator> bar(barStep);
      ListenTo(button.get(), [bar, onButtonClicked] {
        if (auto* step = bar.get()) step->Unhide();
        if (onButtonClicked) onButtonClicked();
      });
      ring->setActive(true);
      ring->setAsLastSibling();
      AnimateRing(CalculateHighlighterScale(*target) + RewardRingMargin);
    }
  } else if (auto* anywhere = globalButton.get()) {
    anywhere->gameObject().setActive(true);
    ListenTo(anywhere, onButtonClicked);
  }
  if (message.empty()) {
    SetShown(container, false);
    return;
  }
  SetShown(container, true);
  if (auto* box = messageBoxManager.get()) box->ShowMessage(message, faceExpression);
}

engine::GameObject* SecondGamePlayTutorialStep15Prefab::CloneUIObject(const engine::Transform* original,
                                                                      engine::GameObject* targetParent) {
  if (!original || !targetParent) {
    engine::Log::warning("Original object or target parent not assigned.");
    return nullptr;
  }
  engine::GameObject& copy = original->gameObject().clone(targetParent, true);
  rewardAnimator = copy.getComponentInChildren<engine::ui::Animator>(true);
  engine::Transform& place = copy.transform();
  place.setAnchors(original->anchorMin(), original->anchorMax());
  place.setPivot(original->pivot());
  place.setAnchoredPosition(original->anchoredPosition());
  place.setSizeDelta(original->sizeDelta());
  place.setLocalRotationZ(original->localRotationZ());
  place.setLocalScale(original->localScale());
  place.setPosition(original->position());
  clonedRect = &copy;
  engine::ui::Layout::rebuild(gameObject());
  return &copy;
}

// The bar may still move (it slides in with the menu): ring and copy stay on the reward.
void SecondGamePlayTutorialStep15Prefab::lateUpdate() {
  engine::GameObject* copy = clonedRect.get();
  const engine::Transform* target = targetHighlightObject.get();
  if (!copy || !target) return;
  engine::Vec3 place = target->position();
  if (engine::GameObject* ring = highlighter.get()) {
    ring->transform().setPosition(place);
    ring->transform().setRotationZ(target->rotationZ());
    place = ring->transform().position();
  }
  copy->transform().setPosition(place);
  if (engine::GameObject* quote = copy->findChild(QuoteChildName)) quote->setActive(true);
}

void SecondGamePlayTutorialStep15Prefab::onCloned(const engine::CloneMap& map) {
  SecondGamePlayTutorialStepPrefab::onCloned(map);
  clonedRect = nullptr;
  targetHighlightObject = nullptr;
  rewardAnimator = nullptr;
}
