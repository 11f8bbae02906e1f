#pragma once
// Small text helpers the reader needs: ASCII case folding for member and
// enum names, numbers held in text ("123", "-7", "1.5"), and excerpts of
// UTF-8 text for messages.

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

namespace json {

constexpr char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Member and enum names are ASCII; other bytes must match exactly.
constexpr bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && toLowerAscii(a[i]) != toLowerAscii(b[i])) return false;
  }
  return true;
}

// The whole text as an integer of type I (an optional leading '+' is
// allowed); nothing when it is not one or does not fit.
template <class I>
std::optional<I> parseInteger(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  I value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The whole text as a finite number; nothing otherwise.
std::optional<double> parseNumber(std::string_view text);

// The longest start of `text` of at most `maxBytes` bytes that does not end
// inside a UTF-8 sequence, so that an excerpt never splits a letter.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

// `text` for a log line: as it is when it has at most `maxBytes` bytes, else
// its utf8Prefix followed by "... (N bytes)" with its whole size.
std::string utf8Excerpt(std::string_view text, std::size_t maxBytes);

}  // namespace json
