#pragma once
// How the two chest tutorials show a step: an overlay made from the step's
// template under the scene's "Canvas" darkens the screen, rings the step's
// target with a pulsing ring (a copy of the target drawn under it), and
// shows the mascot's speech box with the step's message. A tap on the ring,
// or anywhere when the step has no target, goes to the step.
//
// The chests-first tutorial's rewards-bar step (ChestsFirstTutorialStep0Prefab)
// lifts the bar's reward out of the dark instead: its copy bounces with the
// ready-to-claim animation while the bar's own reward is hidden, and it
// follows the bar when the bar moves. The chests-second tutorial uses the
// same machinery under its own names.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "tutorials/ITarnwickTutorialStepPrefabController.h"
#include "tutorials/TarnwickTutorialStepPresentationBase.h"

namespace engine {
class Resources;
namespace ui {
class Animator;
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The ring: grows to its target scale in 0.3 s, then pulses by `bumpSize`
// around it (0.7 s each way) until it goes with the overlay. Its button
// takes taps once the first growth has ended.
class ChestsFirstTutorialHighliterRing : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Button> button;
  engine::Vec3 targetScale = engine::Vec3::one();
  engine::Vec3 bumpSize{};

  void PerformScaleLoopAnimation(engine::Vec3 scale, engine::Vec3 bump);
  void performScaleUpRing();
  void performScaleDownRing();

  void onDestroy() override { pulse_.kill(); }
  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::tween::Tween pulse_;
};

// The speech box: it pops up, the mascot rises into place beside it, and
// it shows the step's message (the template's own text for an empty one).
class ChestsFirstTutorialStepMessageBox : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> detectiveImage;
  engine::Ref<engine::GameObject> messageBox;
  engine::Ref<engine::ui::Text> messageText;
  engine::Ref<engine::GameObject> topPosition, botPosition;
  // The mascot's picture per face; a face without one shows no picture.
  std::map<MessageImpressionType, engine::ui::Sprite> DetectiveAvatar;
  float animationDuration = 0.3f;
  engine::tween::Ease boxAnimationEase = engine::tween::Ease::OutBack;
  engine::tween::Ease detectiveAnimationEase = engine::tween::Ease::OutQuad;
  engine::Vec2 detectiveStartLocation{0, -400};

  void ShowMessage(const std::string& message, MessageImpressionType messageType);

  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::tween::Tween box_, detective_;
};

// The controller on an overlay's root.
class ChestsFirstTutorialStepPrefab : public engine::Behaviour, public ITarnwickTutorialStepPrefabController {
 public:
  // Added to the target-to-ring width ratio in the configured Show.
  static constexpr float RingMargin = 0.04f;
  // The ring's scale on the template-driven path, and its pulse.
  static constexpr float TemplateRingScale = 0.02f;
  static constexpr float RingBump = 0.01f;

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Button> globalButton;
  engine::Ref<engine::GameObject> highlighter;
  engine::Ref<ChestsFirstTutorialHighliterRing> highLighterManager;
  engine::Ref<ChestsFirstTutorialStepMessageBox> messageBoxManager;
  engine::Ref<engine::GameObject> blackBackground;
  // The ring's template.
  std::string highlighterPrefab;

  void Show(std::function<void()> onButtonClicked, const std::string& message, engine::GameObject* targetHighlightObject,
            MessageImpressionType faceExpression) override;
  void Show(std::function<void()> onButtonClicked) override;
  // The target's width over the ring's.
  float CalculateHighlighterScale(const engine::GameObject& reference) const;

  void onCloned(const engine::CloneMap& map) override;

 protected:
  // A new ring from highlighterPrefab under this overlay, at the target's
  // place and with its proportions; it becomes `highlighter`. None without
  // a template.
  ChestsFirstTutorialHighliterRing* CreateRing(const engine::GameObject& target);
  // Shows `ring` in front of everything and starts its pulse at `scale`.
  void ShowRing(ChestsFirstTutorialHighliterRing& ring, float scale);
  // Without a target, a tap anywhere goes to the step.
  void UseGlobalButton(std::function<void()> onButtonClicked);
  // The speech box with `message`; none for an empty one.
  void ShowMessageBox(const std::string& message, MessageImpressionType faceExpression);
  void AnimateRing(float scale);
};

// The rewards-bar step of the chests-first tutorial.
class ChestsFirstTutorialStep0Prefab : public ChestsFirstTutorialStepPrefab {
 public:
  static constexpr const char* AnimationReadyToClaimName = "ReadyToClaim-Remake";
  static constexpr float RewardRingMargin = 0.02f;

