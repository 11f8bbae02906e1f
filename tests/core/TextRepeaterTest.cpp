/*
 * Checks that a text component copies another text's content and style each frame, with a switch
 * to leave out a property, and that it survives the loss of its target.
 */
#include "core/ui/TextRepeater.h"

#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::Text;

TEST(TextRepeater, MirrorsTheTargetAfterEachFrameByChoice) {
  engine::testing::TestEngine t;
  auto& target = engine::GameObject::create("Target").addComponent<Text>();
  target.setText("سلام 12");
  target.setAlignment(engine::ui::TextAlignment::Right);
  target.setFontSize(20);
  target.setFontStyle(engine::ui::FontStyle::Bold);
  target.setColor(engine::Color{1, 0, 0, 1});

  auto& go = engine::GameObject::create("Copy");
  auto& own = go.addComponent<Text>();
  auto& repeater = go.addComponent<Modules::Utilities::TextRepeater>();
  repeater.target = &target;
  repeater.copyFontSize = false;
  t.step();

  EXPECT_EQ(own.text(), "سلام 12");
  EXPECT_EQ(own.alignment(), engine::ui::TextAlignment::Right);
  EXPECT_EQ(own.fontStyle(), engine::ui::FontStyle::Bold);
  EXPECT_EQ(own.color().r, 1.0f);
  EXPECT_EQ(own.color().g, 0.0f);
  // With copyFontSize off the copy keeps its own size of 36 and does not take the target's 20.
  EXPECT_EQ(own.fontSize(), 36.0f);

  target.setText("دیگر");
  t.step();
  EXPECT_EQ(own.text(), "دیگر");

  engine::destroy(target.gameObject());
  // Two frames, so that the repeater also runs with the target already gone. The copy then keeps
  // the last text it received.
  t.step();
  t.step();
  EXPECT_EQ(own.text(), "دیگر");
}

}  // namespace
