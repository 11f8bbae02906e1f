/*
 * Shows the message of the running gameplay tutorial's current step and turns the player's press
 * into that step's completion. update() polls the three managers and compares the result with
 * shown_ and targetButton_, the state the other methods share; a difference leads to show(), no
 * waiting step to hide(). With a pressable target the screen is dimmed around it and its own click
 * completes the step; without one the full-screen tap area does. Both ways end in completeShown().
 * Build() makes the object tree switched off, and onCloned() points a copy at its own children.
 */
#include "tutorials/GamePlayTutorialOverlay.h"

#include <optional>

#include "core/localization/LocalizationController.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "tutorials/GamePlayTutorialManagers.h"

namespace {

using Tutorial = GamePlayTutorialOverlay::Tutorial;

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kBox{0.09f, 0.11f, 0.2f, 0.96f};

// The current step of a running tutorial when it has not been completed yet.
template <typename Manager>
std::optional<int> waitingStep() {
  const Manager* manager = Manager::Instance();
  if (!manager || manager->isPassed) return std::nullopt;
  const int index = manager->currentStepIndex;
  if (index < 0 || index >= static_cast<int>(manager->tutorialSteps.size())) return std::nullopt;
  // A tutorial that waits for a screen can rest on a step already done. It then counts as not
  // waiting, so update() goes on to the next tutorial.
  if (manager->tutorialSteps[static_cast<std::size_t>(index)]->state == StepState::IsCompleted) return std::nullopt;
  return index;
}

// The step number guards against a late press: one meant for step 4 is dropped once the manager
// stands at step 5.
template <typename Manager>
void complete(int stepIndex) {
  Manager* manager = Manager::Instance();
  if (manager && !manager->isPassed && manager->currentStepIndex == stepIndex) manager->CompleteCurrentStep();
}

// Instance() is used unchecked, so call this only for a tutorial in which waitingStep() has just
// found a step, as update() does.
engine::GameObject* target(Tutorial tutorial) {
  switch (tutorial) {
    case Tutorial::First: return FirstGamePlayTutorialManager::Instance()->CurrentStepTarget();
    case Tutorial::Second: return SecondGamePlayTutorialManager::Instance()->CurrentStepTarget();
    case Tutorial::Third: return ThirdGamePlayTutorialManager::Instance()->CurrentStepTarget();
    case Tutorial::None: break;
  }
  return nullptr;
}

// The button of a step's target when the player can press it now.
engine::ui::Button* pressable(engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return nullptr;
  // A button on the object itself wins; children are searched only when it has none. If the button
  // found cannot be pressed the result is null, and the step falls back to the tap area.
  engine::ui::Button* button = object->getComponent<engine::ui::Button>();
  if (!button) button = object->getComponentInChildren<engine::ui::Button>();
  return button && button->isActiveAndEnabled() && button->isInteractable() ? button : nullptr;
}

engine::GameObject& dimmed(engine::GameObject& parent, const char* name) {
  engine::ui::Image& image = engine::ui::createImage(parent, name);
  image.setColor(kDim);
  return image.gameObject();
}

std::string text(const std::string& key) {
  auto* localization = Modules::Notification::LocalizationController::Instance();
  // Without a controller the key itself becomes the text.
  return localization ? localization->GetString(key) : key;
}

}  // namespace

// Step 8 of the second tutorial gives the key SecondGamePlayTutorial_8.
std::string GamePlayTutorialOverlay::StepTextKey(Tutorial tutorial, int stepIndex) {
  const char* name = tutorial == Tutorial::First    ? "FirstGamePlayTutorial"
                     : tutorial == Tutorial::Second ? "SecondGamePlayTutorial"
                                                    : "ThirdGamePlayTutorial";
  return std::string(name) + "_" + std::to_string(stepIndex);
}

