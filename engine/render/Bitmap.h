#pragma once
// A picture in memory: 32-bit pixels (premultiplied alpha, the native-endian
// ARGB words that Cairo draws into and SDL shows), with PNG output.

#include <cstdint>
#include <filesystem>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace engine::render {

// One pixel, straight (not premultiplied) alpha.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

class Bitmap {
 public:
  Bitmap(int width, int height);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows top first; `stride()` bytes apart.
  const std::uint8_t* data() const;
  int stride() const;
  // The pixel at column x, row y (row 0 at the top); clear outside.
  Rgba pixel(int x, int y) const;
  bool samePixels(const Bitmap& other) const;

  // Writes a PNG file; false (logged) when it cannot.
  bool writePng(const std::filesystem::path& path) const;

  cairo_surface_t* surface() const { return surface_; }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
};

}  // namespace engine::render
