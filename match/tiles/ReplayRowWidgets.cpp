/*
 * Builds the object tree of a replay row and wires its tiles and clouds into the VirtualKeyboard
 * that fills it later.
 */
#include "match/tiles/ReplayRowWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "match/keyboard/KeyboardWidgets.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace {
constexpr engine::Color kCloudColour{0.85f, 0.88f, 0.95f, 0.9f};
}  // namespace

VirtualKeyboard& createReplayRow(GameObject& parent, std::string name, GameObject& tileTemplate) {
  GameObject& rowObject = GameObject::create(std::move(name), &parent);
  // Four tiles of 90 with three gaps of 8 make a row 384 wide.
  rowObject.transform().setSize({4 * 90 + 3 * 8, 100});
  auto& replay = rowObject.addComponent<VirtualKeyboard>();
  CharacterPlaceholder& tiles = createWordRow(rowObject, "Tiles", tileTemplate, 8);
  tiles.transform().stretch();
  // TypeWord switches the tiles on when the row gets its word.
  tiles.gameObject().setActive(false);
  GameObject& cloudLayer = GameObject::create("Clouds", &rowObject);
  cloudLayer.transform().stretch();
  auto& clouds = cloudLayer.addComponent<InvisibleSubmitCloudHandler>();
  for (int i = 0; i < 4; ++i) {
    ui::Image& cloud = ui::createImage(cloudLayer, "Cloud" + std::to_string(i));
    cloud.transform().setSize({90, 60});
    // The step of 98 is a cloud's width plus the tile gap, giving centres at -147, -49, 49 and
    // 147, which are the centres of four 90-wide tiles in a row of 384.
    cloud.transform().setAnchoredPosition({-147.0f + 98.0f * static_cast<float>(i), 10});
    cloud.setColor(kCloudColour);
    cloud.setRaycastTarget(false);
    cloud.gameObject().setActive(false);
    clouds.clouds.emplace_back(cloud);
  }
  // TypeWord works through the first reference, while the second is the one inherited from
  // Keyboard; both must name the same tiles.
  replay.characterPlaceholder = tiles;
  replay.CharacterPlaceholder = tiles;
  replay.invisibleSubmitCloudHandler = clouds;
  return replay;
}
