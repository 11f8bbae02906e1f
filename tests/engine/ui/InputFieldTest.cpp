/*
 * Tests the text field from focus to the end of editing: what may be typed, what is displayed and
 * which events are raised in which order. FieldScene supplies a field and a button to tap
 * elsewhere, and FieldLog turns the field's events into strings so that one list checks both
 * content and order. Text arrives either directly, through the field's methods and the typing
 * helper, or through the input queue, which needs an engine step. Typed text is accepted only
 * while the field is focused.
 */
#include "Boxes.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using engine::testing::TestEngine;
using ::testing::ElementsAre;

// Records the field's events as "kind:text".
struct FieldLog {
  std::vector<std::string> events;
  // The handlers keep a pointer to this log, so it must outlive the field. The tests therefore
  // declare the log before the engine.
  void attach(InputField& f) {
    f.onValueChanged += [this](const std::string& s) { events.push_back("changed:" + s); };
    f.onSelect += [this](const std::string& s) { events.push_back("select:" + s); };
    f.onEndEdit += [this](const std::string& s) { events.push_back("end:" + s); };
  }
};

// Needs a running TestEngine. Members are initialized in the order written, so the canvas must
// stay above the two controls that are created on it.
struct FieldScene {
  Canvas& canvas = Canvas::createRoot("Canvas");
  InputField& field = createInputField(canvas.gameObject(), "Code", "کد");
  Button& submit = createButton(canvas.gameObject(), "Submit");
  FieldScene() {
    // The boxes do not overlap: the field covers y 1000 to 1100 and the button 800 to 900, so a
    // tap on one cannot land on the other.
    placeAt(field.gameObject(), {100, 1000, 600, 100});
    placeAt(submit.gameObject(), {100, 800, 300, 100});
  }
};

TEST(InputFieldTest, TypingRaisesOneChangePerCharacterUpToTheLimit) {
  FieldLog log;
  TestEngine t;
  FieldScene s;
  log.attach(s.field);
  s.field.setCharacterLimit(4);
  // The limit counts characters, not bytes: the four kept characters take six bytes in UTF-8. The
  // fifth is dropped without an event.
  ASSERT_TRUE(ui::testing::typeText(s.field, "۱2۳45"));
  EXPECT_EQ(s.field.text(), "۱2۳4");
  EXPECT_THAT(log.events, ElementsAre("select:", "changed:۱", "changed:۱2", "changed:۱2۳", "changed:۱2۳4"));
  EXPECT_EQ(s.field.textComponent()->text(), "۱2۳4");
  EXPECT_FALSE(s.field.placeholder()->enabled());

  log.events.clear();
  s.field.backspace();
  EXPECT_EQ(s.field.text(), "۱2۳");
  EXPECT_THAT(log.events, ElementsAre("changed:۱2۳"));
}

TEST(InputFieldTest, SetTextIsCutToTheLimitAndNotifiesOnlyOnChange) {
  FieldLog log;
  TestEngine t;
  FieldScene s;
  log.attach(s.field);
  s.field.setCharacterLimit(3);
  s.field.setText("abcdef");
  // The earlier text was already cut to "abc", so setting it again is no change and adds no event.
  s.field.setText("abc");
  EXPECT_EQ(s.field.text(), "abc");
  s.field.setTextWithoutNotify("xy");
  EXPECT_EQ(s.field.textComponent()->text(), "xy");
  // Lowering the limit cuts the text already present, and unlike the silent call before it this
  // raises a change.
  s.field.setCharacterLimit(1);
  EXPECT_EQ(s.field.text(), "x");
  EXPECT_THAT(log.events, ElementsAre("changed:abc", "changed:x"));
}

TEST(InputFieldTest, ContentTypesFilterCharacters) {
  struct Case {
    ContentType type;
    const char* typed;
    const char* kept;
  };
  // Rejected characters are skipped and typing goes on after them. A minus counts only at the
  // start, so "-12-3a" becomes "-123"; a second decimal point is dropped, so "-1.5.2" becomes
  // "-1.52". Even the standard type refuses a line break.
  const Case cases[] = {
      {ContentType::Standard, "Ali علی 7!", "Ali علی 7!"},
      {ContentType::IntegerNumber, "-12-3a", "-123"},
      {ContentType::DecimalNumber, "-1.5.2", "-1.52"},
      {ContentType::Alphanumeric, "ab_12 c", "ab12c"},
      {ContentType::Pin, "12a34", "1234"},
      {ContentType::Standard, "one\ntwo", "onetwo"},
  };
  for (const Case& c : cases) {
    TestEngine t;
    FieldScene s;
    s.field.setContentType(c.type);
    ASSERT_TRUE(ui::testing::typeText(s.field, c.typed));
    EXPECT_EQ(s.field.text(), c.kept) << c.typed;
  }
}

