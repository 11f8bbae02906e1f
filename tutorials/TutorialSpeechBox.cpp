#include "tutorials/TutorialSpeechBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"

namespace {

// The centre of the screen the box is drawn on, in world units.
float screenCentreY(const engine::Transform& box) {
  const engine::Transform* top = &box;
  while (top->parent()) top = top->parent();
  const engine::Rect screen = top->worldRect();
  return screen.y + screen.height / 2;
}

}  // namespace

void TutorialSpeechBox::Present(const std::string& message, int face) {
  engine::ui::Image* mascot = detectiveImage.get();
  if (mascot) mascot->gameObject().setActive(false);
  if (engine::Transform* bubble = messageBox.get()) {
    bubble->setLocalScale({0, 0, 1});
    engine::Ref<engine::ui::Image> rising = mascot;
    const engine::Vec2 start = detectiveStartLocation;
    const float duration = animationDuration;
    const engine::tween::Ease rise = detectiveAnimationEase;
    engine::tween::scale(*bubble, engine::Vec3{1, 1, 1}, duration)
        .setEase(boxAnimationEase)
        .onComplete([rising, start, duration, rise] {
          engine::ui::Image* image = rising.get();
          if (!image) return;
          engine::Transform& place = image->transform();
          place.setAnchoredPosition(start);
          image->gameObject().setActive(true);
          engine::tween::anchorMoveY(place, 0, duration).setEase(rise);
        });
  }
  gameObject().setAsLastSibling();
  if (mascot) {
    const bool known = face >= 0 && face < FaceCount && faces[static_cast<std::size_t>(face)];
    mascot->setSprite(known ? faces[static_cast<std::size_t>(face)] : std::nullopt);
  }
  if (!message.empty()) {
    if (engine::ui::Text* text = messageText.get()) text->setText(message);
  }
}

void TutorialSpeechBox::PlaceFor(const engine::Transform* highlighted, float yOffset) {
  engine::Transform& box = transform();
  const bool atBottom = !highlighted || highlighted->position().y > screenCentreY(box);
  const engine::Transform* anchor = atBottom ? botPosition.get() : topPosition.get();
  engine::Vec3 at = box.position();
  if (anchor) at.y = anchor->position().y;
  at.z = 0;
  at.y += yOffset;
  box.setPosition(at);
}

void TutorialSpeechBox::onCloned(const engine::CloneMap& map) {
  detectiveImage = map.resolve(detectiveImage);
  messageBox = map.resolve(messageBox);
  messageText = map.resolve(messageText);
  topPosition = map.resolve(topPosition);
  botPosition = map.resolve(botPosition);
}
