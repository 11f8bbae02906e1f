/*
 * Lays out and draws text with Pango, keeping one layout per owner so that an unchanged label is
 * not shaped again. draw() handles whole labels; lineWidth() and drawLine() handle single lines.
 * All of them get their layout from layoutFor(), which compares a signature of the inputs and
 * tells the caller when the layout must be filled again. endFrame() drops the layouts not asked
 * for since its last call, so it belongs after a full drawing pass.
 */
#include "engine/render/TextPainter.h"

#include "engine/core/Hash.h"
#include "engine/ui/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace engine::render {
namespace {

// Maps 0..1 to Pango's 16-bit channels, rounding to nearest: 0.5 becomes 32768. Clamping first
// keeps values outside the range from wrapping around in the cast.
guint16 channel(float v) { return static_cast<guint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f); }

// Pango counts in 1/1024 of a pixel, so 12.5 pixels are 12800 units. Adding 0.5 rounds correctly
// only for sizes that are not negative.
int pangoUnits(double pixels) { return static_cast<int>(pixels * PANGO_SCALE + 0.5); }

void setFont(PangoLayout* layout, double pixelSize, ui::FontStyle style) {
  PangoFontDescription* font = pango_font_description_from_string(kFontFamilies);
  // An absolute size is in pixels, not points, so the font resolution has no say in it.
  pango_font_description_set_absolute_size(font, pixelSize * PANGO_SCALE);
  const bool bold = style == ui::FontStyle::Bold || style == ui::FontStyle::BoldItalic;
  const bool italic = style == ui::FontStyle::Italic || style == ui::FontStyle::BoldItalic;
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, font);
  // The layout keeps its own copy of the description, so this one has to be freed here.
  pango_font_description_free(font);
}

// The range is in bytes of the UTF-8 text, with `end` excluded. The list takes over the attribute,
// so callers must not free it.
void insert(PangoAttrList* list, PangoAttribute* attr, std::size_t start, std::size_t end) {
  attr->start_index = static_cast<guint>(start);
  attr->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attr);
}

// The label's text and its rich-text runs as one string with attributes.
void fill(PangoLayout* layout, const ui::Text& text, double pixelsPerUnit) {
  // The size set here holds for the whole label; the attributes below override it per run. As runs
  // are scaled by the same pixelsPerUnit, a smaller factor shrinks the label with its proportions
  // kept.
  setFont(layout, text.fontSize() * pixelsPerUnit, text.fontStyle());
  std::string all;
  PangoAttrList* attrs = pango_attr_list_new();
  for (const ui::TextRun& run : text.runs()) {
    const std::size_t start = all.size();
    all += run.text;
    const std::size_t end = all.size();
    if (run.color) {
      insert(attrs, pango_attr_foreground_new(channel(run.color->r), channel(run.color->g), channel(run.color->b)),
             start, end);
      if (run.color->a < 1) insert(attrs, pango_attr_foreground_alpha_new(channel(run.color->a)), start, end);
    }
    // A run whose size is zero or equal to the label's needs no attribute and follows the layout's
    // font.
    if (run.fontSize > 0 && run.fontSize != text.fontSize()) {
      insert(attrs, pango_attr_size_new_absolute(pangoUnits(run.fontSize * pixelsPerUnit)), start, end);
    }
    if (run.bold) insert(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, end);
    if (run.italic) insert(attrs, pango_attr_style_new(PANGO_STYLE_ITALIC), start, end);
  }
  pango_layout_set_text(layout, all.data(), static_cast<int>(all.size()));
  // Replaces the attributes of an earlier fill. The layout takes its own reference, so ours is
  // released next.
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
}

// Start is the left or top edge of the box, End the right or bottom one.
enum class Side { Start, Middle, End };

Side horizontalSide(ui::TextAlignment a) {
  switch (a) {
    case ui::TextAlignment::TopLeft:
    case ui::TextAlignment::Left:
    case ui::TextAlignment::BottomLeft: return Side::Start;
    case ui::TextAlignment::Top:
    case ui::TextAlignment::Center:
    case ui::TextAlignment::Bottom: return Side::Middle;
    default: return Side::End;
  }
}

