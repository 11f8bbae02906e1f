#pragma once
// A fixture for tests of a tutorial step's overlay: the step templates
// registered, a screen canvas, and one step presentation at a time whose
// tap callback counts taps, on the manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "tutorials/TutorialStepPresentation.h"

struct StepOverlayTest : ::testing::Test {
  StepOverlayTest() {
    TutorialStepPrefab::AddTemplates(engine::Resources::current());
    canvas = &engine::ui::Canvas::createRoot("Canvas").gameObject();
  }

  // Shows a step of `Prefab` with `message` and `target` after `delay`
  // seconds, replacing the one shown before, and runs one frame.
  template <typename Prefab>
  TutorialStepPresentation<Prefab>& present(std::string message = {}, engine::GameObject* target = nullptr,
                                            int delay = 0) {
    auto made = std::make_unique<TutorialStepPresentation<Prefab>>();
    made->Configure(Prefab::TemplateName, std::move(message), MessageImpressionType::VeryHappy);
    made->TargetHighlightObject = target;
    made->onButtonClicked = [this] { ++taps; };
    auto& shown = *made;
    presentation = std::move(made);
    shown.Show({}, delay);
    t.step();
    return shown;
  }

  static bool active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

  engine::testing::TestEngine t;
  engine::GameObject* canvas = nullptr;
  std::unique_ptr<TarnwickTutorialStepPresentationBase> presentation;
  int taps = 0;
};
