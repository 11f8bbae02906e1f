/*
 * Owns a Cairo image surface and reads it back as raw rows, single pixels or a PNG file. Readers
 * go through data(), which flushes Cairo's pending drawing first.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Log.h"

#include <cairo.h>

#include <cstring>

namespace engine::render {

// Sizes below 1 become 1. The surface is created from the clamped members, so they must stay
// declared before it.
Bitmap::Bitmap(int width, int height)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {}

Bitmap::~Bitmap() { cairo_surface_destroy(surface_); }

const std::uint8_t* Bitmap::data() const {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int Bitmap::stride() const { return cairo_image_surface_get_stride(surface_); }

Rgba Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  std::uint32_t word;
  std::memcpy(&word, data() + static_cast<std::ptrdiff_t>(y) * stride() + x * 4, sizeof word);
  const auto a = static_cast<std::uint8_t>(word >> 24);
  // Clear pixels return early, which also keeps the division below from dividing by zero.
  if (a == 0) return {};
  auto straight = [a](std::uint32_t premultiplied) {
    // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    return static_cast<std::uint8_t>(((premultiplied & 0xff) * 255 + a / 2) / a);
  };
  return {straight(word >> 16), straight(word >> 8), straight(word), a};
}

bool Bitmap::samePixels(const Bitmap& other) const {
  if (width_ != other.width_ || height_ != other.height_) return false;
  // Compares only the pixels' bytes, leaving out any padding at a row's end.
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    if (std::memcmp(data() + static_cast<std::ptrdiff_t>(y) * stride(),
                    other.data() + static_cast<std::ptrdiff_t>(y) * other.stride(), row) != 0) {
      return false;
    }
  }
  return true;
}

bool Bitmap::writePng(const std::filesystem::path& path) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    Log::error("cannot write the picture '{}': {}", path.string(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace engine::render
