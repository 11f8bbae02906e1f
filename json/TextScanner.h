#pragma once
// Reads JSON text and reports it as the parse events of nlohmann-json's SAX
// interface (null, boolean, number_integer, number_unsigned, number_float,
// string, start_object, key, end_object, start_array, end_array,
// parse_error), accepting exactly what nlohmann's strict parser accepts:
// RFC 8259 text, optionally opened by a UTF-8 byte order mark and ended by
// a NUL byte after the value, strings of
// valid UTF-8 (escaped surrogate pairs joined, lone surrogates refused),
// integers as signed (negative) or unsigned values while they fit, other
// numbers as finite doubles.
//
// It stands in for nlohmann's lexer, which reads the text one character at a
// time through an input adapter and copies every character twice (into the
// token and into the text kept for error messages); here plain runs of a
// string are appended at once and numbers are converted in place, which
// makes parsing a reply about twice as fast. Nesting is iterative, so
// only the handler limits the depth.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace json::detail {

template <class Handler>
class TextScanner {
 public:
  TextScanner(std::string_view text, Handler& handler)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

  // True when the text is one well-formed value and every event was taken.
  bool run() {
    if (!skipByteOrderMark()) return false;
    for (;;) {
      const Step step = value();
      if (step == Step::Failed) return false;
      if (step == Step::Opened) continue;  // the first member's value comes next
      // After a value: close containers until one wants its next member.
      for (;;) {
        skipSpace();
        if (open_.empty()) {
          // As for the library's parser, a NUL byte ends the text.
          if (p_ != end_ && *p_ != '\0') return error("unexpected text after the value");
          return true;
        }
        if (p_ == end_) return error("unexpected end of text");
        const char c = *p_;
        if (c == ',') {
          ++p_;
          if (open_.back() && !key()) return false;
          break;
        }
        if (open_.back() ? c == '}' : c == ']') {
          ++p_;
          open_.pop_back();
          if (!closeContainer(c)) return false;
          continue;
        }
        return error(open_.back() ? "expected ',' or '}'" : "expected ',' or ']'");
      }
    }
  }

 private:
  enum class Step { Failed, Done, Opened };

  static Step done(bool ok) { return ok ? Step::Done : Step::Failed; }

  bool closeContainer(char c) { return c == '}' ? handler_.end_object() : handler_.end_array(); }

