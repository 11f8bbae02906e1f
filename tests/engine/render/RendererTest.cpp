/*
 * Draws small scenes into a bitmap and checks single pixels or the amount of ink, covering
 * visibility, fading, stacking, masks, fills, button states and PNG output. Most tests follow one
 * path: build an engine, then the scene, step the engine so that changes and queued input take
 * effect, render, and read pixels at canvas positions. Where stacking or clicks matter, the
 * raycast or the input has to agree with what was drawn. The result of renderScreen() matters as
 * well: it tells whether anything was drawn, and the tests near the end rely on it to show that
 * unchanged frames are skipped.
 */
#include "Scene.h"

#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace engine::render {
namespace {

using engine::testing::TestEngine;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A full-screen canvas with a red box in the middle of the screen.
struct BoxScene {
  ui::Canvas& canvas = ui::Canvas::createRoot("Canvas");
  GameObject& holder = ui::placed(canvas.gameObject(), "Holder", {0, 0, 1080, 1920});
  // Spans 340 to 740 across and 760 to 1160 up, so its centre is (540, 960), the point the tests
  // sample.
  ui::Image& red = box(holder, "Red", {340, 760, 400, 400}, kRed);
};

TEST(RendererTest, HiddenThingsDrawNothing) {
  struct Case {
    const char* what;
    std::function<void(BoxScene&)> change;
    // Whether the red box is still expected on the screen after the change.
    bool drawn;
  };
  const Case cases[] = {
      {"as built", [](BoxScene&) {}, true},
      {"object inactive", [](BoxScene& s) { s.red.gameObject().setActive(false); }, false},
      {"parent inactive", [](BoxScene& s) { s.holder.setActive(false); }, false},
      {"image disabled", [](BoxScene& s) { s.red.setEnabled(false); }, false},
      {"canvas disabled", [](BoxScene& s) { s.canvas.setEnabled(false); }, false},
      {"colour alpha 0", [](BoxScene& s) { s.red.setAlpha(0); }, false},
      {"group of alpha 0 above", [](BoxScene& s) { s.holder.addComponent<ui::CanvasGroup>().setAlpha(0); }, false},
      {"group of alpha 0 on it", [](BoxScene& s) { s.red.gameObject().addComponent<ui::CanvasGroup>().setAlpha(0); }, false},
      {"group of alpha 0 disabled", [](BoxScene& s) {
         auto& g = s.holder.addComponent<ui::CanvasGroup>();
         g.setAlpha(0);
         // A disabled group counts as if it were not there, so its alpha of 0 hides nothing.
         g.setEnabled(false);
       }, true},
      {"group ignoring a parent of alpha 0", [](BoxScene& s) {
         s.holder.addComponent<ui::CanvasGroup>().setAlpha(0);
         // The group on the box itself keeps its full alpha and cuts off the one above, so the box
         // shows despite the holder's 0.
         s.red.gameObject().addComponent<ui::CanvasGroup>().setIgnoreParentGroups(true);
       }, true},
      {"filled to 0", [](BoxScene& s) {
         s.red.setType(ui::ImageType::Filled);
         s.red.setFillAmount(0);
       }, false},
      {"off the screen", [](BoxScene& s) { ui::placeAt(s.red.gameObject(), {1200, 760, 400, 400}); }, false},
      {"not under a canvas", [](BoxScene& s) { s.holder.setParent(nullptr); }, false},
  };
  for (const Case& c : cases) {
    // The engine comes before the scene because the canvas is created without being handed one; a
    // fresh pair per case keeps one change from leaking into the next.
    TestEngine t;
    BoxScene s;
    c.change(s);
    t.step();
    Renderer r(kWidth, kHeight);
    ASSERT_TRUE(r.renderScreen(t.engine())) << c.what;
    if (c.drawn) {
      EXPECT_EQ(pixelAt(r, {540, 960}), rgba(kRed)) << c.what;
    } else {
      // Counts ink of any hue over the whole bitmap, so a box drawn in the wrong place fails too,
      // not just one at the centre.
      EXPECT_EQ(inkOf(r.bitmap(), Hue::Any).count, 0) << c.what;
    }
  }
}

TEST(RendererTest, CanvasGroupsAndColourFadeTogether) {
  TestEngine t;
  BoxScene s;
  s.holder.addComponent<ui::CanvasGroup>().setAlpha(0.5f);
  s.red.gameObject().addComponent<ui::CanvasGroup>().setAlpha(0.5f);
  s.red.setColor({1, 0, 0, 0.8f});
  t.step();
  Renderer r(kWidth, kHeight);
  r.renderScreen(t.engine());
  const Rgba p = pixelAt(r, {540, 960});
  // 255 x 0.2 = 51, with 2 either way for rounding.
  EXPECT_NEAR(p.r, 255 * 0.2, 2);  // 0.5 x 0.5 x 0.8 of red over black
  EXPECT_EQ(p.g, 0);
}

// Without artwork a sprite shows as its average colour, which the image's
// colour (alpha included) multiplies, as it would tint the artwork.
TEST(RendererTest, ASpriteShowsItsAverageColourTimesTheImages) {
  struct Case {
    const char* what;
    // Kept apart from white so that an image without any sprite is tested as a case of its own.
    std::optional<Color> spriteColour;  // none: no sprite
    Color imageColour;
    Rgba expected;
  };
  const Case cases[] = {
      {"no sprite", std::nullopt, kRed, rgba(kRed)},
      {"a white sprite", Color::white(), kRed, rgba(kRed)},
      {"a green sprite on a white image", Color{0.2f, 0.8f, 0.4f, 1}, Color::white(), rgba({0.2f, 0.8f, 0.4f, 1})},
      {"both coloured, half seen", Color{0.2f, 0.8f, 0.4f, 1}, Color{1, 0.5f, 1, 0.5f}, rgba({0.1f, 0.2f, 0.2f, 1})},
  };
  for (const Case& c : cases) {
    TestEngine t;
    BoxScene s;
    s.red.setColor(c.imageColour);
    if (c.spriteColour) {
      // The renderer below is given no artwork index, so only the average colour set on the next
      // line can show.
      ui::Sprite face{"face", "atlas", {0, 0, 100, 100}, {0.5f, 0.5f}, {}};
      face.averageColor = *c.spriteColour;
      s.red.setSprite(face);
    }
    t.step();
    Renderer r(kWidth, kHeight);
    r.renderScreen(t.engine());
    const Rgba p = pixelAt(r, {540, 960});
    // In the half-seen case green is 0.8 x 0.5 = 0.4, then halved by the alpha over black to 0.2,
    // or 51; the tolerance of 2 absorbs the rounding.
    EXPECT_NEAR(p.r, c.expected.r, 2) << c.what;
    EXPECT_NEAR(p.g, c.expected.g, 2) << c.what;
    EXPECT_NEAR(p.b, c.expected.b, 2) << c.what;
  }
}

// Three overlapping boxes whose stacking the cases change; each case also
// checks that the raycast finds on top what the renderer drew on top.
struct StackScene {
  // Lower is created first, so with equal sorting Upper draws over it; the cases start from that
  // order.
  ui::Canvas& lower = ui::Canvas::createRoot("Lower");
  ui::Canvas& upper = ui::Canvas::createRoot("Upper");
  ui::Image& red = box(lower.gameObject(), "Red", {300, 700, 400, 400}, kRed);
  ui::Image& green = box(lower.gameObject(), "Green", {350, 750, 400, 400}, kGreen);
  ui::Image& blue = box(upper.gameObject(), "Blue", {400, 800, 400, 400}, kBlue);
};

TEST(RendererTest, SortingOrderDecidesWhatIsOnTop) {
  // The expected winner is given by object name, because it is compared both with the drawn colour
  // and with the object the raycast hits.
  struct Case {
    const char* what;
    std::function<void(StackScene&)> change;
    const char* top;
  };
  const Case cases[] = {
      {"later canvas in the scene on top", [](StackScene&) {}, "Blue"},
      {"higher sorting order on top", [](StackScene& s) { s.lower.setSortingOrder(3); }, "Green"},
      {"equal orders: scene order", [](StackScene& s) {
         s.lower.setSortingOrder(2);
         s.upper.setSortingOrder(2);
       }, "Blue"},
      {"later sorting layer on top", [](StackScene& s) {
         s.lower.setSortingLayerName("Overlay");
         // An order of 100 on the other canvas does not help it: the sorting layer is compared
         // before the order.
         s.upper.setSortingOrder(100);
       }, "Green"},
      {"later sibling covers the earlier", [](StackScene& s) { s.upper.setEnabled(false); }, "Green"},
      {"moved before its sibling", [](StackScene& s) {
         // With the upper canvas off, blue is out of the way and only red and green compete.
         s.upper.setEnabled(false);
         // Index 0 puts green before red among the siblings, and the later sibling is drawn over
         // the earlier one.
         s.green.gameObject().setSiblingIndex(0);
       }, "Red"},
      {"nested canvas overriding the sorting", [](StackScene& s) {
         s.upper.setEnabled(false);
         auto& nested = s.red.gameObject().addComponent<ui::Canvas>();
         // With overriding on, the nested canvas sorts by its own order of 1 and lifts red above
         // its later sibling.
         nested.setOverrideSorting(true);
         nested.setSortingOrder(1);
       }, "Red"},
      {"nested canvas drawing with its parent", [](StackScene& s) {
         s.upper.setEnabled(false);
         // Without the override the order of 1 has no effect, so red stays under green.
         s.red.gameObject().addComponent<ui::Canvas>().setSortingOrder(1);
       }, "Green"},
  };
  // The three boxes share the area from 400 to 700 across and 800 to 1100 up; this point lies
  // inside it.
  const Vec2 overlap{500, 900};
  for (const Case& c : cases) {
    TestEngine t;
    StackScene s;
    c.change(s);
    t.step();
    Renderer r(kWidth, kHeight);
    r.renderScreen(t.engine());
    // The expected colour is read from the image itself, so the pixel and the raycast are both
    // measured against the same object.
    const ui::Image* top = c.top == std::string_view("Red") ? &s.red : c.top == std::string_view("Green") ? &s.green : &s.blue;
    EXPECT_EQ(pixelAt(r, overlap), rgba(top->color())) << c.what;
    const ui::Graphic* hit = ui::raycast(t.engine(), overlap);
    // A raycast that hits nothing gives a readable mismatch here rather than a null access.
    EXPECT_EQ(hit ? hit->gameObject().name() : "(none)", c.top) << c.what;
  }
}

TEST(RendererTest, ClickAtAButtonsCentreReachesThatButton) {
  TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  ui::Button& under = ui::createButton(canvas.gameObject(), "Under", "زیر");
  ui::Button& over = ui::createButton(canvas.gameObject(), "Over", "رو");
  ui::placeAt(under.gameObject(), {200, 800, 600, 300});
  // Lies wholly inside the lower button: 350 to 650 across within 200 to 800, and 850 to 1050 up
  // within 800 to 1100. A click at its centre (500, 950) could therefore land on either of them.
  ui::placeAt(over.gameObject(), {350, 850, 300, 200});
  under.getComponent<ui::Image>()->setColor(kRed);
  over.getComponent<ui::Image>()->setColor(kGreen);
  int underClicks = 0, overClicks = 0;
  under.onClick += [&] { ++underClicks; };
  over.onClick += [&] { ++overClicks; };
  t.step();
  Renderer r(kWidth, kHeight);
  r.renderScreen(t.engine());

  const Vec2 centre = over.transform().worldRect().center();
  EXPECT_EQ(pixelAt(r, centre + Vec2{100, 0}), rgba(kGreen));  // beside the label, what the player sees there
  // The click is only queued here and reaches a button during the next step.
  ui::Input::current().queueClick(centre);
  t.step();
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 0);

