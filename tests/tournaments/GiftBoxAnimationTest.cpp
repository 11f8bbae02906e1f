// The gift-box announcement's close button: unusable for its first seconds,
// and again once the box is hidden.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tournaments/boards/GiftBoxAnimationActions.h"

namespace {

TEST(GiftBoxAnimation, TheCloseButtonWaitsSixSecondsEachTimeTheBoxIsShown) {
  engine::testing::TestEngine t;
  engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();
  engine::GameObject& box = engine::GameObject::create("GiftBox", &root);
  box.setActive(false);
  engine::GameObject& back = engine::GameObject::create("Back", &root);
  auto& button = back.addComponent<engine::ui::Button>();
  auto& actions = box.addComponent<GiftBoxAnimationActions>();
  actions.blackBackButton = &button;

  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    box.setActive(true);
    EXPECT_FALSE(button.interactable());
    for (int i = 0; i < 58; ++i) t.step(0.1);
    EXPECT_FALSE(button.interactable()) << "still unusable at 5.8 seconds";
    for (int i = 0; i < 4; ++i) t.step(0.1);
    EXPECT_TRUE(button.interactable()) << "usable after 6 seconds";
    box.setActive(false);
    EXPECT_FALSE(button.interactable());
  }
  // An effect index without an effect plays nothing and does not crash.
  actions.PlayAnimation(3);
  actions.PlayAnimation(-1);
}

}  // namespace
