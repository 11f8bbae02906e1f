// Sprites drawn from their SVG artwork (the small files in artwork/ beside
// this test): drawn at the size shown, tinted, sliced along the border, cut
// from a sheet, cached by size within a byte bound; a file that cannot be
// read falls back to the sprite's plain shape, which shows the sprite's
// name only when a developer asks.
#include "Scene.h"

#include "engine/core/Log.h"
#include "engine/render/ArtworkCache.h"
#include "engine/render/ImagePainter.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef TW_TEST_ARTWORK_DIR
#error "TW_TEST_ARTWORK_DIR must name the folder of the test's SVG files"
#endif

namespace engine::render {
namespace {

using engine::testing::TestEngine;

const ArtworkIndex& testArtwork() {
  static const ArtworkIndex index{std::filesystem::path(TW_TEST_ARTWORK_DIR)};
  return index;
}

ui::Sprite sprite(std::string name, Rect rect = {}, std::string texture = "art") {
  return ui::Sprite{std::move(name), std::move(texture), rect, {0.5f, 0.5f}, {}};
}

struct ArtScene {
  TestEngine t;
  GameObject& canvas = ui::Canvas::createRoot("Canvas").gameObject();
  Renderer renderer{kWidth, kHeight, testArtwork()};

  ui::Image& image(Rect r, ui::Sprite s, Color color = Color::white()) {
    ui::Image& i = box(canvas, s.name, r, color);
    i.setSprite(std::move(s));
    return i;
  }
  const Bitmap& draw() {
    t.step();
    renderer.invalidate();
    renderer.renderScreen(t.engine());
    return renderer.bitmap();
  }
  // The pixel at (x, y) pixels from the top left of a box placed at `r`.
  Rgba at(Rect r, double x, double y) const {
    const PixelRect p = renderer.toPixels(r);
    return renderer.bitmap().pixel(static_cast<int>(p.x + x), static_cast<int>(p.y + y));
  }
};

// The artwork is drawn at the size it is shown: the edge between its two
// halves stays sharp at either size (a small picture scaled up would blur it).
TEST(ArtworkTest, AnSvgIsDrawnSharpAtEachSize) {
  for (const Rect r : {Rect{100, 1000, 80, 40}, Rect{100, 1000, 400, 200}}) {
    ArtScene s;
    s.image(r, sprite("Halves"));
    s.draw();
    const double w = r.width * 0.5, h = r.height * 0.5;  // 540x960 shows 1080x1920 units
    SCOPED_TRACE(::testing::Message() << w << "x" << h << " pixels");
    EXPECT_EQ(s.at(r, 1, h / 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(s.at(r, w / 2 - 2, h / 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(s.at(r, w / 2 + 1, h / 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(s.at(r, w - 1, h - 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(s.at(r, w + 1, h / 2), kBlack) << "nothing drawn outside the box";
  }
}

// White leaves the artwork as drawn; a colour tints it (multiplies), so a
// white face shows a tile's state colour; a disabled control greys it.
TEST(ArtworkTest, TheImagesColourTintsTheArtwork) {
  const Rect r{100, 1000, 200, 200};
  struct Case {
    const char* what;
    Color color;
    Rgba expected;
  };
  const Case cases[] = {
      {"white", Color::white(), {255, 255, 255, 255}},
      {"yellow", {0.95f, 0.77f, 0.23f, 1}, rgba({0.95f, 0.77f, 0.23f, 1})},
      {"green", {0.33f, 0.70f, 0.38f, 1}, rgba({0.33f, 0.70f, 0.38f, 1})},
      {"half transparent red", {1, 0, 0, 0.5f}, {128, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArtScene s;
    s.image(r, sprite("White"), c.color);
    s.draw();
    const Rgba p = s.at(r, 50, 50);
    EXPECT_NEAR(p.r, c.expected.r, 1);
    EXPECT_NEAR(p.g, c.expected.g, 1);
    EXPECT_NEAR(p.b, c.expected.b, 1);
  }
}

// Slices.svg is 30x30: red corners of 10, green edges, a blue middle. Sliced
// along a border of 10, its corners keep their size (5 pixels at this
// scale) however wide the image; unsliced, they stretch with it.
TEST(ArtworkTest, ASlicedImageKeepsItsCornersAndStretchesItsEdges) {
  const Rect r{100, 1000, 400, 100};  // 200x50 pixels
  struct Case {
    const char* what;
    double x, y;
    Rgba sliced, stretched;
  };
  constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  const Case cases[] = {
      {"top left corner", 2, 2, red, red},
      {"just past the corner, along the top", 7, 2, green, red},
      {"middle of the top edge", 100, 2, green, green},
      {"middle", 100, 25, blue, blue},
      {"left edge", 2, 25, green, green},
      {"just inside the middle, from the left", 7, 25, blue, green},
      {"bottom right corner", 197, 47, red, red},
      {"just past the bottom right corner, leftwards", 192, 47, green, red},
  };
  for (const bool sliced : {true, false}) {
    ArtScene s;
    ui::Sprite slices = sprite("Slices", {0, 0, 30, 30});
    slices.border = {10, 10, 10, 10};
    ui::Image& image = s.image(r, slices);
    image.setType(sliced ? ui::ImageType::Sliced : ui::ImageType::Simple);
    s.draw();
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (sliced ? "sliced: " : "simple: ") << c.what);
      EXPECT_EQ(s.at(r, c.x, c.y), sliced ? c.sliced : c.stretched);
    }
  }
}

// A frame of a sheet without a file of its own is cut from the sheet's file
// (its rectangle counted from the sheet's bottom left).
TEST(ArtworkTest, AFrameOfASheetIsCutFromTheSheetsArtwork) {
  const Rect r{100, 1000, 100, 100};
  struct Case {
    Rect frame;
    Rgba expected;
  };
  for (const Case& c : {Case{{10, 0, 10, 10}, {0, 0, 255, 255}}, Case{{0, 0, 10, 10}, {255, 0, 0, 255}}}) {
    ArtScene s;
    s.image(r, sprite("Halves_frame", c.frame, "Halves"));
    s.draw();
    EXPECT_EQ(s.at(r, 2, 2), c.expected);
    EXPECT_EQ(s.at(r, 48, 48), c.expected);
  }
}

TEST(ArtworkTest, TheSecondDrawOfAScreenDrawsNoSvg) {
  ArtScene s;
  s.image({100, 1000, 80, 40}, sprite("Halves"));
  s.image({100, 1200, 400, 200}, sprite("Halves"));
  ui::Image& white = s.image({600, 1000, 200, 200}, sprite("White"), {0.5f, 0.5f, 1, 1});
  s.draw();
  const std::size_t first = s.renderer.artwork().rasterisations();
  EXPECT_EQ(first, 3u);
  s.draw();
  EXPECT_EQ(s.renderer.artwork().rasterisations(), first);
  // Moved, or tinted otherwise, at the same size: still no SVG drawn.
  white.transform().setAnchoredPosition(white.transform().anchoredPosition() + Vec2{40, 0});
  white.setColor({1, 0.5f, 0.5f, 1});
  s.draw();
  EXPECT_EQ(s.renderer.artwork().rasterisations(), first);
}

TEST(ArtworkTest, TheCacheKeepsItsByteBoundDroppingTheLeastRecentlyUsed) {
  constexpr std::size_t kPicture = 20 * 20 * 4;
  ArtworkCache cache(testArtwork(), 2 * kPicture);
  const auto white = cache.find(sprite("White")), halves = cache.find(sprite("Halves")),
             slices = cache.find(sprite("Slices"));
  ASSERT_TRUE(white && halves && slices);
  auto draws = [&](const ArtworkCache::Artwork& art) {
    const std::size_t before = cache.rasterisations();
    EXPECT_NE(cache.picture(art, 20, 20), nullptr);
    EXPECT_LE(cache.bytes(), cache.byteBound());
    return cache.rasterisations() - before;
  };
  EXPECT_EQ(draws(*white), 1u);
  EXPECT_EQ(draws(*halves), 1u);
  EXPECT_EQ(draws(*white), 0u) << "kept";
  EXPECT_EQ(draws(*slices), 1u);  // drops halves, the least recently used
  EXPECT_EQ(cache.bytes(), 2 * kPicture);
  EXPECT_EQ(draws(*white), 0u);
  EXPECT_EQ(draws(*halves), 1u) << "dropped, drawn again";
  // A picture larger than the whole bound is refused, and nothing is dropped for it.
  EXPECT_EQ(cache.picture(*white, 100, 100), nullptr);
  EXPECT_EQ(cache.bytes(), 2 * kPicture);
}

// An unreadable SVG is logged once and its sprite drawn as it would be
// without artwork: its average colour.
TEST(ArtworkTest, ACorruptSvgIsLoggedOnceAndFallsBack) {
  LogCapture log(LogLevel::Warning);
  ArtScene s;
  ui::Sprite broken = sprite("Broken");
  broken.averageColor = {0, 1, 0, 1};
  const Rect r{100, 1000, 200, 200};
  s.image(r, broken);
  s.image({400, 1000, 200, 200}, broken);
  s.draw();
  s.draw();
  EXPECT_EQ(s.at(r, 50, 50), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(log.count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.contains("Broken.svg", LogLevel::Error));
}

// Without artwork a sprite is a plain shape of its colour; its name is
// written on it only under the developer's setting.
TEST(ArtworkTest, ASpriteWithoutArtworkShowsItsNameOnlyWhenAsked) {
  const Rect r{100, 1000, 600, 200};
  for (const bool named : {false, true}) {
    setSpriteNamesShown(named);
    ArtScene s;
    s.image(r, sprite("NoSuchArtwork"));
    s.draw();
    int notWhite = 0;
    for (double y = 10; y < 98; ++y) {
      for (double x = 10; x < 290; ++x) notWhite += s.at(r, x, y) != Rgba{255, 255, 255, 255};
    }
    if (named) {
      EXPECT_GT(notWhite, 0) << "the name is written";
    } else {
      EXPECT_EQ(notWhite, 0) << "a plain white shape";
    }
  }
  setSpriteNamesShown(false);
}

}  // namespace
}  // namespace engine::render
