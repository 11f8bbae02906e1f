/*
 * Runs the UI tween shortcuts on real components and compares each property with its end value
 * once the time is up. A second part destroys the animated object in mid-tween and asks the tween
 * handle whether it is still active.
 */
#include "engine/ui/UiTweens.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(UiTweens, EachShortcutReachesItsEndValueAndDiesWithItsComponent) {
  testing::TestEngine t;
  auto& go = GameObject::create("Card");
  auto& group = go.addComponent<CanvasGroup>();
  auto& image = go.addComponent<Image>();
  auto& element = go.addComponent<LayoutElement>();
  auto& row = GameObject::create("Row").addComponent<HorizontalLayoutGroup>();
  fade(group, 0.25f, 0.5);
  fade(image, 0.5f, 0.5);
  fillAmount(image, 0.2f, 0.5);
  preferredWidth(element, 300, 0.5);
  spacing(row, 12, 0.5);
  materialFloat(image, "_Glow", 2, 0.5);
  materialColor(image, "_Tint", Color::black(), 0.5);
  // Runs past the 0.5 seconds of the tweens, so exact end values can be expected.
  t.runFor(0.6);
  EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
  EXPECT_FLOAT_EQ(image.alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(element.preferredWidth(), 300);
  EXPECT_FLOAT_EQ(row.spacing(), 12);
  EXPECT_FLOAT_EQ(image.material().getFloat("_Glow"), 2);
  EXPECT_EQ(image.material().getColor("_Tint"), Color::black());

  tween::Tween running = fade(group, 1, 1);
  t.runFor(0.2);
  // The fade has 0.8 seconds left here. Past this point use the handle, not the component
  // references.
  destroy(go);
  t.runFor(1);
  EXPECT_FALSE(running.isActive());
}

}  // namespace
}  // namespace engine::ui