  // x = 250 is left of the upper button's edge at 350.
  ui::Input::current().queueClick({250, 850});  // only the lower button is there
  t.step();
  EXPECT_EQ(underClicks, 1);
  EXPECT_EQ(pixelAt(r, {250, 850}), rgba(kRed));
}

TEST(RendererTest, MasksClipWhatLiesBelowThem) {
  struct Case {
    const char* what;
    std::function<void(GameObject& mask)> make;
    // Whether the mask's own blue is expected where the child does not cover it.
    bool maskDrawn;
  };
  const Case cases[] = {
      {"rectangle mask", [](GameObject& m) { m.addComponent<ui::RectMask2D>(); }, true},
      {"mask showing its graphic", [](GameObject& m) { m.addComponent<ui::Mask>(); }, true},
      {"mask hiding its graphic", [](GameObject& m) { m.addComponent<ui::Mask>().setShowMaskGraphic(false); }, false},
  };
  for (const Case& c : cases) {
    TestEngine t;
    auto& canvas = ui::Canvas::createRoot("Canvas");
    ui::Image& mask = box(canvas.gameObject(), "Mask", {200, 200, 400, 400}, kBlue);
    c.make(mask.gameObject());
    // Placed relative to the mask, whose corner is at 200, hence the 400. Mask and child overlap
    // from 400 to 600, so 500 is in both, 700 only in the child and 300 only in the mask.
    box(mask.gameObject(), "Child", {200, 200, 400, 400}, kRed);  // 400..800 on the screen
    t.step();
    Renderer r(kWidth, kHeight);
    r.renderScreen(t.engine());
    EXPECT_EQ(pixelAt(r, {500, 500}), rgba(kRed)) << c.what;     // inside both
    EXPECT_EQ(pixelAt(r, {700, 700}), kBlack) << c.what;         // the child outside the mask
    EXPECT_EQ(pixelAt(r, {300, 300}), c.maskDrawn ? rgba(kBlue) : kBlack) << c.what;
  }
}

