/*
 * Runs the boot scene in a real window and plays it with pointer and key events sent through the X
 * server. Booting clears the data folder, then creates the stores, the window, the scene and
 * finally a separate X connection used for sending input. Sent input has no effect until frames
 * are run, because the window's events are polled at the start of each frame.
 */
#include "WindowSession.h"

#include "app/BootScene.h"
#include "app/PlayerStores.h"
#include "app/Settings.h"
#include "platform/net/LoopModule.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>

// Last: Xlib's macros (Bool, None...) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace apptest {

WindowSession::WindowSession()
    : data(std::filesystem::temp_directory_path() / ("tw-window-" + std::to_string(::getpid()))) {}

// Defined here because destroying the stores needs their full type, which the header only
// declares.
WindowSession::~WindowSession() = default;

void WindowSession::boot(const std::string& url, const std::function<void(const std::filesystem::path&)>& prepare) {
  ASSERT_TRUE(platform::window::Window::displayAvailable()) << "no display: run under xvfb-run";
  std::filesystem::remove_all(data);
  if (prepare) {
    std::filesystem::create_directories(data);
    prepare(data);
  }
  app::AppSettings settings;
  settings.ClientVersionHandler.jsonURL = url + "/environment.json";
  settings.ClientVersionHandler.buildEnvironment = BuildEnvironment::Local;
  settings.ClientVersionHandler.connectionType = ConnectionType::Socket;
  t.engine().application().version = settings.version;
  t.engine().application().dataPath = data;
  stores = std::make_unique<app::PlayerStores>(t.engine());
  window = platform::window::Window::open(t.engine(), "Tarnwick");
  ASSERT_NE(window, nullptr);
  app::BootServices services = stores->services();
  services.panelTransitions = true;  // as the program does in a window
  app::buildBootScene(settings, services);
  display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
}

void WindowSession::TearDown() {
  // Boot can return early at a failed ASSERT, which leaves the display null.
  if (display != nullptr) XCloseDisplay(display);
  display = nullptr;
  window.reset();
  stores.reset();
  std::filesystem::remove_all(data);
}

void WindowSession::frames(int n) {
  auto& loop = platform::net::LoopModule::current().loop();
  for (int i = 0; i < n; ++i) {
    // Window events and the loop's work come before the step, so the picture presented last can
    // already show their effect.
    window->pollEvents();
    loop.pollFor(2);
    t.step();
    window->present();
  }
}

bool WindowSession::framesUntil(const std::function<bool()>& done, int maxMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  // The condition is tested before the clock, so one that already holds returns true without
  // running a frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    frames(1);
  }
  return true;
}

void WindowSession::click(engine::Vec2 screen) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(window->handle(), &x, &y);
  const engine::Vec2 p = window->toWindowPoint(screen);
  // XTest takes positions on the X screen, so the window's corner is added: a point (10, 20) in a
  // window at (54, 96) is sent as (64, 116).
  XTestFakeMotionEvent(display, -1, x + static_cast<int>(p.x), y + static_cast<int>(p.y), CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  // Xlib buffers requests; the flush sends them now, as the following frames work on the window
  // and not on this connection.
  XFlush(display);
}

void WindowSession::typeKey(unsigned long keysym) {
  const KeyCode code = XKeysymToKeycode(display, keysym);
  // XKeysymToKeycode returns 0 when no key carries the keysym.
  ASSERT_NE(code, 0) << "no key for keysym " << keysym;
  // The keys go to the window under the pointer (no window manager gives
  // the focus): the pointer rests over the window, as a player's would.
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window->handle(), &x, &y);
  SDL_GetWindowSize(window->handle(), &w, &h);
  XTestFakeMotionEvent(display, -1, x + w / 2, y + h / 2, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

void WindowSession::keepPicture(const std::string& fileName) {
  std::filesystem::create_directories(TW_SCREENS_DIR);
  // A failed write is recorded, but the test plays on.
  EXPECT_TRUE(window->picture().writePng(std::filesystem::path(TW_SCREENS_DIR) / fileName));
}

}  // namespace apptest
