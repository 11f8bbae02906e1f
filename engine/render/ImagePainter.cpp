#include "engine/render/ImagePainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Hash.h"
#include "engine/render/ArtworkCache.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {
namespace {

constexpr double kCornerRadius = 12;   // reference units
constexpr double kNameSize = 22;       // reference units, at most
constexpr double kMarkSize = 10;       // reference units

bool showsStateOn(const ui::Selectable* s, const ui::Image& image) {
  return s != nullptr && s->alive() && !s->destroyPending() && s->enabled() && s->targetGraphic() == &image;
}

void roundedRect(cairo_t* cr, const PixelRect& r, double radius) {
  radius = std::min({radius, r.width / 2, r.height / 2});
  constexpr double quarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.xMax() - radius, r.y + radius, radius, -quarter, 0);
  cairo_arc(cr, r.xMax() - radius, r.yMax() - radius, radius, 0, quarter);
  cairo_arc(cr, r.x + radius, r.yMax() - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

// Clips to the part of `r` that a filled image shows.
void clipToFill(cairo_t* cr, const ui::Image& image, const PixelRect& r) {
  const double amount = image.fillAmount();
  const int origin = image.fillOrigin();
  switch (image.fillMethod()) {
    case ui::FillMethod::Horizontal: {
      const double w = r.width * amount;
      cairo_rectangle(cr, origin == 1 ? r.xMax() - w : r.x, r.y, w, r.height);
      break;
    }
    case ui::FillMethod::Vertical: {
      const double h = r.height * amount;
      cairo_rectangle(cr, r.x, origin == 1 ? r.y : r.yMax() - h, r.width, h);
      break;
    }
    default: {
      // Radial: a wedge swept from the origin's side around the centre
      // (Radial360), an edge's middle (Radial180) or a corner (Radial90).
      // Angles are in pixel space, y downwards, so clockwise is positive.
      double cx = r.x + r.width / 2, cy = r.y + r.height / 2, start = 0, sweep = 2 * std::numbers::pi;
      constexpr double quarter = std::numbers::pi / 2;
      const int o = ((origin % 4) + 4) % 4;
      if (image.fillMethod() == ui::FillMethod::Radial360) {
        // Origins: bottom, right, top, left.
        start = o == 0 ? quarter : o == 1 ? 0 : o == 2 ? -quarter : 2 * quarter;
      } else if (image.fillMethod() == ui::FillMethod::Radial180) {
        sweep = std::numbers::pi;
        const double xs[] = {cx, r.x, cx, r.xMax()}, ys[] = {r.yMax(), cy, r.y, cy};
        cx = xs[o];
        cy = ys[o];
        start = o == 0 ? 2 * quarter : o == 1 ? 3 * quarter : o == 2 ? 0 : quarter;
      } else {
        sweep = quarter;
        const double xs[] = {r.x, r.x, r.xMax(), r.xMax()}, ys[] = {r.yMax(), r.y, r.y, r.yMax()};
        cx = xs[o];
        cy = ys[o];
        start = o == 0 ? 3 * quarter : o == 1 ? 0 : o == 2 ? quarter : 2 * quarter;
      }
      const double radius = std::hypot(r.width, r.height) * 2;
      const double swept = sweep * amount;
      cairo_move_to(cr, cx, cy);
      if (image.fillClockwise()) {
        cairo_arc(cr, cx, cy, radius, start, start + swept);
      } else {
        cairo_arc_negative(cr, cx, cy, radius, start + sweep, start + sweep - swept);
      }
      cairo_close_path(cr);
      break;
    }
  }
  cairo_clip(cr);
}

// An aspect (width over height) fitted inside `r`, centred.
PixelRect fitted(double aspect, const PixelRect& r) {
  const double w = std::min(r.width, r.height * aspect), h = w / aspect;
  return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

// The sprite's aspect fitted inside `r` when the image keeps it.
PixelRect preservedAspect(const ui::Image& image, const PixelRect& r, Vec2 size) {
  if (!image.preserveAspect() || size.x <= 0 || size.y <= 0) return r;
  return fitted(static_cast<double>(size.x) / size.y, r);
}

double luminance(Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

bool gSpriteNamesShown = false;

// Darkened while a control that targets the image is pressed, greyed while
// that control is disabled, unless the control swaps in its own picture for
// that state (the picture is the look; a tint on it would darken it twice).
Color withControlState(const ui::Selectable* control, Color c) {
  if (control == nullptr) return c;
  const bool swapped = control->transition() == ui::Transition::SpriteSwap;
  switch (control->currentState()) {
    case ui::SelectionState::Pressed:
      if (swapped && control->spriteState().pressed) return c;
      return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
    case ui::SelectionState::Disabled: {
      if (swapped && control->spriteState().disabled) return c;
      const float grey = static_cast<float>(luminance(c));
      return {lerp(c.r, grey, 0.6f), lerp(c.g, grey, 0.6f), lerp(c.b, grey, 0.6f), c.a * 0.6f};
    }
    default: return c;
  }
}

// The size of the sprite in its texture's pixels (reference units): its
// rectangle, else its artwork's own size.
Vec2 spriteSize(const ui::Sprite* sprite, const ArtworkCache::Artwork* art) {
  if (sprite != nullptr && sprite->textureRect.width > 0 && sprite->textureRect.height > 0) return sprite->size();
  if (art != nullptr) return {static_cast<float>(art->width), static_cast<float>(art->height)};
  return {0, 0};
}

void paintPicture(cairo_t* cr, cairo_surface_t* picture, const PixelRect& to, double fromX, double fromY,
                  double fromWidth, double fromHeight, double alpha) {
  if (to.width <= 0 || to.height <= 0 || fromWidth <= 0 || fromHeight <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, to.x, to.y, to.width, to.height);
  cairo_clip(cr);
  cairo_translate(cr, to.x, to.y);
  cairo_scale(cr, to.width / fromWidth, to.height / fromHeight);
  // A part of the picture, padded at its edges, so that a stretched slice
  // does not blend in its neighbours' pixels.
  cairo_surface_t* part = cairo_surface_create_for_rectangle(picture, fromX, fromY, fromWidth, fromHeight);
  cairo_set_source_surface(cr, part, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(part);
}

// The artwork in `r`: stretched whole, or (sliced, with a border) with its
// corners kept at their size, its edges stretched along them and its middle
// both ways. False when it cannot be drawn.
bool paintArtwork(cairo_t* cr, const ui::Image& image, const ArtworkCache::Artwork& art, Vec2 size,
                  const PixelRect& r, double pixelsPerUnit, Color tint, double alpha, ArtworkCache& cache) {
  const ui::SpriteBorder b = image.activeSprite()->border;
  const bool sliced = image.type() == ui::ImageType::Sliced && (b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0);
  if (!sliced) {
    const int w = std::max(1, static_cast<int>(std::lround(r.width)));
    const int h = std::max(1, static_cast<int>(std::lround(r.height)));
    cairo_surface_t* picture = cache.picture(art, w, h, tint);
    if (picture == nullptr) return false;
    paintPicture(cr, picture, r, 0, 0, w, h, alpha);
    return true;
  }
  // Borders in pixels, shrunk together when the rectangle is smaller than they are.
  const double shrink = std::min({1.0, r.width / std::max(1e-9, (b.left + b.right) * pixelsPerUnit),
                                  r.height / std::max(1e-9, (b.top + b.bottom) * pixelsPerUnit)});
  const double scale = pixelsPerUnit * shrink;
  const int w = std::max(1, static_cast<int>(std::lround(size.x * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(size.y * scale)));
  cairo_surface_t* picture = cache.picture(art, w, h, tint);
  if (picture == nullptr) return false;
  const double sx = w / static_cast<double>(size.x), sy = h / static_cast<double>(size.y);
  // The pieces meet on whole pixels: pieces whose edges fall inside a pixel
  // each cover it only partly, which leaves a faint seam across the picture.
  const auto px = [](double v) { return std::round(v); };
  const double from[2][4] = {{0, px(b.left * sx), w - px(b.right * sx), static_cast<double>(w)},
                             {0, px(b.top * sy), h - px(b.bottom * sy), static_cast<double>(h)}};
  const double to[2][4] = {{r.x, px(r.x + b.left * scale), px(r.xMax() - b.right * scale), r.xMax()},
                           {r.y, px(r.y + b.top * scale), px(r.yMax() - b.bottom * scale), r.yMax()}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const PixelRect dest{to[0][col], to[1][row], to[0][col + 1] - to[0][col], to[1][row + 1] - to[1][row]};
      paintPicture(cr, picture, dest, from[0][col], from[1][row], from[0][col + 1] - from[0][col],
                   from[1][row + 1] - from[1][row], alpha);
    }
  }
  return true;
}

// No artwork: the colour in a rounded rectangle, with the sprite's name on
// it when a developer asks for it.
void paintPlaceholder(cairo_t* cr, const ui::Image& image, Color color, const PixelRect& r, double pixelsPerUnit,
                      TextPainter& text) {
  cairo_save(cr);
  roundedRect(cr, r, kCornerRadius * pixelsPerUnit);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_fill(cr);
  cairo_restore(cr);

  const auto& sprite = image.activeSprite();
  if (!gSpriteNamesShown || !sprite || sprite->name.empty()) return;
  // A neutral ink that reads on the image's colour.
  const float ink = luminance(color) > 0.55 ? 0.0f : 1.0f;
  const Color neutral{ink, ink, ink, 0.45f * color.a};
  // Small, along the bottom edge, so that a label on the image stays legible.
  const double size = std::min(kNameSize * pixelsPerUnit, r.height * 0.3);
  const double margin = 4 * pixelsPerUnit;
  if (size >= 6 && text.lineWidth(&image, sprite->name, size) <= r.width - 2 * margin) {
    text.drawLine(cr, &image, sprite->name, {r.x, r.yMax() - size * 1.4 - margin, r.width, size * 1.4}, size, neutral);
    return;
  }
  const double mark = kMarkSize * pixelsPerUnit;
  if (r.width < 3 * mark || r.height < 3 * mark) return;
  cairo_set_source_rgba(cr, neutral.r, neutral.g, neutral.b, neutral.a);
  cairo_arc(cr, r.xMax() - 1.5 * mark, r.y + 1.5 * mark, mark / 2, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

}  // namespace

const ui::Selectable* controlOf(const ui::Image& image, std::span<const ui::Selectable* const> controls) {
  for (const ui::Selectable* s : controls) {
    if (showsStateOn(s, image)) return s;
  }
  return nullptr;
}

const ui::Selectable* controlOf(const ui::Image& image) {
  for (const auto& c : image.gameObject().components()) {
    const auto* s = dynamic_cast<const ui::Selectable*>(c.get());
    if (showsStateOn(s, image)) return s;
  }
  return nullptr;
}

void setSpriteNamesShown(bool shown) { gSpriteNamesShown = shown; }
bool spriteNamesShown() { return gSpriteNamesShown; }

Color imageColor(const ui::Image& image) { return imageColor(image, controlOf(image)); }

Color imageColor(const ui::Image& image, const ui::Selectable* control) {
  Color c = image.color();
  if (const auto& sprite = image.activeSprite()) {
    const Color art = sprite->averageColor;
    c = {c.r * art.r, c.g * art.g, c.b * art.b, c.a * art.a};
  }
  return withControlState(control, c);
}

std::uint64_t imageSignature(const ui::Image& image) {
  std::uint64_t h = kHashSeed;
  if (const auto& sprite = image.activeSprite()) {
    h = hashMix(h, std::string_view(sprite->name));
    h = hashMix(hashMix(h, sprite->textureRect.width), sprite->textureRect.height);
  }
  h = hashMix(h, static_cast<std::uint64_t>(image.type()));
  if (image.type() == ui::ImageType::Sliced && image.activeSprite()) {
    const ui::SpriteBorder& b = image.activeSprite()->border;
    h = hashMix(hashMix(hashMix(hashMix(h, b.left), b.bottom), b.right), b.top);
  }
  if (image.type() == ui::ImageType::Filled) {
    h = hashMix(h, image.fillAmount());
    h = hashMix(h, static_cast<std::uint64_t>(image.fillMethod()) * 16 + static_cast<std::uint64_t>(image.fillOrigin()));
    h = hashMix(h, static_cast<std::uint64_t>(image.fillClockwise()));
  }
  return hashMix(h, static_cast<std::uint64_t>(image.preserveAspect()));
}

void paintImage(cairo_t* cr, const ui::Image& image, Color color, float groupAlpha, const PixelRect& box,
                double pixelsPerUnit, ArtworkCache& artwork, TextPainter& text) {
  if (image.type() == ui::ImageType::Filled && image.fillAmount() <= 0) return;
  const auto& sprite = image.activeSprite();
  const std::optional<ArtworkCache::Artwork> art = sprite ? artwork.find(*sprite) : std::nullopt;
  const Vec2 size = spriteSize(sprite ? &*sprite : nullptr, art ? &*art : nullptr);
  const PixelRect r = preservedAspect(image, box, size);
  cairo_save(cr);
  if (image.type() == ui::ImageType::Filled && image.fillAmount() < 1) clipToFill(cr, image, r);
  // The artwork shows its own colours: the image's colour (and its
  // control's state) tints it; white leaves it as drawn.
  const Color tint = withControlState(controlOf(image), image.color());
  const bool drawn = art && paintArtwork(cr, image, *art, size, r, pixelsPerUnit, tint, tint.a * groupAlpha, artwork);
  if (!drawn) paintPlaceholder(cr, image, color, r, pixelsPerUnit, text);
  cairo_restore(cr);
}

}  // namespace engine::render
