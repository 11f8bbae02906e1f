#include "core/widgets/AnimatedCheckBox.h"
#include "core/widgets/ClickWidgets.h"
#include "core/widgets/ImageRotator.h"
#include "core/widgets/IncompleteTextWithInfoPopup.h"
#include "core/widgets/SelfDisablingWidgets.h"
#include "core/widgets/TabChanger.h"
#include "core/widgets/TextWidgets.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ui = engine::ui;

TEST(AnimatedCheckBox, TheAnimatedCheckMarkComesInRealTimeEvenWhilePaused) {
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  auto& box = canvas.gameObject().addComponent<AnimatedCheckBox>();
  box.checkmark = &ui::createImage(canvas.gameObject(), "Checkmark");
  box.locked = &ui::createImage(canvas.gameObject(), "Locked");
  box.animator = &canvas.gameObject().addComponent<ui::Animator>();
  box.checkmarkCanvasGroup = &box.checkmark->gameObject().addComponent<ui::CanvasGroup>();
  std::vector<std::string> raised;
  box.onCheckboxChecked += [&] { raised.push_back("checked"); };
  box.onCheckboxLocked += [&] { raised.push_back("locked"); };
  box.onCheckboxUnchecked += [&] { raised.push_back("unchecked"); };

  box.Lock();
  EXPECT_TRUE(box.locked->gameObject().activeSelf());
  EXPECT_FALSE(box.checkmark->gameObject().activeSelf());
  t.engine().setTimeScale(0);
  box.CheckWithAnimation();
  EXPECT_EQ(raised, (std::vector<std::string>{"locked", "checked"}));
  EXPECT_EQ(box.GetState(), AnimatedCheckBoxState::Checked);
  EXPECT_EQ(box.checkmarkCanvasGroup->alpha(), 0);
  t.runFor(5.5);
  EXPECT_TRUE(box.GetAnimator()->history().empty());
  t.runFor(0.2);
  EXPECT_EQ(box.GetAnimator()->history(), std::vector<std::string>{"play Checkmark"});

  box.Uncheck();
  EXPECT_FALSE(box.checkmark->gameObject().activeSelf());
  EXPECT_FALSE(box.locked->gameObject().activeSelf());
  EXPECT_EQ(raised.back(), "unchecked");
}

TEST(AnimatedCheckBox, TheDelayedMarkComesInWithoutAnAnimationAndAPlainCheckShowsItAtOnce) {
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  auto& box = canvas.gameObject().addComponent<AnimatedCheckBox>();
  box.checkmark = &ui::createImage(canvas.gameObject(), "Checkmark");
  box.checkmarkCanvasGroup = &box.checkmark->gameObject().addComponent<ui::CanvasGroup>();
  box.CheckWithAnimation();
  EXPECT_EQ(box.checkmarkCanvasGroup->alpha(), 0);
  t.runFor(AnimatedCheckBox::CheckmarkDelay + AnimatedCheckBox::MarkFadeSeconds + 0.1);
  EXPECT_EQ(box.checkmarkCanvasGroup->alpha(), 1);

  // Checked again before the delay ends (a results view shown anew): the
  // plain check shows its mark at once and the pending one is dropped.
  box.CheckWithAnimation();
  t.runFor(1);
  box.Check();
  EXPECT_EQ(box.checkmarkCanvasGroup->alpha(), 1);
  box.Uncheck();
  box.Check();
  EXPECT_EQ(box.checkmarkCanvasGroup->alpha(), 1);
}

TEST(TabChanger, SwitchesPagesAndWrapsAroundToTheNeighbourTab) {
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  TabChanger* tabs = nullptr;
  std::vector<int> clicked;
  {
    engine::Engine::LifecycleBatch batch(t.engine());
    tabs = &canvas.gameObject().addComponent<TabChanger>();
    tabs->enabledTab = ui::Sprite();
    tabs->enabledTab->name = "tab-on";
    tabs->disabledTab = ui::Sprite();
    tabs->disabledTab->name = "tab-off";
    for (int i = 0; i < 3; ++i) {
      ui::Button& button = ui::createButton(canvas.gameObject(), "Tab" + std::to_string(i));
      button.onClick += [&clicked, i, &tabs] {
        clicked.push_back(i);
        tabs->SetCurrentIndex(i, false);
      };
      tabs->tabButtons[i] = &button;
      engine::GameObject& page = engine::GameObject::create("Page" + std::to_string(i), &canvas.gameObject());
      page.setActive(i == 0);
      tabs->tabPages[i] = &page.transform();
    }
  }
  auto page = [&](int i) { return tabs->tabPages[i]->gameObject().activeSelf(); };
  auto look = [&](int i) { return tabs->tabButtons[i]->getComponent<ui::Image>()->sprite()->name; };

  tabs->ChangeCurrentTab(false);  // from tab 0 of three: tab 2
  EXPECT_EQ(clicked, std::vector<int>{2});
  EXPECT_EQ(tabs->CurrentIndex(), 2);
  EXPECT_FALSE(page(0));
  EXPECT_TRUE(page(2));
  EXPECT_EQ(look(0), "tab-off");
  EXPECT_EQ(look(2), "tab-on");

  tabs->ChangeCurrentTab(true);  // from 2: back to 0
  EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
  EXPECT_TRUE(page(0));
  EXPECT_FALSE(page(2));
}

