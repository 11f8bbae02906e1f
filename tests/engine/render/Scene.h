/*
 * Places labels and boxes as children of a given object, then measures what the renderer drew. The
 * placing helpers return the component, so a test can change it before it renders. The measuring
 * side reads the finished bitmap: isHue() sorts a pixel by colour, and inkOf() gathers the
 * matching pixels into an Ink.
 */
#pragma once
// Screens for the renderer's tests: objects placed at exact screen
// rectangles (see tests/engine/ui/Boxes.h) and a look at the pixels drawn.

#include "../ui/Boxes.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace engine::render {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr Rgba kBlack{0, 0, 0, 255};

inline Rgba rgba(Color c) {
  // Adding 0.5 rounds to the nearest byte where the cast alone would cut down: 0.5 gives 127.5 +
  // 0.5 = 128, not 127. Channels must lie in 0 to 1 to fit a byte.
  auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline ui::Text& label(GameObject& parent, std::string name, Rect r, std::string_view text, float fontSize = 80) {
  ui::Text& t = ui::placed(parent, std::move(name), r).addComponent<ui::Text>();
  t.setText(text);
  t.setFontSize(fontSize);
  t.setAlignment(ui::TextAlignment::Center);
  t.setWordWrapping(false);
  return t;
}

inline ui::Image& box(GameObject& parent, std::string name, Rect r, Color color) {
  ui::Image& image = ui::imageBox(parent, std::move(name), r);
  image.setColor(color);
  return image;
}

// Where the pixels of one colour lie in a bitmap.
struct Ink {
  // With no matching pixel the minima stay huge, the maxima stay -1 and centreX() gives -1, so
  // check count before using the bounds.
  int count = 0;
  int minX = 1 << 30, maxX = -1;
  int minY = 1 << 30, maxY = -1;
  double sumX = 0;
  double centreX() const { return count ? sumX / count : -1; }
};

enum class Hue { Red, Green, Blue, White, Any };

inline bool isHue(Rgba p, Hue hue) {
  // Values from 90 to 140 are neither high nor low, so a red edge half blended over black, about
  // 128, counts as no single hue.
  const bool high[3] = {p.r > 140, p.g > 140, p.b > 140};
  const bool low[3] = {p.r < 90, p.g < 90, p.b < 90};
  switch (hue) {
    case Hue::Red: return high[0] && low[1] && low[2];
    case Hue::Green: return low[0] && high[1] && low[2];
    case Hue::Blue: return low[0] && low[1] && high[2];
    case Hue::White: return high[0] && high[1] && high[2];
    case Hue::Any: return p.a > 0 && (p.r > 40 || p.g > 40 || p.b > 40);
  }
  return false;
}

inline Ink inkOf(const Bitmap& bitmap, Hue hue) {
  Ink ink;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (!isHue(bitmap.pixel(x, y), hue)) continue;
      ++ink.count;
      ink.sumX += x;
      if (x < ink.minX) ink.minX = x;
      if (x > ink.maxX) ink.maxX = x;
      if (y < ink.minY) ink.minY = y;
      // Rows are visited in rising order, so the latest match is the maximum.
      ink.maxY = y;
    }
  }
  return ink;
}

// The pixel at a screen point (screen units, y upwards).
inline Rgba pixelAt(const Renderer& r, Vec2 screen) {
  const PixelRect p = r.toPixels({screen.x, screen.y, 0, 0});
  return r.bitmap().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace engine::render
