/*
 * Runs a full-screen overlay that either rings a copy of one control or shows a message alone.
 * HighlightObject and ShowMessage start routines that store the callback, activate the container,
 * wait out the delay and then start the tweens. A tap ends in OnConfirm or OnMessageConfirm, and
 * both call DisableObjects before running the callback. DisableObjects also starts a delayed
 * notice, which AnimateHighlighter stops if another overlay is drawn in time. The showing flag,
 * the notice routine and the instance are static, so all highlighters share them.
 */
#include "tutorials/Highlighter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widgets.h"

namespace {

constexpr double kClosedNoticeSeconds = 2;
// The ring starts this many times its size and closes in on the target.
constexpr float kRingStartScale = 10;
// The ring is this much wider than the target's larger side.
constexpr float kRingMargin = 1.2f;
// Peak of the pulse relative to the settled scale: a ring settled at 0.6 swells to 0.9 and back.
constexpr float kPulseGrowth = 1.5f;
// One leg of the yoyo, so a full swell and return takes 2 s.
constexpr double kPulseSeconds = 1;


// The control a confirmed highlight presses: the target's own button or the
// first one under it.
engine::ui::Button* buttonOf(engine::Transform* target) {
  // The target may be destroyed while its highlight is up; OnConfirm then presses nothing but
  // still runs the callback.
  if (!target) return nullptr;
  engine::GameObject& object = target->gameObject();
  engine::ui::Button* button = object.getComponent<engine::ui::Button>();
  return button ? button : object.getComponentInChildren<engine::ui::Button>(true);
}

}  // namespace

void HighlighterMessageBox::ShowMessage(const std::string& message, HighlighterMessageType messageType,
                                        const engine::Transform* highlighted, float yOffset) {
  PlaceFor(highlighted, yOffset);
  // The highlighter always shows its caller's text, even an empty one.
  if (message.empty()) {
    if (engine::ui::Text* text = messageText.get()) text->setText({});
  }
  // The face travels as the enum's number, so renumbering HighlighterMessageType changes what
  // Present receives.
  Present(message, static_cast<int>(messageType));
}

void Highlighter::awake() {
  // The first highlighter to awake stays the instance; a later one does not replace it while it
  // exists.
  if (!instance_) instance_ = this;
}

void Highlighter::onDestroy() {
  // Only the registered highlighter clears the slot, so destroying another one leaves Instance()
  // intact.
  if (instance_.get() == this) instance_ = nullptr;
}

void Highlighter::HighlightObject(engine::Transform& target, std::string message, HighlighterMessageType messageType,
                                  bool canSkip, std::function<void()> onConfirmed, float yOffset, bool showDetective,
                                  float delay, bool moreBackVisibility) {
  startRoutine(HighlightObjectCo(&target, std::move(message), messageType, canSkip, std::move(onConfirmed), yOffset,
                                 showDetective, delay, moreBackVisibility));
}

void Highlighter::ShowMessage(std::string message, HighlighterMessageType messageType,
                              std::function<void()> onClosed, float yOffset, float delay, bool moreBackVisibility) {
  startRoutine(ShowMessageCo(std::move(message), messageType, std::move(onClosed), yOffset, delay, moreBackVisibility));
}

