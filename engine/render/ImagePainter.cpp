#include "engine/render/ImagePainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Hash.h"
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

const ui::Selectable* controlOf(const ui::Image& image) {
  for (const auto& c : image.gameObject().components()) {
    const auto* s = dynamic_cast<const ui::Selectable*>(c.get());
    if (s != nullptr && s->alive() && s->enabled() && s->targetGraphic() == &image) return s;
  }
  return nullptr;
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

// The sprite's aspect fitted inside `r`, centred.
PixelRect preservedAspect(const ui::Image& image, const PixelRect& r) {
  const auto& sprite = image.activeSprite();
  if (!image.preserveAspect() || !sprite || sprite->textureRect.width <= 0 || sprite->textureRect.height <= 0) return r;
  const double aspect = sprite->textureRect.width / sprite->textureRect.height;
  const double w = std::min(r.width, r.height * aspect), h = w / aspect;
  return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

double luminance(Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

}  // namespace

Color imageColor(const ui::Image& image) {
  Color c = image.color();
  if (const auto& sprite = image.activeSprite()) {
    const Color art = sprite->averageColor;
    c = {c.r * art.r, c.g * art.g, c.b * art.b, c.a * art.a};
  }
  const ui::Selectable* control = controlOf(image);
  if (control == nullptr) return c;
  switch (control->currentState()) {
    case ui::SelectionState::Pressed: return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
    case ui::SelectionState::Disabled: {
      const float grey = static_cast<float>(luminance(c));
      return {lerp(c.r, grey, 0.6f), lerp(c.g, grey, 0.6f), lerp(c.b, grey, 0.6f), c.a * 0.6f};
    }
    default: return c;
  }
}

std::uint64_t imageSignature(const ui::Image& image) {
  std::uint64_t h = kHashSeed;
  if (const auto& sprite = image.activeSprite()) {
    h = hashMix(h, std::string_view(sprite->name));
    h = hashMix(hashMix(h, sprite->textureRect.width), sprite->textureRect.height);
  }
  h = hashMix(h, static_cast<std::uint64_t>(image.type()));
  if (image.type() == ui::ImageType::Filled) {
    h = hashMix(h, image.fillAmount());
    h = hashMix(h, static_cast<std::uint64_t>(image.fillMethod()) * 16 + static_cast<std::uint64_t>(image.fillOrigin()));
    h = hashMix(h, static_cast<std::uint64_t>(image.fillClockwise()));
  }
  return hashMix(h, static_cast<std::uint64_t>(image.preserveAspect()));
}

void paintImage(cairo_t* cr, const ui::Image& image, Color color, const PixelRect& box, double pixelsPerUnit,
                TextPainter& text) {
  if (image.type() == ui::ImageType::Filled && image.fillAmount() <= 0) return;
  const PixelRect r = preservedAspect(image, box);
  cairo_save(cr);
  if (image.type() == ui::ImageType::Filled && image.fillAmount() < 1) clipToFill(cr, image, r);
  roundedRect(cr, r, kCornerRadius * pixelsPerUnit);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_fill(cr);
  cairo_restore(cr);

  const auto& sprite = image.activeSprite();
  if (!sprite || sprite->name.empty()) return;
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

}  // namespace engine::render
