#include "json/Text.h"

#include <cmath>

namespace json {

std::optional<double> parseNumber(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[cut] is the first byte left out; while it continues a sequence, the
  // cut is inside one. A valid sequence has at most three continuation bytes.
  std::size_t cut = maxBytes;
  for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back) --cut;
  if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut = maxBytes;  // not UTF-8 there: cut as asked
  return text.substr(0, cut);
}

std::string utf8Excerpt(std::string_view text, std::size_t maxBytes) {
  std::string out(utf8Prefix(text, maxBytes));
  if (text.size() > maxBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace json