// The target is held as a Ref because it can be destroyed during the delay; a plain reference
// would dangle after the wait.
engine::Routine Highlighter::HighlightObjectCo(engine::Ref<engine::Transform> target, std::string message,
                                               HighlighterMessageType messageType, bool canSkip,
                                               std::function<void()> onConfirmed, float yOffset, bool showDetective,
                                               float delay, bool moreBackVisibility) {
  // Ring and darkness stay untappable through the delay, so a tap cannot confirm a highlight that
  // is not drawn yet. The darkness opens after the wait, the ring only once it has settled in
  // AnimateRing.
  setBackgroundTappable(false);
  setRingTappable(false);
  if (auto* background = highlighterBackground.get()) {
    if (auto* button = background->gameObject().getComponent<engine::ui::Button>()) {
      // Drops the action of an earlier overlay, so one tap does not confirm twice.
      button->onClick.clear();
      if (canSkip) button->onClick.add([this] { OnConfirm(); });
    }
  }
  callback = std::move(onConfirmed);
  if (auto* container = highlighterContainer.get()) container->setActive(true);
  if (delay > 0) co_await engine::waitSeconds(delay);
  // Without canSkip the darkness has no action and only blocks taps.
  setBackgroundTappable(true);
  engine::Transform* place = target.get();
  if (!place) {
    // The control went during the delay: nothing to ring, so nothing is left up.
    engine::Log::warning("The highlighter's target is gone; the highlight is not shown");
    // The callback does not run on this path, but the closing notice is still scheduled, as after
    // any other close.
    DisableObjects();
    co_return;
  }
  InitializeObjects(*place);
  AnimateHighlighter(true, moreBackVisibility);
  if (auto* box = highlighterMessageBox.get()) {
    // Without showDetective the box is hidden and the message and yOffset go unused.
    box->gameObject().setActive(showDetective);
    if (showDetective) box->ShowMessage(message, messageType, highlightedObject.get(), yOffset);
  }
}

engine::Routine Highlighter::ShowMessageCo(std::string message, HighlighterMessageType messageType,
                                           std::function<void()> onClosed, float yOffset, float delay,
                                           bool moreBackVisibility) {
  setBackgroundTappable(false);
  callback = std::move(onClosed);
  if (auto* container = highlighterContainer.get()) container->setActive(true);
  if (delay > 0) co_await engine::waitSeconds(delay);
  setBackgroundTappable(true);
  if (auto* background = highlighterBackground.get()) {
    if (auto* button = background->gameObject().getComponent<engine::ui::Button>()) {
      button->onClick.clear();
      // Here the darkness is the only way to close, so its action is added unconditionally, unlike
      // the canSkip case of a highlight.
      button->onClick.add([this] { OnMessageConfirm(); });
    }
  }
  AnimateHighlighter(false, moreBackVisibility);
  if (auto* box = highlighterMessageBox.get()) {
    box->gameObject().setActive(true);
    box->ShowMessage(message, messageType, highlightedObject.get(), yOffset);
  }
}

void Highlighter::InitializeObjects(engine::Transform& target) {
  highlightedObject = &target;
  // At most one copy exists: the one left by a previous highlight goes before the new one is made.
  if (auto* old = objectClone.get()) engine::destroy(*old);
  objectClone = nullptr;
  if (auto* container = highlighterContainer.get()) {
    engine::GameObject& copy = target.gameObject().clone(container, true);
    engine::Transform& place = copy.transform();
    const engine::Rect size = target.rect();
    // With both anchors at the centre the size no longer depends on the parent. A control with
    // stretched anchors would otherwise take its size from the container, so the target's measured
    // size is set after the anchors.
    place.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    place.setSize({size.width, size.height});
    place.setPosition(target.position());
    objectClone = &copy;
  }
  if (auto* ring = highlighterRing.get()) {
    ring->gameObject().setActive(true);
    // The ring is reused by each highlight; without the clear its old listeners would add up and
    // confirm several times.
    ring->onClick.clear();
    ring->onClick.add([this] { OnConfirm(); });
  }
}

void Highlighter::AnimateHighlighter(bool withRing, bool moreBackVisibility) {
  isAnyMessageShowing_ = true;
  // A notice still pending from the last close is cancelled, so listeners are not told the
  // highlighter is free while a new overlay is up.
  if (disabledRoutine_) stopRoutine(disabledRoutine_);
  disabledRoutine_ = {};
  if (withRing) {
    const engine::Transform* target = highlightedObject.get();
    const engine::Rect size = target ? target->rect() : engine::Rect{};
    const float larger = std::max(std::fabs(size.width), std::fabs(size.height));
    if (auto* ring = highlighterRing.get()) {
      // The copy was just added to the container after the ring, so the ring is moved last to be
      // drawn over it.
      ring->gameObject().setAsLastSibling();
      ring->transform().setLocalScale({kRingStartScale, kRingStartScale, 1});
    }
    // Turns the wanted width into a scale. For a 300 x 150 target the larger side is 300, and 300
    // / 600 * 1.2 = 0.6, so the ring settles 360 units wide.
    AnimateRing(larger / RingSize * kRingMargin);
  }
  if (auto* background = highlighterBackground.get()) {
    // The running fade is ended first, so that two tweens never drive the same alpha.
    fade_.kill();
    fade_ = engine::ui::fade(*background, moreBackVisibility ? LightBackgroundAlpha : BackgroundAlpha,
                             highlighterAnimationDuration);
  }
}

