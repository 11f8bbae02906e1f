/*
 * Covers the components that open and close panels for other code: PanelPusher, PanelPopper and
 * the standard OK/Cancel dialog. A pusher finds a stack, pushes its template and later raises
 * onConfirm or onCancel, once the dialog has left the stack. The tests record each answer together
 * with the stack's state at that moment, so one string comparison checks both the answer and the
 * order. Screen "A" lies at the bottom of the fixture's stack from the start.
 */
#include "PanelFixture.h"

#include "engine/core/Log.h"
#include "engine/panels/OkCancelPanelView.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelPusher.h"
#include "engine/ui/testing/UiTesting.h"

namespace engine::panels_test {
namespace {

class PanelPusherTest : public PanelFixture {
 protected:
  // Registers the dialog with and without a Cancel button, then puts A on the stack. The closing
  // heard() throws away A's own awake and shown entries, so a test starts with an empty log.
  PanelPusherTest() {
    Resources::current().add("Confirm", [](GameObject* parent) -> GameObject& {
      return OkCancelPanelView::build(parent).gameObject();
    });
    Resources::current().add("Notice", [](GameObject* parent) -> GameObject& {
      return OkCancelPanelView::build(parent, false).gameObject();
    });
    stack.push("A");
    heard();
  }

  // A modal service's pusher, outside the stack (it finds the scene's stack).
  PanelPusher& service(const char* templateName) {
    auto& pusher = GameObject::create("Service").addComponent<PanelPusher>();
    pusher.panelTemplate = templateName;
    // The stack is described inside the handler, not afterwards. "confirm with PanelStack:
    // A[shown]" therefore shows that the dialog was already off the stack when the event was
    // raised.
    pusher.onConfirm += [this] { answers.push_back("confirm with " + stack.describe()); };
    pusher.onCancel += [this] { answers.push_back("cancel with " + stack.describe()); };
    return pusher;
  }

