// A person's first move, in the window: the program's boot scene against the
// local game server (which puts every player who signs in into a match with
// its bot), on a real X server. The test moves the mouse with the X server's
// test extension, like a person: it types a word on the match keyboard,
// submits it, sees the word in the player's first row, and keeps a picture
// of the match screen.

#include "app/BootScene.h"
#include "app/PlayerStores.h"
#include "app/Settings.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/testing/TestEngine.h"
#include "json/Tree.h"
#include "match/hud/SubmitButton.h"
#include "match/keyboard/KeyboardKey.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/panels/GamePanel.h"
#include "match/tiles/VirtualKeyboard.h"
#include "platform/net/LoopModule.h"
#include "platform/window/Window.h"
#include "tests/network/support/DevserverControl.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

// Last: Xlib's macros (Bool, None...) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif
#ifndef TW_SCREENS_DIR
#error "TW_SCREENS_DIR must name the folder for the test's pictures"
#endif

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// The hidden word and the word the test types: both from the server's list,
// with letters in common, so the row shows coloured tiles.
constexpr const char* kHiddenWord = "کتاب";
const std::vector<std::string> kTypedWord = {"ک", "ب", "و", "د"};  // "کبود"

class MatchWindow : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  fs::path data = fs::temp_directory_path() / ("tw-match-window-" + std::to_string(::getpid()));
  std::unique_ptr<app::PlayerStores> stores;
  std::unique_ptr<platform::window::Window> window;
  Display* display = nullptr;

  void SetUp() override {
    ASSERT_TRUE(platform::window::Window::displayAvailable()) << "no display: run under xvfb-run";
    // The bot answers after a moment with a word that misses, so the match goes on.
    control.post("games", json::Tree::parse(R"({"word": "کتاب", "botWords": ["دریا", "سلام", "ماهی"],
                                                         "botDelayMs": 300, "turnMs": 60000})"));
    (void)kHiddenWord;
    app::AppSettings settings;
    settings.ClientVersionHandler.jsonURL = control.url() + "/environment.json";
    settings.ClientVersionHandler.buildEnvironment = BuildEnvironment::Local;
    settings.ClientVersionHandler.connectionType = ConnectionType::Socket;
    t.engine().application().version = settings.version;
    t.engine().application().dataPath = data;
    stores = std::make_unique<app::PlayerStores>(t.engine());
    app::buildBootScene(settings, stores->services());
    window = platform::window::Window::open(t.engine(), "Tarnwick");
    ASSERT_NE(window, nullptr);
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
  }

  void TearDown() override {
    if (display != nullptr) XCloseDisplay(display);
    window.reset();
    stores.reset();
    fs::remove_all(data);
  }

  // Frames as the program runs them (window events, the frame, the picture),
  // until `done` or the real-time limit.
  void frames(int n) {
    auto& loop = platform::net::LoopModule::current().loop();
    for (int i = 0; i < n; ++i) {
      window->pollEvents();
      loop.pollFor(2);
      t.step();
      window->present();
    }
  }
  bool framesUntil(const std::function<bool()>& done, int maxMs = 30000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frames(1);
    }
    return true;
  }

  // A left click at a point of the screen, through the X server.
  void click(Vec2 screen) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window->handle(), &x, &y);
    const Vec2 p = window->toWindowPoint(screen);
    XTestFakeMotionEvent(display, -1, x + static_cast<int>(p.x), y + static_cast<int>(p.y), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
  }

  KeyboardKey* key(const std::string& letter) {
    for (KeyboardKey* k : t.engine().findObjectsOfType<KeyboardKey>()) {
      if (k->KeyChar == letter) return k;
    }
    return nullptr;
  }
};

TEST_F(MatchWindow, APlayerTypesAndSubmitsAWordWithTheMouse) {
  // Boot, sign-in, match-making, and the match screen on the player's own turn.
  ASSERT_TRUE(framesUntil([] {
    auto* panel = Panels::GamePanel::instance;
    return panel != nullptr && panel->IsPlayerTurn() && !panel->KeyboardLocked();
  }, 60000)) << engine::testing::dumpScene(t.engine());
  Panels::GamePanel& panel = *Panels::GamePanel::instance;
  ASSERT_NE(panel.keyboard.get(), nullptr);
  CharacterPlaceholder* typed = panel.keyboard->CharacterPlaceholder.get();
  ASSERT_NE(typed, nullptr);

  for (std::size_t i = 0; i < kTypedWord.size(); ++i) {
    KeyboardKey* k = key(kTypedWord[i]);
    ASSERT_NE(k, nullptr) << "no key for " << kTypedWord[i];
    click(k->transform().worldRect().center());
    ASSERT_TRUE(framesUntil([&] { return typed->GetCharactersList().size() == i + 1; }, 5000))
        << "the click on " << kTypedWord[i] << " did not type it";
  }
  EXPECT_EQ(typed->GetCharactersList(), kTypedWord);

  SubmitButton* submit = panel.keyboard->submitWordButton.get();
  ASSERT_NE(submit, nullptr);
  click(submit->transform().worldRect().center());
  // The server's status shows the word in the player's first row.
  ASSERT_TRUE(framesUntil([&] {
    if (panel.UserVirtualKeyboards.empty() || !panel.UserVirtualKeyboards[0]) return false;
    const VirtualKeyboard& row = *panel.UserVirtualKeyboards[0];
    return row.HasBeenFilled && row.characterPlaceholder && row.characterPlaceholder->GetCharactersList() == kTypedWord;
  }, 10000));
  // The word's flight and its colours settle before the picture is taken.
  frames(180);

  fs::create_directories(TW_SCREENS_DIR);
  EXPECT_TRUE(window->picture().writePng(fs::path(TW_SCREENS_DIR) / "match-window.png"));
}

}  // namespace
