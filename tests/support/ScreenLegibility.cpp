/*
 * Judges a screen from two renderings: `bare`, with every label's alpha at 0, and `shown`, redrawn
 * with one label at a time restored. The pixels that differ are that label's ink, which check()
 * holds against the label's box, its button's box and the colours behind it. The live labels are
 * changed during the run and get their colours back at the end. Button sizes come from their
 * rectangles alone, with no drawing.
 */
#include "tests/support/ScreenLegibility.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace screencheck {
namespace {

using engine::GameObject;
using engine::render::PixelRect;
using engine::render::Renderer;
using engine::render::Rgba;
using engine::ui::Text;

// A pixel belongs to a label's ink when drawing the label moved it this much
// (the sum over red, green and blue, of 765).
constexpr int kInkDifference = 60;
// Ink this far outside a box still counts as inside it (antialiasing).
constexpr double kSlack = 2;
// These sizes are in canvas units, compared with fontSize() and worldRect(); the two limits above
// apply to rendered pixels.
constexpr float kTitleFontSize = 48;
constexpr float kMinButton = 96, kMinKeyWidth = 80;

// Undoes the sRGB curve to get linear light. Channel 10 (0.039) falls on its straight part,
// channel 11 (0.043) on the power part.
double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
  return 0.2126 * linear(static_cast<std::uint8_t>(r)) + 0.7152 * linear(static_cast<std::uint8_t>(g)) +
         0.0722 * linear(static_cast<std::uint8_t>(b));
}

int difference(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Groups multiply up the parent chain: 0.5 inside 0.5 gives 0.25, and one group at 0 hides
// everything below it.
float groupAlpha(const GameObject& o) {
  float alpha = 1;
  for (const GameObject* at = &o; at != nullptr; at = at->parent()) {
    if (const auto* group = at->getComponent<engine::ui::CanvasGroup>()) alpha *= group->alpha();
  }
  return alpha;
}

std::string nameOf(const GameObject& o) { return o.path(); }

// With the slack of 2, a box from 10 to 20 takes coordinates from 8 up to, but not including, 22.
bool inside(double x, double y, const PixelRect& box) {
  return x >= box.x - kSlack && x < box.xMax() + kSlack && y >= box.y - kSlack && y < box.yMax() + kSlack;
}

struct Ink {
  struct Pixel {
    int x, y, difference;
  };
  std::vector<Pixel> pixels;
};

// Both bitmaps must have the same size, since the loops follow `with` alone; check() builds both
// from the same options.
Ink inkBetween(const engine::render::Bitmap& with, const engine::render::Bitmap& without) {
  Ink ink;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const int d = difference(with.pixel(x, y), without.pixel(x, y));
      if (d >= kInkDifference) ink.pixels.push_back({x, y, d});
    }
  }
  return ink;
}

// The contrast of the label's strongest ink (its glyphs' cores, not their
// antialiased edges) against the same pixels without it.
double contrastOf(Ink ink, const engine::render::Bitmap& with, const engine::render::Bitmap& without) {
  std::sort(ink.pixels.begin(), ink.pixels.end(), [](const auto& a, const auto& b) { return a.difference > b.difference; });
  // The strongest fifth of the ink, but at least one pixel so the averages never divide by zero:
  // 50 pixels give 10, 3 give 1.
  const std::size_t core = std::max<std::size_t>(1, ink.pixels.size() / 5);
  double fr = 0, fg = 0, fb = 0, br = 0, bg = 0, bb = 0;
  for (std::size_t i = 0; i < core; ++i) {
    const Rgba f = with.pixel(ink.pixels[i].x, ink.pixels[i].y);
    const Rgba b = without.pixel(ink.pixels[i].x, ink.pixels[i].y);
    fr += f.r, fg += f.g, fb += f.b, br += b.r, bg += b.g, bb += b.b;
  }
  const double n = static_cast<double>(core);
  const double lf = luminance(fr / n, fg / n, fb / n), lb = luminance(br / n, bg / n, bb / n);
  // Lighter over darker, so light text on dark and dark text on light score alike, from 1 (no
  // contrast) to 21 (black and white).
  return (std::max(lf, lb) + 0.05) / (std::min(lf, lb) + 0.05);
}

void checkButtons(const GameObject& root, const Options& options, std::vector<std::string>& problems) {
  for (const engine::ui::Button* button : root.getComponentsInChildren<engine::ui::Button>()) {
    const engine::ui::Image* face = button->targetGraphic();
    if (!button->isActiveAndEnabled() || !button->interactable() || face == nullptr || !face->raycastTarget() ||
        groupAlpha(button->gameObject()) <= 0) {
      continue;
    }
    const engine::Rect r = button->transform().worldRect();
    // isKey is empty by default, and calling an empty std::function throws, so it is tested first.
    const bool key = options.isKey && options.isKey(button->gameObject());
    // A key is let off on width only: at 85x96 a key passes and another button fails, while a key
    // of 85x90 fails on its height.
    const float minWidth = key ? kMinKeyWidth : kMinButton;
    if (r.width < minWidth || r.height < kMinButton) {
      problems.push_back(fmt::format("{}: a {} of {:.0f}x{:.0f} units, under {:.0f}x{:.0f}", nameOf(button->gameObject()),
                                     key ? "key" : "button", r.width, r.height, minWidth, kMinButton));
    }
  }
}

}  // namespace

