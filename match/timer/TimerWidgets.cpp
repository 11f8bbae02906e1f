/*
 * Assembles the timer bar in code: a slider as the bar, overlays for warning and frost, two
 * animations on the handle, and the GameTimer and Counter that run them. The overlays begin
 * invisible and the counter idle, so nothing moves until a turn is set. The returned timer has all
 * its references filled.
 */
#include "match/timer/TimerWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace {

// Builds one looping handle picture; the normal and the frozen handle differ only in name and
// sheet.
GridAnimationLoader& handleAnimation(GameObject& parent, const char* name, const char* sheet) {
  GameObject& host = GameObject::create(name, &parent);
  host.transform().stretch();
  ui::Image& image = ui::createImage(host, "Frames");
  image.transform().stretch();
  image.setRaycastTarget(false);
  // Both animations cover the same parent, so their frames start hidden to keep them from showing
  // on top of each other.
  image.gameObject().setActive(false);
  auto& loader = host.addComponent<GridAnimationLoader>();
  loader.spriteSheet = ui::Texture(sheet, 512, 512);
  // The 4 by 4 grid holds the 16 frames given below; the three values have to agree.
  loader.columns = loader.rows = 4;
  loader.totalFrames = 16;
  loader.frameRate = 20;
  loader.uiImage = image;
  return loader;
}

}  // namespace

GameTimer& createGameTimer(GameObject& parent) {
  GameObject& root = GameObject::create("GameTimer", &parent);
  // Anchored to both top corners, the bar follows its parent's width less 80, which leaves 40 on
  // each side, and its top edge sits 330 below the parent's.
  root.transform().setAnchors({0, 1}, {1, 1});
  root.transform().setPivot({0.5f, 1});
  root.transform().setSizeDelta({-80, 60});
  root.transform().setAnchoredPosition({0, -330});

  ui::Slider& slider = ui::createSlider(root, "Bar");
  slider.transform().stretch();
  // The bar only displays time; a player must not be able to drag it.
  slider.setInteractable(false);
  if (GameObject* fill = slider.gameObject().findChild("Fill Area/Fill")) {
    if (auto* image = fill->getComponent<ui::Image>()) image->setColor({0.35f, 0.8f, 0.45f, 1});
  }

  ui::Image& warningGlow = ui::createImage(root, "Warning");
  warningGlow.transform().stretch(-12, -12, -12, -12);
  // Alpha 0 keeps the glow unseen although its object is active.
  warningGlow.setColor({0.95f, 0.2f, 0.2f, 0});
  warningGlow.setRaycastTarget(false);
  auto& pulser = warningGlow.gameObject().addComponent<WarningPulser>();
  pulser.warningImage = warningGlow;

  ui::Image& frostImage = ui::createImage(root, "Frost");
  frostImage.transform().stretch();
  frostImage.setColor({0.7f, 0.9f, 1, 0.8f});
  frostImage.setRaycastTarget(false);
  auto& frost = frostImage.gameObject().addComponent<FreezeEffectFillHandler>();
  frost.smoothFillMaterial = std::make_shared<ui::Material>("SmoothFill", "Custom/SmoothFill");
  // Image and handler share one material object, so a fill value the handler sets on it applies to
  // this image.
  frostImage.setSharedMaterial(frost.smoothFillMaterial);
  // GameTimer's applyFreeze activates the frost and KillFreezeEffect hides it again after its
  // fade.
  frostImage.gameObject().setActive(false);

  GameObject* handleObject = slider.gameObject().findChild("Handle Slide Area/Handle");
  // If the slider has no handle, the animations and the tint go to the root instead.
  GameObject& handleParent = handleObject ? *handleObject : root;
  auto& timer = root.addComponent<GameTimer>();
  auto& counter = root.addComponent<OtherClient::Counter>();
  counter.CounterCurrentState = OtherClient::CounterState::Stop;  // idle until the first turn
  // Has to be set before the timer's start, which subscribes to the counter once and does nothing
  // without one.
  timer.counter = counter;
  timer.warning = pulser;
  timer.timerSlider = slider;
  timer.freezeEffect = frost;
  timer.normalHandle = handleAnimation(handleParent, "NormalHandle", "TimerHandle");
  timer.freezeHandle = handleAnimation(handleParent, "FreezeHandle", "TimerHandleFrozen");
  timer.handle = handleParent.getComponent<ui::Image>();
  // Makes sure the freeze tint has an image to colour.
  if (!timer.handle) timer.handle = handleParent.addComponent<ui::Image>();
  return timer;
}
