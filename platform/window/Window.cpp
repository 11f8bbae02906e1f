#include "platform/window/Window.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "platform/window/PersianKeys.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::window {
namespace {

using engine::Log;
using engine::Vec2;

constexpr Vec2 kScreen = engine::ui::Canvas::kReferenceResolution;
// The window takes this share of the display's usable height at first.
constexpr double kShareOfDisplay = 0.9;

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool Window::displayAvailable() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

std::unique_ptr<Window> Window::open(engine::Engine& engine, const std::string& title) {
  // The main loop handles SIGINT and SIGTERM itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error("window: cannot start the display: {}", SDL_GetError());
    return nullptr;
  }
  double scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    scale = std::min(usable.h * kShareOfDisplay / kLogicalHeight, usable.w * kShareOfDisplay / kLogicalWidth);
  }
  const int width = std::max(1, static_cast<int>(std::lround(kLogicalWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(kLogicalHeight * scale)));
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::error("window: cannot open a window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The picture is drawn at the window's own size, so showing it is a plain
  // copy: the software renderer does it without a graphics driver.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    Log::error("window: cannot draw in the window: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  Log::info("window: {}x{} ({:.2f} of the phone's size)", width, height, scale);
  return std::unique_ptr<Window>(new Window(engine, window, renderer));
}

Window::Window(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
    : engine_(engine), window_(window), sdl_(renderer) {
  fit();
}

Window::~Window() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(sdl_);
  SDL_DestroyWindow(window_);
  // SDL's video system stays up until the process ends: shutting it down
  // unloads X libraries that have not freed their own allocations, which
  // would leave those unreachable (and reported by the leak checker).
}

void Window::fit() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  w = std::max(w, 1);
  h = std::max(h, 1);
  Picture p;
  p.width = std::min(w, static_cast<int>(std::lround(h * kScreen.x / kScreen.y)));
  p.height = std::min(h, static_cast<int>(std::lround(p.width * kScreen.y / kScreen.x)));
  p.x = (w - p.width) / 2;
  p.y = (h - p.height) / 2;
  if (texture_ == nullptr || p.width != picture_.width || p.height != picture_.height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // Cairo's premultiplied ARGB words; the screen is opaque.
    texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p.width, p.height);
    renderer_.resize(p.width, p.height);
  }
  picture_ = p;
  mustShow_ = true;
}

double Window::drawablePerWindowPixel() const {
  int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(sdl_, &drawableWidth, &drawableHeight);
  return windowWidth > 0 && drawableWidth > 0 ? static_cast<double>(drawableWidth) / windowWidth : 1.0;
}

std::optional<Vec2> Window::toScreenPoint(int x, int y) const {
  const double ratio = drawablePerWindowPixel();
  const double px = (x + 0.5) * ratio - picture_.x, py = (y + 0.5) * ratio - picture_.y;
  if (px < 0 || py < 0 || px >= picture_.width || py >= picture_.height) return std::nullopt;
  return Vec2{static_cast<float>(px / picture_.width * kScreen.x),
              static_cast<float>((1 - py / picture_.height) * kScreen.y)};
}

Vec2 Window::toWindowPoint(Vec2 screen) const {
  const double ratio = drawablePerWindowPixel();
  const double px = picture_.x + screen.x / kScreen.x * picture_.width;
  const double py = picture_.y + (1 - screen.y / kScreen.y) * picture_.height;
  return {static_cast<float>(px / ratio), static_cast<float>(py / ratio)};
}

void Window::pointer(int x, int y, bool down) {
  auto& input = engine_.module<engine::ui::Input>();
  if (const auto point = toScreenPoint(x, y)) {
    down ? input.queuePointerDown(*point) : input.queuePointerUp(*point);
  } else if (!down) {
    // Released beside the picture: the touch still ends, where it left it.
    input.queuePointerUp(engine::ui::Input::pointerPosition());
  }
}

void Window::wheel(const SDL_MouseWheelEvent& event) {
  // One notch moves a scroll view by about a card's height; turning the wheel
  // away from the player shows what lies above.
  constexpr float kNotch = 160;
  const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  if (const auto point = toScreenPoint(x, y)) {
    engine_.module<engine::ui::Input>().queueScroll(
        *point, {sign * static_cast<float>(event.x) * kNotch, -sign * static_cast<float>(event.y) * kNotch});
  }
}

void Window::key(const SDL_KeyboardEvent& event) {
  if (event.type == SDL_KEYDOWN) {
    // The text this key types follows as its own event; its place decides
    // the letter when the layout is not a Persian one.
    lastScancode_ = event.keysym.scancode;
    lastShift_ = (event.keysym.mod & KMOD_SHIFT) != 0;
  }
  std::optional<engine::ui::Key> key;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE: key = engine::ui::Key::Escape; break;
    case SDLK_BACKSPACE: key = engine::ui::Key::Backspace; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = engine::ui::Key::Return; break;
    default: break;
  }
  if (!key || event.repeat != 0) return;
  auto& input = engine_.module<engine::ui::Input>();
  event.type == SDL_KEYDOWN ? input.queueKeyDown(*key) : input.queueKeyUp(*key);
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: engine_.quit(); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) pointer(event.button.x, event.button.y, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: wheel(event.wheel); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key); break;
    case SDL_TEXTINPUT:
      if (const auto letter = persianLetterFor(event.text.text, lastScancode_, lastShift_)) {
        engine_.module<engine::ui::Input>().queueText(*letter);
      } else if (const std::string_view typed = event.text.text;
                 typed.size() == 1 && (typed[0] == ' ' || (typed[0] >= '0' && typed[0] <= '9'))) {
        // Digits and spaces are what they are: a name or a number in a field.
        engine_.module<engine::ui::Input>().queueText(typed);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: fit(); break;
        case SDL_WINDOWEVENT_EXPOSED: mustShow_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!pausedByMinimise_) {
            pausedByMinimise_ = true;
            engine_.setPaused(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (pausedByMinimise_) {
            pausedByMinimise_ = false;
            engine_.setPaused(false);
            mustShow_ = true;
          }
          break;
        default: break;
      }
      break;
    default: break;
  }
}

void Window::pollEvents() {
  SDL_Event event;
  while (!engine_.quitting() && SDL_PollEvent(&event) != 0) handle(event);
}

void Window::present() {
  if (engine_.quitting()) return;
  if (renderer_.renderScreen(engine_)) {
    const engine::render::Bitmap& b = renderer_.bitmap();
    SDL_UpdateTexture(texture_, nullptr, b.data(), b.stride());
    mustShow_ = true;
  }
  if (!mustShow_) return;
  mustShow_ = false;
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  const SDL_Rect where{picture_.x, picture_.y, picture_.width, picture_.height};
  SDL_RenderCopy(sdl_, texture_, nullptr, &where);
  SDL_RenderPresent(sdl_);
}

}  // namespace platform::window
