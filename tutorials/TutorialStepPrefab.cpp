/*
 * Builds the overlay of a tutorial step and runs it. AddTemplates registers the builders,
 * BuildInto wires the hidden parts to a controller, and a Show call then turns on what the step
 * needs. For a target, CreateRing swaps in a fresh ring, the target is cloned over the darkness,
 * and ShowRing connects the tap and starts the pulse; without a ring the full-screen button takes
 * the tap instead. The current ring is shared through `highlighter`, `highLighterManager` and
 * `button`, so the scale can be worked out only after CreateRing has set them.
 */
#include "tutorials/TutorialStepPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "items/RewardsBarPrefabHandler.h"
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"

namespace {

constexpr float kTemplateRingScale = 0.02f;
constexpr float kRingSize = 200;
// An absolute step of scale, not a proportion: a ring settled at 1.04 breathes between 1.05 and
// 1.03, and the template ring at 0.02 between 0.03 and 0.01.
constexpr engine::Vec3 kBump{0.01f, 0.01f, 0.01f};
engine::ui::Sprite ringArt() { return tutorialArt("HighlighterRing", 600, 600); }
// The same ring cut into quarters that keep their round and straight middles
// that stretch: it closes round a square key as a circle and round a wide
// button as a pill, where the whole ring scaled by the width alone would run
// far past the button's ends.
engine::ui::Sprite targetRingArt() {
  engine::ui::Sprite art = ringArt();
  // Of the 600 units, 290 at each end keep their shape and the 20 between them stretch. The
  // borders count once AddTemplates sets the image to Sliced.
  art.border = {290, 290, 290, 290};
  return art;
}

void setClick(engine::ui::Button* button, const std::function<void()>& onButtonClicked) {
  if (!button) return;
  // Buttons are wired again on later Shows; without the clear, one tap would also run the
  // callbacks of earlier steps.
  button->onClick.clear();
  button->onClick.add([onButtonClicked] {
    // Calling an empty std::function throws, so a step without a callback just ignores the tap.
    if (onButtonClicked) onButtonClicked();
  });
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->setActive(active);
}

}  // namespace

void TutorialHighlighterRing::PerformScaleLoopAnimation(engine::Vec3 scale, engine::Vec3 bump) {
  targetScale = scale;
  bumpSize = bump;
  // A pulse already running is endless and would go on writing the same scale against the new
  // tween.
  tween_.kill();
  // The ring can be destroyed while the tween runs (CreateRing replaces it), so the callback looks
  // it up again instead of holding `this`.
  engine::Ref<TutorialHighlighterRing> self(this);
  tween_ = engine::tween::scale(transform(), targetScale, SettleSeconds).onComplete([self] {
    if (auto* ring = self.get()) ring->performScaleUpRing();
  });
}

void TutorialHighlighterRing::performScaleUpRing() {
  // A ring whose button starts out not interactable can be tapped from here on, once it has
  // settled.
  if (auto* tap = button.get()) tap->setInteractable(true);
  const engine::Vec3 up{targetScale.x + bumpSize.x, targetScale.y + bumpSize.y, targetScale.z + bumpSize.z};
  engine::Ref<TutorialHighlighterRing> self(this);
  tween_ = engine::tween::scale(transform(), up, PulseSeconds).onComplete([self] {
    if (auto* ring = self.get()) ring->performScaleDownRing();
  });
}

// From the top of the pulse down and back up for as long as the ring lives:
// one endless tween, so the breathing makes nothing new each time.
void TutorialHighlighterRing::performScaleDownRing() {
  const engine::Vec3 down{targetScale.x - bumpSize.x, targetScale.y - bumpSize.y, targetScale.z - bumpSize.z};
  // The yoyo runs between the scale at its start and `down`, so it has to begin at the top of the
  // pulse; each way takes PulseSeconds.
  tween_ = engine::tween::scale(transform(), down, PulseSeconds).setLoops(-1, engine::tween::LoopType::Yoyo);
}

