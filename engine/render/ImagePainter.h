#pragma once
// Draws images: a sprite's artwork (an SVG file, see ArtworkCache) in the
// image's rectangle, tinted by the image's colour, sliced along the sprite's
// border for a sliced image, cut to the part a fill amount shows. An image
// whose sprite has no artwork is its colour times the sprite's average
// colour in a rounded rectangle; a developer may ask for the sprite's name
// written on it (a small neutral mark when the name does not fit). An image
// without a sprite is its plain colour.

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <span>

typedef struct _cairo cairo_t;

namespace engine::ui {
class Image;
class Selectable;
}

namespace engine::render {

class ArtworkCache;
class TextPainter;

// Whether images without artwork show their sprite's name (a developer's
// setting; off by default).
void setSpriteNamesShown(bool shown);
bool spriteNamesShown();

// The live, enabled control whose target graphic is `image`: among
// `controls`, or among the image's object's components.
const ui::Selectable* controlOf(const ui::Image& image, std::span<const ui::Selectable* const> controls);
const ui::Selectable* controlOf(const ui::Image& image);

// The colour an image is drawn in: its own times its sprite's average
// colour, darkened while a control that targets it is pressed and greyed
// while that control is disabled.
Color imageColor(const ui::Image& image);
// The same, given the control found to target the image (or none).
Color imageColor(const ui::Image& image, const ui::Selectable* control);
// What else decides how the image looks (sprite, fill, control state).
std::uint64_t imageSignature(const ui::Image& image);

// `color` is imageColor() with its alpha times `groupAlpha` (what the canvas
// groups above give), the look of an image without artwork.
void paintImage(cairo_t* cr, const ui::Image& image, Color color, float groupAlpha, const PixelRect& box,
                double pixelsPerUnit, ArtworkCache& artwork, TextPainter& text);

}  // namespace engine::render
