#pragma once
// The app-wide spotlight of the one-time hints (the template "Highlighter").
// HighlightObject darkens the screen, lays a copy of one control over the
// darkness inside a pulsing ring and shows the mascot's message; a tap on
// the ring closes the overlay and presses the real control. ShowMessage
// shows only the message over the darkened screen, closed by a tap
// anywhere. 2 s after the overlay closes OnHighlighterDisabled is raised,
// unless another overlay is drawn meanwhile.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tutorials/TutorialSpeechBox.h"

namespace engine {
class Resources;
}

// The mascot's face.
enum class HighlighterMessageType { Happy = 0, VeryHappy = 1, Suprise = 2, Sad = 3 };

class HighlighterMessageBox : public TutorialSpeechBox {
 public:
  // Places the box for `highlightedObject` (see PlaceFor), then shows the
  // message with the face.
  void ShowMessage(const std::string& message, HighlighterMessageType messageType,
                   const engine::Transform* highlightedObject, float yOffset);
};

class Highlighter : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "Highlighter";
  // The darkness behind a highlight: lighter when more of the screen should show.
  static constexpr float BackgroundAlpha = 0.93f;
  static constexpr float LightBackgroundAlpha = 0.65f;
  // The ring's own width at scale 1, in layout units.
  static constexpr float RingSize = 600;

  // Registers the template (its own canvas, above the panels and below the popups).
  static void AddTemplate(engine::Resources& resources);
  static engine::GameObject& Build(engine::GameObject* parent);

  static Highlighter* Instance() { return instance_.get(); }
  static bool IsAnyMessageShowing() { return isAnyMessageShowing_; }
  static void SetIsAnyMessageShowing(bool showing) { isAnyMessageShowing_ = showing; }
  static engine::RoutineHandle HighlighterDisabledCoroutine() { return disabledRoutine_; }
  static void SetHighlighterDisabledCoroutine(engine::RoutineHandle handle) { disabledRoutine_ = std::move(handle); }
  // Raised 2 s after the overlay closes.
  static std::function<void()>& OnHighlighterDisabled() { return onHighlighterDisabled_; }

  // Parts, wired by the template.
  engine::Ref<engine::GameObject> highlighterContainer;
  engine::Ref<engine::ui::Button> highlighterRing;
  float highlighterAnimationDuration = 0.4f;
  engine::Ref<HighlighterMessageBox> highlighterMessageBox;
  engine::Ref<engine::ui::Image> highlighterBackground;

  // The current (or most recent) target, its copy, and what confirming runs.
  engine::Ref<engine::Transform> highlightedObject;
  engine::Ref<engine::GameObject> objectClone;
  std::function<void()> callback;

  // Rings a copy of `target` and shows the message; confirming closes the
  // overlay, presses the real control and runs `callback`. With `canSkip` a
  // tap on the darkness confirms too. Shown after `delay` seconds.
  void HighlightObject(engine::Transform& target, std::string message, HighlighterMessageType messageType,
                       bool canSkip, std::function<void()> callback, float yOffset, bool showDetective,
                       float delay, bool moreBackVisibility);
  // Shows only the message, after `delay` seconds; a tap anywhere closes it
  // and runs `callback`.
  void ShowMessage(std::string message, HighlighterMessageType messageType, std::function<void()> callback,
                   float yOffset, float delay, bool moreBackVisibility);
  engine::Routine HighlightObjectCo(engine::Ref<engine::Transform> target, std::string message,
                                    HighlighterMessageType messageType, bool canSkip, std::function<void()> callback,
                                    float yOffset, bool showDetective, float delay, bool moreBackVisibility);
  engine::Routine ShowMessageCo(std::string message, HighlighterMessageType messageType,
                                std::function<void()> callback, float yOffset, float delay, bool moreBackVisibility);

  // The ring's settled scale (before pulsing) and whether it pulses now.
  float ringScale() const { return ringScale_; }
  bool ringPulsing() const { return pulse_.isActive(); }

  void awake() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void InitializeObjects(engine::Transform& target);
  void AnimateHighlighter(bool withRing, bool moreBackVisibility);
  void AnimateRing(float scale);
  void OnConfirm();
  void OnMessageConfirm();
  void DisableObjects();
  void setBackgroundTappable(bool tappable);
  void setRingTappable(bool tappable);
  engine::Routine NoticeDisabled();

  bool pulseEverStarted_ = false;
  float ringScale_ = 0;
  engine::tween::Tween ringTween_, pulse_, fade_;
  static inline engine::Ref<Highlighter> instance_;
  static inline bool isAnyMessageShowing_ = false;
  static inline engine::RoutineHandle disabledRoutine_;
  static inline std::function<void()> onHighlighterDisabled_;
};
