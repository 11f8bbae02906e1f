/*
 * Builds the pages' shared parts: each builder creates an engine object, styles it, places it by
 * centre and size, and returns a reference the caller can adjust further. PageRoot assembles a
 * whole page shell out of Box, Label and IconButton, and Card is a Box with a sliced sprite. Both
 * button builders end in placedButton, the one place where the minimum tap size is applied.
 */
#include "menu/pages/PageWidgets.h"

#include <algorithm>

#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/ui/Widgets.h"

namespace Menu::Pages {

namespace ui = engine::ui;

ui::Sprite NamedSprite(std::string name, engine::Color averageColor) {
  ui::Sprite sprite;
  // The name is copied here before the next line moves from it; in the opposite order textureName
  // would read a moved-from string.
  sprite.textureName = name;
  sprite.name = std::move(name);
  sprite.averageColor = averageColor;
  return sprite;
}

engine::GameObject& Place(engine::GameObject& object, engine::Vec2 centre, engine::Vec2 size) {
  object.transform().setAnchoredPosition(centre);
  object.transform().setSize(size);
  return object;
}

Page PageRoot(const char* name, engine::GameObject* parent, std::string_view title) {
  auto& root = engine::GameObject::create(name, parent);
  root.transform().stretch();
  auto& background = root.addComponent<ui::Image>();
  background.setSprite(NamedSprite("PageBackground"));
  background.setColor(Palette::Page);
  root.addComponent<engine::Panel>();
  auto& popper = root.addComponent<engine::PanelPopper>();
  // The header spans y 740 to 960, the top edge of the 1920-unit screen. The title ends at x 300
  // and the close control starts at x 380, so they do not overlap.
  Box(root, "Header", "PageHeader", Palette::Card, {0, 850}, {1080, 220});
  Label(root, "Title", title, {0, 850}, {600, 110}, 64);
  ui::Button& close = IconButton(root, "CloseButton", "CloseIcon", engine::Color::white(), {440, 850}, {120, 120});
  // The click handler keeps a Ref and tests it on each click rather than holding the plain
  // reference.
  engine::Ref<engine::PanelPopper> pop(popper);
  close.onClick += [pop] {
    if (pop) pop->pop();
  };
  return {root, popper, close};
}

ui::Image& Box(engine::GameObject& parent, std::string name, std::string sprite, engine::Color color,
               engine::Vec2 centre, engine::Vec2 size) {
  ui::Image& image = ui::createImage(parent, std::move(name));
  image.setSprite(NamedSprite(std::move(sprite)));
  image.setColor(color);
  // Boxes are decoration, so they leave taps to the controls around or beneath them, such as a
  // button that carries a coin picture.
  image.setRaycastTarget(false);
  Place(image.gameObject(), centre, size);
  return image;
}

ui::Text& Label(engine::GameObject& parent, std::string name, std::string_view text, engine::Vec2 centre,
                engine::Vec2 size, float fontSize) {
  ui::Text& label = ui::createText(parent, std::move(name), text);
  label.setFontSize(fontSize);
  label.setColor(Palette::Text);
  label.setAlignment(ui::TextAlignment::Center);
  label.setRaycastTarget(false);
  Place(label.gameObject(), centre, size);
  return label;
}

ui::Image& Card(engine::GameObject& parent, std::string name, engine::Vec2 centre, engine::Vec2 size) {
  ui::Image& card = Box(parent, std::move(name), "PageCard", Palette::Card, centre, size);
  // Box has set a sprite that carries only a name and colour, so a copy gets the rectangle and the
  // 32-unit borders and is then set again.
  ui::Sprite sprite = *card.sprite();
  sprite.textureRect = {0, 0, 960, 520};  // the picture's own box
  sprite.border = {32, 32, 32, 32};
  card.setSprite(sprite);
  card.setType(ui::ImageType::Sliced);
  return card;
}

namespace {
ui::Button& placedButton(ui::Button& button, engine::Vec2 centre, engine::Vec2 size) {
  // A side that is too small grows evenly around the centre: a height of 60 becomes 96, 18 units
  // more above and below.
  Place(button.gameObject(), centre, {std::max(size.x, MinTapSize), std::max(size.y, MinTapSize)});
  return button;
}
}  // namespace

ui::Button& PageButton(engine::GameObject& parent, std::string name, std::string_view caption,
                       widgets::ButtonFace face, engine::Vec2 centre, engine::Vec2 size) {
  ui::Button& button = ui::createButton(parent, std::move(name), caption);
  // The caption size follows the requested height: 130 gives 46.8, while 150 gives 54 and is held
  // at 52.
  widgets::dressButton(button, face, std::clamp(size.y * 0.36f, 28.0f, 52.0f));
  return placedButton(button, centre, size);
}

ui::Button& IconButton(engine::GameObject& parent, std::string name, std::string sprite, engine::Color color,
                       engine::Vec2 centre, engine::Vec2 size) {
  ui::Button& button = ui::createButton(parent, std::move(name), "");
  if (auto* face = button.gameObject().getComponent<ui::Image>()) {
    face->setSprite(NamedSprite(std::move(sprite)));
    face->setColor(color);
  }
  return placedButton(button, centre, size);
}

}  // namespace Menu::Pages