TEST(RendererTest, ScrollViewShowsOnlyWhatIsInItsViewport) {
  TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  ui::ScrollRect& scroll = ui::createScrollView(canvas.gameObject(), "List");
  ui::placeAt(scroll.gameObject(), {240, 560, 600, 800});
  // With a clear background, a sampled pixel is either a row's colour or the black of the empty
  // screen.
  scroll.getComponent<ui::Image>()->setColor(Color::clear());
  Transform& content = *scroll.content();
  // Three rows of 800 make 2400, and the view is 800 high, so exactly one row fits at a time.
  content.setSizeDelta({0, 2400});
  const Color colours[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    ui::Image& row = box(content.gameObject(), "Row", {}, colours[i]);
    // Anchored and pivoted at the top edge, the rows hang down from the top of the content:
    // offsets 0, -800 and -1600.
    row.transform().setAnchors({0, 1}, {1, 1});
    row.transform().setPivot({0.5f, 1});
    row.transform().setSizeDelta({0, 800});
    row.transform().setAnchoredPosition({0, -800.0f * i});
  }
  t.step();
  Renderer r(kWidth, kHeight);
  r.renderScreen(t.engine());
  EXPECT_EQ(pixelAt(r, {540, 960}), rgba(kRed));
  // Unclipped, the second row would reach from 560 down to -240 and paint this point green.
  EXPECT_EQ(pixelAt(r, {540, 400}), kBlack);  // the second row, below the viewport

  scroll.setVerticalNormalizedPosition(0);  // the bottom of the list
  t.step();
  ASSERT_TRUE(r.renderScreen(t.engine()));
  EXPECT_EQ(pixelAt(r, {540, 960}), rgba(kBlue));
  // The second row has now moved above the view, which ends at 1360; without clipping it would
  // show green here.
  EXPECT_EQ(pixelAt(r, {540, 1500}), kBlack);
}

