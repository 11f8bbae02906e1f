#pragma once
// The building blocks the menu's pages share on the 1080x1920 reference
// screen: a page root that fills its stack, a sprite named after its
// artwork, and a control placed by centre and size. Every tappable control
// is at least MinTapSize units on a side (48 on the half-size screen).

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "core/widgets/ButtonLook.h"

namespace engine {
class PanelPopper;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Menu::Pages {

inline constexpr float MinTapSize = 96;

namespace Palette {
inline constexpr engine::Color Page{0.10f, 0.12f, 0.23f, 1};      // page background
inline constexpr engine::Color Card{0.17f, 0.20f, 0.36f, 1};      // sections and rows
inline constexpr engine::Color Accent{0.96f, 0.72f, 0.18f, 1};    // the main action
inline constexpr engine::Color Quiet{0.30f, 0.34f, 0.52f, 1};     // secondary buttons
inline constexpr engine::Color Text{1, 1, 1, 1};
inline constexpr engine::Color Alert{1.0f, 0.45f, 0.42f, 1};
}  // namespace Palette

// A sprite whose artwork is the file of the same name.
engine::ui::Sprite NamedSprite(std::string name, engine::Color averageColor = engine::Color::white());

// Places `object` at `centre` (from its parent's centre) with `size`.
engine::GameObject& Place(engine::GameObject& object, engine::Vec2 centre, engine::Vec2 size);

// A full-screen panel with its page background and a header holding the
// title and the close control, which pops the panel.
struct Page {
  engine::GameObject& root;
  engine::PanelPopper& popper;
  engine::ui::Button& close;
};
Page PageRoot(const char* name, engine::GameObject* parent, std::string_view title);
// A coloured rounded box, its artwork named `sprite`.
engine::ui::Image& Box(engine::GameObject& parent, std::string name, std::string sprite, engine::Color color,
                       engine::Vec2 centre, engine::Vec2 size);
engine::ui::Text& Label(engine::GameObject& parent, std::string name, std::string_view text, engine::Vec2 centre,
                        engine::Vec2 size, float fontSize);
// A section's card: the tinted PageCard, sliced so its corners stay round at
// every size.
engine::ui::Image& Card(engine::GameObject& parent, std::string name, engine::Vec2 centre, engine::Vec2 size);
// A captioned button in the screens' one button look; never smaller than
// MinTapSize.
engine::ui::Button& PageButton(engine::GameObject& parent, std::string name, std::string_view caption,
                               widgets::ButtonFace face, engine::Vec2 centre, engine::Vec2 size);
// A button that is only its icon, tinted `color`; never smaller than MinTapSize.
engine::ui::Button& IconButton(engine::GameObject& parent, std::string name, std::string sprite, engine::Color color,
                               engine::Vec2 centre, engine::Vec2 size);

}  // namespace Menu::Pages