void Highlighter::AnimateRing(float scale) {
  engine::ui::Button* ring = highlighterRing.get();
  if (!ring) return;
  if (pulseEverStarted_) {
    pulse_.kill();
    ringTween_.kill();
  }
  engine::Transform& place = ring->transform();
  if (const engine::Transform* target = highlightedObject.get()) place.setPosition(target->position());
  ringScale_ = scale;
  // The tween can outlive the highlighter, so its completion goes through a Ref and checks it
  // instead of capturing this.
  engine::Ref<Highlighter> self(this);
  ringTween_ = engine::tween::scale(place, engine::Vec3{scale, scale, 1}, highlighterAnimationDuration)
                   .onComplete([self, scale] {
                     Highlighter* highlighter = self.get();
                     engine::ui::Button* settled = highlighter ? highlighter->highlighterRing.get() : nullptr;
                     if (!settled) return;
                     // Taps on the ring count from here on, when it has closed in on the target
                     // after highlighterAnimationDuration.
                     highlighter->setRingTappable(true);
                     highlighter->pulseEverStarted_ = true;
                     const float grown = scale * kPulseGrowth;
                     // Loops without end between the settled and the grown scale until pulse_ is
                     // killed, which DisableObjects does.
                     highlighter->pulse_ =
                         engine::tween::scale(settled->transform(), engine::Vec3{grown, grown, 1}, kPulseSeconds)
                             .setLoops(-1, engine::tween::LoopType::Yoyo);
                   });
}

void Highlighter::OnConfirm() {
  // The overlay closes before the real control and the callback run, so either of them can open a
  // new overlay without having it closed again here.
  DisableObjects();
  if (auto* background = highlighterBackground.get()) {
    if (auto* button = background->gameObject().getComponent<engine::ui::Button>()) button->onClick.clear();
  }
  if (auto* ring = highlighterRing.get()) ring->onClick.clear();
  if (auto* copy = objectClone.get()) engine::destroy(*copy);
  objectClone = nullptr;
  // The tap acts on the real control.
  if (engine::ui::Button* real = buttonOf(highlightedObject.get())) real->onClick();
  if (callback) {
    // Runs a copy, because the callback may start another highlight, which assigns the member
    // while the function is still executing.
    auto run = callback;
    run();
  }
}

// Unlike OnConfirm this presses no control: highlightedObject may still hold the target of an
// earlier highlight.
void Highlighter::OnMessageConfirm() {
  DisableObjects();
  if (auto* background = highlighterBackground.get()) {
    if (auto* button = background->gameObject().getComponent<engine::ui::Button>()) button->onClick.clear();
  }
  if (callback) {
    auto run = callback;
    run();
  }
}

void Highlighter::DisableObjects() {
  if (auto* box = highlighterMessageBox.get()) box->gameObject().setActive(false);
  if (auto* ring = highlighterRing.get()) ring->gameObject().setActive(false);
  pulse_.kill();
  ringTween_.kill();
  if (auto* container = highlighterContainer.get()) container->setActive(false);
  fade_.kill();
  if (auto* background = highlighterBackground.get()) {
    engine::Color color = background->color();
    // Back to fully clear, so the next overlay fades in from nothing instead of starting at the
    // old darkness.
    color.a = 0;
    background->setColor(color);
  }
  isAnyMessageShowing_ = false;
  // Closing again restarts the count, so one notice at most is pending.
  if (disabledRoutine_) stopRoutine(disabledRoutine_);
  disabledRoutine_ = startRoutine(NoticeDisabled());
}

