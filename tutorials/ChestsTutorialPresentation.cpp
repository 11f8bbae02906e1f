/*
 * Builds the tutorial overlays in code and runs them once shown. AddTemplates registers a builder
 * per overlay and ring name, and has to run before CreateOverlay or CreateRing asks for one of
 * those names. After CreateOverlay has placed an overlay under the canvas, its controller's Show
 * takes one of two paths: the configured one makes a fresh ring and a copy of the target, the
 * other plays the ring and box already in the template. Both end in the ring's endless chain of
 * scale tweens and the message box's pop-up. The controller's references start at the template's
 * own parts, and CreateRing moves two of them to the ring it makes.
 */
#include "tutorials/ChestsTutorialPresentation.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "items/RewardsBarPrefabHandler.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

constexpr double kRingGrowSeconds = 0.3;
// Time for one leg of the pulse. The first leg up covers one bump; the later ones run between the
// two extremes and cover two bumps in the same time.
constexpr double kRingPulseSeconds = 0.7;
// The ring template's square, drawn by the ring art.
constexpr float kRingSize = 200;

Vec3 uniform(float value) { return {value, value, value}; }

ui::Sprite art(const std::string& name) { return ui::Sprite{name, name, {}, {}, {}}; }

// Runs `clicked` on each click of `button`.
void onClick(ui::Button* button, std::function<void()> clicked) {
  // The callback is added to those the button already has, so calling Show twice on the same
  // button leaves both callbacks in place. A null button or an empty callback is skipped.
  if (button && clicked) button->onClick += std::move(clicked);
}

}  // namespace

// ChestsFirstTutorialHighliterRing -------------------------------------------

void ChestsFirstTutorialHighliterRing::PerformScaleLoopAnimation(Vec3 scale, Vec3 bump) {
  // Kept in fields because each later leg reads them again when it starts. With a scale of 1.54
  // and a bump of 0.01 the ring grows to 1.54, then swings between 1.55 and 1.53.
  targetScale = scale;
  bumpSize = bump;
  // A pulse still running from an earlier call would drive the same transform as the new one, so
  // it is stopped first.
  pulse_.kill();
  // The callback holds a Ref rather than the bare pointer, and tests it before going on, because
  // the ring can be destroyed while the tween is pending.
  engine::Ref<ChestsFirstTutorialHighliterRing> self(this);
  pulse_ = engine::tween::scale(transform(), targetScale, kRingGrowSeconds).setTarget(this).onComplete([self] {
    if (self) self->performScaleUpRing();
  });
}

void ChestsFirstTutorialHighliterRing::performScaleUpRing() {
  // First reached when the growth ends, which is what opens the ring to taps, as BuildRing leaves
  // its button disabled. Later rounds of the pulse set it again without effect.
  if (button) button->setInteractable(true);
  engine::Ref<ChestsFirstTutorialHighliterRing> self(this);
  pulse_ = engine::tween::scale(transform(), targetScale + bumpSize, kRingPulseSeconds).setTarget(this).onComplete([self] {
    if (self) self->performScaleDownRing();
  });
}

void ChestsFirstTutorialHighliterRing::performScaleDownRing() {
  engine::Ref<ChestsFirstTutorialHighliterRing> self(this);
  const Vec3 low{targetScale.x - bumpSize.x, targetScale.y - bumpSize.y, targetScale.z - bumpSize.z};
  pulse_ = engine::tween::scale(transform(), low, kRingPulseSeconds).setTarget(this).onComplete([self] {
    // Going down leads back to going up, so the two methods keep each other running until pulse_
    // is killed.
    if (self) self->performScaleUpRing();
  });
}

void ChestsFirstTutorialHighliterRing::onCloned(const engine::CloneMap& map) {
  image = map.resolve(image);
  button = map.resolve(button);
  // The clone starts with an empty tween and stays still until PerformScaleLoopAnimation is called
  // on it.
  pulse_ = {};
}

