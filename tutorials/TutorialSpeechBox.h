#pragma once
// The mascot's speech box of the tutorials' overlays: a bubble that grows
// in, then the mascot rising into place beside it, with the mascot's face
// for the message and the text. The Highlighter's message box and the step
// presentations' boxes are this component.

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// A picture of the tutorials' artwork, drawn in its own colours.
inline engine::ui::Sprite tutorialArt(const char* name, float width, float height) {
  return engine::ui::Sprite{name, name, {0, 0, width, height}, {0.5f, 0.5f}, {}, engine::Color::white()};
}

class TutorialSpeechBox : public engine::Behaviour {
 public:
  static constexpr int FaceCount = 4;

  engine::Ref<engine::ui::Image> detectiveImage;
  // The bubble.
  engine::Ref<engine::Transform> messageBox;
  engine::Ref<engine::ui::Text> messageText;
  // The two heights the box can take.
  engine::Ref<engine::Transform> topPosition;
  engine::Ref<engine::Transform> botPosition;
  // The mascot's picture per face (by the face's number); none leaves the image empty.
  std::array<std::optional<engine::ui::Sprite>, FaceCount> faces;
  float animationDuration = 0.3f;
  engine::tween::Ease boxAnimationEase = engine::tween::Ease::OutBack;
  engine::tween::Ease detectiveAnimationEase = engine::tween::Ease::OutCubic;
  engine::Vec2 detectiveStartLocation{0, -400};

  // The bubble grows in, the mascot rises; the box goes in front of its
  // siblings with the face and, when `message` is not empty, the text.
  void Present(const std::string& message, int face);
  // Moves the box to the bottom height when there is no target or the
  // target is above the screen's centre, else to the top height, then by
  // `yOffset`.
  void PlaceFor(const engine::Transform* highlighted, float yOffset);

  // Makes the standard bubble, text and mascot under this box's object, with
  // the mascot's four faces.
  void BuildParts();

  void onCloned(const engine::CloneMap& map) override;
};