  engine::Ref<engine::Transform> clonedRect;
  engine::Ref<engine::Transform> targetHighlightObject;
  engine::Ref<engine::ui::Animator> rewardAnimator;

  void Show(std::function<void()> onButtonClicked, const std::string& message, engine::GameObject* targetHighlightObject,
            MessageImpressionType faceExpression) override;
  using ChestsFirstTutorialStepPrefab::Show;

  // A copy of `original` under `targetParent` with its rectangle, rotation,
  // scale and world position; none (with a warning) when either is missing.
  engine::GameObject* CloneUIObject(engine::Transform* original, engine::GameObject* targetParent);

  // The ring and the lifted copy follow the target.
  void update() override;
  void onCloned(const engine::CloneMap& map) override;
};

class ChestsSecondTutorialHighliterRing : public ChestsFirstTutorialHighliterRing {};
class ChestsSecondTutorialStepMessageBox : public ChestsFirstTutorialStepMessageBox {};
class ChestsSecondTutorialStepPrefab : public ChestsFirstTutorialStepPrefab {};

namespace ChestsTutorialOverlays {

// The overlay templates: the chests-first tutorial's rewards-bar step and
// play-button step, the chests-second tutorial's step, and their ring.
inline constexpr const char* ChestsFirstStep0Template = "ChestsFirstTutorialStep0";
inline constexpr const char* ChestsFirstStepTemplate = "ChestsFirstTutorialStep";
inline constexpr const char* ChestsSecondStepTemplate = "ChestsSecondTutorialStep";
inline constexpr const char* ChestsFirstRingTemplate = "ChestsFirstTutorialRing";
inline constexpr const char* ChestsSecondRingTemplate = "ChestsSecondTutorialRing";

void AddTemplates(engine::Resources& resources);

// The overlay of `prefabAsset` under the active scene object "Canvas",
// drawn on the "Overlay" sorting layer; none (logged) without a template or
// a canvas.
engine::GameObject* CreateOverlay(const std::string& prefabAsset);

// Whether a step shows its configured message and target, rather than
// what its template shows.
bool ShowsConfigured(const std::string& message, const engine::GameObject* target);

}  // namespace ChestsTutorialOverlays

// A chest tutorial's step presentation over the controller T of its overlay.
template <typename T>
class ChestsFirstTutorialStepPresentation : public TarnwickTutorialStepPresentationBase {
 public:
  ~ChestsFirstTutorialStepPresentation() override {
    *alive_ = false;
    cancel_.cancel();
  }

  // The controller found on the overlay once the show delay has passed.
  engine::Ref<T> prefabController;

  void Show(const std::string&, int delay) override { ShowAfter(delay); }
  void HideMessage() override {}
  void ShowNextButton() override {}
  void Destroy() override {
    cancel_.cancel();
    cancel_ = engine::CancellationSource();
    prefabController = nullptr;
    TarnwickTutorialStepPresentationBase::Destroy();
  }
  void HandleOnButtonClicked() {
    if (onButtonClicked) onButtonClicked();
  }

 private:
  engine::Task<void> ShowAfter(int delay) {
    engine::GameObject* overlay = ChestsTutorialOverlays::CreateOverlay(prefabAsset);
    if (!overlay) co_return;
    mainPresentaionPrefab = overlay;
    const engine::Ref<engine::GameObject> shown(overlay);
    try {
      co_await engine::delayMs(delay, cancel_.token());
    } catch (const engine::OperationCanceled&) {
      co_return;  // destroyed during the delay: the presentation may be gone too
    }
    // A later Show replaced this overlay, or the overlay went with its scene.
    if (!shown || mainPresentaionPrefab.get() != shown.get()) co_return;
    T* controller = shown->getComponent<T>();
    if (!controller) {
      engine::Log::warning("The tutorial overlay \"{}\" has no controller; it shows only its template", prefabAsset);
      co_return;
    }
    prefabController = controller;
    // A tap that ends the tutorial destroys this presentation; a later tap
    // on the overlay (gone at the end of the frame) reaches nothing.
    auto clicked = [this, alive = alive_] {
      if (*alive) HandleOnButtonClicked();
    };
    if (ChestsTutorialOverlays::ShowsConfigured(Message, TargetHighlightObject.get())) {
      controller->Show(clicked, Message, TargetHighlightObject.get(), FaceExpression);
    } else {
      controller->Show(clicked);
    }
  }

  engine::CancellationSource cancel_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Declared with the same behaviour for the chests-second tutorial; its
// factory uses the chests-first class.
template <typename T>
class ChestsSecondTutorialStepPresentation : public ChestsFirstTutorialStepPresentation<T> {};
