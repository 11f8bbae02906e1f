#pragma once
// The controller of a tutorial step's overlay, and what it shows: the
// darkened screen, a pulsing ring around a copy of the step's target, and
// the mascot's speech box; a tap on the ring (or anywhere, for a step
// without a target) reports to the step. Each tutorial names its own
// members of the family; they differ only in the ring's margin, the third
// tutorial's inert copy, and their templates' look (the ring made around
// a target, the speech box's height, the drawing order).

#include <functional>
#include <optional>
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
namespace ui {
class Animator;
}
}  // namespace engine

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
  // Whether a ring made for a target takes the target's proportions (as
  // wide as its template, as tall as the target's shape makes it), so that
  // the scale fitting the width fits the height too; else it keeps its own.
  bool fitsTarget = false;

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
using ChestsFirstTutorialHighliterRing = TutorialHighlighterRing;
using ChestsSecondTutorialHighliterRing = TutorialHighlighterRing;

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
using ChestsFirstTutorialStepMessageBox = TutorialStepMessageBox;
using ChestsSecondTutorialStepMessageBox = TutorialStepMessageBox;

class TutorialStepPrefab : public engine::Behaviour, public ITarnwickTutorialStepPrefabController {
 public:
  static constexpr const char* RingTemplateName = "TutorialHighlighterRing";

  // What an overlay template sets apart from the standard one.
  struct Look {
    // The ring made around a step's target.
    const char* ringTemplate = RingTemplateName;
    // The speech box's height on the screen, as a fraction from the bottom.
    float boxHeight = 0.62f;
    // The overlay's drawing order on the "Overlay" layer; none keeps the
    // canvas's own. By default over the tab bar (20) and the popups that open
    // by themselves (40), under the notifications (100).
    std::optional<int> sortingOrder = 95;
  };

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
  // A copy of `original` under `targetParent` with its anchors, pivot,
  // rectangle, rotation, scale and world position; none (with a warning)
  // when either is missing.
  engine::GameObject* CloneUIObject(engine::Transform* original, engine::GameObject* targetParent);

  // Registers the ring's template and the standard overlay of each gameplay tutorial.
  static void AddTemplates(engine::Resources& resources);
  // Builds the standard overlay (darkness, full-screen button, template
  // ring, speech box) with the controller C on its root, in `look`.
  template <typename C>
  static engine::GameObject& Build(engine::GameObject* parent, const char* name, const Look& look);
  template <typename C>
  static engine::GameObject& Build(engine::GameObject* parent, const char* name) {
    return Build<C>(parent, name, Look{});
  }
  // Makes a ring (the picture `art`, a button, its pulse) named `name` under `parent`.
  static engine::GameObject& BuildRing(engine::GameObject* parent, const char* name, const engine::ui::Sprite& art,
                                       bool fitsTarget);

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

  // The parts of the configured Show, for the controllers that replace it.
  // A ring from highlighterPrefab under this overlay at the target's place
  // and rotation; it becomes `highlighter`, the one before it going. None,
  // with a warning, when the template makes no ring.
  TutorialHighlighterRing* CreateRing(const engine::GameObject& target);
  // The ring's button runs `onButtonClicked`; the ring goes in front of
  // everything and pulses around `scale`.
  void ShowRing(TutorialHighlighterRing& ring, float scale, const std::function<void()>& onButtonClicked);
  // Without a target, a tap anywhere runs `onButtonClicked`.
  void UseGlobalButton(const std::function<void()>& onButtonClicked);
  // The speech box with `message`; none for an empty one.
  void ShowMessageBox(const std::string& message, MessageImpressionType faceExpression);

  // The configured Show of a step that lifts a reward of the rewards bar
  // out of the dark: a ring (its pulse around the target's scale plus
  // `ringMargin`) and a live copy of the target, the copy playing
  // `readyState` on the animator `animatorOf` finds in it while the bar's
  // own reward is hidden; a tap on the ring shows the bar's reward again,
  // then runs `onButtonClicked`. Without a target it is the plain Show.
  struct LiftedReward {
    engine::GameObject* copy = nullptr;
    engine::ui::Animator* animator = nullptr;
  };
  LiftedReward ShowLiftedReward(const std::function<void()>& onButtonClicked, const std::string& message,
                                engine::GameObject* target, MessageImpressionType faceExpression, float ringMargin,
                                const char* readyState, engine::ui::Animator* (*animatorOf)(engine::GameObject& copy));
  // Keeps the ring on `target` and `copy` on the ring, for a target that moves.
  void FollowTarget(engine::Transform& copy, const engine::Transform& target);

 private:
  static engine::GameObject& BuildInto(engine::GameObject& root, TutorialStepPrefab& controller, const Look& look);
  static engine::GameObject& MakeRoot(engine::GameObject* parent, const char* name, const Look& look);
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
engine::GameObject& TutorialStepPrefab::Build(engine::GameObject* parent, const char* name, const Look& look) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  engine::GameObject& root = MakeRoot(parent, name, look);
  return BuildInto(root, root.addComponent<C>(), look);
}