void TutorialHighlighterRing::onCloned(const engine::CloneMap& map) {
  image = map.resolve(image);
  button = map.resolve(button);
  // The handle belongs to the source's pulse; if the copy kept it, its next
  // PerformScaleLoopAnimation would kill that tween.
  tween_ = {};
}

void TutorialStepPrefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                              engine::GameObject* targetHighlightObject, MessageImpressionType faceExpression) {
  // Hides what an earlier Show, or the template, left visible; the parts this step uses are turned
  // on again below.
  setActive(container, false);
  setActive(highlighter, false);
  setActive(blackBackground, true);
  // Without a ring to tap (no target, or no ring made), a tap anywhere goes on.
  TutorialHighlighterRing* ring = targetHighlightObject ? CreateRing(*targetHighlightObject) : nullptr;
  if (!ring) {
    UseGlobalButton(onButtonClicked);
  } else {
    const engine::Transform& target = targetHighlightObject->transform();
    engine::GameObject& copy = targetHighlightObject->clone(&gameObject(), true);
    const engine::Rect size = target.rect();
    // The anchors are brought together at the centre so that the size set next is the target's
    // own; stretched anchors would tie it to the overlay's size instead.
    copy.transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy.transform().setSize({size.width, size.height});
    copy.transform().setPosition(ring->transform().position());
    if (InertCopy()) {
      auto& layer = copy.getOrAddComponent<engine::ui::Canvas>();
      // With its own canvas at 1000 the copy is drawn above the overlay (95 by default) and so
      // above the ring, although ShowRing makes the ring the last sibling.
      layer.setOverrideSorting(true);
      layer.setSortingLayerName("Overlay");
      layer.setSortingOrder(1000);
      // No part of the copy takes a tap (a card's icon and labels as well as
      // its face): the tap over it goes to the ring beneath.
      for (auto* pressable : copy.getComponentsInChildren<engine::ui::Button>(true)) pressable->setInteractable(false);
      for (auto* picture : copy.getComponentsInChildren<engine::ui::Graphic>(true)) picture->setRaycastTarget(false);
    }
    targetCopy = &copy;
    // CreateRing must have run by now, as the scale is measured against the new ring. A target 300
    // wide and a ring 200 wide give 1.5, and a margin of 0.04 makes it 1.54.
    ShowRing(*ring, CalculateHighlighterScale(*targetHighlightObject) + RingMargin(), onButtonClicked);
  }
  ShowMessageBox(message, faceExpression);
}

TutorialHighlighterRing* TutorialStepPrefab::CreateRing(const engine::GameObject& target) {
  engine::GameObject* made = engine::Resources::current().instantiate(highlighterPrefab, &gameObject());
  auto* ring = made ? made->getComponent<TutorialHighlighterRing>() : nullptr;
  if (!ring) {
    engine::Log::warning("The tutorial ring '{}' is unknown; the step is shown without it, a tap anywhere going on", highlighterPrefab);
    // The object was already placed under this overlay, so without this it would stay there with
    // nothing referring to it.
    if (made) engine::destroy(*made);
    return nullptr;
  }
  // The old ring goes only once the new one is known to be usable; after a failure the earlier
  // ring and its references stay as they were.
  if (auto* old = highlighter.get()) engine::destroy(*old);
  highlighter = made;
  highLighterManager = ring;
  const engine::Transform& place = target.transform();
  engine::Transform& shape = made->transform();
  if (ring->fitsTarget) {
    const engine::Rect size = place.rect();
    const float width = shape.rect().width > 0 ? shape.rect().width : kRingSize;
    // A ring 200 wide round a 400 by 100 target becomes 200 by 50, and the later scale of 2 then
    // fits both sides. A target without width gets a square ring, which avoids dividing by zero.
    shape.setSize({width, size.width > 0 ? width * size.height / size.width : width});
  }
  shape.setPosition(place.position());
  shape.setRotationZ(place.rotationZ());
  return ring;
}

