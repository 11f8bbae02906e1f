/*
 * Drives the template-shown overlays of the first gameplay tutorial and registers the templates
 * they are built from. A registered builder creates the overlay with its controller and adjusts
 * its button, ring and text; a presentation made by the step switch works with that controller,
 * whose Show then attaches the callback and reveals the parts the step needs. Steps that wait do
 * so in routines started on the controller. The builder must have chosen the button before Show
 * runs, because Show listens to whichever button is set.
 */
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/ThirdGamePlayTutorialStep1Prefab.h"
#include "tutorials/TutorialStepPresentation.h"

namespace {

constexpr float kTemplateRingScale = 0.02f;

// The template's button reports to the step; it is shown so that it can be tapped.
void listen(TutorialStepPrefab& controller, const std::function<void()>& onButtonClicked) {
  engine::ui::Button* button = controller.button.get();
  TutorialStepPrefab::ListenTo(button, onButtonClicked);
  if (button) button->gameObject().setActive(true);
}

// The speech box with the template's own text.
void speak(TutorialStepPrefab& controller, MessageImpressionType face = MessageImpressionType::Happy) {
  if (auto* box = controller.messageBoxManager.get()) box->ShowMessage({}, face);
}

// The message and the darkness go; the match shows again.
void hideMessage(TutorialStepPrefab& controller) {
  // The ring is left as it is, because these two calls touch only the darkness and the container.
  TutorialStepPrefab::SetShown(controller.blackBackground, false);
  TutorialStepPrefab::SetShown(controller.container, false);
}

}  // namespace

void FirstGamePlayTutorialStep0Prefab::Show(std::function<void()> onButtonClicked) {
  listen(*this, onButtonClicked);
  // This step has no ring, so the highlighter is switched off rather than left to the template's
  // state.
  SetShown(highlighter, false);
  SetShown(container, true);
  SetShown(blackBackground, true);
  speak(*this);
}

void FirstGamePlayTutorialStep2Prefab::Show(std::function<void()> onButtonClicked) {
  listen(*this, onButtonClicked);
  SetShown(container, true);
  SetShown(highlighter, true);
  AnimateRing(kTemplateRingScale);
}

void FirstGamePlayTutorialStep5Prefab::Show(std::function<void()> onButtonClicked) {
  startRoutine(ShowNextFrame(std::move(onButtonClicked)));
}

// The callback is taken by value so that the coroutine owns it: Show has already returned when the
// code after the wait runs.
engine::Routine FirstGamePlayTutorialStep5Prefab::ShowNextFrame(std::function<void()> onButtonClicked) {
  co_await engine::nextFrame();
  listen(*this, onButtonClicked);
  SetShown(container, true);
  SetShown(highlighter, true);
  speak(*this);
  AnimateRing(kTemplateRingScale);
}

// The call in ShowNextFrame passes 0.02 but resolves to this version, which drops the argument and
// hands 0.04 to the family's animation.
void FirstGamePlayTutorialStep5Prefab::AnimateRing(float) { FirstGamePlayTutorialStepPrefab::AnimateRing(OwnRingScale); }

void FirstGamePlayTutorialStep6Prefab::Show(std::function<void()> onButtonClicked) {
  listen(*this, onButtonClicked);
  SetShown(container, true);
  SetShown(blackBackground, true);
  speak(*this);
}

void FirstGamePlayTutorialStep8Prefab::Show(std::function<void()> onButtonClicked) {
  startRoutine(ShowAfterWait(std::move(onButtonClicked)));
}

// Two waits frame the player's tap: the message appears after 1 second, and the callback runs 3
// seconds after the tap. A tap 4 seconds into the step therefore reports at about 7 seconds.
engine::Routine FirstGamePlayTutorialStep8Prefab::ShowAfterWait(std::function<void()> onButtonClicked) {
  co_await engine::waitSeconds(ShowSeconds);
  SetShown(blackBackground, true);
  // The first tap puts the message away; the step goes on a while later.
  listen(*this, [this, onButtonClicked] {
    // With the button gone a second tap cannot start another ClickAfterHide, which would report
    // the step twice.
    if (auto* tapped = button.get()) tapped->gameObject().setActive(false);
    hideMessage(*this);
    startRoutine(ClickAfterHide(onButtonClicked));
  });
  SetShown(container, true);
  speak(*this);
}

