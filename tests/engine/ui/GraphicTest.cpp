/*
 * Tests what decides how a graphic is drawn: its material, the alpha it ends up with and the
 * sorting layer of its canvas. Materials are shared until a graphic asks for its own, and from
 * then on the two are independent. Alpha and interactability are worked out from the canvas groups
 * above the object, and the sorting layer is looked up by name whenever its index is asked for.
 */
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::ui {
namespace {

TEST(GraphicTest, OwnMaterialIsCopiedOnFirstUseAndLeavesTheSharedOneAlone) {
  engine::testing::TestEngine t;
  auto shared = std::make_shared<Material>("Outline", "UI/Outline");
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  shared->setColor("_OutlineColor", red);
  Image& a = GameObject::create("A").addComponent<Image>();
  Image& b = GameObject::create("B").addComponent<Image>();
  a.setSharedMaterial(shared);
  b.setSharedMaterial(shared);

  // The first call to material() makes the copy and later calls return that same object, so the
  // reference stays good for the rest of the test.
  Material& own = a.material();
  own.setColor("_OutlineColor", green);
  EXPECT_EQ(&a.material(), &own) << "copied once";
  EXPECT_EQ(own.name(), "Outline (Instance)");
  EXPECT_EQ(own.shader(), "UI/Outline");
  EXPECT_EQ(shared->getColor("_OutlineColor"), red);
  EXPECT_EQ(b.sharedMaterial(), shared);
  shared->setFloat("_Glow", 0.5f);
  EXPECT_EQ(b.sharedMaterial()->getFloat("_Glow"), 0.5f);
  EXPECT_EQ(own.getFloat("_Glow"), 0.0f) << "the copy was taken before";

  // Cloned after the original has its own material. Painting the clone red must leave the original
  // green, so the two cannot share one instance.
  Image& copy = *a.gameObject().clone().getComponent<Image>();
  copy.material().setColor("_OutlineColor", red);
  EXPECT_EQ(own.getColor("_OutlineColor"), green) << "a clone gets a copy of the original's own material";

  EXPECT_EQ(own.getColor("_Missing"), Color::clear());
  EXPECT_EQ(own.getFloat("_OutlineColor"), 0.0f) << "another kind of property reads as unset";
}

TEST(GraphicTest, CanvasGroupsCombineUpTheTree) {
  engine::testing::TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& outer = GameObject::create("Outer", &canvas.gameObject());
  GameObject& inner = GameObject::create("Inner", &outer);
  Image& image = GameObject::create("Icon", &inner).addComponent<Image>();
  image.setAlpha(0.8f);
  auto& outerGroup = outer.addComponent<CanvasGroup>();
  auto& innerGroup = inner.addComponent<CanvasGroup>();
  outerGroup.setAlpha(0.5f);
  innerGroup.setAlpha(0.5f);
  outerGroup.setInteractable(false);
  // Alphas multiply up the tree: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.2f);
  EXPECT_FALSE(CanvasGroup::interactableOf(image.gameObject()));
  innerGroup.setIgnoreParentGroups(true);
  // The outer group no longer counts, which leaves 0.8 * 0.5 = 0.4 and also lifts its block on
  // interaction.
  EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.4f);
  EXPECT_TRUE(CanvasGroup::interactableOf(image.gameObject()));
  // The result is again 0.4 but for another reason: the inner group drops out along with its
  // ignore flag, and the outer group's 0.5 counts again.
  innerGroup.setEnabled(false);
  EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.4f) << "a disabled group neither fades nor cuts off its parents";
  outerGroup.setAlpha(3);
  EXPECT_EQ(outerGroup.alpha(), 1) << "alpha stays within 0..1";
}

TEST(GraphicTest, UndefinedSortingLayerIsReportedAndSortsAsDefault) {
  engine::LogCapture logs;
  engine::testing::TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  canvas.setSortingLayerName("Popups");
  EXPECT_EQ(canvas.sortingLayerIndex(), 0);
  // Defining the layer later is enough: the canvas keeps the name, which now resolves to index 1
  // without being set again.
  SortingLayers::current().define({"Default", "Popups", "Overlay"});
  EXPECT_EQ(canvas.sortingLayerIndex(), 1);
  EXPECT_TRUE(logs.contains("sorting layer 'Popups' is not defined", LogLevel::Warning));
}

}  // namespace
}  // namespace engine::ui
