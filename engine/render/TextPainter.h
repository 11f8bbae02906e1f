#pragma once
// Draws labels with Pango on Cairo: Pango orders each line with the Unicode
// bidirectional algorithm and shapes it with HarfBuzz, so Persian letters
// join, digits and Latin names keep their left-to-right order inside
// right-to-left text, and a zero-width non-joiner breaks the joining where
// the text asks. Labels are right-to-left paragraphs; the font is Noto Sans
// Arabic, found by family name through fontconfig (Latin falls back to Noto
// Sans).
//
// Laid-out texts are kept per label and reused while nothing that shapes
// them changes; endFrame() drops those not drawn since the previous call.

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;

namespace engine::ui {
class Text;
}

namespace engine::render {

inline constexpr const char* kFontFamilies = "Noto Sans Arabic,Noto Sans,sans-serif";

class TextPainter {
 public:
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Draws `text` in `box` with its alignment; `pixelsPerUnit` turns the
  // label's font size into pixels, `alpha` (its colour's alpha times its
  // canvas groups') fades it as a whole. `caret` draws the insertion point at the
  // end of the text (a focused input field).
  void draw(cairo_t* cr, const ui::Text& text, const PixelRect& box, double pixelsPerUnit, float alpha,
            bool caret);
  // One centred line in one colour and size (in pixels), kept under `owner`.
  void drawLine(cairo_t* cr, const void* owner, std::string_view line, const PixelRect& box, double pixelSize,
                Color color);
  // The width in pixels that `line` takes at `pixelSize`.
  double lineWidth(const void* owner, std::string_view line, double pixelSize);

  void endFrame();

 private:
  struct Entry {
    PangoLayout* layout = nullptr;
    std::uint64_t signature = 0;
    bool used = false;
  };
  PangoLayout* layoutFor(const void* owner, std::uint64_t signature, bool& fresh);
  PangoLayout* lineLayout(const void* owner, std::string_view line, double pixelSize);

  PangoFontMap* fontMap_;
  PangoContext* context_;
  std::unordered_map<const void*, Entry> cache_;
};

}  // namespace engine::render
