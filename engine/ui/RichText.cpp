/*
 * Breaks label text into plain stretches and recognised tags, then builds either styled runs or
 * bare text from them. The scanner yields one piece per call, and parseRichText and stripRichText
 * both loop over it, so they agree on what counts as a tag. A tag that cannot be parsed becomes
 * part of the surrounding text. Pieces are views into the scanned text, which must outlive them.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace engine::ui {
namespace {

using Kind = RichTextPiece::Kind;

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char can hold for bytes above
    // 127, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::string_view unquote(std::string_view v) {
  // The length check keeps a lone quote from serving as both its opening and closing mark.
  // Unmatched quotes stay in place, and the value parsers then reject them.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::optional<Color> parseColor(std::string_view v) {
  struct Named {
    std::string_view name;
    const char* hex;
  };
  static constexpr std::array<Named, 8> kNames{{{"black", "#000000"},
                                                {"blue", "#0000FF"},
                                                {"green", "#00FF00"},
                                                {"orange", "#FF8000"},
                                                {"purple", "#A020F0"},
                                                {"red", "#FF0000"},
                                                {"white", "#FFFFFF"},
                                                {"yellow", "#FFFF00"}}};
  for (const Named& n : kNames) {
    if (equalsIgnoreCase(v, n.name)) return Color::fromHex(n.hex);
  }
  // Names were tried first, so anything else must start with '#': FF0000 without it is refused.
  if (v.empty() || v[0] != '#') return std::nullopt;
  const std::string_view digits = v.substr(1);
  for (const char c : digits) {
    if (!isHex(c)) return std::nullopt;
  }
  std::string full = "#";
  // Doubling works for four digits as well: #F80 becomes #FF8800 and #F80C becomes #FF8800CC.
  // Other lengths than 3, 4, 6 and 8 are refused.
  if (digits.size() == 3 || digits.size() == 4) {
    for (const char c : digits) full.append(2, c);  // #RGB means #RRGGBB
  } else if (digits.size() == 6 || digits.size() == 8) {
    full.append(digits);
  } else {
    return std::nullopt;
  }
  return Color::fromHex(full.c_str());
}

// Reads "40" as 40 and "50%" as 50 with percent set. The number must fill the whole value, so
// "40px" fails because parsing stops before the end. The outputs may have been written even when
// the result is false.
bool parseSize(std::string_view v, float& size, bool& percent) {
  percent = !v.empty() && v.back() == '%';
  if (percent) v.remove_suffix(1);
  if (v.empty()) return false;
  const char* end = v.data() + v.size();
  auto [ptr, ec] = std::from_chars(v.data(), end, size);
  return ec == std::errc() && ptr == end && size >= 0;
}

}  // namespace

// Tries to read a tag whose '<' is at pos, ending at the first '>' after it, even one inside
// quotes. Spaces are not trimmed, so "< b>" is no tag. The piece is meaningful only when the
// result is true, since raw is filled in before the tag is recognised.
bool RichTextScanner::tagAt(std::size_t pos, RichTextPiece& piece) const {
  const std::size_t close = text_.find('>', pos + 1);
  if (close == std::string_view::npos) return false;
  const std::string_view body = text_.substr(pos + 1, close - pos - 1);
  piece.raw = text_.substr(pos, close - pos + 1);
  struct Simple {
    std::string_view name;
    Kind kind;
  };
  static constexpr std::array<Simple, 6> kSimple{{{"b", Kind::Bold},
                                                  {"i", Kind::Italic},
                                                  {"/b", Kind::EndBold},
                                                  {"/i", Kind::EndItalic},
                                                  {"/color", Kind::EndColor},
                                                  {"/size", Kind::EndSize}}};
  for (const Simple& s : kSimple) {
    if (equalsIgnoreCase(body, s.name)) {
      piece.kind = s.kind;
      return true;
    }
  }
  const std::size_t eq = body.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = body.substr(0, eq);
  const std::string_view value = unquote(body.substr(eq + 1));
  if (equalsIgnoreCase(name, "color")) {
    const std::optional<Color> c = parseColor(value);
    if (!c) return false;
    piece.kind = Kind::Color;
    piece.color = *c;
    return true;
  }
  if (equalsIgnoreCase(name, "size")) {
    if (!parseSize(value, piece.size, piece.percent)) return false;
    piece.kind = Kind::Size;
    return true;
  }
  return false;
}

// Each successful call moves pos_ forward by at least one character, so a loop over it ends, and
// the raw parts joined in order give back the whole text.
bool RichTextScanner::next(RichTextPiece& piece) {
  if (pos_ >= text_.size()) return false;
  if (text_[pos_] == '<' && tagAt(pos_, piece)) {
    pos_ += piece.raw.size();
    return true;
  }
  // Plain text up to the next '<' that opens a recognised tag.
  std::size_t end = pos_ + 1;
  // The tag that ends the text is read again by the next call, so this result is only a scratch
  // value.
  RichTextPiece probe;
  while (end < text_.size()) {
    end = text_.find('<', end);
    if (end == std::string_view::npos) {
      end = text_.size();
      break;
    }
    // An unrecognised '<' is stepped over by one character, not by its whole bracket. In "1 < 2
    // <b>x" the first '<' reaches the '>' of <b> and fails, yet <b> is still found.
    if (tagAt(end, probe)) break;
    ++end;
  }
  // The caller reuses its piece, which may hold the kind of an earlier tag or values from a failed
  // tagAt, so it is reset to plain text.
  piece = RichTextPiece{};
  piece.raw = text_.substr(pos_, end - pos_);
  pos_ = end;
  return true;
}

// Colours and sizes are stacks, so a closing tag returns to the enclosing value. Bold and italic
// are depth counts: in "<b><b>x</b>y</b>z" both x and y are bold. The four are independent, so
// tags may close in a different order than they opened.
std::vector<TextRun> parseRichText(std::string_view text, float baseFontSize) {
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0;
  RichTextScanner scanner(text);
  RichTextPiece piece;
  while (scanner.next(piece)) {
    switch (piece.kind) {
      case Kind::Text: {
        TextRun run;
        run.color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        run.fontSize = sizes.empty() ? baseFontSize : sizes.back();
        run.bold = bold > 0;
        run.italic = italic > 0;
        // Tags that leave the style unchanged do not split the text: "a<b></b>b" gives the single
        // run "ab".
        if (!runs.empty() && runs.back().color == run.color && runs.back().fontSize == run.fontSize &&
            runs.back().bold == run.bold && runs.back().italic == run.italic) {
          runs.back().text.append(piece.raw);
        } else {
          run.text = std::string(piece.raw);
          runs.push_back(std::move(run));
        }
        break;
      }
      case Kind::Bold: ++bold; break;
      case Kind::Italic: ++italic; break;
      // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
      case Kind::EndBold: bold = bold > 0 ? bold - 1 : 0; break;
      case Kind::EndItalic: italic = italic > 0 ? italic - 1 : 0; break;
      case Kind::Color: colors.push_back(piece.color); break;
      case Kind::EndColor:
        if (!colors.empty()) colors.pop_back();
        break;
      // A percentage refers to the base size, not the enclosing tag: with a base of 20, <size=50%>
      // inside <size=40> gives 10.
      case Kind::Size: sizes.push_back(piece.percent ? baseFontSize * piece.size / 100.0f : piece.size); break;
      case Kind::EndSize:
        if (!sizes.empty()) sizes.pop_back();
        break;
    }
  }
  return runs;
}

std::string stripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  RichTextScanner scanner(text);
  RichTextPiece piece;
  while (scanner.next(piece)) {
    if (piece.kind == Kind::Text) out.append(piece.raw);
  }
  return out;
}

}  // namespace engine::ui