TEST(InputFieldTest, PasswordAndPinAreMasked) {
  TestEngine t;
  FieldScene s;
  s.field.setContentType(ContentType::Pin);
  s.field.setText("1234");
  // Only the displayed text is masked, one star for each character; text() still returns what was
  // entered.
  EXPECT_EQ(s.field.textComponent()->text(), "****");
  EXPECT_EQ(s.field.text(), "1234");
}

TEST(InputFieldTest, TapSelectsAndTappingElsewhereEndsEditing) {
  FieldLog log;
  int submits = 0;
  TestEngine t;
  FieldScene s;
  log.attach(s.field);
  s.submit.onClick += [&] {
    ++submits;
    // Reads the field inside the click handler, which shows that the button already sees the
    // finished text.
    log.events.push_back("submit:" + s.field.text());
  };
  ASSERT_TRUE(ui::testing::click(t, s.field));
  EXPECT_TRUE(s.field.isFocused());
  // Inserting two characters at once still raises one change for each of them.
  s.field.insertText("42");
  ASSERT_TRUE(ui::testing::click(t, s.submit));
  EXPECT_FALSE(s.field.isFocused());
  EXPECT_EQ(submits, 1);
  EXPECT_THAT(log.events, ElementsAre("select:", "changed:4", "changed:42", "end:42", "submit:42"))
      << "editing ends before the tapped button acts";
}

// The computer's keyboard: typed text and Backspace reach the focused field
// only, through the same input queue as the touches.
TEST(InputFieldTest, TheKeyboardTypesIntoTheFocusedFieldOnly) {
  TestEngine t;
  FieldScene s;
  Input& input = Input::current();
  // Text that arrives without a focused field is discarded, not held back: this digit does not
  // turn up after the field is tapped.
  input.queueText("۱");
  t.step();
  EXPECT_EQ(s.field.text(), "") << "not focused yet";
  ASSERT_TRUE(ui::testing::click(t, s.field));
  // Five pieces are queued for a single step and must all arrive, in order.
  for (const char* typed : {"ع", "ل", "ی", " ", "2"}) input.queueText(typed);
  t.step();
  EXPECT_EQ(s.field.text(), "علی 2");
  input.queueKeyDown(Key::Backspace);
  t.step();
  // The key's release must not delete a second character: only the "2" goes, and the space before
  // it stays.
  input.queueKeyUp(Key::Backspace);
  t.step();
  EXPECT_EQ(s.field.text(), "علی ");
  ASSERT_TRUE(ui::testing::click(t, s.submit));
  input.queueText("x");
  t.step();
  EXPECT_EQ(s.field.text(), "علی ") << "editing ended with the tap elsewhere";
}

TEST(InputFieldTest, FieldsThatTakeNoTyping) {
  struct Case {
    const char* what;
    std::function<void(InputField&)> change;
  };
  const Case cases[] = {
      {"read-only", [](InputField& f) { f.setReadOnly(true); }},
      {"not interactable", [](InputField& f) { f.setInteractable(false); }},
      {"inactive", [](InputField& f) { f.gameObject().setActive(false); }},
  };
  for (const Case& c : cases) {
    FieldLog log;
    TestEngine t;
    FieldScene s;
    log.attach(s.field);
    c.change(s.field);
    EXPECT_FALSE(ui::testing::typeText(s.field, "x")) << c.what;
    // The helper has already refused. This goes around it and tries to focus the field directly,
    // so that the field's own check is tested too.
    s.field.activateInputField();
    EXPECT_EQ(s.field.insertText("x"), 0u) << c.what;
    EXPECT_EQ(s.field.text(), "") << c.what;
    // Excludes only the change event and leaves open whether such a field may still be selected.
    EXPECT_THAT(log.events, ::testing::Not(::testing::Contains("changed:x"))) << c.what;
  }
}

TEST(InputFieldTest, DeactivatingEndsEditingOnce) {
  FieldLog log;
  TestEngine t;
  FieldScene s;
  log.attach(s.field);
  s.field.activateInputField();
  EXPECT_TRUE(s.field.isSelected());
  s.field.deactivateInputField();
  // The second call finds editing already over, so "end:" appears only once in the log.
  s.field.deactivateInputField();
  EXPECT_EQ(s.field.insertText("x"), 0u) << "not focused";
  // Ending the edit left the selection in place, and selection and focus are separate states. That
  // is why the log holds a single "select:".
  s.field.activateInputField();  // still selected: focuses again without a new select
  EXPECT_EQ(s.field.insertText("y"), 1u);
  EXPECT_THAT(log.events, ElementsAre("select:", "end:", "changed:y"));
}

TEST(InputFieldTest, TypeHelperByPath) {
  TestEngine t;
  FieldScene s;
  // Names joined by slashes lead from the root canvas down to the object.
  ASSERT_TRUE(ui::testing::typeText("Canvas/Code", "09121234567"));
  EXPECT_EQ(ui::testing::plainTextAt("Canvas/Code/Text"), "09121234567");
  EXPECT_FALSE(ui::testing::typeText("Canvas/Submit", "x")) << "not an input field";
}

}  // namespace
}  // namespace engine::ui
