/*
 * Builds the toast host as one object tree: a canvas, a box under it, a text inside the box, and
 * the components that refer to them. The parts are made before the animator and host that point at
 * them, so each reference is set to a live component. Registering the template creates nothing;
 * the tree is made when the builder runs.
 */
#include "core/alerts/AlertSystemTemplate.h"

#include "core/alerts/AlertSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace {

engine::GameObject& buildAlertSystem(engine::GameObject* parent) {
  using namespace engine;
  // Lives until the function returns, so it spans both creation and wiring.
  Engine::LifecycleBatch batch(Engine::current());
  GameObject& root = parent ? GameObject::create("AlertSystem", parent) : ui::Canvas::createRoot("AlertSystem").gameObject();
  if (parent) root.transform().stretch();
  // A parentless root already has the canvas from `createRoot`; one under a parent gets its own
  // here.
  auto& canvas = root.getOrAddComponent<ui::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingLayerName("Overlay");
  canvas.setSortingOrder(90);

  GameObject& toast = GameObject::create("Alert", &root);
  toast.transform().setSize({820, 120});
  auto& group = toast.addComponent<ui::CanvasGroup>();
  // Invisible until shown.
  group.setAlpha(0);
  group.setBlocksRaycasts(false);
  group.setInteractable(false);
  auto& box = toast.addComponent<ui::Image>();
  box.setColor({0.1f, 0.1f, 0.15f, 0.85f});
  box.setRaycastTarget(false);

  ui::Text& message = ui::createText(toast, "Message");
  message.transform().stretch(30, 10, 30, 10);
  message.setFontSize(44);
  message.setAlignment(ui::TextAlignment::Center);
  message.setRaycastTarget(false);

  auto& animator = toast.addComponent<AlertAnimator>();
  animator.messageBox = &message;
  animator.canvasGroup = &group;

  root.addComponent<AlertSystem>().alertObject = &animator;
  return root;
}

}  // namespace

void addAlertSystemTemplate(engine::Resources& resources) {
  resources.add("AlertSystem", [](engine::GameObject* parent) -> engine::GameObject& { return buildAlertSystem(parent); });
}
