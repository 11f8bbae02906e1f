#include "PanelFixture.h"

#include "engine/core/Log.h"
#include "engine/panels/PanelEvents.h"

namespace engine::panels_test {
namespace {

using PanelStackTest = PanelFixture;

// Every panel on the stack is active exactly when it is shown, and the stack's
// order is the sibling order (the top drawn last).
void expectConsistent(const PanelStack& stack) {
  std::size_t lastSibling = 0;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    const Panel& p = *stack.panel(i);
    EXPECT_EQ(p.gameObject().activeSelf(), p.shown()) << p.gameObject().name();
    if (i > 0) {
      EXPECT_GT(p.gameObject().siblingIndex(), lastSibling) << p.gameObject().name();
    }
    lastSibling = p.gameObject().siblingIndex();
  }
}

TEST_F(PanelStackTest, PushPopSwapOrderVisibilityAndNotifications) {
  struct Step {
    const char* op;     // "push X", "swap X" or "pop"
    const char* stack;  // the stack afterwards, bottom first
    const char* heard;  // notifications, in order, including the frame after it
  };
  const Step steps[] = {
      {"push A", "A[shown]", "A awake, A shown"},
      {"push B", "A[hidden] B[shown]", "B awake, B shown, A hidden"},
      // A modal keeps what is below visible: B hears nothing.
      {"push Modal", "A[hidden] B[shown] Modal[shown]", "Modal awake, Modal shown"},
      {"pop", "A[hidden] B[shown]", "Modal hidden, Modal destroyed"},
      {"swap C", "A[hidden] C[shown]", "C awake, C shown, B hidden, B destroyed"},
      {"pop", "A[shown]", "A shown, C hidden, C destroyed"},
      {"pop", "empty", "A hidden, A destroyed"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.op);
    const std::string op = step.op;
    if (op.starts_with("push ")) {
      ASSERT_TRUE(stack.push(op.substr(5)));
    } else if (op.starts_with("swap ")) {
      ASSERT_TRUE(stack.swap(op.substr(5)));
    } else {
      stack.pop();
    }
    t.step();  // popped panels go at the end of the frame
    EXPECT_EQ(stack.describe(), std::string("PanelStack: ") + step.stack) << dump();
    EXPECT_EQ(heard(), step.heard);
    expectConsistent(stack);
  }
  EXPECT_EQ(stack.gameObject().childCount(), 0u) << dump();
}

TEST_F(PanelStackTest, EngineWideNewsOfAShownPanelComesAfterItsListeners) {
  t.engine().module<PanelEvents>().shown += [this](Panel& p) { log.push_back("news of " + p.gameObject().name()); };
  stack.push("A");
  stack.push("Modal");
  stack.pop();  // A stays visible under the modal: no news of it
  stack.push("B");
  stack.pop();
  t.step();
  EXPECT_EQ(heard(),
            "A awake, A shown, news of A, Modal awake, Modal shown, news of Modal, Modal hidden, "
            "B awake, B shown, news of B, A hidden, A shown, news of A, B hidden, Modal destroyed, B destroyed");
}

TEST_F(PanelStackTest, ModalOverModalKeepsTheWholeRunVisibleUntilACoveringPanel) {
  stack.push("A");
  stack.push("Modal");
  stack.push("Modal");
  EXPECT_EQ(stack.describe(), "PanelStack: A[shown] Modal[shown] Modal[shown]");
  heard();
  stack.push("B");  // hides everything below, top first
  EXPECT_EQ(stack.describe(), "PanelStack: A[hidden] Modal[hidden] Modal[hidden] B[shown]");
  EXPECT_EQ(heard(), "B awake, B shown, Modal hidden, Modal hidden, A hidden");
  stack.pop();
  EXPECT_EQ(heard(), "A shown, Modal shown, Modal shown, B hidden");
  expectConsistent(stack);
}

TEST_F(PanelStackTest, SetupRunsBeforeAwakeAndCallbacksAfterTheChange) {
  Ref<Panel> pushed = stack.push(
      "A",
      [&](Panel& p) {
        log.push_back("setup");
        EXPECT_FALSE(p.gameObject().activeSelf());
        EXPECT_EQ(p.stack(), &stack);
        EXPECT_EQ(p.templateName(), "A");
      },
      [&] { log.push_back("done"); });
  EXPECT_EQ(heard(), "setup, A awake, A shown, done");
  EXPECT_EQ(pushed.get(), stack.top());
}

TEST_F(PanelStackTest, AChangeAskedForByAListenerRunsRightAfterTheChangeInProgress) {
  // A loading panel that routes to the menu as soon as it is shown.
  Ref<Panel> loading = stack.push("A", [&](Panel& p) {
    p.getComponent<Recorder>()->whenShown = [&] { stack.push("B"); };
  });
  EXPECT_EQ(stack.describe(), "PanelStack: A[hidden] B[shown]");
  EXPECT_EQ(heard(), "A awake, A shown, B awake, B shown, A hidden");
}

TEST_F(PanelStackTest, RefusedRequestsAreLoggedAndChangeNothing) {
  LogCapture logs;
  bool done = false;
  stack.pop([&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_TRUE(logs.contains("pop on an empty stack", LogLevel::Warning));

  EXPECT_FALSE(stack.push("Missing"));
  EXPECT_TRUE(logs.contains("Missing", LogLevel::Error));
  EXPECT_EQ(stack.size(), 0u);
  EXPECT_EQ(stack.gameObject().childCount(), 0u);

  // A panel below the top can be closed; a panel that already left cannot.
  Ref<Panel> a = stack.push("A");
  stack.push("B");
  stack.close(*a);
  EXPECT_EQ(stack.describe(), "PanelStack: B[shown]");
  Panel& b = *stack.top();
  stack.pop();
  logs.clear();
  stack.close(b, [&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_TRUE(logs.contains("not on the stack", LogLevel::Warning));
}

TEST_F(PanelStackTest, AKeptPanelIsHiddenWhenPoppedAndShownAgainByItsNextPush) {
  Ref<Panel> first = stack.push("Kept");
  stack.pop();
  t.step();
  EXPECT_EQ(heard(), "Kept awake, Kept shown, Kept hidden");
  ASSERT_TRUE(first) << "a kept panel is not destroyed";
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(stack.size(), 0u);

  bool setUp = false;
  Ref<Panel> second = stack.push("Kept", [&](Panel&) { setUp = true; });
  EXPECT_EQ(second, first);
  EXPECT_TRUE(setUp);
  EXPECT_EQ(heard(), "Kept shown") << "awake runs once";

  // Two at once: the one popped first is kept, the other has no room and goes.
  Ref<Panel> third = stack.push("Kept");
  EXPECT_NE(third, first);
  stack.pop();
  stack.pop();
  t.step();
  EXPECT_TRUE(third);
  EXPECT_FALSE(first);
  EXPECT_EQ(stack.push("Kept"), third);
}

TEST_F(PanelStackTest, DestroyingAPanelTakesItOffAndShowsTheOneBelow) {
  Ref<Panel> a = stack.push("A");
  Ref<Panel> b = stack.push("B");
  heard();
  destroy(b->gameObject());
  t.step();
  EXPECT_EQ(stack.describe(), "PanelStack: A[shown]");
  EXPECT_EQ(heard(), "A shown, B destroyed");
  expectConsistent(stack);

  // A panel below the top goes without a word to the others.
  stack.push("B");
  heard();
  t.engine().destroyImmediate(a->gameObject());
  EXPECT_EQ(stack.describe(), "PanelStack: B[shown]");
  EXPECT_EQ(heard(), "A destroyed");
}

TEST_F(PanelStackTest, DestroyingTheStackDestroysItsPanelsAndRefusesNewRequests) {
  Ref<Panel> a = stack.push("A");
  stack.push("B");
  heard();
  t.engine().destroyImmediate(stack.gameObject());
  EXPECT_FALSE(a);
  EXPECT_EQ(heard(), "A destroyed, B destroyed") << "no shown or hidden while the stack goes";
}

TEST_F(PanelStackTest, ListenersOfNestedPanelsAndDisabledListenersHearNothing) {
  define("Outer");
  Ref<Panel> outer = stack.push("Outer", [&](Panel& p) {
    GameObject& inner = GameObject::create("Inner", &p.gameObject());
    inner.addComponent<Panel>();
    inner.addComponent<Recorder>().log = &log;
    GameObject& child = GameObject::create("Child", &p.gameObject());
    child.addComponent<Recorder>().log = &log;
    GameObject& off = GameObject::create("Off", &p.gameObject());
    off.addComponent<Recorder>().log = &log;
    off.getComponent<Recorder>()->setEnabled(false);
  });
  EXPECT_EQ(heard(), "Outer awake, Inner awake, Child awake, Off awake, Outer shown, Child shown");
}

}  // namespace
}  // namespace engine::panels_test
