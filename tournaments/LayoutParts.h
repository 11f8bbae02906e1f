#pragma once
// The small builders the tournament screens' layouts share: an object placed
// on the 1080x1920 reference screen, a picture by its artwork's name, and a
// centred right-to-left label with Persian digits.

#include <string>
#include <string_view>

#include "core/widgets/ScreenColours.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TournamentLayout {

inline engine::GameObject& placed(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject& go = engine::GameObject::create(std::move(name), &parent);
  go.transform().setAnchoredPosition(at);
  go.transform().setSize(size);
  return go;
}

inline engine::ui::Sprite sprite(const std::string& name) { return engine::ui::Sprite{name, name, {}, {}, {}}; }

// A picture that lets touches through.
inline engine::ui::Image& image(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                                const std::string& art) {
  engine::ui::Image& img = placed(parent, std::move(name), at, size).addComponent<engine::ui::Image>();
  img.setSprite(sprite(art));
  img.setRaycastTarget(false);
  return img;
}

inline engine::ui::Text& label(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                               float fontSize, std::string_view text = "", engine::Color color = widgets::kCream) {
  engine::ui::Text& t = placed(parent, std::move(name), at, size).addComponent<engine::ui::Text>();
  t.setText(text);
  t.setFontSize(fontSize);
  t.setColor(color);
  t.setAlignment(engine::ui::TextAlignment::Center);
  t.setPersianDigits(true);
  t.setRichText(true);
  t.setWordWrapping(true);
  t.setRaycastTarget(false);
  return t;
}

}  // namespace TournamentLayout