Side verticalSide(ui::TextAlignment a) {
  switch (a) {
    case ui::TextAlignment::TopLeft:
    case ui::TextAlignment::Top:
    case ui::TextAlignment::TopRight: return Side::Start;
    case ui::TextAlignment::Left:
    case ui::TextAlignment::Center:
    case ui::TextAlignment::Right: return Side::Middle;
    default: return Side::End;
  }
}

// With start 10, room 100 and size 40 the three sides give 10, 40 and 70. Content larger than the
// room sticks out equally at both ends when placed in the middle.
double place(Side side, double start, double room, double size) {
  switch (side) {
    case Side::Start: return start;
    case Side::Middle: return start + (room - size) / 2;
    case Side::End: return start + room - size;
  }
  return start;
}

// Covers what shapes the layout. The box's position, the label's colour, its alpha and the caret
// are left out because draw() applies them each time, so a label that only moves or fades keeps
// its layout.
std::uint64_t signatureOf(const ui::Text& text, const PixelRect& box, double pixelsPerUnit) {
  std::uint64_t h = hashMix(kHashSeed, std::string_view(text.displayText()));
  h = hashMix(h, text.fontSize());
  h = hashMix(h, static_cast<std::uint64_t>(text.fontStyle()));
  h = hashMix(h, static_cast<std::uint64_t>(text.alignment()));
  h = hashMix(h, static_cast<std::uint64_t>(text.wordWrapping()) * 2 + text.richText());
  h = hashMix(h, static_cast<float>(box.width));
  h = hashMix(h, static_cast<float>(box.height));
  return hashMix(h, static_cast<float>(pixelsPerUnit));
}

// A box with room for one line only (a title, a caption, a name) keeps its
// text on that line: broken in two, the second line would fall outside the
// box. A line wider than the box is set smaller until it fits.
void keepToOneLine(PangoLayout* layout, const ui::Text& text, const PixelRect& box, double pixelsPerUnit) {
  if (pango_layout_get_line_count(layout) < 2) return;
  PangoRectangle line;
  pango_layout_line_get_pixel_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &line);
  if (line.height <= 0 || 2 * line.height <= box.height) return;
  // Width -1 turns wrapping off, and draw() reads it back to know that the layout must be placed
  // as a whole.
  pango_layout_set_width(layout, -1);
  PangoRectangle whole;
  pango_layout_get_pixel_extents(layout, nullptr, &whole);
  // Text 250 pixels wide in a box of 200 is filled again at 200 / 250 = 0.8 of the scale.
  if (whole.width > box.width && whole.width > 0) fill(layout, text, pixelsPerUnit * box.width / whole.width);
}

}  // namespace

TextPainter::TextPainter() : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_)) {
  // Unhinted outlines at fractional positions: a label looks the same at
  // every scale and place, and the same screen always gives the same pixels.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context_, FALSE);
  // Layouts have automatic direction switched off in layoutFor(), so this base direction decides
  // for them.
  pango_context_set_base_dir(context_, PANGO_DIRECTION_RTL);
}

TextPainter::~TextPainter() {
  for (auto& [owner, entry] : cache_) g_object_unref(entry.layout);
  g_object_unref(context_);
  g_object_unref(fontMap_);
}

// The new signature is stored at once, so a caller that gets `fresh` must fill the layout before
// returning; the next call with the same inputs will report it as up to date. The layout stays
// owned by the cache.
PangoLayout* TextPainter::layoutFor(const void* owner, std::uint64_t signature, bool& fresh) {
  Entry& entry = cache_[owner];
  entry.used = true;
  fresh = entry.layout == nullptr || entry.signature != signature;
  if (entry.layout == nullptr) {
    entry.layout = pango_layout_new(context_);
    // Every label is a right-to-left paragraph, whatever its first letter.
    pango_layout_set_auto_dir(entry.layout, FALSE);
  }
  entry.signature = signature;
  return entry.layout;
}