void TutorialStepPrefab::ShowRing(TutorialHighlighterRing& ring, float scale,
                                  const std::function<void()>& onButtonClicked) {
  // `button` is moved to the ring now shown, so the plain Show, if called later, wires this ring
  // and not the one it replaced.
  button = ring.button ? ring.button.get() : ring.gameObject().getComponent<engine::ui::Button>();
  setClick(button.get(), onButtonClicked);
  ring.gameObject().setActive(true);
  // In front of the copy, which would otherwise lie over the ring and could take its tap.
  ring.gameObject().setAsLastSibling();
  AnimateRing(scale);
}

void TutorialStepPrefab::UseGlobalButton(const std::function<void()>& onButtonClicked) {
  engine::ui::Button* anywhere = globalButton.get();
  if (!anywhere) return;
  anywhere->gameObject().setActive(true);
  setClick(anywhere, onButtonClicked);
}

void TutorialStepPrefab::ShowMessageBox(const std::string& message, MessageImpressionType faceExpression) {
  // Handled here because the box itself treats an empty message as "keep the current text" and
  // would still appear.
  if (message.empty()) {
    setActive(container, false);
    return;
  }
  setActive(container, true);
  if (auto* box = messageBoxManager.get()) box->ShowMessage(message, faceExpression);
}

TutorialStepPrefab::LiftedReward TutorialStepPrefab::ShowLiftedReward(
    const std::function<void()>& onButtonClicked, const std::string& message, engine::GameObject* target,
    MessageImpressionType faceExpression, float ringMargin, const char* readyState,
    engine::ui::Animator* (*animatorOf)(engine::GameObject& copy)) {
  using Modules::GameProgress::Rewards::RewardsBarStepPrefabAnimator;
  setActive(container, false);
  setActive(highlighter, false);
  setActive(blackBackground, true);
  LiftedReward lifted;
  if (!target) {
    UseGlobalButton(onButtonClicked);
    ShowMessageBox(message, faceExpression);
    return lifted;
  }
  TutorialHighlighterRing* ring = CreateRing(*target);
  // Cloned before the bar is told to stop its animation, so the copy takes the reward as it stood.
  lifted.copy = CloneUIObject(&target->transform(), &gameObject());
  // The rewards-bar step that holds the reward, if any.
  engine::Transform* step = target->transform().parent();
  auto* bar = step ? step->gameObject().getComponent<RewardsBarStepPrefabAnimator>() : nullptr;
  if (lifted.copy) {
    // Done only when there is a copy to stand in for the bar's own reward.
    if (bar) bar->StopReadyToClaimAnimation();
    lifted.animator = animatorOf ? animatorOf(*lifted.copy) : nullptr;
    if (lifted.animator) {
      // Enabled before playing, in case the target's animator was off when it was copied.
      lifted.animator->setEnabled(true);
      lifted.animator->play(readyState);
    }
  }
  // The bar's own reward shows again before the step goes on.
  engine::Ref<RewardsBarStepPrefabAnimator> barStep(bar);
  // The tap comes later, when the bar may be gone, hence the Ref. For a target outside the bar it
  // is empty and only the step's callback runs.
  const std::function<void()> clicked = [barStep, onButtonClicked] {
    if (auto* shown = barStep.get()) shown->Unhide();
    if (onButtonClicked) onButtonClicked();
  };
  if (ring) {
    ShowRing(*ring, CalculateHighlighterScale(*target) + ringMargin, clicked);
  } else {
    UseGlobalButton(clicked);
  }
  ShowMessageBox(message, faceExpression);
  return lifted;
}

// Moves what is already there and makes nothing, so it can be called repeatedly. The ring also
// takes the target's rotation; the copy keeps the rotation and scale it was made with.
void TutorialStepPrefab::FollowTarget(engine::Transform& copy, const engine::Transform& target) {
  engine::Vec3 place = target.position();
  if (engine::GameObject* ring = highlighter.get()) {
    ring->transform().setPosition(place);
    ring->transform().setRotationZ(target.rotationZ());
    place = ring->transform().position();
  }
  copy.setPosition(place);
}