TEST(RendererTest, FillAmountShowsThePartItFills) {
  struct Case {
    const char* what;
    ui::FillMethod method;
    // Its meaning depends on the method: 0 is left, bottom or, for the radial fill, bottom; 1 is
    // right or top; the radial top is 2.
    int origin;
    float amount;
    // The y fraction counts upwards. Filling 0.3 from the top covers 0.7 to 1, so 0.9 is filled
    // and 0.4 is empty.
    Vec2 filled, empty;  // fractions of the box
  };
  const Case cases[] = {
      {"horizontal from the left", ui::FillMethod::Horizontal, 0, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
      {"horizontal from the right", ui::FillMethod::Horizontal, 1, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
      {"vertical from the bottom", ui::FillMethod::Vertical, 0, 0.3f, {0.5f, 0.1f}, {0.5f, 0.6f}},
      {"vertical from the top", ui::FillMethod::Vertical, 1, 0.3f, {0.5f, 0.9f}, {0.5f, 0.4f}},
      {"radial from the top, a quarter clockwise", ui::FillMethod::Radial360, 2, 0.25f, {0.7f, 0.7f}, {0.3f, 0.7f}},
      {"radial from the bottom, a quarter clockwise", ui::FillMethod::Radial360, 0, 0.25f, {0.3f, 0.3f}, {0.7f, 0.3f}},
  };
  const Rect area{240, 560, 600, 800};
  for (const Case& c : cases) {
    TestEngine t;
    auto& canvas = ui::Canvas::createRoot("Canvas");
    ui::Image& image = box(canvas.gameObject(), "Bar", area, kGreen);
    image.setType(ui::ImageType::Filled);
    image.setFillMethod(c.method);
    image.setFillOrigin(c.origin);
    image.setFillAmount(c.amount);
    t.step();
    Renderer r(kWidth, kHeight);
    r.renderScreen(t.engine());
    // Turns a fraction of the box into a canvas position: (0.25, 0.5) becomes (240 + 150, 560 +
    // 400) = (390, 960).
    auto at = [&](Vec2 f) { return pixelAt(r, {area.x + f.x * area.width, area.y + f.y * area.height}); };
    EXPECT_EQ(at(c.filled), rgba(kGreen)) << c.what;
    EXPECT_EQ(at(c.empty), kBlack) << c.what;
  }
}

TEST(RendererTest, ButtonsShowTheirState) {
  TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  ui::Button& button = ui::createButton(canvas.gameObject(), "OK");
  ui::placeAt(button.gameObject(), {240, 800, 600, 300});
  button.getComponent<ui::Image>()->setColor(kGreen);
  t.step();
  Renderer r(kWidth, kHeight);
  r.renderScreen(t.engine());
  const Vec2 centre = button.transform().worldRect().center();
  // The untouched state is the yardstick: the test asks only for darker or greyer than this, not
  // for exact tints.
  const Rgba normal = pixelAt(r, centre);

  ui::Input::current().queuePointerDown(centre);
  t.step();
  ASSERT_TRUE(r.renderScreen(t.engine()));
  const Rgba pressed = pixelAt(r, centre);
  EXPECT_LT(pressed.g, normal.g);

  ui::Input::current().queuePointerUp(centre);
  // The release is queued before the button is disabled, and one step handles both, so the next
  // picture shows the disabled look and not the pressed one.
  button.setInteractable(false);
  t.step();
  ASSERT_TRUE(r.renderScreen(t.engine()));
  const Rgba disabled = pixelAt(r, centre);
  EXPECT_GT(disabled.r, normal.r);  // greyed
  // Pure green has no red, so red rising while green falls means a move towards grey and not mere
  // darkening.
  EXPECT_LT(disabled.g, normal.g);
}

// A button that swaps in its own faces shows them as they are: the state's
// darkening or greying is for buttons that have no face of their own.
TEST(RendererTest, AButtonsOwnPressedAndDisabledFacesAreNotTintedAgain) {
  TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  ui::Button& button = ui::createButton(canvas.gameObject(), "OK");
  ui::placeAt(button.gameObject(), {240, 800, 600, 300});
  // Faces without artwork draw in their average colour.
  auto face = [](const char* name, Color colour) {
    // The last value is the average colour, the only thing visible of a face that has no artwork.
    return ui::Sprite{name, name, {0, 0, 60, 30}, {0.5f, 0.5f}, {}, colour};
  };
  button.getComponent<ui::Image>()->setSprite(face("NoSuchFace", kGreen));
  // The first slot is left without a face; the other two serve the pressed and the disabled state.
  button.setSpriteState({std::nullopt, face("NoSuchFacePressed", kBlue), face("NoSuchFaceDisabled", kGreen)});
  t.step();
  Renderer r(kWidth, kHeight);
  const Vec2 centre = button.transform().worldRect().center();

  ui::Input::current().queuePointerDown(centre);
  t.step();
  ASSERT_TRUE(r.renderScreen(t.engine()));
  EXPECT_EQ(pixelAt(r, centre), rgba(kBlue));

  ui::Input::current().queuePointerUp(centre);
  button.setInteractable(false);
  t.step();
  ASSERT_TRUE(r.renderScreen(t.engine()));
  // The disabled face has the same green as the normal one, so any greying laid over it would show
  // as a difference.
  EXPECT_EQ(pixelAt(r, centre), rgba(kGreen));
}

// A screen with something of everything the renderer draws.
void buildBusyScreen() {
  auto& canvas = ui::Canvas::createRoot("Canvas");
  box(canvas.gameObject(), "Back", {0, 0, 1080, 1920}, {0.95f, 0.93f, 0.88f, 1});
  // Mixes right-to-left and left-to-right text, digits, bold and a colour tag, so that one label
  // exercises much of the text layout.
  label(canvas.gameObject(), "Title", {40, 1600, 1000, 200}, "<b>امتیاز</b> 12 از <color=#0000ff>Ali</color>")
      .setColor(Color::black());
  ui::Button& ok = ui::createButton(canvas.gameObject(), "OK", "تایید");
  ui::placeAt(ok.gameObject(), {300, 1000, 480, 140});
  ok.getComponent<ui::Image>()->setSprite(ui::Sprite{"button_green", "atlas", {0, 0, 200, 60}, {0.5f, 0.5f}, {}});
  ui::Image& timer = box(canvas.gameObject(), "Timer", {100, 300, 300, 300}, kRed);
  timer.setType(ui::ImageType::Filled);
  timer.setFillAmount(0.4f);
  auto& popup = ui::Canvas::createRoot("Popup");
  popup.setSortingOrder(5);
  popup.gameObject().addComponent<ui::CanvasGroup>().setAlpha(0.7f);
  box(popup.gameObject(), "Panel", {500, 200, 500, 500}, kBlue);
}

TEST(RendererTest, TheSameScreenGivesTheSamePixels) {
  TestEngine t;
  buildBusyScreen();
  t.step();
  Renderer first(kWidth, kHeight);
  ASSERT_TRUE(first.renderScreen(t.engine()));
  Renderer second(kWidth, kHeight);
  second.renderScreen(t.engine());
  EXPECT_TRUE(first.bitmap().samePixels(second.bitmap()));
  // Without this the second call would find nothing changed and draw nothing, and the comparison
  // would only look at the old pixels again.
  second.invalidate();
  ASSERT_TRUE(second.renderScreen(t.engine()));  // drawn again from its kept layouts
  EXPECT_TRUE(first.bitmap().samePixels(second.bitmap()));
}

// Each case goes through four renders: the first draws, an idle frame does not, the frame after
// the change does, and the idle one after that does not. The third catches a change the renderer
// overlooks, the fourth one that it keeps taking for new.
TEST(RendererTest, AFrameWithoutChangesDrawsNothing) {
  struct Case {
    const char* what;
    std::function<void(TestEngine&)> change;
  };
  // Looks up the current engine at the time of the call, so the lambdas written here work on the
  // engine each case builds later. The path must exist, since the result is dereferenced directly.
  auto find = [](const char* path) -> GameObject& { return *Engine::current().find(path); };
  const Case cases[] = {
      {"a box moved", [&](TestEngine&) { find("Canvas/Timer").transform().setAnchoredPosition({110, 300}); }},
      {"a box recoloured", [&](TestEngine&) { find("Canvas/Timer").getComponent<ui::Image>()->setColor(kGreen); }},
      {"a fill changed", [&](TestEngine&) { find("Canvas/Timer").getComponent<ui::Image>()->setFillAmount(0.5f); }},
      {"a sprite swapped", [&](TestEngine&) {
         find("Canvas/OK").getComponent<ui::Image>()->setSprite(ui::Sprite{"button_red", "atlas", {0, 0, 200, 60}, {0.5f, 0.5f}, {}});
       }},
      {"a label's text", [&](TestEngine&) { find("Canvas/Title").getComponent<ui::Text>()->setText("برنده"); }},
      {"a label's size", [&](TestEngine&) { find("Canvas/Title").getComponent<ui::Text>()->setFontSize(60); }},
      {"an object hidden", [&](TestEngine&) { find("Canvas/OK").setActive(false); }},
      {"a group faded", [&](TestEngine&) { find("Popup").getComponent<ui::CanvasGroup>()->setAlpha(0.5f); }},
      {"a button pressed", [&](TestEngine&) {
         // Only queues the press; the step that follows the change turns it into a pressed button.
         ui::Input::current().queuePointerDown(find("Canvas/OK").transform().worldRect().center());
       }},
      {"an object added", [&](TestEngine&) { box(find("Canvas"), "New", {0, 0, 50, 50}, kGreen); }},
      {"an object destroyed", [&](TestEngine& t) { t.engine().destroy(find("Canvas/OK")); }},
      {"an object moved under a faded canvas", [&](TestEngine&) { find("Canvas/Timer").setParent(&find("Popup")); }},
      {"a group added above a box", [&](TestEngine&) {
         find("Canvas/Timer").addComponent<ui::CanvasGroup>().setAlpha(0.3f);
       }},
      {"a group removed", [&](TestEngine& t) { t.engine().destroy(*find("Popup").getComponent<ui::CanvasGroup>()); }},
      {"a canvas added", [&](TestEngine&) {
         box(ui::Canvas::createRoot("Second").gameObject(), "Box", {600, 1400, 200, 200}, kGreen);
       }},
  };
  for (const Case& c : cases) {
    TestEngine t;
    buildBusyScreen();
    t.step();
    Renderer r(kWidth, kHeight);
    ASSERT_TRUE(r.renderScreen(t.engine())) << c.what;
    // Steps without touching anything, so a renderer that redraws merely because time has passed
    // fails here.
    t.step();
    EXPECT_FALSE(r.renderScreen(t.engine())) << c.what << ": nothing changed yet";
    c.change(t);
    t.step();
    EXPECT_TRUE(r.renderScreen(t.engine())) << c.what;
    t.step();
    EXPECT_FALSE(r.renderScreen(t.engine())) << c.what << ": nothing changed since";
  }
}

TEST(RendererTest, AFocusedInputFieldShowsItsCaret) {
  TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  ui::InputField& field = ui::createInputField(canvas.gameObject(), "Phone", "شماره");
  ui::placeAt(field.gameObject(), {140, 900, 800, 120});
  // White text on a black field means that the caret can be found by counting white pixels.
  field.getComponent<ui::Image>()->setColor(Color::black());
  field.textComponent()->setColor(Color::white());
  field.setText("0912");
  t.step();
  Renderer r(kWidth, kHeight);
  r.renderScreen(t.engine());
  // Taken before the focus, as the baseline: the text is the same in both pictures, so extra white
  // has to come from the caret.
  const int unfocused = inkOf(r.bitmap(), Hue::White).count;
  field.activateInputField();
  t.step();
  ASSERT_TRUE(r.renderScreen(t.engine()));
  EXPECT_GT(inkOf(r.bitmap(), Hue::White).count, unfocused);
}

TEST(RendererTest, ASubtreeDrawsAloneInItsPlace) {
  TestEngine t;
  buildBusyScreen();
  t.step();
  Renderer r(kWidth, kHeight);
  r.renderSubtree(*t.engine().find("Popup/Panel"));
  EXPECT_EQ(pixelAt(r, {10, 10}).a, 0);           // clear, not the screen's background
  EXPECT_EQ(pixelAt(r, {540, 1000}).a, 0);        // the button is not part of it
  const Rgba panel = pixelAt(r, {750, 450});
  // The blue stays at 255 although the panel is faded: the fading shows in the alpha alone, and
  // the colour is read back undimmed.
  EXPECT_EQ(panel.b, 255);
  EXPECT_NEAR(panel.a, 255 * 0.7, 1);             // faded by the group above it

  t.engine().find("Popup")->setActive(false);
  // The panel itself is still active, but its inactive parent counts even when only the subtree is
  // drawn.
  r.renderSubtree(*t.engine().find("Popup/Panel"));
  EXPECT_EQ(inkOf(r.bitmap(), Hue::Any).count, 0);  // hidden from above
  EXPECT_TRUE(r.renderScreen(t.engine()));          // the screen is drawn again after it
}

TEST(RendererTest, WritesPngFiles) {
  TestEngine t;
  buildBusyScreen();
  t.step();
  Renderer r(kWidth, kHeight);
  r.renderScreen(t.engine());
  const auto dir = std::filesystem::path(::testing::TempDir()) / "render-png";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(r.bitmap().writePng(dir / "screen.png"));
  std::ifstream in(dir / "screen.png", std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file starts with eight fixed bytes, of which the second to the fourth spell the format's
  // name.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");

  LogCapture log;
  // The folder "missing" was never created, so the file cannot be opened; the failure has to come
  // back as false and be logged.
  EXPECT_FALSE(r.bitmap().writePng(dir / "missing" / "screen.png"));
  EXPECT_TRUE(log.contains("cannot write the picture", LogLevel::Error));
}

}  // namespace
}  // namespace engine::render
