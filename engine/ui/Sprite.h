#pragma once
// Sprites: named rectangles cut from textures. A Sprite is a plain value; a
// SpriteSheet (an atlas) holds the named rectangles of one texture.

#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// Widths of the edges that a sliced image keeps unscaled, in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  friend bool operator==(SpriteBorder, SpriteBorder) = default;
};

struct Sprite {
  std::string name;
  std::string textureName;
  Rect textureRect;          // in texture pixels, lower-left origin
  Vec2 pivot{0.5f, 0.5f};    // fraction of the rectangle
  SpriteBorder border;
  // What the artwork looks like on the whole. A sprite whose artwork file is
  // missing is drawn in this colour times the image's; white leaves the
  // image's colour alone.
  Color averageColor = Color::white();
  Vec2 size() const { return {textureRect.width, textureRect.height}; }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

class SpriteSheet {
 public:
  explicit SpriteSheet(std::string textureName) : textureName_(std::move(textureName)) {}

  const std::string& textureName() const { return textureName_; }
  // Cuts (or re-cuts) the sprite `name` from `rect` of the texture.
  const Sprite& add(std::string name, Rect rect, Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});
  const Sprite* find(std::string_view name) const;
  // The sprite, or none (with a logged warning) when the sheet lacks it.
  std::optional<Sprite> sprite(std::string_view name) const;
  const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }

 private:
  std::string textureName_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine::ui