// ChestsFirstTutorialStepMessageBox ------------------------------------------

void ChestsFirstTutorialStepMessageBox::ShowMessage(const std::string& message, MessageImpressionType messageType) {
  // Both are stopped, since the mascot's slide is started by the box's completion and either one
  // may still be running from an earlier message.
  box_.kill();
  detective_.kill();
  // Hidden until the box has finished popping up; the completion callback below shows it again.
  if (detectiveImage) detectiveImage->gameObject().setActive(false);
  if (messageBox) {
    // Scaling starts from zero so that the box pops out of nothing. The default OutBack ease
    // carries it slightly past full size before it settles at 1.
    messageBox->transform().setLocalScale(uniform(0));
    engine::Ref<ChestsFirstTutorialStepMessageBox> self(this);
    box_ = engine::tween::scale(messageBox->transform(), 1.f, animationDuration)
               .setEase(boxAnimationEase)
               .setTarget(messageBox.get())
               .onComplete([self] {
                 if (!self || !self->detectiveImage) return;
                 engine::Transform& mascot = self->detectiveImage->transform();
                 // Only y is animated afterwards, so the start x is also the final x. With the
                 // default start of -400 and the 360-high holder from BuildMessageBox, the mascot
                 // begins wholly below its resting place.
                 mascot.setLocalPosition({self->detectiveStartLocation.x, self->detectiveStartLocation.y, 0});
                 self->detectiveImage->gameObject().setActive(true);
                 // Starts when the box is done, so with the default 0.3 s for each part the mascot
                 // is in place about 0.6 s after ShowMessage.
                 self->detective_ = engine::tween::localMoveY(mascot, 0, self->animationDuration)
                                        .setEase(self->detectiveAnimationEase)
                                        .setTarget(&mascot.gameObject());
               });
  }
  gameObject().setAsLastSibling();
  if (detectiveImage) {
    // The picture is set while the mascot is still hidden, so the previous face is not seen. A
    // face missing from the map clears the sprite instead of keeping the old one.
    auto face = DetectiveAvatar.find(messageType);
    detectiveImage->setSprite(face == DetectiveAvatar.end() ? std::nullopt : std::optional(face->second));
  }
  if (!message.empty() && messageText) messageText->setText(message);
}

void ChestsFirstTutorialStepMessageBox::onDestroy() {
  box_.kill();
  detective_.kill();
}

void ChestsFirstTutorialStepMessageBox::onCloned(const engine::CloneMap& map) {
  detectiveImage = map.resolve(detectiveImage);
  messageBox = map.resolve(messageBox);
  messageText = map.resolve(messageText);
  topPosition = map.resolve(topPosition);
  botPosition = map.resolve(botPosition);
  // Tweens belong to a running message, so a clone begins with none and its box stands still until
  // ShowMessage.
  box_ = {};
  detective_ = {};
}

// ChestsFirstTutorialStepPrefab ----------------------------------------------

void ChestsFirstTutorialStepPrefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                                         GameObject* targetHighlightObject, MessageImpressionType faceExpression) {
  if (container) container->setActive(false);
  // The template's ring has to be hidden here, before CreateRing points `highlighter` at the new
  // one and this reference to it is lost.
  if (highlighter) highlighter->setActive(false);
  if (blackBackground) blackBackground->setActive(true);
  if (targetHighlightObject) {
    if (ChestsFirstTutorialHighliterRing* ring = CreateRing(*targetHighlightObject)) {
      // The copy goes under the ring, in the target's place and size.
      GameObject& copy = targetHighlightObject->clone(&gameObject(), true);
      // With both anchors at one point, the size set next does not stretch with the overlay.
      copy.transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      copy.transform().setSize({targetHighlightObject->transform().rect().width,
                                targetHighlightObject->transform().rect().height});
      copy.transform().setPosition(ring->transform().position());
      onClick(ring->button.get(), std::move(onButtonClicked));
      // CreateRing has already set `highlighter`, so the ratio is measured against the new ring. A
      // target of 300 by 150 gets a ring of 200 by 100 and a scale of 1.5 + 0.04 = 1.54, which
      // draws it at 308 by 154. ShowRing also lifts the ring above the copy, which was added after
      // it.
      ShowRing(*ring, CalculateHighlighterScale(*targetHighlightObject) + RingMargin);
    }
  } else {
    UseGlobalButton(std::move(onButtonClicked));
  }
  ShowMessageBox(message, faceExpression);
}

