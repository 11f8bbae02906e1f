#pragma once
// Test helpers for screens: tap what a player would tap, press Back, type,
// read labels. Taps go through the real path (a queued touch at the centre of
// the object's rectangle, dispatched by the next frame), so a covered or
// hidden button fails the test with a dump of the scene instead of being
// pressed behind the player's back.
//
//   ASSERT_TRUE(ui::testing::click(t, "Canvas/Popup/OK"));
//   ui::testing::pressBack(t);
//   ASSERT_TRUE(ui::testing::typeText("Canvas/Phone/Input", "09120000000"));
//   EXPECT_EQ(ui::testing::plainTextAt("Canvas/Popup/Title"), "...");

#include "engine/testing/TestEngine.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine::ui::testing {

// Taps the centre of `target` and runs one frame. Fails, without tapping,
// when the target is inactive or when the touch would be handled elsewhere
// than by the target's own handler (its nearest click or pointer-down
// handler upwards; the target itself when it has none).
[[nodiscard]] ::testing::AssertionResult click(engine::testing::TestEngine& t, const GameObject& target);
[[nodiscard]] ::testing::AssertionResult click(engine::testing::TestEngine& t, const Component& target);
[[nodiscard]] ::testing::AssertionResult click(engine::testing::TestEngine& t, std::string_view path);

// Presses and releases the Back key (Escape) and runs one frame.
void pressBack(engine::testing::TestEngine& t);

// Selects the field and types `text` into it as a keyboard would: one
// onValueChanged per accepted character, up to the character limit. Fails
// when the field cannot take typing (inactive, not interactable, read-only).
[[nodiscard]] ::testing::AssertionResult typeText(InputField& field, std::string_view text);
[[nodiscard]] ::testing::AssertionResult typeText(std::string_view path, std::string_view text);

// The plain text (tags removed) of the label at `path` (on the object or its
// first descendant with one); an empty text and a test failure when there is
// no such label.
std::string plainTextAt(std::string_view path);

}  // namespace engine::ui::testing