engine::Routine FirstGamePlayTutorialStep8Prefab::ClickAfterHide(std::function<void()> onButtonClicked) {
  co_await engine::waitSeconds(ClickAfterHideSeconds);
  // Calling an empty std::function throws, so a step shown without a callback has to be checked
  // here.
  if (onButtonClicked) onButtonClicked();
}

void FirstGamePlayTutorialStep9Prefab::Show(std::function<void()> onButtonClicked) {
  startRoutine(ShowNextFrame(std::move(onButtonClicked)));
}

// The callback runs 3 seconds after the message appears, tapped or not. A tap after 1 second
// clears the screen at once, and the step still goes on at 3.
engine::Routine FirstGamePlayTutorialStep9Prefab::ShowNextFrame(std::function<void()> onButtonClicked) {
  co_await engine::nextFrame();
  // A tap only puts the message away: the step goes on by itself.
  listen(*this, [this] {
    if (auto* tapped = button.get()) tapped->gameObject().setActive(false);
    hideMessage(*this);
  });
  SetShown(container, true);
  speak(*this);
  co_await engine::waitSeconds(SelfClickSeconds);
  if (onButtonClicked) onButtonClicked();
}

void FirstGamePlayTutorialStep10Prefab::Show(std::function<void()> onButtonClicked) {
  startRoutine(ShowAfterWait(std::move(onButtonClicked)));
}

// The button is hooked up last, so the callback is not attached until the 2.5 second wait is over
// and the message is up.
engine::Routine FirstGamePlayTutorialStep10Prefab::ShowAfterWait(std::function<void()> onButtonClicked) {
  co_await engine::waitSeconds(ShowSeconds);
  SetShown(container, true);
  SetShown(blackBackground, true);
  speak(*this, MessageImpressionType::Suprise);
  listen(*this, onButtonClicked);
}

void FirstGamePlayTutorialStep11Prefab::Show(std::function<void()> onButtonClicked) {
  listen(*this, onButtonClicked);
  // Inside this class the name resolves to its own empty AnimateRing, so this call starts no
  // pulse.
  AnimateRing(kTemplateRingScale);
}

void FirstGamePlayTutorialStep12Prefab::Show(std::function<void()> onButtonClicked) {
  // Listening starts before the wait, unlike in step 10's controller: only the message and the
  // darkness are held back for 1.5 seconds.
  listen(*this, onButtonClicked);
  startRoutine(ShowAfterWait());
}

engine::Routine FirstGamePlayTutorialStep12Prefab::ShowAfterWait() {
  co_await engine::waitSeconds(ShowSeconds);
  SetShown(container, true);
  SetShown(blackBackground, true);
  speak(*this);
}

// Rings the target and speaks, but leaves the darkness as the template set it.
void FirstGamePlayTutorialStep13Prefab::Show(std::function<void()> onButtonClicked) {
  listen(*this, onButtonClicked);
  SetShown(container, true);
  SetShown(highlighter, true);
  speak(*this);
  AnimateRing(kTemplateRingScale);
}

void FirstGamePlayTutorialStep14Prefab::Show(std::function<void()> onButtonClicked) {
  listen(*this, onButtonClicked);
  AnimateRing(kTemplateRingScale);
}

namespace {

// How a step's template differs from the standard overlay.
struct StepLook {
  // The speech box's own text, for a step shown by its template.
  const char* text = nullptr;
  // The step's tap is anywhere on the screen (its template has no ring to tap).
  bool tapAnywhere = false;
  // The template shows its ring before the controller does anything.
  bool ringShown = false;
};

// C must declare its own TemplateName. A subclass without one would inherit its parent's and
// register under the same name.
template <typename C>
void addTemplate(engine::Resources& resources, StepLook look = {}) {
  // The look is captured by value because the builder can run after addTemplate has returned. Its
  // text pointer stays valid since the callers pass string literals.
  resources.add(C::TemplateName, [look](engine::GameObject* parent) -> engine::GameObject& {
    engine::GameObject& root = TutorialStepPrefab::Build<C>(parent, C::TemplateName);
    auto* controller = root.getComponent<C>();
    // Show attaches the callback to the controller's button, so pointing that at the full-screen
    // button here is enough to make a tap anywhere count.
    if (look.tapAnywhere) controller->button = controller->globalButton.get();
    if (look.ringShown) TutorialStepPrefab::SetShown(controller->highlighter, true);
    auto* box = controller->messageBoxManager.get();
    // The text is set only when there is both a speech box and a text in the look; otherwise the
    // box keeps what Build gave it, as for step 11's controller.
    if (auto* text = box && look.text ? box->messageText.get() : nullptr) text->setText(look.text);
    return root;
  });
}

template <typename T>
std::unique_ptr<TarnwickTutorialStepPresentationBase> presentationOf() {
  return std::make_unique<FirstGamePlayTutorialStepPresentation<T>>();
}

}  // namespace

