#include "core/widgets/ButtonLook.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

namespace ui = engine::ui;

namespace {

std::string shownFace(const ui::Button& button) {
  const auto& sprite = button.targetGraphic()->activeSprite();
  return sprite ? sprite->name : "";
}

}  // namespace

// Each role's face carries its own colour (the image stays white so the
// picture is not darkened), keeps its corners when stretched, and swaps to
// its pressed face while held and to the disabled face when it does nothing.
TEST(ButtonLook, EachFaceShowsItsPictureAndItsPressedAndDisabledLooks) {
  struct Case {
    widgets::ButtonFace face;
    const char* normal;
    const char* pressed;
  };
  const Case cases[] = {{widgets::ButtonFace::Primary, "Button-Primary", "Button-Primary-Pressed"},
                        {widgets::ButtonFace::Secondary, "Button-Secondary", "Button-Secondary-Pressed"},
                        {widgets::ButtonFace::Success, "Button-Success", "Button-Success-Pressed"},
                        {widgets::ButtonFace::Danger, "Button-Danger", "Button-Danger-Pressed"},
                        {widgets::ButtonFace::Light, "Button-Light", "Button-Light-Pressed"}};
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normal);
    ui::Button& button = ui::createButton(canvas.gameObject(), "Button", "تأیید");
    button.transform().setSize({700, 150});
    widgets::dressButton(button, c.face);

    ui::Image& face = *button.targetGraphic();
    EXPECT_EQ(face.color(), engine::Color::white());
    EXPECT_EQ(face.type(), ui::ImageType::Sliced);
    EXPECT_EQ(face.sprite()->border, (ui::SpriteBorder{32, 32, 32, 32}));
    EXPECT_EQ(shownFace(button), c.normal);
    EXPECT_EQ(button.gameObject().getComponentInChildren<ui::Text>()->color(), widgets::kInk);

    button.handlePointerDown({});
    EXPECT_EQ(shownFace(button), c.pressed);
    button.handlePointerUp({});
    EXPECT_EQ(shownFace(button), c.normal);

    button.setInteractable(false);
    EXPECT_EQ(shownFace(button), "Button-Disabled");
  }
}
