#pragma once
// The desktop window: an SDL2 window in the phone's portrait shape (540x960,
// scaled to fit the display) that shows the screen as engine/render draws
// it, and hands the engine what a phone would:
//   - a left mouse button is a touch, queued on the engine's Input at the
//     screen point under the pointer (the raycast picks what it reaches);
//   - Escape is the Back key;
//   - a typed letter is queued as the Persian letter it stands for (see
//     PersianKeys.h), Backspace and Enter as those keys: the match keyboard
//     presses its own keys for them;
//   - closing the window quits the application (Engine::quit);
//   - minimising it pauses the application (Engine::setPaused), restoring
//     it resumes.
// The picture keeps its shape when the window is resized, with black bars
// beside or above it.
//
//   auto window = platform::window::Window::open(engine, "Tarnwick");
//   options.beforeFrame = [&] { window->pollEvents(); };
//   options.afterFrame = [&] { window->present(); };

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_MouseWheelEvent;
struct SDL_KeyboardEvent;

namespace platform::window {

class Window {
 public:
  static constexpr int kLogicalWidth = 540;
  static constexpr int kLogicalHeight = 960;

  // Whether the environment names a display ($DISPLAY or $WAYLAND_DISPLAY).
  static bool displayAvailable();
  // Opens the window; none (logged) when there is no display to open it on.
  static std::unique_ptr<Window> open(engine::Engine& engine, const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes in the window's pending events (call before a frame).
  void pollEvents();
  // Draws the screen if it changed and shows it (call after a frame).
  void present();

  // A point of the window (SDL window coordinates) as a screen point, or
  // none when it lies outside the picture.
  std::optional<engine::Vec2> toScreenPoint(int x, int y) const;
  // The window coordinates of a screen point.
  engine::Vec2 toWindowPoint(engine::Vec2 screen) const;
  SDL_Window* handle() const { return window_; }
  // The picture last shown.
  const engine::render::Bitmap& picture() const { return renderer_.bitmap(); }

 private:
  struct Picture {
    int x = 0, y = 0, width = kLogicalWidth, height = kLogicalHeight;  // in drawable pixels
  };
  Window(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer);
  void handle(const SDL_Event& event);
  void key(const SDL_KeyboardEvent& event);
  void pointer(int x, int y, bool down);
  void wheel(const SDL_MouseWheelEvent& event);
  // Fits the picture to the window's drawable size.
  void fit();
  double drawablePerWindowPixel() const;

  engine::Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* sdl_;
  SDL_Texture* texture_ = nullptr;
  Picture picture_;
  engine::render::Renderer renderer_{kLogicalWidth, kLogicalHeight};
  bool mustShow_ = true;
  bool pausedByMinimise_ = false;
  int lastScancode_ = 0;
  bool lastShift_ = false;
};

}  // namespace platform::window