  bool error(const char* what) {
    const std::size_t at = static_cast<std::size_t>(p_ - begin_);
    handler_.parse_error(at, std::string(), std::runtime_error("syntax error at byte " + std::to_string(at) + ": " + what));
    return false;
  }

  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool skipByteOrderMark() {
    if (p_ == end_ || static_cast<unsigned char>(*p_) != 0xEF) return true;
    if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF) {
      p_ += 3;
      return true;
    }
    return error("invalid byte order mark");
  }

  // One value: a whole scalar or empty container (Done), or a container
  // opened, with its first member's key read (Opened).
  Step value() {
    skipSpace();
    if (p_ == end_) return done(error("unexpected end of text"));
    switch (*p_) {
      case '{':
        ++p_;
        if (!handler_.start_object(static_cast<std::size_t>(-1))) return Step::Failed;
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
          ++p_;
          return done(handler_.end_object());
        }
        open_.push_back(true);
        return key() ? Step::Opened : Step::Failed;
      case '[':
        ++p_;
        if (!handler_.start_array(static_cast<std::size_t>(-1))) return Step::Failed;
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
          ++p_;
          return done(handler_.end_array());
        }
        open_.push_back(false);
        return Step::Opened;
      case '"':
        ++p_;
        return done(string() && handler_.string(buffer_));
      case 't':
        return done(literal("true") && handler_.boolean(true));
      case 'f':
        return done(literal("false") && handler_.boolean(false));
      case 'n':
        return done(literal("null") && handler_.null());
      default:
        return done(number());
    }
  }

  // A member name and its ':'; the member's value follows in value().
  bool key() {
    skipSpace();
    if (p_ == end_ || *p_ != '"') return error("expected a member name");
    ++p_;
    if (!string() || !handler_.key(buffer_)) return false;
    skipSpace();
    if (p_ == end_ || *p_ != ':') return error("expected ':'");
    ++p_;
    return true;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) {
      return error("invalid literal");
    }
    p_ += word.size();
    return true;
  }

  static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
  }

  // The length of the valid UTF-8 sequence at p_ (RFC 3629), 0 when invalid.
  std::size_t utf8Sequence() const {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(p_[i]); };
    const std::size_t left = static_cast<std::size_t>(end_ - p_);
    const unsigned char lead = at(0);
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && continuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
      if (left < 3) return 0;
      const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
      const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
      return continuation(at(1), low, high) && continuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      if (left < 4) return 0;
      const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
      const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
      return continuation(at(1), low, high) && continuation(at(2)) && continuation(at(3)) ? 4 : 0;
    }
    return 0;
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // The four hex digits after "\u" at p_ (moved past them), or -1.
  int codeUnit() {
    if (end_ - p_ < 4) return -1;
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = hex(p_[i]);
      if (digit < 0) return -1;
      unit = unit * 16 + digit;
    }
    p_ += 4;
    return unit;
  }

  void appendUtf8(char32_t c) {
    if (c < 0x80) {
      buffer_ += static_cast<char>(c);
    } else if (c < 0x800) {
      buffer_ += static_cast<char>(0xC0 | (c >> 6));
      buffer_ += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      buffer_ += static_cast<char>(0xE0 | (c >> 12));
      buffer_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      buffer_ += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      buffer_ += static_cast<char>(0xF0 | (c >> 18));
      buffer_ += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      buffer_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      buffer_ += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  bool escape() {
    if (p_ == end_) return error("unexpected end of text in an escape");
    const char c = *p_++;
    switch (c) {
      case '"': buffer_ += '"'; return true;
      case '\\': buffer_ += '\\'; return true;
      case '/': buffer_ += '/'; return true;
      case 'b': buffer_ += '\b'; return true;
      case 'f': buffer_ += '\f'; return true;
      case 'n': buffer_ += '\n'; return true;
      case 'r': buffer_ += '\r'; return true;
      case 't': buffer_ += '\t'; return true;
      case 'u': break;
      default: return error("invalid escape");
    }
    const int unit = codeUnit();
    if (unit < 0) return error("\\u must be followed by four hex digits");
    if (unit >= 0xDC00 && unit <= 0xDFFF) return error("a low surrogate without its high one");
    if (unit < 0xD800 || unit > 0xDBFF) {
      appendUtf8(static_cast<char32_t>(unit));
      return true;
    }
    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return error("a high surrogate without its low one");
    p_ += 2;
    const int low = codeUnit();
    if (low < 0xDC00 || low > 0xDFFF) return error("a high surrogate without its low one");
    appendUtf8(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00));
    return true;
  }

  // The string after its opening quote into buffer_, p_ past its closing quote.
  bool string() {
    buffer_.clear();
    for (;;) {
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      buffer_.append(run, static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return error("unexpected end of text in a string");
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c == '\\') {
        ++p_;
        if (!escape()) return false;
      } else if (c < 0x20) {
        return error("a control character in a string must be escaped");
      } else {
        const std::size_t length = utf8Sequence();
        if (length == 0) return error("invalid UTF-8 in a string");
        buffer_.append(p_, length);
        p_ += length;
      }
    }
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !digit(*p_)) return error("invalid literal");
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    bool integer = true;
    if (p_ != end_ && *p_ == '.') {
      integer = false;
      ++p_;
      if (p_ == end_ || !digit(*p_)) return error("expected a digit after '.'");
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      integer = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return error("expected a digit in the exponent");
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (integer) {
      if (negative) {
        std::int64_t value = 0;
        if (std::from_chars(start, p_, value).ec == std::errc()) return handler_.number_integer(value);
      } else {
        std::uint64_t value = 0;
        if (std::from_chars(start, p_, value).ec == std::errc()) return handler_.number_unsigned(value);
      }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(start, p_, value);
    if (ec == std::errc::result_out_of_range || end != p_) {
      // Too large is an error; too small reads as what strtod makes of it.
      const std::string token(start, p_);
      value = std::strtod(token.c_str(), nullptr);
    } else if (ec != std::errc()) {
      return error("invalid number");
    }
    if (!std::isfinite(value)) return error("number overflow");
    return handler_.number_float(value, noText_);
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  Handler& handler_;
  std::string buffer_;
  const std::string noText_;
  std::vector<bool> open_;  // the containers open now, innermost last: true for an object
};

}  // namespace json::detail