void GamePlayTutorialOverlay::update() {
  Shown waiting;
  // When several tutorials have a waiting step, the earliest in this order is shown.
  if (auto step = waitingStep<FirstGamePlayTutorialManager>()) {
    waiting = {Tutorial::First, *step};
  } else if (auto second = waitingStep<SecondGamePlayTutorialManager>()) {
    waiting = {Tutorial::Second, *second};
  } else if (auto third = waitingStep<ThirdGamePlayTutorialManager>()) {
    waiting = {Tutorial::Third, *third};
  }
  if (waiting.tutorial == Tutorial::None) {
    if (shown_.tutorial != Tutorial::None) hide();
    return;
  }
  // Looked up anew on each call, because a target can appear, vanish or stop being pressable while
  // the step stays the same; show() then switches between target and tap area.
  engine::ui::Button* button = pressable(target(waiting.tutorial));
  if (waiting != shown_ || button != targetButton_.get()) {
    show(waiting, button);
  } else if (!textsLocalized_ && Modules::Notification::LocalizationController::LocalizationLoaded()) {
    // A message put up before the localization was loaded is written once more after it;
    // textsLocalized_ then stops further rewriting.
    showTexts();
  }
  // Done even when nothing else changed, so that the opening follows a target that moves or
  // resizes.
  if (button) placeShades(*button);
}

void GamePlayTutorialOverlay::showTexts() {
  textsLocalized_ = Modules::Notification::LocalizationController::LocalizationLoaded();
  if (auto* label = message.get()) label->setText(text(StepTextKey(shown_.tutorial, shown_.step)));
  if (auto* line = hint.get()) line->setText(text(TapToContinueKey));
}

void GamePlayTutorialOverlay::show(const Shown& step, engine::ui::Button* target) {
  // The old target is let go before the new one is connected, or its clicks would go on completing
  // steps.
  targetPressed_.disconnect();
  shown_ = step;
  targetButton_ = target;
  // Added after the target's own listeners, so the key types its letter (or
  // the word goes out) before the tutorial moves on.
  if (target) targetPressed_ = target->onClick.add([this] { completeShown(); });
  // Tap area and hint are on only without a target, the four shades only with one.
  if (auto* area = tapArea.get()) area->setActive(!target);
  for (auto& shade : shades) {
    if (shade) shade->setActive(target != nullptr);
  }
  if (auto* box = messageBox.get()) box->setActive(true);
  if (auto* line = hint.get()) line->gameObject().setActive(!target);
  showTexts();
}

// Clearing shown_ makes any waiting step count as new, so the next update() shows it again, even
// the same one. The hint needs no switch here, being a child of the message box.
void GamePlayTutorialOverlay::hide() {
  targetPressed_.disconnect();
  targetButton_ = nullptr;
  shown_ = {};
  if (auto* area = tapArea.get()) area->setActive(false);
  for (auto& shade : shades) {
    if (shade) shade->setActive(false);
  }
  if (auto* box = messageBox.get()) box->setActive(false);
}

// Four dimmed strips leave the target's rectangle open: below, above, then
// left and right of it between the two.
void GamePlayTutorialOverlay::placeShades(const engine::ui::Button& target) {
  // Subtracting the screen's corner gives offsets from the overlay's lower left. For a 1000 x 2000
  // screen at the origin and a target at x 100 to 300, y 200 to 260, the strips measure 1000 x 200
  // below, 1000 x 1740 above, 100 x 60 left and 700 x 60 right.
  const engine::Rect screen = transform().worldRect();
  const engine::Rect hole = target.transform().worldRect();
  const float left = hole.x - screen.x, right = hole.xMax() - screen.x;
  const float bottom = hole.y - screen.y, top = hole.yMax() - screen.y;
  const engine::Rect strips[4] = {
      {0, 0, screen.width, bottom},
      {0, top, screen.width, screen.height - top},
      {0, bottom, left, top - bottom},
      {right, bottom, screen.width - right, top - bottom},
  };
  for (std::size_t i = 0; i < shades.size(); ++i) {
    engine::GameObject* shade = shades[i].get();
    if (!shade) continue;
    engine::Transform& place = shade->transform();
    place.setAnchoredPosition({strips[i].x, strips[i].y});
    // A target reaching past the screen's edge gives a negative size, such as left = -20, which
    // becomes 0.
    place.setSizeDelta({std::max(0.f, strips[i].width), std::max(0.f, strips[i].height)});
  }
}

void GamePlayTutorialOverlay::OnTap() {
  // While a target is set, its button's click completes the step and taps are ignored.
  if (shown_.tutorial != Tutorial::None && !targetButton_) completeShown();
}