void ChestsFirstTutorialStepPrefab::Show(std::function<void()> onButtonClicked) {
  // This path uses the ring and button built into the template. The global button stays inactive,
  // so a tap beside the ring lands on the dark background.
  onClick(button.get(), std::move(onButtonClicked));
  if (container) container->setActive(true);
  if (highlighter) highlighter->setActive(true);
  if (blackBackground) blackBackground->setActive(true);
  // The empty message leaves the box's text as it is; only the face and the animation are set.
  if (messageBoxManager) messageBoxManager->ShowMessage({}, MessageImpressionType::Happy);
  AnimateRing(TemplateRingScale);
}

float ChestsFirstTutorialStepPrefab::CalculateHighlighterScale(const GameObject& reference) const {
  // Without a ring, or with one of zero width, the result is 0 instead of a division by zero.
  // Width alone is enough, because CreateRing gives the ring the target's proportions.
  const float ring = highlighter ? highlighter->transform().rect().width : 0;
  return ring > 0 ? reference.transform().rect().width / ring : 0;
}

ChestsFirstTutorialHighliterRing* ChestsFirstTutorialStepPrefab::CreateRing(const GameObject& target) {
  GameObject* made = highlighterPrefab.empty() ? nullptr
                                               : engine::Resources::current().instantiate(highlighterPrefab, &gameObject());
  auto* ring = made ? made->getComponent<ChestsFirstTutorialHighliterRing>() : nullptr;
  if (!ring) {
    engine::Log::warning("The tutorial ring \"{}\" could not be made; the step's target is not ringed", highlighterPrefab);
    // An object without the ring component is removed so that it does not stay on the overlay. The
    // controller's references are unchanged on this path and still name the template's ring.
    if (made) engine::destroy(*made);
    return nullptr;
  }
  const engine::Rect place = target.transform().rect();
  engine::Transform& shape = made->transform();
  // As wide as its template, as tall as the target's proportions make it,
  // so that the scale that fits the width fits the height too.
  const float width = shape.rect().width > 0 ? shape.rect().width : kRingSize;
  // A target of 300 by 150 turns a ring 200 wide into one 100 high. A target of zero width gives a
  // square instead of dividing by zero.
  shape.setSize({width, place.width > 0 ? width * place.height / place.width : width});
  shape.setPosition(target.transform().position());
  shape.setRotationZ(target.transform().rotationZ());
  // From here on the scale calculation, and the rewards-bar step's update, work on this ring and
  // not on the template's.
  highlighter = made;
  highLighterManager = ring;
  return ring;
}

void ChestsFirstTutorialStepPrefab::ShowRing(ChestsFirstTutorialHighliterRing& ring, float scale) {
  ring.gameObject().setActive(true);
  // Last among its siblings, the ring is drawn over the target's copy and the speech box.
  ring.gameObject().setAsLastSibling();
  ring.PerformScaleLoopAnimation(uniform(scale), uniform(RingBump));
}

void ChestsFirstTutorialStepPrefab::UseGlobalButton(std::function<void()> onButtonClicked) {
  if (!globalButton) return;
  // BuildOverlay leaves this button inactive; were it active in a step with a target, it would
  // take taps outside the ring too.
  globalButton->gameObject().setActive(true);
  onClick(globalButton.get(), std::move(onButtonClicked));
}

