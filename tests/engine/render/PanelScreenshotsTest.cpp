/*
 * Checks that a picture is written when a panel or popup has come into view, and that none is
 * written for unchanged frames, for a popup hidden again at once or for an unusable folder. The
 * shared scene holds an engine, a canvas, a stack and a folder of its own for each test. A test
 * changes the scene, runs a frame, and then looks at the list of written paths and at single
 * pixels loaded back from the files. The pictures are taken after the engine's step, so a change
 * is seen only once a frame has followed it.
 */
#include "Scene.h"

#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelEvents.h"
#include "engine/panels/PanelStack.h"
#include "engine/render/PanelScreenshots.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine::render {
namespace {

namespace fs = std::filesystem;
using engine::testing::TestEngine;

struct Screens {
  TestEngine t;
  ui::Canvas& canvas = ui::Canvas::createRoot("Canvas");
  // Members are built in the order they are declared: makeStack() uses the canvas, and the canvas
  // needs the engine, so these lines cannot be reordered.
  PanelStack& stack = makeStack();
  // Named after the running test, so the tests do not find each other's pictures.
  fs::path folder = fs::path(::testing::TempDir()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();

  Screens() {
    // Clears what an earlier run left behind, before a test builds its screenshot writer on the
    // folder.
    fs::remove_all(folder);
    define("Menu", {0, 0.6f, 0, 1}, false);
    define("Popup", {0, 0, 0.6f, 1}, true);
    define("../Evil", {0.6f, 0, 0, 1}, false);
  }

  // A template: a panel of one colour; a modal one covers the lower half.
  void define(const std::string& name, Color color, bool modal) {
    Resources::current().add(name, [=](GameObject* parent) -> GameObject& {
      GameObject& root = GameObject::create(name, parent);
      // The last inset is the top one: 960 of the 1920 units are left free above a modal panel, so
      // the panel below stays visible there.
      root.transform().stretch(0, 0, 0, modal ? 960 : 0);
      root.addComponent<Panel>().keepBelowVisible = modal;
      root.addComponent<ui::Image>().setColor(color);
      return root;
    });
  }

  void frame(PanelScreenshots& shots) {
    // The step has to come first, so that the pictures are taken from a scene that has already
    // settled for this frame.
    t.step();
    shots.afterFrame();
  }

 private:
  PanelStack& makeStack() {
    GameObject& go = GameObject::create("Stack", &canvas.gameObject());
    go.transform().stretch();
    return go.addComponent<PanelStack>();
  }
};

Rgba pixelIn(const fs::path& png, int x, int y) {
  // Read back through Cairo's own PNG loader, into a bitmap of the same size.
  Bitmap picture(PanelScreenshots::kWidth, PanelScreenshots::kHeight);
  cairo_surface_t* loaded = cairo_image_surface_create_from_png(png.c_str());
  cairo_t* cr = cairo_create(picture.surface());
  cairo_set_source_surface(cr, loaded, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(loaded);
  return picture.pixel(x, y);
}

TEST(PanelScreenshotsTest, OnePictureEachTimeAPanelIsShown) {
  Screens s;
  PanelScreenshots shots(s.t.engine(), s.folder);
  s.stack.push("Menu");
  s.frame(shots);
  s.frame(shots);  // nothing new shown
  s.stack.push("Popup");
  s.frame(shots);
  s.stack.pop();   // the menu stayed visible under the modal: no new picture
  s.frame(shots);
  s.stack.push("../Evil");
  s.frame(shots);
  ASSERT_EQ(shots.written().size(), 3u);
  EXPECT_EQ(shots.written()[0], s.folder / "001-Menu.png");
  EXPECT_EQ(shots.written()[1], s.folder / "002-Popup.png");
  // The two dots and the slash each become an underscore, giving "___Evil".
  EXPECT_EQ(shots.written()[2], s.folder / "003-___Evil.png");  // the name cannot leave the folder
  for (const fs::path& p : shots.written()) EXPECT_TRUE(fs::is_regular_file(p)) << p;

  // A channel of 0.6 is stored as 0.6 x 255 = 153. Rows count from the top here, so y = 800 lies
  // in the lower half and y = 100 in the upper.
  EXPECT_EQ(pixelIn(shots.written()[1], 270, 800), (Rgba{0, 0, 153, 255}));  // the popup, on the lower half
  EXPECT_EQ(pixelIn(shots.written()[1], 270, 100), (Rgba{0, 153, 0, 255}));  // the menu still seen above it
}

// A popup that is not a panel is taken too, named after it; one hidden
// again before its frame ended is not.
TEST(PanelScreenshotsTest, APopupShownIsTakenUnderItsName) {
  Screens s;
  PanelScreenshots shots(s.t.engine(), s.folder);
  s.stack.push("Menu");
  s.frame(shots);
  auto popup = [&](const std::string& name) -> GameObject& {
    GameObject& root = GameObject::create(name, &s.canvas.gameObject());
    root.transform().stretch(200, 700, 200, 700);
    root.addComponent<ui::Image>().setColor({0.6f, 0, 0.6f, 1});
    // This popup has no Panel component and never enters the stack, so it has to be announced
    // through the events module.
    s.t.engine().module<PanelEvents>().popupShown(root, name);
    return root;
  };
  popup("connectionError");
  s.frame(shots);
  // Announced as shown but inactive by the time the frame ends, so it adds no picture and the
  // count stays at two.
  popup("gone").setActive(false);
  s.frame(shots);
  ASSERT_EQ(shots.written().size(), 2u);
  EXPECT_EQ(shots.written()[1], s.folder / "002-Popup-connectionError.png");
  EXPECT_EQ(pixelIn(shots.written()[1], 270, 480), (Rgba{153, 0, 153, 255}));  // the popup, over the menu
  EXPECT_EQ(pixelIn(shots.written()[1], 10, 480), (Rgba{0, 153, 0, 255}));
}

TEST(PanelScreenshotsTest, APanelComingInIsTakenOnceInPlace) {
  Screens s;
  s.stack.headless = false;
  Resources::current().add("Sliding", [](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::create("Sliding", parent);
    root.transform().stretch();
    Panel& panel = root.addComponent<Panel>();
    panel.transition = PanelTransition::Slide;
    panel.transitionSeconds = 0.2;
    root.addComponent<ui::Image>().setColor({0.6f, 0, 0, 1});
    return root;
  });
  PanelScreenshots shots(s.t.engine(), s.folder);
  s.stack.push("Sliding");
  s.frame(shots);
  EXPECT_TRUE(shots.written().empty());
  // Enough frames for the 0.2 second slide to end and for more to follow, which shows that the
  // finished panel is not taken again.
  for (int i = 0; i < 30; ++i) s.frame(shots);
  ASSERT_EQ(shots.written().size(), 1u);
  // The panel comes in from the right, so the left edge is the last part it covers; colour at x =
  // 10 means that the slide has ended.
  EXPECT_EQ(pixelIn(shots.written()[0], 10, 480), (Rgba{153, 0, 0, 255}));  // all of it in place
}

TEST(PanelScreenshotsTest, AFolderThatCannotBeMadeIsLoggedAndNothingIsWritten) {
  Screens s;
  fs::create_directories(s.folder);
  // A regular file stands where a parent folder would be needed, so "file/shots" cannot be
  // created.
  std::ofstream(s.folder / "file") << "not a folder";
  // Must exist before the screenshot writer, whose constructor already logs the error.
  LogCapture log;
  PanelScreenshots shots(s.t.engine(), s.folder / "file" / "shots");
  EXPECT_TRUE(log.contains("screenshots: cannot use the folder", LogLevel::Error));
  s.stack.push("Menu");
  s.frame(shots);
  EXPECT_TRUE(shots.written().empty());
}

}  // namespace
}  // namespace engine::render