void GamePlayTutorialOverlay::completeShown() {
  const Shown step = shown_;
  switch (step.tutorial) {
    case Tutorial::First: complete<FirstGamePlayTutorialManager>(step.step); break;
    case Tutorial::Second: complete<SecondGamePlayTutorialManager>(step.step); break;
    case Tutorial::Third: complete<ThirdGamePlayTutorialManager>(step.step); break;
    case Tutorial::None: break;
  }
}

// This also drops the click connection, so pressing the target completes nothing while the overlay
// is disabled.
void GamePlayTutorialOverlay::onDisable() { hide(); }

void GamePlayTutorialOverlay::onCloned(const engine::CloneMap& map) {
  // The copied references are exchanged for the copy's own objects, so that it does not switch the
  // template's children.
  tapArea = map.resolve(tapArea);
  for (auto& shade : shades) shade = map.resolve(shade);
  messageBox = map.resolve(messageBox);
  message = map.resolve(message);
  hint = map.resolve(hint);
  // The copy starts with no target, connection or shown step, so its first update() with a waiting
  // step calls show().
  targetButton_ = nullptr;
  targetPressed_ = {};
  shown_ = {};
  textsLocalized_ = false;
}

engine::GameObject& GamePlayTutorialOverlay::Build(engine::GameObject* parent) {
  using namespace engine;
  Engine::LifecycleBatch batch(Engine::current());
  GameObject& root = parent ? GameObject::create(TemplateName, parent) : ui::Canvas::createRoot(TemplateName).gameObject();
  // Only a child is stretched over its parent; without one the root is a canvas of its own.
  if (parent) root.transform().stretch();
  auto& canvas = root.getOrAddComponent<ui::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingLayerName("Overlay");
  canvas.setSortingOrder(90);  // over the panels and the connection notice, under the popups
  auto& highlighter = root.addComponent<GamePlayTutorialOverlay>();

  GameObject& area = dimmed(root, "TapArea");
  area.transform().stretch();
  area.addComponent<GamePlayTutorialTapArea>().overlay = &highlighter;
  area.setActive(false);
  highlighter.tapArea = &area;

  for (auto& shade : highlighter.shades) {
    GameObject& strip = dimmed(root, "Shade");
    // With anchor and pivot at the lower left corner, position and size are just the offsets that
    // placeShades() computes.
    strip.transform().setAnchors({0, 0}, {0, 0});
    strip.transform().setPivot({0, 0});
    strip.setActive(false);
    shade = &strip;
  }

  ui::Image& box = ui::createImage(root, "MessageBox");
  // The art's dark message card, drawn at about this box's size.
  box.setSprite(ui::Sprite{"TutorialMessageBox", "TutorialMessageBox", {0, 0, 970, 400}, {0.5f, 0.5f}, {}, kBox});
  // Neither the box nor its texts take raycasts, so they do not catch taps meant for the tap area.
  box.setRaycastTarget(false);
  // With a zero size delta the anchors alone set the size: in a 1080 x 1920 parent the box is 972
  // wide and about 422 high.
  box.transform().setAnchors({0.05f, 0.6f}, {0.95f, 0.82f});
  box.transform().setSizeDelta({0, 0});
  ui::Text& label = ui::createText(box.gameObject(), "Message");
  // Clear of the picture's lip and pointer along its bottom edge.
  label.transform().stretch(40, 130, 40, 30);
  label.setFontSize(46);
  label.setColor(Color::white());
  label.setAlignment(ui::TextAlignment::Center);
  label.setWordWrapping(true);
  label.setRaycastTarget(false);
  ui::Text& tap = ui::createText(box.gameObject(), "Hint");
  tap.transform().setAnchors({0, 0}, {1, 0});
  tap.transform().setPivot({0.5f, 0});
  tap.transform().setAnchoredPosition({0, 60});
  tap.transform().setSizeDelta({-80, 60});
  tap.setFontSize(34);
  tap.setColor({1, 0.85f, 0.4f, 1});
  tap.setAlignment(ui::TextAlignment::Center);
  tap.setRaycastTarget(false);
  box.gameObject().setActive(false);
  highlighter.messageBox = &box.gameObject();
  highlighter.message = &label;
  highlighter.hint = &tap;
  return root;
}

void GamePlayTutorialOverlay::AddTemplate(engine::Resources& resources) {
  // A null parent is passed on as it is and makes Build() create a root canvas.
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& { return Build(parent); });
}
