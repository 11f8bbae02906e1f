#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"

#include "engine/resources/Resources.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/ThirdGamePlayTutorialStep1Prefab.h"
#include "tutorials/TutorialStepPresentation.h"

void FirstGamePlayTutorialStep0Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
void FirstGamePlayTutorialStep2Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
void FirstGamePlayTutorialStep5Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
void FirstGamePlayTutorialStep5Prefab::AnimateRing(float) { FirstGamePlayTutorialStepPrefab::AnimateRing(OwnRingScale); }
engine::Routine FirstGamePlayTutorialStep5Prefab::ShowNextFrame(std::function<void()>) { co_return; }
void FirstGamePlayTutorialStep6Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
void FirstGamePlayTutorialStep8Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
engine::Routine FirstGamePlayTutorialStep8Prefab::ShowAfterWait(std::function<void()>) { co_return; }
engine::Routine FirstGamePlayTutorialStep8Prefab::ClickAfterHide(std::function<void()>) { co_return; }
void FirstGamePlayTutorialStep9Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
engine::Routine FirstGamePlayTutorialStep9Prefab::ShowNextFrame(std::function<void()>) { co_return; }
void FirstGamePlayTutorialStep10Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
engine::Routine FirstGamePlayTutorialStep10Prefab::ShowAfterWait(std::function<void()>) { co_return; }
void FirstGamePlayTutorialStep11Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
void FirstGamePlayTutorialStep12Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
engine::Routine FirstGamePlayTutorialStep12Prefab::ShowAfterWait() { co_return; }
void FirstGamePlayTutorialStep13Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}
void FirstGamePlayTutorialStep14Prefab::Show(std::function<void()> onButtonClicked) {
  FirstGamePlayTutorialStepPrefab::Show(std::move(onButtonClicked));
}

namespace {

template <typename T>
std::unique_ptr<TarnwickTutorialStepPresentationBase> presentationOf() {
  return std::make_unique<FirstGamePlayTutorialStepPresentation<T>>();
}

template <typename C>
void addTemplate(engine::Resources& resources) {
  resources.add(C::TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    return TutorialStepPrefab::Build<C>(parent, C::TemplateName);
  });
}

template <typename... C>
void addTemplates(engine::Resources& resources) {
  (addTemplate<C>(resources), ...);
}

}  // namespace

std::unique_ptr<TarnwickTutorialStepPresentationBase> MakeFirstGamePlayTutorialPresentation(int step) {
  switch (step) {
    case 0: return presentationOf<FirstGamePlayTutorialStep0Prefab>();
    case 6: return presentationOf<FirstGamePlayTutorialStep6Prefab>();
    case 7: return presentationOf<FirstGamePlayTutorialStep7Prefab>();
    case 8: return presentationOf<FirstGamePlayTutorialStep8Prefab>();
    case 9: return presentationOf<FirstGamePlayTutorialStep10Prefab>();
    case 10: return presentationOf<FirstGamePlayTutorialStep11Prefab>();
    case 11: return presentationOf<FirstGamePlayTutorialStep12Prefab>();
    default:
      if (step < 0 || step >= FirstGamePlayTutorialStepCount) return nullptr;
      return presentationOf<FirstGamePlayTutorialStepPrefab>();
  }
}

void AddGamePlayTutorialStepTemplates(engine::Resources& resources) {
  addTemplates<FirstGamePlayTutorialStep0Prefab, FirstGamePlayTutorialStep1Prefab, FirstGamePlayTutorialStep2Prefab,
               FirstGamePlayTutorialStep3Prefab, FirstGamePlayTutorialStep4Prefab, FirstGamePlayTutorialStep5Prefab,
               FirstGamePlayTutorialStep6Prefab, FirstGamePlayTutorialStep7Prefab, FirstGamePlayTutorialStep8Prefab,
               FirstGamePlayTutorialStep9Prefab, FirstGamePlayTutorialStep10Prefab, FirstGamePlayTutorialStep11Prefab,
               FirstGamePlayTutorialStep12Prefab, FirstGamePlayTutorialStep13Prefab, FirstGamePlayTutorialStep14Prefab,
               FirstGamePlayTutorialStep15Prefab, FirstGamePlayTutorialStep16Prefab, SecondGamePlayTutorialStep15Prefab,
               ThirdGamePlayTutorialStep1Prefab>(resources);
}
