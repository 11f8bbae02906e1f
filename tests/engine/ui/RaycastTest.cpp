/*
 * Tests which graphic a point on the screen hits. Scene builds overlapping boxes on three
 * canvases, and hitName reduces a raycast to the name of the front graphic. The tests first fix
 * the normal order from front to back, then change one thing at a time to see what leaves the ray
 * or reorders it. Sorting between canvases is settled before the order of objects within a canvas.
 */
#include "Boxes.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycast.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace engine::ui {
namespace {

// Two root canvases; the second sorts above the first. The first holds a
// full-screen background, a panel with a child reaching past the panel's
// right edge, and a badge on a nested canvas that sorts above everything.
struct Scene {
  // Members are created in the order written, and that order carries meaning: Back comes before
  // Panel among the siblings, and PopupCanvas is the later root, which decides when the sorting is
  // equal.
  Canvas& main = Canvas::createRoot("Main");
  Image& back = imageBox(main.gameObject(), "Back", {0, 0, 1080, 1920});
  Image& panel = imageBox(main.gameObject(), "Panel", {100, 100, 400, 400});
  Image& panelChild = imageBox(panel.gameObject(), "PanelChild", {100, 100, 400, 400});  // 200..600 on screen
  Canvas& badgeCanvas = placed(main.gameObject(), "BadgeCanvas", {150, 150, 50, 50}).addComponent<Canvas>();
  // Placed relative to its canvas, so on screen it covers 150 to 200 on both axes.
  Image& badge = imageBox(badgeCanvas.gameObject(), "Badge", {0, 0, 50, 50});
  Canvas& popupCanvas = Canvas::createRoot("PopupCanvas");
  Image& popup = imageBox(popupCanvas.gameObject(), "Popup", {300, 300, 200, 200});

