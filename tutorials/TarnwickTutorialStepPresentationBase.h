#pragma once
// What a tutorial step shows: an overlay made from the step's template (the
// darkened screen, a ring around the step's target, the mascot's message).
// The step shows it when it starts and destroys it when it completes; a tap
// that the overlay reports reaches the step through onButtonClicked.

#include <functional>
#include <string>

#include "core/configs/TarnwickConfigurer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The mascot's face.
enum class MessageImpressionType { Happy = 0, VeryHappy = 1, Suprise = 2, Sad = 3 };

// A presentation filled by its configurer: the overlay's template, the
// message and the face.
class ITarnwickTutorialAssetConfigureable {
 public:
  virtual ~ITarnwickTutorialAssetConfigureable() = default;
  virtual void Configure(std::string assetReference, std::string message, MessageImpressionType faceExpression) = 0;
};

class TarnwickTutorialStepPresentationBase : public ITarnwickTutorialAssetConfigureable,
                                             public Base::Configs::ITarnwickConfigureable {
 public:
  TarnwickTutorialStepPresentationBase() = default;
  TarnwickTutorialStepPresentationBase(const TarnwickTutorialStepPresentationBase&) = delete;
  TarnwickTutorialStepPresentationBase& operator=(const TarnwickTutorialStepPresentationBase&) = delete;
  // The overlay goes with its presentation.
  ~TarnwickTutorialStepPresentationBase() override { DestroyOverlay(); }

  // Set by the owning step: its reaction to a tap on the overlay.
  std::function<void()> onButtonClicked;
  // The name of the overlay's template.
  std::string prefabAsset;
  // The overlay made from the template while the step is shown.
  engine::Ref<engine::GameObject> mainPresentaionPrefab;
  // The screen object to ring, or none.
  engine::Ref<engine::GameObject> TargetHighlightObject;
  // The speech box's text, shown as configured (no string-table lookup).
  std::string Message;
  MessageImpressionType FaceExpression = MessageImpressionType::Happy;

  void Configure(std::string assetReference, std::string message, MessageImpressionType faceExpression) final {
    prefabAsset = std::move(assetReference);
    Message = std::move(message);
    FaceExpression = faceExpression;
  }
  // Makes the overlay and, `delay` milliseconds later, shows the step on it.
  // The argument `message` is not used: the configured Message is shown.
  virtual void Show(const std::string& message, int delay) = 0;
  virtual void HideMessage() = 0;
  virtual void ShowNextButton() = 0;
  // Removes the overlay with everything in it; a show still waiting for its
  // delay then shows nothing.
  virtual void Destroy() { DestroyOverlay(); }
  void Setup(std::function<void()> clicked) { onButtonClicked = std::move(clicked); }

 private:
  void DestroyOverlay() {
    // Hidden at once (the object itself goes at the end of the frame), so
    // nothing of it takes a touch any more.
    if (engine::GameObject* overlay = mainPresentaionPrefab.get()) {
      overlay->setActive(false);
      engine::destroy(*overlay);
    }
    mainPresentaionPrefab = nullptr;
  }
};
