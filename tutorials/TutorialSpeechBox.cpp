/*
 * Stages a tutorial message: the box moves to one of two heights, then its entrance is replayed,
 * with the mascot's rise chained to the end of the bubble's growth. Parts are held as references
 * and checked when used, so a missing one is passed over. BuildParts fills in the bubble, text,
 * mascot and faces but not the two height marks, without which PlaceFor keeps the present height.
 */
#include "tutorials/TutorialSpeechBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace {

// The index is the face number given to Present: 2 shows the surprised mascot, so the order must
// match the callers' numbering.
const char* const kMascotSprites[TutorialSpeechBox::FaceCount] = {"TutorialMascot-Happy", "TutorialMascot-VeryHappy",
                                                                  "TutorialMascot-Surprised", "TutorialMascot-Sad"};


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
    // The callback takes copies and a Ref, not this box, and looks the mascot up again, since
    // either may be gone when the growth ends.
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
  // A target above the centre sends the box down, clear of it; one exactly at the centre fails the
  // strict comparison and takes the top mark.
  const bool atBottom = !highlighted || highlighted->position().y > screenCentreY(box);
  const engine::Transform* anchor = atBottom ? botPosition.get() : topPosition.get();
  engine::Vec3 at = box.position();
  // Starting from the mark's height keeps the offsets of repeated calls from adding up.
  if (anchor) at.y = anchor->position().y;
  at.z = 0;
  at.y += yOffset;
  box.setPosition(at);
}

// Without this the copy's Present would move the source's parts; a new Ref to a part needs its own
// line here.
void TutorialSpeechBox::onCloned(const engine::CloneMap& map) {
  detectiveImage = map.resolve(detectiveImage);
  messageBox = map.resolve(messageBox);
  messageText = map.resolve(messageText);
  topPosition = map.resolve(topPosition);
  botPosition = map.resolve(botPosition);
}

void TutorialSpeechBox::BuildParts() {
  using namespace engine;
  GameObject& boxObject = gameObject();
  for (int face = 0; face < FaceCount; ++face) faces[static_cast<std::size_t>(face)] = tutorialArt(kMascotSprites[face], 260, 300);
  ui::Image& bubble = ui::createImage(boxObject, "MessageBubble");
  bubble.setSprite(tutorialArt("TutorialMessageBox", 970, 400));
  bubble.setRaycastTarget(false);
  bubble.transform().setAnchors({0.5f, 0}, {0.5f, 0});
  bubble.transform().setPivot({0.5f, 0});
  bubble.transform().setSize({780, 320});
  bubble.transform().setAnchoredPosition({60, 0});
  messageBox = &bubble.transform();
  ui::Text& text = ui::createText(bubble.gameObject(), "MessageText");
  text.transform().stretch(40, 60, 40, 30);
  text.setFontSize(44);
  text.setColor(Color::fromHex("FFF6E8"));
  text.setAlignment(ui::TextAlignment::Center);
  text.setWordWrapping(true);
  text.setRaycastTarget(false);
  messageText = &text;
  ui::Image& mascot = ui::createImage(boxObject, "Detective");
  mascot.setRaycastTarget(false);
  mascot.transform().setAnchors({0, 0}, {0, 0});
  // Pivoted at the bottom left, so that y = 0, where Present's rise ends, stands on the box's
  // lower edge.
  mascot.transform().setPivot({0, 0});
  mascot.transform().setSize({260, 300});
  mascot.setSprite(faces[0]);
  detectiveImage = &mascot;
}
