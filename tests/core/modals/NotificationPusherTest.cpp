/*
 * Sends modal requests through a pusher on a canvas with a panel stack and checks what reaches the
 * stack, which texts it shows and which action runs. Each test builds a new scene, asks for a
 * modal, steps the engine before looking, then clicks and reads the stack size and the recorded
 * actions. Engine time moves only through step and runFor, so the three-second limit between
 * modals is crossed without real waiting.
 */
#include "core/modals/ModalTemplates.h"
#include "core/modals/ModalViews.h"
#include "core/modals/NotificationPusher.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelStack.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/testing/UiTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ui::testing::click;

class NotificationPusherTest : public ::testing::Test {
 protected:
  NotificationPusherTest() {
    addModalTemplates(engine::Resources::current());
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    stack = &canvas.gameObject().addComponent<engine::PanelStack>();
    pusher = &engine::GameObject::create("NotificationPusher", &canvas.gameObject()).addComponent<NotificationPusher>();
    t.step();
  }

  // Each action appends its prefix and the title to ran, so request("first") leaves "ok:first"
  // when OK runs. The lambdas capture this, so a request must not outlive the fixture.
  ModalPanelData request(const std::string& title, ModalPanelData::ModalType type = ModalPanelData::ModalType::OkCancel,
                         bool withCancelAction = true) {
    return ModalPanelData(
        title, "body of " + title, "بله", "خیر", type, [this, title] { ran.push_back("ok:" + title); },
        withCancelAction ? std::function<void()>([this, title] { ran.push_back("cancel:" + title); }) : nullptr);
  }

  // Null for an empty stack and also for a top panel without an OKCancleModal.
  OKCancleModal* shown() const {
    engine::Panel* top = stack->top();
    return top ? top->getComponent<OKCancleModal>() : nullptr;
  }

  engine::testing::TestEngine t;
  engine::PanelStack* stack = nullptr;
  NotificationPusher* pusher = nullptr;
  std::vector<std::string> ran;
};

TEST_F(NotificationPusherTest, ShowsTheCachedTextsAndRunsTheActionAfterThePop) {
  pusher->ShowModal(request("خروج از بازی"));
  t.step();
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->TileText->text(), "خروج از بازی");
  EXPECT_EQ(shown()->BodyText->text(), "body of خروج از بازی");
  EXPECT_EQ(shown()->OKBtnText->text(), "بله");
  EXPECT_EQ(shown()->CancelBtnText->text(), "خیر");
  ASSERT_TRUE(click(t, *shown()->okCancelPanelView->cancelButton()));
  EXPECT_EQ(stack->size(), 0u);
  // Comparing the whole list shows that Cancel ran exactly once and OK not at all.
  EXPECT_EQ(ran, std::vector<std::string>{"cancel:خروج از بازی"});
}

TEST_F(NotificationPusherTest, RequestsWithinThreeSecondsOfTheLastShownAreDropped) {
  pusher->ShowModal(request("first"));  // the first after start is never dropped
  t.step();
  ASSERT_TRUE(click(t, *shown()->okCancelPanelView->okButton()));
  t.runFor(2);
  pusher->ShowModal(request("second"));
  t.step();
  EXPECT_EQ(stack->size(), 0u);
  // 2 s and 1 s add up to the 3 s limit, counted from "first". The dropped "second" did not
  // restart the wait, or "third" would be dropped too.
  t.runFor(1);
  pusher->ShowModal(request("third"));
  t.step();
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->TileText->text(), "third");
  EXPECT_EQ(ran, std::vector<std::string>{"ok:first"});
}

TEST_F(NotificationPusherTest, TheThrottleIgnoresWallClockChanges) {
  pusher->ShowModal(request("first"));
  t.step();
  ASSERT_TRUE(click(t, *shown()->okCancelPanelView->okButton()));
  // The player moves the device clock a day ahead: still within 3 s.
  t.clock().setUtc(t.clock().utcNow() + std::chrono::hours(24));
  // About one second of engine time against a day of wall clock: a limit measured on the wall
  // clock would let "second" through.
  t.runFor(1);
  pusher->ShowModal(request("second"));
  t.step();
  EXPECT_EQ(stack->size(), 0u);
}

TEST_F(NotificationPusherTest, APopupShowsNothingButDelaysTheNextModal) {
  engine::LogCapture log;
  pusher->ShowModal(request("popup", ModalPanelData::ModalType::Popup));
  EXPECT_TRUE(log.contains("Type not implemented in ShowModal!", engine::LogLevel::Warning));
  t.step();
  EXPECT_EQ(stack->size(), 0u);
  // The popup counts as the last modal shown although the stack stayed empty, so a request 2.9 s
  // later is still too early.
  t.runFor(2.9);
  pusher->ShowModal(request("dropped"));
  t.step();
  EXPECT_EQ(stack->size(), 0u);
}

TEST_F(NotificationPusherTest, CancelWithoutAnActionClosesAndTheBackdropActsAsOk) {
  pusher->ShowModal(request("no cancel", ModalPanelData::ModalType::OkCancel, false));
  t.step();
  ASSERT_TRUE(click(t, *shown()->okCancelPanelView->cancelButton()));
  EXPECT_EQ(stack->size(), 0u);
  EXPECT_TRUE(ran.empty());

  // Gets past the limit started by the first modal; otherwise the next request would be dropped
  // and shown() would be null.
  t.runFor(3);
  pusher->ShowModal(request("ok only", ModalPanelData::ModalType::Ok));
  t.step();
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->okCancelPanelView->cancelButton(), nullptr);
  // A tap beside the window, on the backdrop.
  t.engine().module<engine::ui::Input>().queueClick({40, 40});
  // The click above is only queued; this step delivers it.
  t.step();
  EXPECT_EQ(stack->size(), 0u);
  EXPECT_EQ(ran, std::vector<std::string>{"ok:ok only"});
}
