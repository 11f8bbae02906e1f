#pragma once
// A rectangle in a bitmap's pixels: top-left corner, y downwards.

namespace engine::render {

struct PixelRect {
  double x = 0, y = 0, width = 0, height = 0;
  double xMax() const { return x + width; }
  double yMax() const { return y + height; }
};

}  // namespace engine::render