std::vector<std::string> check(engine::Engine& engine, const GameObject& root, const Options& options) {
  std::vector<std::string> problems;
  Renderer shown(options.width, options.height), bare(options.width, options.height);
  shown.renderScreen(engine);
  // Written now, while all labels still have their own colours.
  if (!options.picture.empty()) shown.bitmap().writePng(options.picture);

  // Every label of the screen, drawn one at a time over the screen without labels.
  std::vector<Text*> all = engine.findObjectsOfType<Text>();
  // Saved before the alphas are set to 0, because the alpha is part of the colour. colours[i]
  // belongs to all[i] throughout.
  std::vector<engine::Color> colours;
  for (Text* t : all) colours.push_back(t->color());
  for (Text* t : all) t->setAlpha(0);
  bare.renderScreen(engine);

  const PixelRect screen{0, 0, static_cast<double>(options.width), static_cast<double>(options.height)};
  for (std::size_t i = 0; i < all.size(); ++i) {
    Text& label = *all[i];
    const GameObject& o = label.gameObject();
    bool under = false;
    // Walks up from the label until it meets root, which counts as under itself. Labels elsewhere
    // are not judged, but they were blanked too and so add nothing to the background.
    for (const GameObject* at = &o; at != nullptr && !under; at = at->parent()) under = at == &root;
    if (!under || label.plainText().find_first_not_of(" \t\n") == std::string::npos) continue;
    // The saved alpha is used because the label's current one is 0.
    if (colours[i].a <= 0 || groupAlpha(o) <= 0) continue;
    const PixelRect box = shown.toPixels(label.transform().worldRect());
    if (box.xMax() <= screen.x || box.x >= screen.xMax() || box.yMax() <= screen.y || box.y >= screen.yMax()) continue;
    // A label scrolled outside its list's mask is clipped on purpose.
    bool maskedOut = false;
    // Goes through all masks above the label until one excludes it. A box partly within each mask
    // is still judged.
    for (const GameObject* at = o.parent(); at != nullptr && !maskedOut; at = at->parent()) {
      if (!at->getComponent<engine::ui::MaskBase>()) continue;
      const PixelRect clip = shown.toPixels(at->transform().worldRect());
      maskedOut = box.xMax() <= clip.x || box.x >= clip.xMax() || box.yMax() <= clip.y || box.y >= clip.yMax();
    }
    if (maskedOut) continue;

    // Only this label is visible for the redraw. It is hidden again straight after, so the next
    // label starts from the bare screen, while the bitmap keeps the picture for the measurements
    // below.
    label.setColor(colours[i]);
    shown.invalidate();
    shown.renderScreen(engine);
    label.setAlpha(0);
    const Ink ink = inkBetween(shown.bitmap(), bare.bitmap());
    if (ink.pixels.empty()) {
      problems.push_back(fmt::format("{}: \"{}\" draws nothing (hidden behind something)", nameOf(o), label.plainText()));
      continue;
    }
    const engine::ui::Button* button = o.getComponentInParent<engine::ui::Button>();
    const PixelRect buttonBox = button ? shown.toPixels(button->transform().worldRect()) : PixelRect{};
    int outsideBox = 0, outsideButton = 0;
    for (const auto& p : ink.pixels) {
      // Measured at the pixel's centre: for a box ending at x 20, pixel 21 (21.5) is still inside
      // and pixel 22 (22.5) is not.
      outsideBox += inside(p.x + 0.5, p.y + 0.5, box) ? 0 : 1;
      outsideButton += button && !inside(p.x + 0.5, p.y + 0.5, buttonBox) ? 1 : 0;
    }
    // Up to three stray pixels are let pass.
    if (outsideBox > 3) {
      problems.push_back(fmt::format("{}: \"{}\" has {} of {} ink pixels outside its box", nameOf(o), label.plainText(),
                                     outsideBox, ink.pixels.size()));
    }
    if (outsideButton > 3) {
      problems.push_back(fmt::format("{}: the caption \"{}\" has {} ink pixels outside its button", nameOf(o),
                                     label.plainText(), outsideButton));
    }
    const double least = label.fontSize() >= kTitleFontSize ? 3.0 : 4.5;
    if (const double contrast = contrastOf(ink, shown.bitmap(), bare.bitmap()); contrast < least) {
      problems.push_back(fmt::format("{}: \"{}\" has a contrast of {:.2f}:1 against what is behind it, under {:.1f}:1",
                                     nameOf(o), label.plainText(), contrast, least));
    }
  }
  // Covers the skipped labels as well, since all of them were set to alpha 0 above.
  for (std::size_t i = 0; i < all.size(); ++i) all[i]->setColor(colours[i]);
  checkButtons(root, options, problems);
  return problems;
}

// Puts a line break before each problem, the first included, so the list starts below the text it
// is appended to. No problems give an empty string.
std::string join(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += "\n  " + p;
  return out;
}

}  // namespace screencheck
