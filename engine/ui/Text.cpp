/*
 * Turns a label's logical text into the strings and styled runs that are shown, and estimates the
 * room they take. The setters here ignore an unchanged value and otherwise call changed(), which
 * drops the cached strings and asks for a new layout. displayText() rebuilds the tagged and the
 * tag-free string together on the next read, and the other readers go through it.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine::ui {
namespace {
constexpr float kGlyphWidth = 0.5f;
constexpr float kLineHeight = 1.2f;
}  // namespace

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  changed();
}

void Text::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  changed();
}

void Text::setWordWrapping(bool value) {
  if (value == wordWrapping_) return;
  wordWrapping_ = value;
  changed();
}

void Text::setRichText(bool value) {
  if (value == richText_) return;
  richText_ = value;
  changed();
}

void Text::setPersianDigits(bool value) {
  if (value == persianDigits_) return;
  persianDigits_ = value;
  changed();
}

// The cache flag drops even for an inactive label, so a later read is still right; only an active,
// enabled label marks its layout dirty.
void Text::changed() {
  cacheValid_ = false;
  if (isActiveAndEnabled()) Layout::markDirty(gameObject());
}

const std::string& Text::displayText() const {
  if (cacheValid_) return display_;
  // The rich text branch appends piece by piece, so both strings must start empty or the old
  // contents would stay in front.
  display_.clear();
  plain_.clear();
  if (!richText_) {
    if (persianDigits_) {
      appendPersianDigits(display_, text_);
    } else {
      display_ = text_;
    }
    plain_ = display_;
  } else {
    RichTextScanner scanner(text_);
    RichTextPiece piece;
    while (scanner.next(piece)) {
      // Only text pieces get their digits converted. A tag goes into display_ untouched, so
      // parseRichText() later sees its digits as written, and it is left out of plain_.
      const bool isText = piece.kind == RichTextPiece::Kind::Text;
      if (isText && persianDigits_) {
        appendPersianDigits(display_, piece.raw);
        appendPersianDigits(plain_, piece.raw);
      } else {
        display_.append(piece.raw);
        if (isText) plain_.append(piece.raw);
      }
    }
  }
  cacheValid_ = true;
  return display_;
}

const std::string& Text::plainText() const {
  // Called for its side effect: it refreshes plain_ together with display_.
  displayText();
  return plain_;
}

std::vector<TextRun> Text::runs() const {
  if (!richText_) return {TextRun{displayText(), std::nullopt, fontSize_, false, false}};
  std::vector<TextRun> runs = parseRichText(displayText(), fontSize_);
  const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldItalic;
  const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldItalic;
  // The label's style and the tags are or-ed, so a tag can add bold or italic but not take away
  // what fontStyle_ sets.
  for (TextRun& r : runs) {
    r.bold = r.bold || bold;
    r.italic = r.italic || italic;
  }
  return runs;
}

AxisSizes Text::layoutSizes(int axis) const {
  const std::string_view plain = plainText();
  const float glyph = fontSize_ * kGlyphWidth;
  float longest = 0;
  float lines = 0;
  const float width = transform().rect().width;
  std::size_t start = 0;
  // The bound is <= so that an empty text, or the part after a final newline, still counts as a
  // line: "a\n" has size 2 and gives lines starting at 0 and 2.
  while (start <= plain.size()) {
    std::size_t end = plain.find('\n', start);
    if (end == std::string_view::npos) end = plain.size();
    const float lineWidth = static_cast<float>(utf8::length(plain.substr(start, end - start))) * glyph;
    longest = std::max(longest, lineWidth);
    // At font size 20 a glyph is 10 wide, so 25 of them make 250, and a width of 100 needs
    // ceil(2.5) = 3 lines. The width > 0 test also keeps the division away from zero.
    lines += (wordWrapping_ && width > 0 && lineWidth > width) ? std::ceil(lineWidth / width) : 1.0f;
    start = end + 1;
  }
  // The horizontal size is the longest line before wrapping, so it does not depend on the current
  // width; the vertical one does when wrapping is on.
  if (axis == kHorizontal) return {0, longest, 0};
  return {0, lines * fontSize_ * kLineHeight, 0};
}

std::string Text::describe() const {
  std::string shown;
  for (const char c : plainText()) {
    if (c == '\n') {
      shown += "\\n";
    } else {
      shown += c;
    }
  }
  std::string out = fmt::format("Text \"{}\"", shown);
  if (!enabled()) out += " (disabled)";
  return out;
}

}  // namespace engine::ui
