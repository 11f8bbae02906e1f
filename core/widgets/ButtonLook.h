#pragma once
// The one look of the screens' buttons: the art's coloured button faces
// (assets/art/common/buttons), sliced at their corners so they keep round
// at any size, with their pressed and disabled faces swapped in by the
// button's state, and the caption in the palette's ink at the style page's
// caption size. The pictures carry their colours, so the face is left white.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace widgets {

// The palette's primary (the main action: OK, play) and secondary (the
// others: cancel, exit, information) colours, and the ink on them.
inline constexpr engine::Color kPrimary{0xFF / 255.f, 0xB2 / 255.f, 0x38 / 255.f, 1};
inline constexpr engine::Color kSecondary{0x5E / 255.f, 0xC4 / 255.f, 0xE8 / 255.f, 1};
inline constexpr engine::Color kInk{0x3B / 255.f, 0x2A / 255.f, 0x20 / 255.f, 1};

// The faces the art draws, by the role of the button.
enum class ButtonFace { Primary, Secondary, Success, Danger, Light };

inline const char* buttonFaceName(ButtonFace face) {
  switch (face) {
    case ButtonFace::Primary: return "Button-Primary";
    case ButtonFace::Secondary: return "Button-Secondary";
    case ButtonFace::Success: return "Button-Success";
    case ButtonFace::Danger: return "Button-Danger";
    case ButtonFace::Light: return "Button-Light";
  }
  return "Button-Primary";
}

// A button face picture: drawn at 420x120, its corners within 32 of each edge.
inline engine::ui::Sprite buttonFaceSprite(std::string name, engine::Color average) {
  engine::ui::Sprite sprite;
  sprite.textureName = name;
  sprite.name = std::move(name);
  sprite.textureRect = {0, 0, 420, 120};
  sprite.border = {32, 32, 32, 32};
  sprite.averageColor = average;
  return sprite;
}

inline void dressButton(engine::ui::Button& button, ButtonFace face, float captionSize = 48) {
  const std::string normal = buttonFaceName(face);
  const engine::Color average = face == ButtonFace::Secondary ? kSecondary : kPrimary;
  if (engine::ui::Image* image = button.targetGraphic()) {
    image->setSprite(buttonFaceSprite(normal, average));
    image->setType(engine::ui::ImageType::Sliced);
    image->setColor(engine::Color::white());
  }
  button.setSpriteState({std::nullopt, buttonFaceSprite(normal + "-Pressed", average),
                         buttonFaceSprite("Button-Disabled", {0xD3 / 255.f, 0xCC / 255.f, 0xDA / 255.f, 1})});
  for (engine::ui::Text* caption : button.gameObject().getComponentsInChildren<engine::ui::Text>(true)) {
    caption->setColor(kInk);
    // The style page's caption: 24 of the 540-wide screen, bold.
    caption->setFontSize(captionSize);
    caption->setFontStyle(engine::ui::FontStyle::Bold);
  }
}

// The main action of a screen.
inline void primaryButton(engine::ui::Button& button) { dressButton(button, ButtonFace::Primary); }
// Every other action.
inline void secondaryButton(engine::ui::Button& button) { dressButton(button, ButtonFace::Secondary); }

}  // namespace widgets
