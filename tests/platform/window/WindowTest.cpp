// The window on a real X server (Xvfb, started by CTest through xvfb-run):
// a synthetic mouse click made by the X server's test extension travels
// through SDL and the engine's raycast to the button under it.

#include "platform/window/Window.h"

#include "../../engine/ui/Boxes.h"

#include "engine/core/Behaviour.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widgets.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

// Last: Xlib's macros (Bool, None...) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform::window {
namespace {

using engine::Vec2;
using engine::testing::TestEngine;
namespace ui = engine::ui;

class PauseRecorder : public engine::Behaviour {
 public:
  std::vector<bool> pauses;
  void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Two overlapping buttons in an open window, and the X server's pointer and
// keyboard to press them with.
class WindowTest : public ::testing::Test {
 protected:
  TestEngine t;
  ui::Canvas& canvas = ui::Canvas::createRoot("Canvas");
  ui::Button& under = ui::createButton(canvas.gameObject(), "Under", "زیر");
  ui::Button& over = ui::createButton(canvas.gameObject(), "Over", "رو");
  std::unique_ptr<Window> window;
  Display* display = nullptr;
  int underClicks = 0, overClicks = 0;

  void SetUp() override {
    ASSERT_TRUE(Window::displayAvailable()) << "no display: run under xvfb-run";
    ui::placeAt(under.gameObject(), {140, 700, 800, 500});
    ui::placeAt(over.gameObject(), {340, 800, 400, 300});
    under.onClick += [this] { ++underClicks; };
    over.onClick += [this] { ++overClicks; };
    window = Window::open(t.engine(), "window test");
    ASSERT_NE(window, nullptr);
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor)) << "the X server has no XTEST";
    frames(10);  // the window is mapped and drawn
  }

  void TearDown() override {
    if (display != nullptr) XCloseDisplay(display);
  }

  // Runs frames as the program does, giving the X server time to deliver.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      window->pollEvents();
      t.step();
      window->present();
      SDL_Delay(5);
    }
  }
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 200) {
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    return done();
  }

  // Clicks the left button at a screen point, as a person with a mouse would.
  void click(Vec2 screen) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window->handle(), &x, &y);
    const Vec2 p = window->toWindowPoint(screen);
    XTestFakeMotionEvent(display, -1, x + static_cast<int>(p.x), y + static_cast<int>(p.y), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
  }

  void press(KeySym key) {
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
  }
};

TEST_F(WindowTest, AClickReachesTheButtonUnderThePointer) {
  click(over.transform().worldRect().center());
  ASSERT_TRUE(framesUntil([&] { return overClicks + underClicks > 0; }));
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 0);

  click({200, 750});  // only the lower button is there
  ASSERT_TRUE(framesUntil([&] { return underClicks > 0; }));
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(WindowTest, TheWindowShowsTheScreenInThePhonesShape) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window->handle(), &w, &h);
  EXPECT_NEAR(static_cast<double>(w) / h, 540.0 / 960.0, 0.01);
  const engine::render::Bitmap& picture = window->picture();
  EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), 540.0 / 960.0, 0.01);
  // The window's corners are points of the screen's corners.
  const auto topLeft = window->toScreenPoint(0, 0);
  ASSERT_TRUE(topLeft.has_value());
  EXPECT_NEAR(topLeft->x, 0, 1080.0 / w);
  EXPECT_NEAR(topLeft->y, 1920, 1920.0 / h);
}

TEST_F(WindowTest, EscapeIsTheBackKey) {
  int backs = 0;
  ui::Input::current().onBack += [&] { ++backs; };
  press(XK_Escape);
  EXPECT_TRUE(framesUntil([&] { return backs > 0; }));
  EXPECT_EQ(backs, 1);
}

TEST_F(WindowTest, MinimisingPausesAndClosingQuits) {
  auto& recorder = engine::GameObject::create("Recorder").addComponent<PauseRecorder>();
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window->handle());
  event.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&event);
  event.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&event);
  frames(1);
  EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->pollEvents();
  EXPECT_TRUE(t.engine().quitting());
}

}  // namespace
}  // namespace platform::window
