#include "tutorials/TutorialStepPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"

namespace {

constexpr float kTemplateRingScale = 0.02f;
constexpr float kRingSize = 200;
constexpr engine::Vec3 kBump{0.01f, 0.01f, 0.01f};


void setClick(engine::ui::Button* button, const std::function<void()>& onButtonClicked) {
  if (!button) return;
  button->onClick.clear();
  button->onClick.add([onButtonClicked] {
    if (onButtonClicked) onButtonClicked();
  });
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->setActive(active);
}

// The ring: a picture with a button and its pulse.
engine::GameObject& buildRing(engine::GameObject* parent) {
  engine::ui::Button& ring = engine::ui::createButton(*parent, TutorialStepPrefab::RingTemplateName);
  ring.transform().setSize({kRingSize, kRingSize});
  auto* face = ring.gameObject().getComponent<engine::ui::Image>();
  if (face) face->setSprite(tutorialArt("HighlighterRing", 600, 600));
  auto& pulse = ring.gameObject().addComponent<TutorialHighlighterRing>();
  pulse.image = face;
  pulse.button = &ring;
  return ring.gameObject();
}

}  // namespace

void TutorialHighlighterRing::PerformScaleLoopAnimation(engine::Vec3 scale, engine::Vec3 bump) {
  targetScale = scale;
  bumpSize = bump;
  tween_.kill();
  engine::Ref<TutorialHighlighterRing> self(this);
  tween_ = engine::tween::scale(transform(), targetScale, SettleSeconds).onComplete([self] {
    if (auto* ring = self.get()) ring->performScaleUpRing();
  });
}

void TutorialHighlighterRing::performScaleUpRing() {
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
  tween_ = engine::tween::scale(transform(), down, PulseSeconds).setLoops(-1, engine::tween::LoopType::Yoyo);
}

void TutorialHighlighterRing::onCloned(const engine::CloneMap& map) {
  image = map.resolve(image);
  button = map.resolve(button);
  tween_ = {};
}

void TutorialStepPrefab::Show(std::function<void()> onButtonClicked, const std::string& message,
                              engine::GameObject* targetHighlightObject, MessageImpressionType faceExpression) {
  setActive(container, false);
  setActive(highlighter, false);
  setActive(blackBackground, true);
  if (targetHighlightObject) {
    engine::GameObject* ring = engine::Resources::current().instantiate(highlighterPrefab, &gameObject());
    if (!ring) {
      engine::Log::warning("The tutorial ring '{}' is unknown; the step is shown without it", highlighterPrefab);
    } else {
      if (auto* old = highlighter.get()) engine::destroy(*old);
      highlighter = ring;
      const engine::Transform& target = targetHighlightObject->transform();
      ring->transform().setPosition(target.position());
      ring->transform().setRotationZ(target.rotationZ());
      engine::GameObject& copy = targetHighlightObject->clone(&gameObject(), true);
      const engine::Rect size = target.rect();
      copy.transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      copy.transform().setSize({size.width, size.height});
      copy.transform().setPosition(ring->transform().position());
      if (InertCopy()) {
        auto& layer = copy.getOrAddComponent<engine::ui::Canvas>();
        layer.setOverrideSorting(true);
        layer.setSortingLayerName("Overlay");
        layer.setSortingOrder(1000);
        if (auto* pressable = copy.getComponent<engine::ui::Button>()) pressable->setInteractable(false);
        if (auto* picture = copy.getComponent<engine::ui::Image>()) picture->setRaycastTarget(false);
      }
      targetCopy = &copy;
      highLighterManager = ring->getComponent<TutorialHighlighterRing>();
      button = highLighterManager ? highLighterManager->button.get() : ring->getComponent<engine::ui::Button>();
      setClick(button.get(), onButtonClicked);
      ring->setActive(true);
      ring->setAsLastSibling();
      AnimateRing(CalculateHighlighterScale(*targetHighlightObject) + RingMargin());
    }
  } else if (auto* anywhere = globalButton.get()) {
    anywhere->gameObject().setActive(true);
    setClick(anywhere, onButtonClicked);
  }
  if (message.empty()) {
    setActive(container, false);
    return;
  }
  setActive(container, true);
  if (auto* box = messageBoxManager.get()) box->ShowMessage(message, faceExpression);
}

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
  targetCopy = nullptr;
}

engine::GameObject& TutorialStepPrefab::MakeRoot(engine::GameObject* parent, const char* name) {
  engine::GameObject& root = parent ? engine::GameObject::create(name, parent)
                                    : engine::ui::Canvas::createRoot(name).gameObject();
  root.transform().stretch();
  root.getOrAddComponent<engine::ui::Canvas>();
  return root;
}

engine::GameObject& TutorialStepPrefab::BuildInto(engine::GameObject& root, TutorialStepPrefab& controller) {
  using namespace engine;
  ui::Image& dark = ui::createImage(root, "BlackBackground");
  dark.transform().stretch();
  dark.setColor({0, 0, 0, 0.8f});
  dark.gameObject().setActive(false);
  controller.blackBackground = &dark.gameObject();

  ui::Button& anywhere = ui::createButton(root, "GlobalButton");
  anywhere.transform().stretch();
  if (auto* face = anywhere.gameObject().getComponent<ui::Image>()) {
    face->setSprite(std::nullopt);
    face->setColor({0, 0, 0, 0});
  }
  anywhere.gameObject().setActive(false);
  controller.globalButton = &anywhere;

  GameObject& ring = buildRing(&root);
  ring.setActive(false);
  controller.highlighter = &ring;
  controller.highLighterManager = ring.getComponent<TutorialHighlighterRing>();
  controller.button = ring.getComponent<ui::Button>();

  GameObject& group = GameObject::create("Container", &root);
  group.transform().stretch();
  GameObject& boxObject = GameObject::create("MessageBox", &group);
  boxObject.transform().setAnchors({0, 0.62f}, {1, 0.62f});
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
    return buildRing(&root);
  });
  auto add = [&resources]<typename C>(C*) {
    resources.add(C::TemplateName,
                  [](engine::GameObject* parent) -> engine::GameObject& { return Build<C>(parent, C::TemplateName); });
  };
  add(static_cast<FirstGamePlayTutorialStepPrefab*>(nullptr));
  add(static_cast<SecondGamePlayTutorialStepPrefab*>(nullptr));
  add(static_cast<ThirdGamePlayTutorialStepPrefab*>(nullptr));
  AddGamePlayTutorialStepTemplates(resources);
}