  Scene() {
    // The nested canvas sorts on its own only with this switch on; its order of 10 then beats the
    // popup's 5.
    badgeCanvas.setOverrideSorting(true);
    badgeCanvas.setSortingOrder(10);
    popupCanvas.setSortingOrder(5);
  }
};

std::string hitName(const engine::Engine& e, Vec2 p, LayerMask mask = kAllLayers) {
  // A miss comes back as a null pointer, so it is given a name that the tables can compare.
  const Graphic* g = raycast(e, p, mask);
  return g ? g->gameObject().name() : "(none)";
}

TEST(RaycastTest, RootCanvasCoversTheReferenceScreen) {
  engine::testing::TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  EXPECT_EQ(canvas.transform().worldRect(), (Rect{0, 0, 1080, 1920}));
  EXPECT_TRUE(canvas.isRootCanvas());
}

TEST(RaycastTest, TopmostGraphicInDrawOrder) {
  engine::testing::TestEngine t;
  Scene s;
  struct Case {
    Vec2 point;
    const char* expected;
  };
  // The point 350, 350 lies in Popup, PanelChild, Panel and Back at once, which makes it the
  // richest probe. The last point misses because x 1100 is beyond the 1080 wide screen.
  const Case cases[] = {
      {{10, 10}, "Back"},
      {{120, 120}, "Panel"},
      {{210, 210}, "PanelChild"},  // a child covers its parent
      {{550, 250}, "PanelChild"},  // outside its parent, no mask
      {{350, 350}, "Popup"},       // the higher canvas order wins over hierarchy
      {{160, 160}, "Badge"},       // an overriding nested canvas sorts on its own
      {{1100, 10}, "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(hitName(t.engine(), c.point), c.expected) << c.point.x << "," << c.point.y;

  std::vector<Graphic*> all;
  // Fills the list from front to back, so its first entry is the one that a single raycast
  // returns.
  raycastAll(t.engine(), {350, 350}, kAllLayers, all);
  std::vector<std::string> names;
  for (Graphic* g : all) names.push_back(g->gameObject().name());
  EXPECT_THAT(names, ::testing::ElementsAre("Popup", "PanelChild", "Panel", "Back"));
}

TEST(RaycastTest, WhatALayerOrFlagTakesOutOfTheRay) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    Vec2 point;
    const char* expected;
    // The layer is set on the canvas object, yet the expected hits show that it also decides for
    // the image below it. Cases that name no mask search every layer.
    LayerMask mask = kAllLayers;
  };
  const Case cases[] = {
      {"not a raycast target", [](Scene& s) { s.popup.setRaycastTarget(false); }, {350, 350}, "PanelChild"},
      {"inactive object", [](Scene& s) { s.popup.gameObject().setActive(false); }, {350, 350}, "PanelChild"},
      {"disabled image", [](Scene& s) { s.popup.setEnabled(false); }, {350, 350}, "PanelChild"},
      {"disabled canvas", [](Scene& s) { s.popupCanvas.setEnabled(false); }, {350, 350}, "PanelChild"},
      {"canvas group lets touches through",
       [](Scene& s) { s.popupCanvas.gameObject().addComponent<CanvasGroup>().setBlocksRaycasts(false); }, {350, 350}, "PanelChild"},
      {"disabled canvas group does not count",
       [](Scene& s) {
         auto& g = s.popupCanvas.gameObject().addComponent<CanvasGroup>();
         g.setBlocksRaycasts(false);
         // The group's setting would let the touch through to PanelChild, but a disabled group is
         // skipped, so Popup is hit as usual.
         g.setEnabled(false);
       },
       {350, 350}, "Popup"},
      {"a group ignoring its parents blocks again",
       [](Scene& s) {
         s.panel.gameObject().addComponent<CanvasGroup>().setBlocksRaycasts(false);
         // The child's group cuts itself off from the panel's group, so the panel's setting no
         // longer reaches it.
         s.panelChild.gameObject().addComponent<CanvasGroup>().setIgnoreParentGroups(true);
       },
       {210, 210}, "PanelChild"},
      {"the group's own object passes",
       [](Scene& s) {
         s.panel.gameObject().addComponent<CanvasGroup>().setBlocksRaycasts(false);
         // Same setup as the case before but probed where only Panel and Back lie: the panel
         // itself still lets the touch through.
         s.panelChild.gameObject().addComponent<CanvasGroup>().setIgnoreParentGroups(true);
       },
       {120, 120}, "Back"},
      {"layer outside the mask", [](Scene& s) { s.popupCanvas.gameObject().addComponent<Layer>(3); }, {350, 350}, "PanelChild",
       ~layerBit(3)},
      {"layer in the mask", [](Scene& s) { s.popupCanvas.gameObject().addComponent<Layer>(3); }, {350, 350}, "Popup",
       layerBit(0) | layerBit(3)},
      {"a later sorting layer beats a higher order",
       [](Scene& s) {
         s.popupCanvas.setSortingLayerName("Overlay");
         // Layers are compared before orders, so -100 on the later layer still beats 50 on the
         // default one.
         s.popupCanvas.setSortingOrder(-100);
         s.main.setSortingOrder(50);
       },
       {350, 350}, "Popup"},
      {"a higher order on the same layer", [](Scene& s) { s.main.setSortingOrder(6); }, {350, 350}, "PanelChild"},
      {"equal sorting: the later root wins", [](Scene& s) { s.popupCanvas.setSortingOrder(0); }, {350, 350}, "Popup"},
      {"a rect mask clips its children", [](Scene& s) { s.panel.gameObject().addComponent<RectMask2D>(); }, {550, 250}, "Back"},
      {"a mask keeps what is inside", [](Scene& s) { s.panel.gameObject().addComponent<Mask>(); }, {450, 250}, "PanelChild"},
      {"a disabled mask clips nothing",
       [](Scene& s) { s.panel.gameObject().addComponent<RectMask2D>().setEnabled(false); }, {550, 250}, "PanelChild"},
      {"sibling order decides within a canvas", [](Scene& s) { s.back.gameObject().setAsLastSibling(); }, {120, 120}, "Back"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh engine and scene, because its change would otherwise carry over into
    // the next.
    engine::testing::TestEngine t;
    Scene s;
    c.change(s);
    EXPECT_EQ(hitName(t.engine(), c.point, c.mask), c.expected) << c.what;
  }
}

TEST(RaycastTest, GraphicOutsideAnyCanvasIsNotHit) {
  engine::testing::TestEngine t;
  GameObject& loose = GameObject::create("Loose");
  imageBox(loose, "Floating", {0, 0, 100, 100});
  // The point lies within the box, so the only thing missing for a hit is a canvas above it.
  EXPECT_EQ(raycast(t.engine(), {50, 50}), nullptr);
}

}  // namespace
}  // namespace engine::ui