  std::vector<std::string> answers;
};

TEST_F(PanelPusherTest, TappingOkOrCancelPopsTheDialogThenRaisesThePushersEvent) {
  struct Case {
    const char* templateName;
    const char* button;
    const char* answer;
  };
  // "Notice" is built without a Cancel button, so it has no cancel case.
  for (const Case& c : {Case{"Confirm", "Window/OkButton", "confirm"}, Case{"Confirm", "Window/CancelButton", "cancel"},
                        Case{"Notice", "Window/OkButton", "confirm"}}) {
    SCOPED_TRACE(std::string(c.templateName) + " " + c.button);
    answers.clear();
    // Each round makes a new pusher, and dialog->pusher() must name that one rather than one left
    // over from an earlier round.
    PanelPusher& pusher = service(c.templateName);
    Ref<Panel> dialog = pusher.push();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->pusher(), &pusher);
    EXPECT_EQ(stack.describe(), "PanelStack: A[shown] OkCancelPanel[shown]") << "a dialog keeps the screen visible";

    ASSERT_TRUE(ui::testing::click(t, *dialog->gameObject().findChild(c.button)));
    EXPECT_EQ(answers, (std::vector<std::string>{std::string(c.answer) + " with PanelStack: A[shown]"}));
    EXPECT_EQ(heard(), "") << "the screen below heard nothing";
  }
}

TEST_F(PanelPusherTest, TheStandardDialogHasEveryPartAndNoCancelWhenAskedWithout) {
  Ref<Panel> confirm = stack.push("Confirm");
  auto* view = confirm->getComponent<OkCancelPanelView>();
  ASSERT_NE(view, nullptr);
  view->setTexts("خروج از بازی", "آیا مطمئن هستید؟", "خروج", "بازگشت");
  // The path uses OkCancelPanel, the name of the object that build() makes, and not "Confirm", the
  // name its template is registered under.
  EXPECT_EQ(ui::testing::plainTextAt("Canvas/Stack/OkCancelPanel/Window/Title"), "خروج از بازی");
  EXPECT_EQ(ui::testing::plainTextAt("Canvas/Stack/OkCancelPanel/Window/OkButton"), "خروج");
  EXPECT_EQ(ui::testing::plainTextAt("Canvas/Stack/OkCancelPanel/Window/CancelButton"), "بازگشت");
  const Rect ok = view->okButton()->transform().worldRect();
  const Rect cancel = view->cancelButton()->transform().worldRect();
  EXPECT_GT(ok.x, cancel.xMax()) << "OK on the right of a right-to-left dialog\n" << dump();
  // A button collapsed to zero width could still pass the position check above.
  EXPECT_GT(ok.width, 0);

  Ref<Panel> notice = stack.push("Notice");
  auto* okOnly = notice->getComponent<OkCancelPanelView>();
  EXPECT_EQ(okOnly->cancelButton(), nullptr);
  // There is no Cancel button to take the last text, and setTexts must cope with that.
  okOnly->setTexts("title", "body", "ok", "ignored");
  EXPECT_EQ(okOnly->okText()->text(), "ok");
}

TEST_F(PanelPusherTest, ASecondAnswerBeforeTheDialogIsGoneIsIgnored) {
  // Lets transitions take real time, which opens a gap between the answer and the moment the
  // dialog is gone.
  stack.headless = false;
  PanelPusher& pusher = service("Confirm");
  Ref<Panel> dialog = pusher.push();
  // Set after the push, so the fade is in place for the closing. Both waits of 0.5 s are longer
  // than its 0.3 s.
  dialog->transition = PanelTransition::Fade;
  dialog->transitionSeconds = 0.3;
  t.runFor(0.5);
  auto* view = dialog->getComponent<OkCancelPanelView>();
  // The first answer wins: the cancel and the second confirm arrive while the dialog is still
  // closing and must add nothing.
  view->confirm();
  view->cancel();
  view->confirm();
  EXPECT_TRUE(answers.empty()) << "the answer comes once the dialog is gone";
  t.runFor(0.5);
  EXPECT_EQ(answers, (std::vector<std::string>{"confirm with PanelStack: A[shown]"}));
}

TEST_F(PanelPusherTest, APusherOnTheStacksOwnTemplatePushesTheFirstPanel) {
  // Stack and pusher sit on the same object, so the pusher has a stack at hand that differs from
  // the fixture's, which is also in the scene.
  Resources::current().add("PanelStack", [](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::create("PanelStack", parent);
    root.transform().stretch();
    root.addComponent<PanelStack>();
    root.addComponent<PanelPusher>().panelTemplate = "B";
    return root;
  });
  GameObject* app = Resources::current().instantiate("PanelStack", &canvas.gameObject());
  ASSERT_NE(app, nullptr);
  auto* pusher = app->getComponent<PanelPusher>();
  ASSERT_NE(pusher, nullptr);
  EXPECT_EQ(pusher->targetStack(), app->getComponent<PanelStack>()) << "its own stack, not the first one";
  ASSERT_TRUE(pusher->push());
  EXPECT_EQ(app->getComponent<PanelStack>()->describe(), "PanelStack: B[shown]");
}

TEST_F(PanelPusherTest, APusherWithoutAStackOrTemplateLogsAndPushesNothing) {
  LogCapture logs;
  auto& pusher = GameObject::create("Orphan").addComponent<PanelPusher>();
  // The fixture's stack still exists at this point, so the missing template is the one thing that
  // stops the push.
  EXPECT_FALSE(pusher.push());
  EXPECT_TRUE(logs.contains("no panel template", LogLevel::Error));
  // Takes away the stack that the pusher would otherwise find. The fixture's stack reference must
  // not be used after this.
  t.engine().destroyImmediate(stack.gameObject());
  pusher.panelTemplate = "A";
  EXPECT_FALSE(pusher.push());
  EXPECT_TRUE(logs.contains("no panel stack", LogLevel::Error));
}

TEST_F(PanelPusherTest, APopperClosesThePanelItIsInElseTheTopPanel) {
  // Inside A, under a modal: A goes, the modal stays.
  stack.push("Modal");
  // Panels are numbered from the bottom, so panel(0) is A. As a child of A, the popper closes A
  // although Modal is on top.
  auto& inA = GameObject::create("Close", &stack.panel(0)->gameObject()).addComponent<PanelPopper>();
  inA.pop();
  EXPECT_EQ(stack.describe(), "PanelStack: Modal[shown]");

  // Outside any panel: the top one goes.
  stack.push("B");
  auto& outside = GameObject::create("Back", &canvas.gameObject()).addComponent<PanelPopper>();
  // The canvas object is not inside a panel, so the popper falls back to the top panel. Removing
  // B, which covered Modal, makes Modal visible again.
  outside.pop();
  EXPECT_EQ(stack.describe(), "PanelStack: Modal[shown]");
}

}  // namespace
}  // namespace engine::panels_test
