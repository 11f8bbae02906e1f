/*
 * Draws a letter tile by combining three things: the text, the sprite of the base image and that
 * image's alpha. Show resets them for a new character, and the colour methods then change only the
 * face on top of it. Each widget reference may be null, in which case its part is skipped.
 */
#include "match/tiles/CharRepresent.h"
#include "core/audio/PlaySound.h"

#include "core/audio/AudioManager.h"

namespace {
using Managers::playSound;
}  // namespace

// The copied references still point into the source tile; without this step a clone would draw on
// the original.
void CharRepresent::onCloned(const engine::CloneMap& map) {
  charText = map.resolve(charText);
  BaseImage = map.resolve(BaseImage);
  CorrectAnimation = map.resolve(CorrectAnimation);
  HintAnimation = map.resolve(HintAnimation);
}

void CharRepresent::setFace(const std::optional<engine::ui::Sprite>& face) {
  // An unchanged face is not set again, so repeated colouring of a row costs nothing here.
  if (auto* image = BaseImage.get(); image && image->sprite() != face) image->setSprite(face);
}

void CharRepresent::Show(std::string_view character) {
  Character = std::string(character);
  if (IsAbsent(character)) {
    // Only the drawn text is emptied; Character keeps the absent mark.
    Clear();
    SetAbsentFace();
    SetBaseImageAlpha(0.4f);
  } else {
    if (auto* text = charText.get()) text->setText(character);
    SetDefaultFace();
    SetBaseImageAlpha(1.0f);
  }
}

void CharRepresent::SetHintFace(bool playAnimation) {
  setFace(Hint);
  // The face is set either way; without an animation object the sound is left out too.
  if (playAnimation && HintAnimation) {
    HintAnimation->PlayAnimation(false, {});
    playSound("Sfx - YellowKey");
  }
}

void CharRepresent::SetCorrectFace(bool playAnimation) {
  setFace(Correct);
  if (playAnimation && CorrectAnimation) {
    CorrectAnimation->PlayAnimation(false, {});
    playSound("Sfx - GreenKey");
  }
}

void CharRepresent::SetDeactivateFace() {
  setFace(Removed);
  if (auto* text = charText.get()) text->setColor(RemovedCharColor);
}

void CharRepresent::SetBaseImageAlpha(float targetAlpha) {
  if (auto* image = BaseImage.get()) image->setAlpha(targetAlpha);
}

void CharRepresent::Clear() {
  if (auto* text = charText.get()) text->setText("");
}