void ChestsFirstTutorialStepPrefab::ShowMessageBox(const std::string& message, MessageImpressionType faceExpression) {
  if (message.empty()) {
    if (container) container->setActive(false);
    return;
  }
  // Activated before ShowMessage, so the pop-up runs on a visible box.
  if (container) container->setActive(true);
  if (messageBoxManager) messageBoxManager->ShowMessage(message, faceExpression);
}

void ChestsFirstTutorialStepPrefab::AnimateRing(float scale) {
  // Unlike ShowRing this neither activates the ring nor changes its order, so the caller has to
  // have made it visible.
  if (highLighterManager) highLighterManager->PerformScaleLoopAnimation(uniform(scale), uniform(RingBump));
}

void ChestsFirstTutorialStepPrefab::onCloned(const engine::CloneMap& map) {
  // References to child objects must move to the clone's own children, or the new overlay would
  // drive the template's. The ring's template name is a plain string and needs nothing.
  container = map.resolve(container);
  button = map.resolve(button);
  globalButton = map.resolve(globalButton);
  highlighter = map.resolve(highlighter);
  highLighterManager = map.resolve(highLighterManager);
  messageBoxManager = map.resolve(messageBoxManager);
  blackBackground = map.resolve(blackBackground);
}

// ChestsFirstTutorialStep0Prefab ---------------------------------------------

void ChestsFirstTutorialStep0Prefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                                          GameObject* target, MessageImpressionType faceExpression) {
  // Remembered for update, which follows the target for as long as the step is shown.
  if (target) targetHighlightObject = &target->transform();
  if (container) container->setActive(false);
  if (highlighter) highlighter->setActive(false);
  if (blackBackground) blackBackground->setActive(true);
  if (target) {
    ChestsFirstTutorialHighliterRing* ring = CreateRing(*target);
    GameObject* copy = CloneUIObject(&target->transform(), &gameObject());
    using Modules::GameProgress::Rewards::RewardsBarStepPrefabAnimator;
    // The bar's animator is looked for on the target's parent, not on the target. A target without
    // a parent, or a parent without that component, leaves it null and the bar is not touched.
    engine::Transform* step = target->transform().parent();
    auto* stepAnimator = step ? step->gameObject().getComponent<RewardsBarStepPrefabAnimator>() : nullptr;
    if (copy) {
      // Done only once a copy exists, and after the copying, so the copy is taken before the bar's
      // own animation is stopped.
      if (stepAnimator) stepAnimator->StopReadyToClaimAnimation();
      // CloneUIObject sets this from the copy, and it is null when the copy has no Animator.
      if (rewardAnimator) {
        rewardAnimator->setEnabled(true);
        rewardAnimator->play(AnimationReadyToClaimName);
      }
    }
    if (ring) {
      // The bar's own reward shows again before the step goes on.
      engine::Ref<RewardsBarStepPrefabAnimator> bar(stepAnimator);
      onClick(ring->button.get(), [bar, clicked = std::move(onButtonClicked)] {
        if (bar) bar->Unhide();
        if (clicked) clicked();
      });
      // A reward 120 wide against a ring 200 wide gives 0.6 + 0.02 = 0.62, pulsing between 0.61
      // and 0.63.
      ShowRing(*ring, CalculateHighlighterScale(*target) + RewardRingMargin);
    }
  } else {
    UseGlobalButton(std::move(onButtonClicked));
  }
  ShowMessageBox(message, faceExpression);
}