engine::GameObject* TutorialStepPrefab::CloneUIObject(engine::Transform* original, engine::GameObject* targetParent) {
  if (!original || !targetParent) {
    engine::Log::warning("Original object or target parent not assigned.");
    return nullptr;
  }
  engine::GameObject& copy = original->gameObject().clone(targetParent, true);
  engine::Transform& place = copy.transform();
  // Anchors and pivot come first because the anchored position and size delta are measured from
  // them. The world position comes last: under another parent the same anchored position can land
  // elsewhere, and this puts the copy exactly over the original.
  place.setAnchors(original->anchorMin(), original->anchorMax());
  place.setPivot(original->pivot());
  place.setAnchoredPosition(original->anchoredPosition());
  place.setSizeDelta(original->sizeDelta());
  place.setLocalRotationZ(original->localRotationZ());
  place.setLocalScale(original->localScale());
  place.setPosition(original->position());
  engine::ui::Layout::rebuild(gameObject());
  return &copy;
}

// Needs no target: it uses the ring and button wired at present, where they stand, and the empty
// message leaves the box's text as it is.
void TutorialStepPrefab::Show(std::function<void()> onButtonClicked) {
  setClick(button.get(), onButtonClicked);
  setActive(container, true);
  setActive(highlighter, true);
  setActive(blackBackground, true);
  if (auto* box = messageBoxManager.get()) box->ShowMessage({}, MessageImpressionType::Happy);
  AnimateRing(kTemplateRingScale);
}

float TutorialStepPrefab::CalculateHighlighterScale(const engine::GameObject& reference) const {
  const engine::GameObject* ring = highlighter.get();
  const float ringWidth = ring ? ring->transform().rect().width : 0;
  // No ring, or one without width, gives 0 instead of a division by zero; callers still add their
  // margin to it.
  if (ringWidth == 0) return 0;
  return reference.transform().rect().width / ringWidth;
}

void TutorialStepPrefab::AnimateRing(float scale) {
  if (auto* ring = highLighterManager.get()) ring->PerformScaleLoopAnimation({scale, scale, scale}, kBump);
}

void TutorialStepPrefab::ListenTo(engine::ui::Button* target, const std::function<void()>& onButtonClicked) {
  setClick(target, onButtonClicked);
}

void TutorialStepPrefab::SetShown(const engine::Ref<engine::GameObject>& part, bool shown) { setActive(part, shown); }

void TutorialStepPrefab::onCloned(const engine::CloneMap& map) {
  container = map.resolve(container);
  button = map.resolve(button);
  globalButton = map.resolve(globalButton);
  highlighter = map.resolve(highlighter);
  highLighterManager = map.resolve(highLighterManager);
  messageBoxManager = map.resolve(messageBoxManager);
  blackBackground = map.resolve(blackBackground);
  // The source's lifted copy belongs to the step it is showing; the clone has lifted nothing yet.
  targetCopy = nullptr;
}

engine::GameObject& TutorialStepPrefab::MakeRoot(engine::GameObject* parent, const char* name, const Look& look) {
  engine::GameObject& root = parent ? engine::GameObject::create(name, parent)
                                    : engine::ui::Canvas::createRoot(name).gameObject();
  root.transform().stretch();
  // A root from createRoot has its canvas already; one made under a parent needs its own to be
  // given a sorting order.
  auto& layer = root.getOrAddComponent<engine::ui::Canvas>();
  if (look.sortingOrder) {
    layer.setOverrideSorting(true);
    layer.setSortingLayerName("Overlay");
    layer.setSortingOrder(*look.sortingOrder);
  }
  return root;
}

