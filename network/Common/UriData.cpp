/*
 * Percent-encodes text byte by byte and decodes it again in a single pass, with no regard for
 * character boundaries: a two-byte UTF-8 character becomes two escapes.
 */
#include "network/Common/UriData.h"

namespace Modules::Network::Common {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EscapeUriData(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // As a signed char, a byte above 0x7F could be negative and index outside kHex; a space, 0x20,
    // gives "%20".
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string UnescapeUriData(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so a trailing "%2" is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits, and the loop steps past the "%". Decoded output is not scanned
        // again: "%2541" gives "%41".
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace Modules::Network::Common
