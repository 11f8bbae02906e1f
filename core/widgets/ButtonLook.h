#pragma once
// The look of the screens' own buttons: the art's white button shape
// (assets/art/menu/pages), sliced at its corners and tinted with the
// button's colour from the palette, its caption in the palette's ink at the
// style page's caption size.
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

inline void tintedButton(engine::ui::Button& button, const char* shape, engine::Color colour) {
  if (engine::ui::Image* face = button.targetGraphic()) {
    engine::ui::Sprite sprite;
    sprite.name = shape;
    sprite.textureName = shape;
    sprite.textureRect = {0, 0, 600, 130};
    sprite.border = {32, 32, 32, 32};
    face->setSprite(sprite);
    face->setType(engine::ui::ImageType::Sliced);
    face->setColor(colour);
  }
  for (engine::ui::Text* caption : button.gameObject().getComponentsInChildren<engine::ui::Text>(true)) {
    caption->setColor(kInk);
    // The style page's caption: 24 of the 540-wide screen, bold.
    caption->setFontSize(48);
    caption->setFontStyle(engine::ui::FontStyle::Bold);
  }
}

// The main action of a screen.
inline void primaryButton(engine::ui::Button& button) { tintedButton(button, "ButtonPrimary", kPrimary); }
// Every other action.
inline void secondaryButton(engine::ui::Button& button) { tintedButton(button, "ButtonPrimary", kSecondary); }

}  // namespace widgets
