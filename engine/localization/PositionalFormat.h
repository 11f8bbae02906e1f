#pragma once
// Positional placeholders in localised texts, as in .NET's string.Format:
// "{0}" is replaced by the first argument, "{1}" by the second, and so on; a
// placeholder may appear any number of times. "{{" and "}}" stand for a
// literal "{" and "}".
//
// Anything else is never fatal: a placeholder whose argument is missing
// ("{2}" with two arguments), a brace that does not start a placeholder
// ("{name}", "{0:D2}", "{ 0}") and a lone "}" are copied to the result as they
// are, and the result says what was wrong. The scan is byte-wise, which is
// safe for UTF-8 since braces and ASCII digits never occur inside a
// multi-byte character.

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// One argument, held as the text it is shown as.
class FormatArg {
 public:
  FormatArg(std::string text) : text_(std::move(text)) {}  // NOLINT: implicit by design
  FormatArg(std::string_view text) : text_(text) {}        // NOLINT
  FormatArg(const char* text) : text_(text) {}             // NOLINT
  template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T value) : text_(fmt::to_string(value)) {}  // NOLINT

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct FormattedText {
  std::string text;
  // Empty when every placeholder was well formed and had its argument; else
  // a description of the first problem.
  std::string problem;
};

FormattedText formatPositional(std::string_view pattern, std::span<const FormatArg> args);

}  // namespace engine
