#pragma once
// Rich-text tags in label texts: <b>, <i>, <color=#RRGGBB> (also #RGB,
// #RRGGBBAA and the names black, blue, green, orange, purple, red, white,
// yellow), <size=40> (absolute) or <size=50%> (of the label's size), and their
// closing tags. Values may be quoted. A '<' that does not open one of these
// tags is ordinary text; a closing tag without its opening tag is dropped.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// One stretch of text drawn in one style.
struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  float fontSize = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// One piece of a rich text: plain text, or a recognised tag.
struct RichTextPiece {
  enum class Kind { Text, Bold, Italic, Color, Size, EndBold, EndItalic, EndColor, EndSize };
  Kind kind = Kind::Text;
  std::string_view raw;  // the text, or the whole tag with its brackets
  Color color;           // Kind::Color
  float size = 0;        // Kind::Size
  bool percent = false;  // Kind::Size: `size` is a percentage
};

// Walks a text piece by piece; texts between tags come as one piece.
class RichTextScanner {
 public:
  explicit RichTextScanner(std::string_view text) : text_(text) {}
  bool next(RichTextPiece& piece);

 private:
  bool tagAt(std::size_t pos, RichTextPiece& piece) const;
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The runs of `text`, sizes resolved against `baseFontSize`; neighbours of
// equal style are merged and empty runs dropped.
std::vector<TextRun> parseRichText(std::string_view text, float baseFontSize);
// The text without its tags.
std::string stripRichText(std::string_view text);

}  // namespace engine::ui
