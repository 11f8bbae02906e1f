/*
 * Builds the weak-connection overlay in code and registers the builder under a name. The strip is
 * the background that the indicator switches on and off, and the message sits below it in a canvas
 * group that the indicator fades. Registering builds nothing; the objects are made when the stored
 * function is called.
 */
#include "core/connection/PoorInternetConnectionTemplate.h"

#include "core/connection/PoorInternetConnection.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace {

engine::GameObject& buildIndicator(engine::GameObject* parent) {
  using namespace engine;
  Engine::LifecycleBatch batch(Engine::current());
  // With a parent the overlay is a child stretched over it; without one it gets a root canvas of
  // its own.
  GameObject& root =
      parent ? GameObject::create("PoorInternetConnection", parent) : ui::Canvas::createRoot("PoorInternetConnection").gameObject();
  if (parent) root.transform().stretch();
  // The root made by createRoot already has a canvas, while the plain child may need one added.
  auto& canvas = root.getOrAddComponent<ui::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingLayerName("Overlay");
  canvas.setSortingOrder(80);

  GameObject& background = GameObject::create("Background", &root);
  // Anchored along the top edge with the pivot there too, so the strip spans the full width and
  // hangs 140 units down.
  background.transform().setAnchors({0, 1}, {1, 1});
  background.transform().setPivot({0.5f, 1});
  background.transform().setSizeDelta({0, 140});
  auto& strip = background.addComponent<ui::Image>();
  strip.setColor({0.55f, 0.1f, 0.1f, 0.85f});
  strip.setRaycastTarget(false);

  GameObject& pulse = GameObject::create("Pulse", &background);
  pulse.transform().stretch();
  // The group is on the child, not the strip, so only the message fades while the strip keeps its
  // colour.
  auto& group = pulse.addComponent<ui::CanvasGroup>();
  group.setBlocksRaycasts(false);
  ui::Text& message = ui::createText(pulse, "Message", "اتصال اینترنت ضعیف است…");
  message.transform().stretch(30, 10, 30, 10);
  message.setFontSize(42);
  message.setColor(Color::white());
  message.setAlignment(ui::TextAlignment::Center);
  message.setRaycastTarget(false);

  auto& indicator = root.addComponent<Modules::PoorInternetConnection>();
  indicator.background = &background;
  indicator.internetConnectionCanvasGroup = &group;
  return root;
}

}  // namespace

void addPoorInternetConnectionTemplate(engine::Resources& resources) {
  resources.add("PoorInternetConnection",
                [](engine::GameObject* parent) -> engine::GameObject& { return buildIndicator(parent); });
}
