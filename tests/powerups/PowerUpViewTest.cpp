// The base view of power-up cards: the quantity badge text and the dimmed
// look of a switched-off button.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Widgets.h"
#include "powerups/PowerUp.h"

namespace {

// Makes three inherited PowerUp methods public so the tests can call them directly on a card put
// together from a button, an overlay image and a badge. The tests read the result from the
// widgets: the text, the button's state and which objects are active.
struct Card : PowerUp {
  using PowerUp::SetButtonIntractable;
  using PowerUp::SetPowerUpQuantity;
  using PowerUp::SetQuantityObjectActiveStatus;
};

struct PowerUpView : ::testing::Test {
  PowerUpView() {
    auto& root = engine::GameObject::create("Card");
    card = &root.addComponent<Card>();
    card->PowerUpButton = engine::ui::createButton(root, "Button");
    card->PowerUpDisableImage = engine::ui::createImage(root, "Dim");
    // The text gets a badge object as its parent, because it is the parent that the quantity
    // switch turns on and off.
    auto& badge = engine::GameObject::create("Badge", &root);
    card->PowerUpQuantityTMPText = engine::ui::createText(badge, "Quantity");
  }
  bool dimmed() const { return card->PowerUpDisableImage->gameObject().activeSelf(); }

  engine::testing::TestEngine t;
  Card* card = nullptr;
};

TEST_F(PowerUpView, TheQuantityIsTheCountAndASmallXUnclamped) {
  // Zero and negative counts are written as they are: -2 gives "-2" followed by the small x.
  for (auto [count, text] : {std::pair{0, "0<size=70%>x</size>"}, std::pair{-2, "-2<size=70%>x</size>"},
                             std::pair{12, "12<size=70%>x</size>"}}) {
    card->SetPowerUpQuantity(count);
    EXPECT_EQ(card->PowerUpQuantityTMPText->text(), text);
  }
  card->SetQuantityObjectActiveStatus(false);
  EXPECT_FALSE(card->PowerUpQuantityTMPText->gameObject().parent()->activeSelf());
}

TEST_F(PowerUpView, OnlyASwitchedOffButtonAskedToLookDisabledShowsTheOverlay) {
  struct Case {
    bool state, disable, interactable, overlay;
  };
  // The button follows state alone. The overlay needs state false and disable true, so one case in
  // four shows it.
  for (const Case& c : {Case{false, true, false, true}, Case{false, false, false, false}, Case{true, true, true, false},
                        Case{true, false, true, false}}) {
    card->SetButtonIntractable(c.state, c.disable);
    EXPECT_EQ(card->PowerUpButton->interactable(), c.interactable) << c.state << c.disable;
    EXPECT_EQ(dimmed(), c.overlay) << c.state << c.disable;
  }
  // Without an overlay, or once it is gone, only the button changes.
  engine::Engine::current().destroyImmediate(card->PowerUpDisableImage->gameObject());
  // The overlay's object has just been destroyed, so this call must cope with the missing image
  // and still switch the button off.
  card->SetButtonIntractable(false, true);
  EXPECT_FALSE(card->PowerUpButton->interactable());
}

}  // namespace

