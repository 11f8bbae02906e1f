/*
 * Plays fades and slides on a panel stack and checks what shows at the start, half-way and at the
 * end of a push or pop, and in which order events and callbacks arrive. The fixture registers
 * half-second templates; the tests then advance time and compare the logged panel events, the
 * stack's own description and a 0-to-1 measure of how much of a panel shows. Setting the stack
 * headless makes the same changes finish inside the call. The parameterised tests at the end reuse
 * the templates to destroy the stack or one of its panels half-way through a change.
 */
#include "PanelFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"

namespace engine::panels_test {
namespace {

constexpr double kSeconds = 0.5;

class PanelTransitionTest : public PanelFixture {
 protected:
  PanelTransitionTest() {
    // Transitions play only on a stack that is not headless, so without this line the pushes below
    // would finish at once and leave no half-way state to check.
    stack.headless = false;
    define("Fading", [](Panel& p) {
      p.transition = PanelTransition::Fade;
      p.transitionSeconds = kSeconds;
    });
    define("Sliding", [](Panel& p) {
      p.transition = PanelTransition::Slide;
      p.transitionSeconds = kSeconds;
    });
    define("FadingModal", [](Panel& p) {
      p.transition = PanelTransition::Fade;
      p.transitionSeconds = kSeconds;
      p.keepBelowVisible = true;
    });
  }
};

// How much of `panel` shows: 0 before its transition in, 1 in place.
float fadeShown(const Panel& p) {
  const auto* group = p.getComponent<ui::CanvasGroup>();
  // A panel without a group counts as fully shown, so the check for 0 right after a push also
  // proves that the fade has a group to work with.
  return group ? group->alpha() : 1.f;
}
float slideShown(const Panel& p) {
  // A sliding panel starts one reference width to the right: x equal to the width gives 0, half of
  // it gives 0.5, and x = 0 gives 1.
  return 1.f - p.transform().anchoredPosition().x / ui::Canvas::kReferenceResolution.x;
}

TEST_F(PanelTransitionTest, PushAndPopPlayTheirTransitionOnRealTime) {
  struct Case {
    const char* templateName;
    // A fade shows in the group's alpha and a slide in the position, so each case brings its own
    // measure and shares the checks.
    float (*shown)(const Panel&);
  };
  // Paused game time: the stack plays on real time, so a paused game still navigates.
  t.engine().setTimeScale(0);
  Ref<Panel> a = stack.push("A");
  for (const Case& c : {Case{"Fading", &fadeShown}, Case{"Sliding", &slideShown}}) {
    SCOPED_TRACE(c.templateName);
    // Reading the log also empties it, so this drops what the previous steps left and the next
    // comparison sees only this push.
    heard();
    bool done = false;
    Ref<Panel> x = stack.push(c.templateName, {}, [&] { done = true; });
    ASSERT_TRUE(x);
    EXPECT_TRUE(stack.inTransition());
    EXPECT_EQ(heard(), std::string(c.templateName) + " awake, " + c.templateName + " shown");
    EXPECT_FLOAT_EQ(c.shown(*x), 0.f) << "seen first in its start pose";
    EXPECT_TRUE(a->shown()) << "the panel below stays until the new one is in place";

    t.runFor(kSeconds / 2);
    // The wide range asks only that the panel is on its way, without tying the test to an exact
    // half-way value.
    EXPECT_GT(c.shown(*x), 0.05f);
    EXPECT_LT(c.shown(*x), 0.95f);
    EXPECT_TRUE(stack.inTransition());
    EXPECT_FALSE(done);

    // The extra 0.05 seconds carries the clock clearly past the end, so the result does not hang
    // on the last step landing exactly on it.
    t.runFor(kSeconds / 2 + 0.05);
    EXPECT_FALSE(stack.inTransition());
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(c.shown(*x), 1.f);
    EXPECT_EQ(heard(), "A hidden");

    done = false;
    stack.pop([&] { done = true; });
    EXPECT_EQ(heard(), "A shown") << "the panel below shows as the top one starts to leave";
    t.runFor(kSeconds / 2);
    EXPECT_LT(c.shown(*x), 0.95f);
    EXPECT_GT(c.shown(*x), 0.05f);
    EXPECT_TRUE(x->shown());
    t.runFor(kSeconds / 2 + 0.05);
    EXPECT_TRUE(done);
    EXPECT_EQ(heard(), std::string(c.templateName) + " hidden, " + c.templateName + " destroyed");
    EXPECT_EQ(stack.describe(), "PanelStack: A[shown]");
  }
}

TEST_F(PanelTransitionTest, AHeadlessStackMakesEveryChangeAtOnce) {
  stack.headless = true;
  stack.push("A");
  bool done = false;
  Ref<Panel> x = stack.push("Fading", {}, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(stack.inTransition());
  EXPECT_FLOAT_EQ(fadeShown(*x), 1.f);
  EXPECT_EQ(stack.describe(), "PanelStack: A[hidden] Fading[shown]");
  done = false;
  stack.swap("Sliding", {}, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(slideShown(*stack.top()), 1.f);
}

TEST_F(PanelTransitionTest, ChangesAskedForDuringATransitionWaitTheirTurn) {
  stack.push("A");
  heard();
  std::vector<std::string> done;
  Ref<Panel> fading = stack.push("Fading", {}, [&] { done.push_back("push Fading"); });
  Ref<Panel> b = stack.push("B", {}, [&] { done.push_back("push B"); });
  stack.pop([&] { done.push_back("pop"); });
  // The push of Fading is already playing, so only the push of B and the pop are counted as
  // waiting.
  EXPECT_EQ(stack.waitingChanges(), 2u);
  ASSERT_TRUE(b) << "a waiting panel is built at once";
  // B exists but stays inactive, which is why its awake event is missing from the log until its
  // turn comes.
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(stack.top(), fading.get());
  EXPECT_EQ(heard(), "Fading awake, Fading shown");

  t.runFor(kSeconds + 0.05);
  EXPECT_EQ(done, (std::vector<std::string>{"push Fading", "push B", "pop"}));
  // The pop was asked for while Fading was on top, yet it removes B: it acts on the stack as it
  // stands when its turn comes, after B has been pushed.
  EXPECT_EQ(heard(), "A hidden, B awake, B shown, Fading hidden, Fading shown, B hidden, B destroyed");
  EXPECT_EQ(stack.describe(), "PanelStack: A[hidden] Fading[shown]");
}

TEST_F(PanelTransitionTest, TapsOnTheStackAreIgnoredWhileATransitionPlays) {
  define("WithButton");
  int taps = 0;
  stack.push("WithButton", [&](Panel& p) { ui::createButton(p.gameObject(), "Go").onClick += [&] { ++taps; }; });
  GameObject& go = *stack.top()->gameObject().findChild("Go");
  ASSERT_TRUE(ui::testing::click(t, go));
  EXPECT_EQ(taps, 1);

  stack.push("FadingModal");  // no graphic of its own: taps reach the panel below
  ASSERT_TRUE(ui::testing::click(t, go));
  EXPECT_EQ(taps, 1) << "blocked during the transition";
  t.runFor(kSeconds);
  ASSERT_FALSE(stack.inTransition());
  ASSERT_TRUE(ui::testing::click(t, go));
  EXPECT_EQ(taps, 2);
}

// Something goes away half-way through a transition.
struct Interruption {
  const char* name;
  const char* change;  // "push" (Fading over A) or "pop" (Fading off A)
  const char* destroyed;  // "stack", "entering", "leaving" or "below"
  // Compared with the stack's description once the time has run out.
  const char* stackAfter;  // empty when the stack itself is gone
  bool doneCalled;
};

// GoogleTest finds this by its name and prints the case's name in failures instead of the struct's
// raw bytes.
void PrintTo(const Interruption& c, std::ostream* os) { *os << c.name; }

class PanelInterruptionTest : public PanelTransitionTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(PanelInterruptionTest, DestroyingMidTransitionIsSafe) {
  const Interruption& c = GetParam();
  Ref<Panel> a = stack.push("A");
  Ref<Panel> fading;
  // Fading must be fully in place before the pop; otherwise the pop would wait behind the push and
  // the destruction would hit the wrong transition.
  if (std::string(c.change) == "pop") {
    fading = stack.push("Fading");
    t.runFor(kSeconds + 0.05);
  }
  bool done = false;
  if (std::string(c.change) == "push") {
    fading = stack.push("Fading", {}, [&] { done = true; });
  } else {
    stack.pop([&] { done = true; });
  }
  t.runFor(kSeconds / 2);
  ASSERT_TRUE(stack.inTransition());

  const std::string what = c.destroyed;
  // Both "entering" and "leaving" fall through to the Fading panel, since it is the one moving in
  // either change.
  GameObject& victim = what == "stack" ? stack.gameObject() : what == "below" ? a->gameObject() : fading->gameObject();
  // Taken before the destruction, because the plain reference to the stack cannot tell whether its
  // object is gone, while this one turns false.
  const Ref<PanelStack> stackRef(&stack);
  destroy(victim);
  t.runFor(kSeconds);

  EXPECT_EQ(done, c.doneCalled);
  if (c.stackAfter[0] == '\0') {
    EXPECT_FALSE(stackRef);
    EXPECT_FALSE(a);
  } else {
    EXPECT_EQ(stack.describe(), c.stackAfter) << dump();
    EXPECT_FALSE(stack.inTransition());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelInterruptionTest,
    ::testing::Values(Interruption{"StackDuringPush", "push", "stack", "", false},
                      Interruption{"StackDuringPop", "pop", "stack", "", false},
                      Interruption{"EnteringPanel", "push", "entering", "PanelStack: A[shown]", true},
                      Interruption{"LeavingPanel", "pop", "leaving", "PanelStack: A[shown]", true},
                      Interruption{"PanelBelow", "push", "below", "PanelStack: Fading[shown]", true}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::panels_test