void TextPainter::draw(cairo_t* cr, const ui::Text& text, const PixelRect& box, double pixelsPerUnit, float alpha,
                       bool caret) {
  bool fresh = false;
  PangoLayout* layout = layoutFor(&text, signatureOf(text, box, pixelsPerUnit), fresh);
  const Side horizontal = horizontalSide(text.alignment());
  if (fresh) {
    fill(layout, text, pixelsPerUnit);
    const PangoAlignment align = horizontal == Side::Start    ? PANGO_ALIGN_LEFT
                                 : horizontal == Side::Middle ? PANGO_ALIGN_CENTER
                                                              : PANGO_ALIGN_RIGHT;
    // With automatic direction off, Pango does not swap left and right for right-to-left text, so
    // these match the sides used by place().
    pango_layout_set_alignment(layout, align);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, text.wordWrapping() ? pangoUnits(box.width) : -1);
    if (text.wordWrapping()) keepToOneLine(layout, text, box, pixelsPerUnit);
  }
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  // A wrapped layout is as wide as the box and aligns its own lines; an
  // unwrapped one is placed as a whole.
  const bool wrapped = pango_layout_get_width(layout) != -1;
  // The logical rectangle need not begin at 0, so its offset is taken off to put its edge, not the
  // layout's origin, at the chosen place.
  const double x = wrapped ? box.x : place(horizontal, box.x, box.width, logical.width) - logical.x;
  const double y = place(verticalSide(text.alignment()), box.y, box.height, logical.height) - logical.y;

  const Color c = text.color();
  const bool grouped = alpha < 1;
  // Fading the finished group makes the label fade as one picture; glyphs or a caret that overlap
  // would otherwise show darker where they meet. The colour's own alpha is not used below because
  // `alpha` is expected to include it.
  if (grouped) cairo_push_group(cr);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  if (caret) {
    PangoRectangle strong;
    // The byte length of the text is the index just past its last letter, which puts the caret at
    // the end of the label.
    pango_layout_get_cursor_pos(layout, static_cast<int>(std::string_view(pango_layout_get_text(layout)).size()),
                                &strong, nullptr);
    const double caretX = x + static_cast<double>(strong.x) / PANGO_SCALE;
    const double caretY = y + static_cast<double>(strong.y) / PANGO_SCALE;
    // Two pixels wide, centred on the cursor position; heights and positions come in Pango units
    // and are divided back to pixels.
    cairo_rectangle(cr, caretX - 1, caretY, 2, static_cast<double>(strong.height) / PANGO_SCALE);
    cairo_fill(cr);
  }
  if (grouped) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
}

// Measuring and then drawing the same line at the same size for one owner shares a layout. Another
// line or size for that owner refills it.
PangoLayout* TextPainter::lineLayout(const void* owner, std::string_view line, double pixelSize) {
  bool fresh = false;
  PangoLayout* layout = layoutFor(owner, hashMix(hashMix(kHashSeed, line), static_cast<float>(pixelSize)), fresh);
  if (fresh) {
    setFont(layout, pixelSize, ui::FontStyle::Normal);
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_width(layout, -1);
    pango_layout_set_text(layout, line.data(), static_cast<int>(line.size()));
  }
  return layout;
}

double TextPainter::lineWidth(const void* owner, std::string_view line, double pixelSize) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(lineLayout(owner, line, pixelSize), nullptr, &logical);
  return logical.width;
}

// Centres the line both ways without wrapping, shrinking or clipping it, so a line wider than the
// box runs over both sides.
void TextPainter::drawLine(cairo_t* cr, const void* owner, std::string_view line, const PixelRect& box,
                           double pixelSize, Color color) {
  PangoLayout* layout = lineLayout(owner, line, pixelSize);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_move_to(cr, place(Side::Middle, box.x, box.width, logical.width) - logical.x,
                place(Side::Middle, box.y, box.height, logical.height) - logical.y);
  pango_cairo_show_layout(cr, layout);
}

// Clears the marks for the next round: a label drawn in frame 1 but not in frame 2 survives the
// first call and is released by the second.
void TextPainter::endFrame() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!it->second.used) {
      g_object_unref(it->second.layout);
      it = cache_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine::render