engine::Routine Highlighter::NoticeDisabled() {
  co_await engine::waitSeconds(kClosedNoticeSeconds);
  // Cleared before the listener runs: if it opens a new overlay, AnimateHighlighter must not find
  // and stop the very routine that is calling it.
  disabledRoutine_ = {};
  if (onHighlighterDisabled_) onHighlighterDisabled_();
}

void Highlighter::setBackgroundTappable(bool tappable) {
  if (auto* background = highlighterBackground.get()) {
    if (auto* button = background->gameObject().getComponent<engine::ui::Button>()) button->setInteractable(tappable);
  }
}

void Highlighter::setRingTappable(bool tappable) {
  if (auto* ring = highlighterRing.get()) ring->setInteractable(tappable);
}

void Highlighter::onCloned(const engine::CloneMap& map) {
  highlighterContainer = map.resolve(highlighterContainer);
  highlighterRing = map.resolve(highlighterRing);
  highlighterMessageBox = map.resolve(highlighterMessageBox);
  highlighterBackground = map.resolve(highlighterBackground);
  // Everything below is run-time state of the source. Were objectClone kept, the clone's first
  // highlight would destroy the source's copy.
  highlightedObject = nullptr;
  objectClone = nullptr;
  callback = nullptr;
  pulseEverStarted_ = false;
  ringTween_ = {};
  pulse_ = {};
  fade_ = {};
}

engine::GameObject& Highlighter::Build(engine::GameObject* parent) {
  using namespace engine;
  Engine::LifecycleBatch batch(Engine::current());
  // With no parent the overlay gets a root canvas of its own.
  GameObject& root = parent ? GameObject::create(TemplateName, parent) : ui::Canvas::createRoot(TemplateName).gameObject();
  if (parent) root.transform().stretch();
  auto& canvas = root.getOrAddComponent<ui::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingLayerName("Overlay");
  canvas.setSortingOrder(95);  // over the panels and the tutorials' overlays, under the popups
  auto& highlighter = root.addComponent<Highlighter>();

  GameObject& container = GameObject::create("HighlighterContainer", &root);
  container.transform().stretch();
  highlighter.highlighterContainer = &container;

  // Created before the ring and the box, so the darkness lies beneath both.
  ui::Image& background = ui::createImage(container, "HighlighterBackground");
  background.transform().stretch();
  background.setColor({0, 0, 0, 0});
  background.gameObject().addComponent<ui::Button>().setInteractable(false);
  highlighter.highlighterBackground = &background;

  ui::Button& ring = ui::createButton(container, "HighlighterRing");
  ring.transform().setSize({RingSize, RingSize});
  if (auto* face = ring.gameObject().getComponent<ui::Image>()) face->setSprite(tutorialArt("HighlighterRing", 600, 600));
  ring.setInteractable(false);
  ring.gameObject().setActive(false);
  highlighter.highlighterRing = &ring;

  GameObject& boxObject = GameObject::create("HighlighterMessageBox", &container);
  // Stretched across the container's width with a fixed height of 560.
  boxObject.transform().setAnchors({0, 0.5f}, {1, 0.5f});
  boxObject.transform().setSizeDelta({0, 560});
  auto& box = boxObject.addComponent<HighlighterMessageBox>();
  box.BuildParts();
  // Marks are empty objects fixed at a fraction of the container's height, so the box's two places
  // follow the screen size.
  auto anchorAt = [&container](const char* name, float y) -> Transform& {
    GameObject& mark = GameObject::create(name, &container);
    mark.transform().setAnchors({0.5f, y}, {0.5f, y});
    mark.transform().setSize({10, 10});
    return mark.transform();
  };
  box.topPosition = &anchorAt("TopPosition", 0.8f);
  box.botPosition = &anchorAt("BotPosition", 0.2f);

  boxObject.setActive(false);
  highlighter.highlighterMessageBox = &box;

  // Only the container is hidden. The Highlighter sits on the root, so its routines, such as the
  // closing notice, run on while the overlay is down.
  container.setActive(false);
  return root;
}

void Highlighter::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& { return Build(parent); });
}
