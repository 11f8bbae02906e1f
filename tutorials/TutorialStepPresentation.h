#pragma once
// A tutorial step's presentation: when shown it makes the step's overlay
// from its template under the screen's "Canvas" (above everything, on the
// "Overlay" layer), waits the step's show delay, then has the overlay's
// controller (T) show the step: its message and target as configured, or
// the template's own look when the step has neither. Destroy() removes the
// overlay; a show still waiting for its delay then shows nothing.

#include <cctype>
#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelEvents.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "tutorials/TutorialStepPrefab.h"

template <typename T>
class TutorialStepPresentation : public TarnwickTutorialStepPresentationBase {
 public:
  static constexpr const char* CanvasName = "Canvas";

  // The controller found on the overlay once it shows.
  engine::Ref<T> prefabController;

  ~TutorialStepPresentation() override { StopShow(); }

  void Show(const std::string&, int delay) override {
    StopShow();
    engine::GameObject* canvas = engine::Engine::current().find(CanvasName);
    if (!canvas || !canvas->activeInHierarchy()) {
      engine::Log::warning("A tutorial step shows without a '{}' in the scene: its overlay stands alone", CanvasName);
      canvas = nullptr;
    }
    if (!prefabAsset.empty()) {
      mainPresentaionPrefab = engine::Resources::current().instantiate(prefabAsset, canvas);
      if (!mainPresentaionPrefab) engine::Log::warning("A tutorial step's overlay '{}' is unknown", prefabAsset);
    }
    if (engine::GameObject* overlay = mainPresentaionPrefab.get()) {
      // The screen's own popups (the offers, the rate-us prompt) wait while a step is shown.
      overlay->getOrAddComponent<engine::ScreenCover>();
      auto& layer = overlay->getOrAddComponent<engine::ui::Canvas>();
      layer.setOverrideSorting(true);
      layer.setSortingLayerName("Overlay");
    }
    show_ = std::make_shared<engine::CancellationSource>();
    ShowAfter(delay, show_);
  }
  void HideMessage() override {}
  void ShowNextButton() override {}
  void Destroy() override {
    StopShow();
    TarnwickTutorialStepPresentationBase::Destroy();
  }
  void HandleOnButtonClicked() {
    if (onButtonClicked) onButtonClicked();
  }

 private:
  // Ends the show waiting for its delay, if any: it then shows nothing.
  void StopShow() {
    if (!show_) return;
    const std::shared_ptr<engine::CancellationSource> ending = std::move(show_);
    show_.reset();
    ending->cancel();
  }

  static bool blank(const std::string& text) {
    for (unsigned char c : text) {
      if (!std::isspace(c)) return false;
    }
    return true;
  }

  engine::Task<void> ShowAfter(int delay, std::shared_ptr<engine::CancellationSource> source) {
    try {
      if (delay > 0) co_await engine::delayMs(delay, source->token());
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
    // Destroyed, or shown again, meanwhile: this show is over.
    if (source->isCancellationRequested() || show_ != source) co_return;
    engine::GameObject* overlay = mainPresentaionPrefab.get();
    if (!overlay) co_return;
    T* controller = overlay->getComponent<T>();
    prefabController = controller;
    if (!controller) {
      engine::Log::warning("A tutorial step's overlay '{}' has no controller of its kind", prefabAsset);
      co_return;
    }
    // The overlay can take a tap in the frame it is removed in, after the
    // presentation is gone or has ended this show: the tap then does nothing.
    std::weak_ptr<engine::CancellationSource> shown = source;
    auto clicked = [this, shown] {
      const std::shared_ptr<engine::CancellationSource> current = shown.lock();
      if (current && !current->isCancellationRequested()) HandleOnButtonClicked();
    };
    if (!blank(Message) || TargetHighlightObject) {
      controller->Show(clicked, Message, TargetHighlightObject.get(), FaceExpression);
    } else {
      controller->Show(clicked);
    }
  }

  // The show in progress; cancelled by Destroy, a new show or the presentation going.
  std::shared_ptr<engine::CancellationSource> show_;
};

template <typename T>
using FirstGamePlayTutorialStepPresentation = TutorialStepPresentation<T>;
template <typename T>
using SecondGamePlayTutorialStepPresentation = TutorialStepPresentation<T>;
template <typename T>
using ThirdGamePlayTutorialStepPresentation = TutorialStepPresentation<T>;
template <typename T>
using ChestsFirstTutorialStepPresentation = TutorialStepPresentation<T>;
// The chests-second tutorial's own name for the same presentation; its
// factory uses the chests-first one.
template <typename T>
using ChestsSecondTutorialStepPresentation = TutorialStepPresentation<T>;
