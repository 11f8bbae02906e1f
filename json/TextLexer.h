#pragma once
// The lexical layer of JSON text: white space, literals, strings and
// numbers, accepting exactly what nlohmann's strict parser accepts (RFC 8259;
// strings of valid UTF-8, escaped surrogate pairs joined, lone surrogates
// refused; integers as signed (negative) or unsigned values while they fit,
// other numbers as finite doubles). Both the event scanner (TextScanner.h)
// and the direct record reader (TextReader.h) read through it.
//
// Plain runs of a string are appended at once and numbers are converted in
// place, where nlohmann's lexer reads one character at a time through an
// input adapter and copies every character twice.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace json::detail {

class TextLexer {
 public:
  struct Number {
    enum Kind { Integer, Unsigned, Float } kind = Unsigned;
    std::int64_t integer = 0;  // Integer: a negative whole number
    std::uint64_t whole = 0;   // Unsigned
    double real = 0;           // Float: any other number
  };

  explicit TextLexer(std::string_view text)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  bool atEnd() const { return p_ == end_; }
  // The next character; only when not atEnd().
  char peek() const { return *p_; }
  void advance() { ++p_; }
  const char* position() const { return p_; }
  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }

  // The last string read.
  std::string& buffer() { return buffer_; }

  // Why the last call that returned false failed, and where.
  const char* failure() const { return failure_; }
  std::size_t failureOffset() const { return failureAt_; }

  // Records a failure at the current position; always false.
  bool error(const char* what) {
    failure_ = what;
    failureAt_ = offset();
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

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) {
      return error("invalid literal");
    }
    p_ += word.size();
    return true;
  }

  // The string after its opening quote into buffer_, p_ past its closing quote.
  bool string() {
    buffer_.clear();
    return restOfString();
  }

  // The same as a view: of the text itself when the string holds no escape
  // (nothing is copied), else of buffer_. Valid until the next string.
  bool string(std::string_view& out) {
    const char* start = p_;
    plainRun();
    if (p_ != end_ && *p_ == '"') {
      out = std::string_view(start, static_cast<std::size_t>(p_ - start));
      ++p_;
      return true;
    }
    buffer_.assign(start, static_cast<std::size_t>(p_ - start));
    if (!restOfString()) return false;
    out = buffer_;
    return true;
  }

 private:
  // Past a run of plain characters and valid UTF-8 sequences, up to a quote,
  // an escape, a control character, invalid UTF-8 or the end.
  void plainRun() {
    // A local cursor: the compiler cannot keep p_ in a register across the
    // reads of the text, which may alias it.
    const char* p = p_;
    while (p != end_) {
      const auto c = static_cast<unsigned char>(*p);
      if (c < 0x80) {
        if (c == '"' || c == '\\' || c < 0x20) break;
        ++p;
        continue;
      }
      const std::size_t length = utf8Sequence(p);
      if (length == 0) break;
      p += length;
    }
    p_ = p;
  }

  // The string from p_ on appended to buffer_.
  bool restOfString() {
    for (;;) {
      const char* run = p_;
      plainRun();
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
        return error("invalid UTF-8 in a string");
      }
    }
  }

 public:
  // The number at p_ (its first character is there), p_ past it.
  bool number(Number& number) {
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
        if (std::from_chars(start, p_, number.integer).ec == std::errc()) {
          number.kind = Number::Integer;
          return true;
        }
      } else {
        if (std::from_chars(start, p_, number.whole).ec == std::errc()) {
          number.kind = Number::Unsigned;
          return true;
        }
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
    number.kind = Number::Float;
    number.real = value;
    return true;
  }

 private:
  static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
  }

  // The length of the valid UTF-8 sequence at p (RFC 3629), 0 when invalid.
  std::size_t utf8Sequence(const char* p) const {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    const std::size_t left = static_cast<std::size_t>(end_ - p);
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

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  const char* begin_;
  const char* p_;
  const char* end_;
  std::string buffer_;
  const char* failure_ = "";
  std::size_t failureAt_ = 0;
};

}  // namespace json::detail