TEST(IncompleteTextWithInfoPopup, CompactNumbersTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},          {"999", "999"},     {"1000", "1K"},        {"12345", "12K"},
      {"999999", "999K"}, {"1999999", "1M"}, {"999000000", "999M"}, {"1234567890", "1B"},
      {"۱۲۳۴", "۱K"},  // characters, not bytes
  };
  for (const auto& [full, compact] : cases) EXPECT_EQ(IncompleteTextWithInfoPopup::CompactNumber(full), compact) << full;
}

TEST(IncompleteTextWithInfoPopup, ShowsTheWholeTextOnlyWhenItIsLong) {
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  auto& label = canvas.gameObject().addComponent<IncompleteTextWithInfoPopup>();
  label.truncatedText = &ui::createText(canvas.gameObject(), "Short");
  engine::GameObject& popup = engine::GameObject::create("Popup", &canvas.gameObject());
  label.infoText = &ui::createText(popup, "Full");
  label.infoPopup = &popup;
  popup.setActive(false);

  label.text("12345");
  EXPECT_EQ(label.truncatedText->text(), "12K");
  EXPECT_EQ(label.infoText->text(), "12345");
  label.ShowInfoPopup();
  EXPECT_FALSE(popup.activeSelf());
  label.text("123456");
  label.ShowInfoPopup();
  EXPECT_TRUE(popup.activeSelf());
  label.setEnabled(false);
  EXPECT_FALSE(popup.activeSelf());
}

TEST(ImageRotator, TurnsOnceEveryFourSecondsAtNinetyDegreesASecond) {
  engine::testing::TestEngine t;
  engine::GameObject& spinner = engine::GameObject::create("Spinner");
  spinner.addComponent<ImageRotator>().rotationSpeed = 90;
  t.runFor(1.0 + engine::testing::TestEngine::kFrame);
  EXPECT_NEAR(std::fmod(spinner.transform().localRotationZ(), 360.f), -90, 1.5);
  t.runFor(4.0);
  EXPECT_NEAR(std::fmod(spinner.transform().localRotationZ(), 360.f), -90, 1.5);

  spinner.getComponent<ImageRotator>()->setEnabled(false);
  const float paused = spinner.transform().localRotationZ();
  t.runFor(1);
  EXPECT_EQ(spinner.transform().localRotationZ(), paused);
  spinner.getComponent<ImageRotator>()->setEnabled(true);
  t.runFor(1);
  EXPECT_NEAR(spinner.transform().localRotationZ() - paused, -90, 1.5);
}

TEST(SelfDisablingWidgets, DisableAfterWaitsEachTimeAndDisablingCancelsIt) {
  engine::testing::TestEngine t;
  engine::GameObject* made = nullptr;
  {
    engine::Engine::LifecycleBatch batch(t.engine());
    made = &engine::GameObject::create("Banner");
    made->addComponent<DisableAfter>().delay = 1;
  }
  engine::GameObject& banner = *made;
  t.runFor(0.9);
  EXPECT_TRUE(banner.activeSelf());
  t.runFor(0.2);
  EXPECT_FALSE(banner.activeSelf());

  banner.setActive(true);
  t.runFor(0.5);
  banner.getComponent<DisableAfter>()->setEnabled(false);
  t.runFor(1);
  EXPECT_TRUE(banner.activeSelf());

  engine::GameObject& other = engine::GameObject::create("Other");
  auto& follower = other.addComponent<DisableGOOnDisable>();
  follower.setEnabled(false);
  EXPECT_FALSE(other.activeSelf());
}

TEST(ShadowTextHandler, FollowsTheReferenceTextAndAlpha) {
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  auto& shadow = canvas.gameObject().addComponent<ShadowTextHandler>();
  shadow.ReferenceTextMeshPro = &ui::createText(canvas.gameObject(), "Text", "سلام");
  shadow.ShadowTextMeshPro = &ui::createText(canvas.gameObject(), "Shadow");
  shadow.ShadowTextMeshPro->setColor({0, 0, 0, 1});
  shadow.ReferenceTextMeshPro->setAlpha(0.4f);
  t.step();
  EXPECT_EQ(shadow.ShadowTextMeshPro->text(), "سلام");
  EXPECT_EQ(shadow.ShadowTextMeshPro->color(), (engine::Color{0, 0, 0, 0.4f}));
}

TEST(ClickWidgets, ACoveringObjectPassesItsTapToTheButtonUnderIt) {
  engine::testing::TestEngine t;
  auto& canvas = ui::Canvas::createRoot("Canvas");
  ui::Button& under = ui::createButton(canvas.gameObject(), "Under");
  int pressed = 0;
  under.onClick += [&] { ++pressed; };
  engine::GameObject& cover = engine::GameObject::create("Cover", &canvas.gameObject());
  cover.transform().setSize({400, 400});
  cover.addComponent<ui::Image>().setColor({0, 0, 0, 0});
  auto& through = cover.addComponent<ClickThroughObject>();
  cover.addComponent<ui::Button>();
  t.step();
  through.handlePointerClick(ui::PointerEvent{cover.transform().worldRect().center(), &cover});
  EXPECT_EQ(pressed, 1);

  auto& exposer = under.gameObject().addComponent<VirtualClickExposer>();
  exposer.ClickButton();
  EXPECT_EQ(pressed, 2);
}