GameObject* ChestsFirstTutorialStep0Prefab::CloneUIObject(engine::Transform* original, GameObject* targetParent) {
  if (!original || !targetParent) {
    engine::Log::warning("Original object or target parent not assigned.");
    return nullptr;
  }
  GameObject& copy = original->gameObject().clone(targetParent, true);
  rewardAnimator = copy.getComponent<ui::Animator>();
  engine::Transform& place = copy.transform();
  // Anchors and pivot come first because the anchored position and size delta below are measured
  // from them.
  place.setAnchors(original->anchorMin(), original->anchorMax());
  place.setPivot(original->pivot());
  place.setAnchoredPosition(original->anchoredPosition());
  place.setSizeDelta(original->sizeDelta());
  place.setLocalRotationZ(original->localRotationZ());
  place.setLocalScale(original->localScale());
  // World position is set last: the copy has another parent, so the same anchored position could
  // put it elsewhere on the screen.
  place.setPosition(original->position());
  clonedRect = &place;
  ui::Layout::rebuild(gameObject());
  return &copy;
}

void ChestsFirstTutorialStep0Prefab::update() {
  // Does nothing until Show has made a copy of a target, and stops again once the copy, the target
  // or the ring is gone.
  if (!clonedRect || !targetHighlightObject || !highlighter) return;
  engine::Transform& ring = highlighter->transform();
  ring.setPosition(targetHighlightObject->position());
  ring.setRotationZ(targetHighlightObject->rotationZ());
  // The ring is moved first and the copy then takes its position from it, so the two cannot drift
  // apart. The copy's rotation stays as it was when cloned.
  clonedRect->setPosition(ring.position());
}

void ChestsFirstTutorialStep0Prefab::onCloned(const engine::CloneMap& map) {
  // The base class moves its references to the clone's children. The three below are set by Show
  // for one target, so they are cleared and update stays idle in a new overlay.
  ChestsFirstTutorialStepPrefab::onCloned(map);
  clonedRect = nullptr;
  targetHighlightObject = nullptr;
  rewardAnimator = nullptr;
}

// The templates ----------------------------------------------------------------

