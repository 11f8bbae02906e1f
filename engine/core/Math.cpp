/*
 * Turns a hex string into float channels, checking prefix, length and every digit first, so that
 * strtol only sees valid pairs.
 */
#include "engine/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace engine {

Color Color::fromHex(const char* hex) {
  if (hex == nullptr || hex[0] != '#') return white();
  const std::size_t len = std::strlen(hex + 1);
  if (len != 6 && len != 8) return white();
  for (std::size_t i = 1; i <= len; ++i) {
    const char c = hex[i];
    const bool isHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!isHex) return white();
  }
  // In "#FF8000", channel(1) reads '8' and '0', giving 128 / 255, about 0.502.
  auto channel = [&](int index) {
    char pair[3] = {hex[1 + index * 2], hex[2 + index * 2], 0};
    return static_cast<float>(std::strtol(pair, nullptr, 16)) / 255.0f;
  };
  return {channel(0), channel(1), channel(2), len == 8 ? channel(3) : 1.0f};
}

}  // namespace engine