// The step number and the controller's number differ in the middle of the table: step 9 gets
// Step10Prefab and step 11 gets Step12Prefab, while step 8 still gets Step8Prefab.
std::unique_ptr<TarnwickTutorialStepPresentationBase> MakeFirstGamePlayTutorialPresentation(int step) {
  // Steps 9 to 11 carry the controllers numbered one above them.
  switch (step) {
    case 0: return presentationOf<FirstGamePlayTutorialStep0Prefab>();
    case 6: return presentationOf<FirstGamePlayTutorialStep6Prefab>();
    case 7: return presentationOf<FirstGamePlayTutorialStep7Prefab>();
    case 8: return presentationOf<FirstGamePlayTutorialStep8Prefab>();
    case 9: return presentationOf<FirstGamePlayTutorialStep10Prefab>();
    case 10: return presentationOf<FirstGamePlayTutorialStep11Prefab>();
    case 11: return presentationOf<FirstGamePlayTutorialStep12Prefab>();
    // Steps 1 to 5 and 12 to 17 go through the common base controller type. Show is virtual, so a
    // step-specific override still runs when called through it.
    default:
      // Both ends are checked because the default also catches bad numbers: -1 and 18 give null,
      // 17 is the last valid step.
      if (step < 0 || step >= FirstGamePlayTutorialStepCount) return nullptr;
      return presentationOf<FirstGamePlayTutorialStepPrefab>();
  }
}

void AddGamePlayTutorialStepTemplates(engine::Resources& resources) {
  // The texts of the steps shown by their templates (the configured message
  // of those steps is empty); the other steps' texts are configured.
  addTemplate<FirstGamePlayTutorialStep0Prefab>(resources, {.text = "به اولین بازی خوش آمدی! باید کلمهٔ چهارحرفیِ پنهان را زودتر از حریف پیدا کنی.", .tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep1Prefab>(resources);
  addTemplate<FirstGamePlayTutorialStep2Prefab>(resources);
  addTemplate<FirstGamePlayTutorialStep3Prefab>(resources);
  addTemplate<FirstGamePlayTutorialStep4Prefab>(resources);
  addTemplate<FirstGamePlayTutorialStep5Prefab>(resources);
  addTemplate<FirstGamePlayTutorialStep6Prefab>(resources, {.text = "رنگ خانه‌ها را ببین: سبز یعنی حرف درست در جای درست، زرد یعنی حرف در کلمه هست ولی جای دیگری.", .tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep7Prefab>(resources, {.text = "دکمه‌های صفحه‌کلید هم همین رنگ‌ها را می‌گیرند تا بدانی کدام حرف‌ها به کار می‌آیند.", .tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep8Prefab>(resources, {.text = "حالا نوبت حریف است.", .tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep9Prefab>(resources, {.text = "حریف کلمه‌اش را فرستاد. از رنگ‌های کلمهٔ او هم کمک بگیر.", .tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep10Prefab>(resources, {.text = "حریف کلمه‌اش را فرستاد. از رنگ‌های کلمهٔ او هم کمک بگیر.", .tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep11Prefab>(resources, {.tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep12Prefab>(resources, {.text = "هیچ‌کدام کلمه را پیدا نکردید. با کمک رنگ‌ها کلمهٔ درست را بساز.", .tapAnywhere = true});
  addTemplate<FirstGamePlayTutorialStep13Prefab>(resources);
  // Show of the controllers numbered 14 to 16 only animates the ring and never reveals it, so the
  // template has to show it beforehand.
  addTemplate<FirstGamePlayTutorialStep14Prefab>(resources, {.ringShown = true});
  addTemplate<FirstGamePlayTutorialStep15Prefab>(resources, {.ringShown = true});
  addTemplate<FirstGamePlayTutorialStep16Prefab>(resources, {.ringShown = true});
  // The other two gameplay tutorials' special steps register here too, with the standard look.
  addTemplate<SecondGamePlayTutorialStep15Prefab>(resources);
  addTemplate<ThirdGamePlayTutorialStep1Prefab>(resources);
}
