#pragma once
// Draws images. The game's artwork is not part of this program, so an image
// is its colour (times its sprite's average colour) in a rounded rectangle,
// cut to the part its fill amount shows, with its sprite's name written on it
// (a small neutral mark when the name does not fit). An image without a
// sprite is its plain colour.

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

#include <cstdint>

typedef struct _cairo cairo_t;

namespace engine::ui {
class Image;
}

namespace engine::render {

class TextPainter;

// The colour an image is drawn in: its own times its sprite's average
// colour, darkened while a control that targets it is pressed and greyed
// while that control is disabled.
Color imageColor(const ui::Image& image);
// What else decides how the image looks (sprite, fill, control state).
std::uint64_t imageSignature(const ui::Image& image);

void paintImage(cairo_t* cr, const ui::Image& image, Color color, const PixelRect& box, double pixelsPerUnit,
                TextPainter& text);

}  // namespace engine::render
