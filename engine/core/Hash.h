#pragma once
// FNV-1a signatures: cheap fingerprints of state that code compares from one
// frame to the next to notice a change (layout groups, the renderer).

#include <bit>
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr std::uint64_t kHashSeed = 14695981039346656037ull;

// Mixes the 8 bytes of `v` into `h`.
inline std::uint64_t hashMix(std::uint64_t h, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (i * 8)) & 0xFF;
    h *= 1099511628211ull;
  }
  return h;
}
inline std::uint64_t hashMix(std::uint64_t h, float v) {
  return hashMix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}
inline std::uint64_t hashMix(std::uint64_t h, std::string_view bytes) {
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return hashMix(h, static_cast<std::uint64_t>(bytes.size()));
}

}  // namespace engine
