/*
 * Stores the named cuts of one texture and hands them out by pointer or by copy.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"

namespace engine::ui {

const Sprite& SpriteSheet::add(std::string name, Rect rect, Vec2 pivot, SpriteBorder border) {
  Sprite s{name, textureName_, rect, pivot, border};
  // Re-cutting assigns into the existing map entry, so pointers obtained earlier stay valid and
  // see the new cut.
  auto [it, inserted] = sprites_.insert_or_assign(std::move(name), std::move(s));
  return it->second;
}

const Sprite* SpriteSheet::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::optional<Sprite> SpriteSheet::sprite(std::string_view name) const {
  if (const Sprite* s = find(name)) return *s;
  Log::warning("sprite '{}' is not in the sheet of '{}'", name, textureName_);
  return std::nullopt;
}

}  // namespace engine::ui