engine::GameObject& TutorialStepPrefab::BuildRing(engine::GameObject* parent, const char* name,
                                                  const engine::ui::Sprite& art, bool fitsTarget) {
  engine::ui::Button& ring = engine::ui::createButton(*parent, name);
  ring.transform().setSize({kRingSize, kRingSize});
  auto* face = ring.gameObject().getComponent<engine::ui::Image>();
  if (face) face->setSprite(art);
  auto& pulse = ring.gameObject().addComponent<TutorialHighlighterRing>();
  pulse.image = face;
  pulse.button = &ring;
  pulse.fitsTarget = fitsTarget;
  return ring.gameObject();
}

engine::GameObject& TutorialStepPrefab::BuildInto(engine::GameObject& root, TutorialStepPrefab& controller,
                                                  const Look& look) {
  using namespace engine;
  // Siblings made later are drawn in front, so the order here matters: darkness, full-screen
  // button, ring, then speech box. The parts start inactive and a Show turns them on.
  ui::Image& dark = ui::createImage(root, "BlackBackground");
  dark.transform().stretch();
  dark.setColor({0, 0, 0, 0.8f});
  dark.gameObject().setActive(false);
  controller.blackBackground = &dark.gameObject();

  ui::Button& anywhere = ui::createButton(root, "GlobalButton");
  anywhere.transform().stretch();
  if (auto* face = anywhere.gameObject().getComponent<ui::Image>()) {
    face->setSprite(std::nullopt);
    // Made fully transparent, not removed, so the button keeps a full-screen face to tap while the
    // darkness shows through.
    face->setColor({0, 0, 0, 0});
  }
  anywhere.gameObject().setActive(false);
  controller.globalButton = &anywhere;

  controller.highlighterPrefab = look.ringTemplate;
  // This ring serves the plain Show and keeps its own shape. The first CreateRing that succeeds
  // destroys it and puts one made from `highlighterPrefab` in its place.
  GameObject& ring = BuildRing(&root, RingTemplateName, ringArt(), false);
  ring.setActive(false);
  controller.highlighter = &ring;
  controller.highLighterManager = ring.getComponent<TutorialHighlighterRing>();
  controller.button = ring.getComponent<ui::Button>();

  GameObject& group = GameObject::create("Container", &root);
  group.transform().stretch();
  GameObject& boxObject = GameObject::create("MessageBox", &group);
  // Both anchors share one height, so the box spans the full width and the size delta sets its
  // height to 560. At 0.62 on a screen 1920 high, the anchor line lies about 1190 from the bottom.
  boxObject.transform().setAnchors({0, look.boxHeight}, {1, look.boxHeight});
  boxObject.transform().setSizeDelta({0, 560});
  auto& box = boxObject.addComponent<TutorialStepMessageBox>();
  box.BuildParts();
  group.setActive(false);
  controller.container = &group;
  controller.messageBoxManager = &box;
  return root;
}

void TutorialStepPrefab::AddTemplates(engine::Resources& resources) {
  resources.add(RingTemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    engine::GameObject& root = parent ? *parent : engine::ui::Canvas::createRoot("Ring").gameObject();
    engine::GameObject& ring = BuildRing(&root, RingTemplateName, targetRingArt(), true);
    // Lets the quarters of targetRingArt keep their shape when CreateRing gives the ring a
    // target's proportions.
    if (auto* face = ring.getComponent<engine::ui::Image>()) face->setType(engine::ui::ImageType::Sliced);
    return ring;
  });
  // The pointer only carries the type C and is not dereferenced, so null will do. The inner
  // builder captures nothing and can outlive this call; TemplateName is both the resource's key
  // and the root's name.
  auto add = [&resources]<typename C>(C*) {
    resources.add(C::TemplateName,
                  [](engine::GameObject* parent) -> engine::GameObject& { return Build<C>(parent, C::TemplateName); });
  };
  add(static_cast<FirstGamePlayTutorialStepPrefab*>(nullptr));
  add(static_cast<SecondGamePlayTutorialStepPrefab*>(nullptr));
  add(static_cast<ThirdGamePlayTutorialStepPrefab*>(nullptr));
  AddGamePlayTutorialStepTemplates(resources);
}
