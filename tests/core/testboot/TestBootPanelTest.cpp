/*
 * Exercises two boot-screen components on a bare canvas. One asks for the boot when its button is
 * pressed and pushes the next panel once the boot completes; the other runs a bar and an image
 * down to zero together. Both are added inside a lifecycle batch, with the fields they need
 * assigned before the batch ends.
 */
#include "core/managers/MasterManager.h"
#include "core/testboot/InitialPanel.h"
#include "core/testboot/SliderEventHandler.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelStack.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"

#include <gtest/gtest.h>

namespace ui = engine::ui;

TEST(InitialPanel, ConnectBootsOnceAndPushesThePanelWhenTheBootCompletes) {
  engine::testing::TestEngine t;
  engine::Resources::current().add("Next", [](engine::GameObject* parent) -> engine::GameObject& {
    return engine::GameObject::create("Next", parent);
  });
  auto& canvas = ui::Canvas::createRoot("Canvas");
  auto& stack = canvas.gameObject().addComponent<engine::PanelStack>();
  auto* master = Managers::MasterManager::Instance();
  ASSERT_NE(master, nullptr);

  Code::OtherClient::InitialPanel* panel = nullptr;
  {
    engine::Engine::LifecycleBatch batch(t.engine());
    engine::GameObject& screen = engine::GameObject::create("InitialPanel", &canvas.gameObject());
    screen.transform().stretch();
    panel = &screen.addComponent<Code::OtherClient::InitialPanel>();
    auto& pusher = screen.addComponent<engine::PanelPusher>();
    pusher.panelTemplate = "Next";
    panel->panelPusher = &pusher;
    panel->dropdown = &ui::createDropdown(screen, "Dropdown");
    panel->dropdown->addOptions({"Socket", "Rest"});
    // Options and a non-zero value are set so that the checks after the step can show start-up
    // emptying the list and returning the value to 0.
    panel->dropdown->setValue(1);
    panel->connectButton = &ui::createButton(screen, "Connect", "اتصال");
    panel->connectButton->transform().setAnchoredPosition({0, -300});
  }
  t.step();
  EXPECT_TRUE(panel->dropdown->options().empty());
  EXPECT_EQ(panel->dropdown->value(), 0);

  // This boot object holds no managers: the boot is asked for and stops.
  engine::LogCapture log;
  // Each matching log entry adds 1, because the comparison with npos yields a bool.
  auto boots = [&] {
    int n = 0;
    for (const auto& e : log.entries()) n += e.message.find("boot object lacks a manager") != std::string::npos;
    return n;
  };
  ASSERT_TRUE(ui::testing::click(t, *panel->connectButton));
  EXPECT_EQ(boots(), 1);
  EXPECT_FALSE(panel->connectButton->isInteractable());
  // The click still reports success on the disabled button, so the unchanged count is what shows
  // that the press was ignored.
  ASSERT_TRUE(ui::testing::click(t, *panel->connectButton));  // a second press does nothing
  EXPECT_EQ(boots(), 1);
  EXPECT_EQ(stack.size(), 0u);

  // The boot stopped early, so completion is signalled by hand. Only this signal pushes the panel;
  // the presses left the stack at 0.
  master->OnComplete();
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack.top()->templateName(), "Next");
}

TEST(SliderEventHandler, TheBarFollowsAFifteenSecondCountdown) {
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  ui::Image& slash = ui::createImage(canvas.gameObject(), "Slash");
  ui::Slider& slider = ui::createSlider(canvas.gameObject(), "Bar");
  Code::OtherClient::SliderEventHandler* handler = nullptr;
  {
    engine::Engine::LifecycleBatch batch(t.engine());
    handler = &slider.gameObject().addComponent<Code::OtherClient::SliderEventHandler>();
    handler->slash = &slash;
  }
  // 7.5 of 15 seconds leaves 0.5 on both. The tolerance of 0.01 equals 0.15 s of countdown, which
  // leaves room for frame steps.
  t.runFor(7.5);
  EXPECT_NEAR(slider.value(), 0.5, 0.01);
  EXPECT_NEAR(slash.fillAmount(), 0.5, 0.01);
  // 15.5 s in total runs past the end, and both values must rest at exactly 0.
  t.runFor(8);
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(slash.fillAmount(), 0);

  handler->ChangeYPosition(40);
  // The handler sits on the slider's own object, so it is the slider that moves.
  EXPECT_FLOAT_EQ(slider.transform().anchoredPosition().y, 40);
}