namespace ChestsTutorialOverlays {

namespace {

// Over the panels, the tab bar and the gameplay tutorials' overlay, under the popups.
constexpr int kOverlayOrder = 95;
// At an alpha of 0.7 about 30 percent of the screen's brightness still comes through.
constexpr engine::Color kDark{0, 0, 0, 0.7f};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kCream{1.0f, 0.965f, 0.91f, 1};

// The mascot's pictures by face.
std::map<MessageImpressionType, ui::Sprite> mascotFaces() {
  return {{MessageImpressionType::Happy, art("TutorialMascot_Happy")},
          {MessageImpressionType::VeryHappy, art("TutorialMascot_VeryHappy")},
          {MessageImpressionType::Suprise, art("TutorialMascot_Suprise")},
          {MessageImpressionType::Sad, art("TutorialMascot_Sad")}};
}

template <typename Ring>
GameObject& BuildRing(GameObject* parent, const char* name) {
  GameObject& root = GameObject::create(name, parent);
  root.transform().setSize({kRingSize, kRingSize});
  ui::Image& image = root.addComponent<ui::Image>();
  image.setSprite(art("TutorialHighlight"));
  ui::Button& button = root.addComponent<ui::Button>();
  button.setTargetGraphic(&image);
  // Taps are refused until the ring's first growth ends and performScaleUpRing enables the button.
  button.setInteractable(false);
  Ring& ring = root.addComponent<Ring>();
  ring.image = &image;
  ring.button = &button;
  return root;
}

// The speech box along the lower part of the screen, the mascot at its
// right-hand end (the reading side).
template <typename Box>
Box& BuildMessageBox(GameObject& container) {
  GameObject& root = GameObject::create("MessageBox", &container);
  root.transform().stretch();
  Box& box = root.addComponent<Box>();
  ui::Image& card = ui::createImage(root, "Box");
  card.setSprite(ui::Sprite{"TutorialMessageBox", "TutorialMessageBox", {0, 0, 970, 400}, {0.5f, 0.5f}, {}});
  // The card, its text and the mascot all ignore taps, so a tap on the speech box reaches the
  // global button beneath it.
  card.setRaycastTarget(false);
  card.transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  card.transform().setSize({760, 340});
  // Moved left of the centre to leave room for the mascot on the right.
  card.transform().setAnchoredPosition({-130, 0});
  ui::Text& text = ui::createText(card.gameObject(), "Message");
  text.transform().stretch(36, 96, 36, 28);
  text.setFontSize(42);
  text.setColor(kCream);
  text.setAlignment(ui::TextAlignment::Center);
  text.setWordWrapping(true);
  text.setRaycastTarget(false);
  // The mascot rests at its holder's centre, at the box's right-hand end,
  // and rises into place from below it.
  GameObject& holder = GameObject::create("DetectiveHolder", &root);
  // Anchored to the right edge, so the mascot keeps its distance from that edge at any width,
  // while the card keeps its place relative to the centre.
  holder.transform().setAnchors({1, 0.5f}, {1, 0.5f});
  holder.transform().setSize({300, 360});
  holder.transform().setAnchoredPosition({-160, 0});
  ui::Image& mascot = ui::createImage(holder, "Detective");
  mascot.setRaycastTarget(false);
  mascot.setPreserveAspect(true);
  mascot.transform().stretch();
  box.detectiveImage = &mascot;
  box.messageBox = &card.gameObject();
  box.messageText = &text;
  box.DetectiveAvatar = mascotFaces();
  return box;
}

template <typename Controller, typename Ring, typename Box>
GameObject& BuildOverlay(GameObject* parent, const char* name, const char* ringTemplate, Vec2 boxAnchor) {
  // Lives until the function returns, so it spans the building of the whole overlay and the wiring
  // of its controller.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  GameObject& root = parent ? GameObject::create(name, parent) : ui::Canvas::createRoot(name).gameObject();
  root.transform().stretch();
  // Without a parent the root already has a canvas from createRoot, which is reused; under a
  // parent a new one is added.
  ui::Canvas& layer = root.getOrAddComponent<ui::Canvas>();
  layer.setOverrideSorting(true);
  layer.setSortingLayerName("Overlay");
  layer.setSortingOrder(kOverlayOrder);
  auto& controller = root.addComponent<Controller>();
  controller.highlighterPrefab = ringTemplate;

  // Children are created from back to front: the dark background, the global button, the ring,
  // then the speech box. Copies and rings made by Show are added after these.
  ui::Image& dark = ui::createImage(root, "BlackBackground");
  dark.transform().stretch();
  dark.setColor(kDark);  // catches every tap outside the ring
  controller.blackBackground = &dark.gameObject();

  ui::Button& everywhere = ui::createButton(root, "GlobalButton");
  everywhere.transform().stretch();
  everywhere.targetGraphic()->setColor(kClear);
  // The button's colour is fully clear, but its label would still be drawn, so the label is
  // removed.
  if (GameObject* label = everywhere.gameObject().findChild("Text")) engine::destroy(*label);
  everywhere.gameObject().setActive(false);
  controller.globalButton = &everywhere;

  // The template's own ring, used when the step has neither message nor target.
  GameObject& ring = BuildRing<Ring>(&root, "Highlighter");
  ring.setActive(false);
  controller.highlighter = &ring;
  controller.highLighterManager = ring.getComponent<Ring>();
  controller.button = ring.getComponent<ui::Button>();

  GameObject& container = GameObject::create("Container", &root);
  // The two parts of boxAnchor differ in kind: y is a fraction of the parent's height and x, used
  // below, is an offset in layout units. With y at 0.45 on a parent 1920 high, the anchor line
  // lies 864 above the bottom. The zero width delta makes the container as wide as its parent.
  container.transform().setAnchors({0, boxAnchor.y}, {1, boxAnchor.y});
  container.transform().setSizeDelta({0, 420});
  container.transform().setAnchoredPosition({boxAnchor.x, 0});
  controller.container = &container;
  controller.messageBoxManager = &BuildMessageBox<Box>(container);
  container.setActive(false);
  return root;
}

void add(engine::Resources& resources, const char* name, GameObject& (*build)(GameObject*)) {
  // `build` is a plain function pointer captured by value, so the stored builder depends on
  // nothing that ends with this call. The lambdas passed in must therefore capture nothing.
  resources.add(name, [build](GameObject* parent) -> GameObject& { return build(parent); });
}

}  // namespace

void AddTemplates(engine::Resources& resources) {
  // The rewards bar sits at the top of the menu and the play button low on
  // it: each speech box stays clear of its step's target.
  add(resources, ChestsFirstStep0Template, [](GameObject* parent) -> GameObject& {
    return BuildOverlay<ChestsFirstTutorialStep0Prefab, ChestsFirstTutorialHighliterRing,
                        ChestsFirstTutorialStepMessageBox>(parent, ChestsFirstStep0Template, ChestsFirstRingTemplate,
                                                           {0, 0.45f});
  });
  add(resources, ChestsFirstStepTemplate, [](GameObject* parent) -> GameObject& {
    return BuildOverlay<ChestsFirstTutorialStepPrefab, ChestsFirstTutorialHighliterRing,
                        ChestsFirstTutorialStepMessageBox>(parent, ChestsFirstStepTemplate, ChestsFirstRingTemplate,
                                                           {0, 0.62f});
  });
  add(resources, ChestsSecondStepTemplate, [](GameObject* parent) -> GameObject& {
    // The second tutorial's ring, box and controller derive from the first's, so BuildOverlay can
    // store them in the same controller fields.
    return BuildOverlay<ChestsSecondTutorialStepPrefab, ChestsSecondTutorialHighliterRing,
                        ChestsSecondTutorialStepMessageBox>(parent, ChestsSecondStepTemplate, ChestsSecondRingTemplate,
                                                            {0, 0.72f});
  });
  add(resources, ChestsFirstRingTemplate, [](GameObject* parent) -> GameObject& {
    return BuildRing<ChestsFirstTutorialHighliterRing>(parent, ChestsFirstRingTemplate);
  });
  add(resources, ChestsSecondRingTemplate, [](GameObject* parent) -> GameObject& {
    return BuildRing<ChestsSecondTutorialHighliterRing>(parent, ChestsSecondRingTemplate);
  });
}

GameObject* CreateOverlay(const std::string& prefabAsset) {
  // An empty name returns quietly, as a step with no overlay; the failures below are logged.
  if (prefabAsset.empty()) return nullptr;
  GameObject* canvas = engine::Engine::current().find("Canvas");
  if (!canvas) {
    engine::Log::warning("The tutorial overlay \"{}\" is not shown: the scene has no \"Canvas\"", prefabAsset);
    return nullptr;
  }
  GameObject* overlay = engine::Resources::current().instantiate(prefabAsset, canvas);
  if (!overlay) {
    engine::Log::warning("The tutorial overlay \"{}\" could not be made", prefabAsset);
    return nullptr;
  }
  // Covers an overlay whose template has no canvas of its own. The sorting order is not set here
  // and stays as the template left it.
  ui::Canvas& layer = overlay->getOrAddComponent<ui::Canvas>();
  layer.setOverrideSorting(true);
  layer.setSortingLayerName("Overlay");
  return overlay;
}

// A target is enough even with an empty message, and then the speech box stays hidden. A message
// of nothing but spaces or line breaks counts as none, so without a target the step falls back to
// what its template shows.
bool ShowsConfigured(const std::string& message, const GameObject* target) {
  if (target) return true;
  // Read as unsigned char because std::isspace is undefined for negative values, which bytes of
  // non-ASCII text can be where char is signed.
  for (const unsigned char c : message) {
    if (!std::isspace(c)) return true;
  }
  return false;
}

}  // namespace ChestsTutorialOverlays
