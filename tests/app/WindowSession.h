#pragma once
// The program's boot scene in the window, on a real X server, against the
// CTest fixture's local game server: frames run as the program runs them
// (window events, the frame, the picture) and the mouse is moved through the
// X server's test extension, as a person moves it.

#include "engine/core/Math.h"
#include "engine/testing/TestEngine.h"
#include "platform/window/Window.h"
#include "tests/network/support/DevserverControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif
#ifndef TW_SCREENS_DIR
#error "TW_SCREENS_DIR must name the folder for the test's pictures"
#endif

namespace app {
class PlayerStores;
}
struct _XDisplay;

namespace apptest {

class WindowSession : public ::testing::Test {
 protected:
  WindowSession();
  ~WindowSession() override;

  // Boots a fresh install (an empty data folder) against the server at
  // `url` and opens the window; `prepare`, when given, writes into the
  // empty data folder first (what an earlier run left there).
  void boot(const std::string& url, const std::function<void(const std::filesystem::path&)>& prepare = {});
  void TearDown() override;

  void frames(int n);
  // Frames until `done` or the real-time limit.
  bool framesUntil(const std::function<bool()>& done, int maxMs = 30000);
  // A left click at a point of the screen (reference units), through the X server.
  void click(engine::Vec2 screen);
  // A key pressed and released on the X server's keyboard (its keysym, e.g.
  // XK_semicolon: the X server's layout is the US one).
  void typeKey(unsigned long keysym);
  // Writes the picture last shown into the tests' pictures folder.
  void keepPicture(const std::string& fileName);

  engine::testing::TestEngine t;
  std::filesystem::path data;
  std::unique_ptr<app::PlayerStores> stores;
  std::unique_ptr<platform::window::Window> window;
  _XDisplay* display = nullptr;
};

}  // namespace apptest
