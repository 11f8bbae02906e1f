#pragma once
// The controller of a tutorial step's overlay, and what it shows: the
// darkened screen, a pulsing ring around a copy of the step's target, and
// the mascot's speech box; a tap on the ring (or anywhere, for a step
// without a target) reports to the step. Each gameplay tutorial names its
// own members of the family; they differ only in the ring's margin and in
// the third tutorial's inert copy.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tutorials/ITarnwickTutorialStepPrefabController.h"
#include "tutorials/TarnwickTutorialStepPresentationBase.h"
#include "tutorials/TutorialSpeechBox.h"

namespace engine {
class Resources;
}

// The ring's pulse: it grows to its scale, then breathes a bump above and
// below it until the overlay goes.
class TutorialHighlighterRing : public engine::Behaviour {
 public:
  static constexpr double SettleSeconds = 0.3;
  static constexpr double PulseSeconds = 0.7;

  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Button> button;
  engine::Vec3 targetScale{1, 1, 1};
  engine::Vec3 bumpSize{0, 0, 0};

  void PerformScaleLoopAnimation(engine::Vec3 scale, engine::Vec3 bump);
  void performScaleUpRing();
  void performScaleDownRing();
  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::tween::Tween tween_;
};
using FirstGamePlayTutorialHighliterRing = TutorialHighlighterRing;
using SecondGamePlayTutorialHighliterRing = TutorialHighlighterRing;
using ThirdGamePlayTutorialHighliterRing = TutorialHighlighterRing;

// The speech box of a step's overlay.
class TutorialStepMessageBox : public TutorialSpeechBox {
 public:
  // The box grows in with the face; an empty message keeps the template's text.
  void ShowMessage(const std::string& message, MessageImpressionType messageType) {
    Present(message, static_cast<int>(messageType));
  }
  // The same, first placed for `highlightedObject` and moved by `yOffset`.
  void ShowMessage(const std::string& message, MessageImpressionType messageType,
                   const engine::Transform* highlightedObject, float yOffset) {
    PlaceFor(highlightedObject, yOffset);
    ShowMessage(message, messageType);
  }
};
using FirstGamePlayTutorialStepMessageBox = TutorialStepMessageBox;
using SecondGamePlayTutorialStepMessageBox = TutorialStepMessageBox;
using ThirdGamePlayTutorialStepMessageBox = TutorialStepMessageBox;

class TutorialStepPrefab : public engine::Behaviour, public ITarnwickTutorialStepPrefabController {
 public:
  static constexpr const char* RingTemplateName = "TutorialHighlighterRing";

  // Parts, wired by the template.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Button> globalButton;
  engine::Ref<engine::GameObject> highlighter;
  engine::Ref<TutorialHighlighterRing> highLighterManager;
  engine::Ref<TutorialStepMessageBox> messageBoxManager;
  engine::Ref<engine::GameObject> blackBackground;
  // The template of the ring made around a target.
  std::string highlighterPrefab = RingTemplateName;
  // The copy of the target laid over the darkness.
  engine::Ref<engine::GameObject> targetCopy;

  void Show(std::function<void()> onButtonClicked, const std::string& message,
            engine::GameObject* targetHighlightObject, MessageImpressionType faceExpression) override;
  void Show(std::function<void()> onButtonClicked) override;
  // The target's width over the ring's.
  float CalculateHighlighterScale(const engine::GameObject& reference) const;

  // Registers the ring's template and the standard overlay of each gameplay tutorial.
  static void AddTemplates(engine::Resources& resources);
  // Builds the standard overlay (darkness, full-screen button, template
  // ring, speech box) with the controller C on its root.
  template <typename C>
  static engine::GameObject& Build(engine::GameObject* parent, const char* name);

  void onCloned(const engine::CloneMap& map) override;

  // Makes `target` report its clicks to `onButtonClicked` only.
  static void ListenTo(engine::ui::Button* target, const std::function<void()>& onButtonClicked);
  static void SetShown(const engine::Ref<engine::GameObject>& part, bool shown);

 protected:
  // How much wider than the target the ring is, as scale.
  virtual float RingMargin() const { return 0.04f; }
  // Whether the copy of the target is made inert (drawn on top, taking no tap).
  virtual bool InertCopy() const { return false; }
  void AnimateRing(float scale);

 private:
  static engine::GameObject& BuildInto(engine::GameObject& root, TutorialStepPrefab& controller);
  static engine::GameObject& MakeRoot(engine::GameObject* parent, const char* name);
};

class FirstGamePlayTutorialStepPrefab : public TutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStepPrefab";

 protected:
  float RingMargin() const override { return 0.03f; }
};
class SecondGamePlayTutorialStepPrefab : public TutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "SecondGamePlayTutorialStepPrefab";
};
class ThirdGamePlayTutorialStepPrefab : public TutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "ThirdGamePlayTutorialStepPrefab";

 protected:
  bool InertCopy() const override { return true; }
};
template <typename C>
engine::GameObject& TutorialStepPrefab::Build(engine::GameObject* parent, const char* name) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  engine::GameObject& root = MakeRoot(parent, name);
  return BuildInto(root, root.addComponent<C>());
}
