// The in-match power-up list: it builds its cards once per showing of its
// object (the catalogue read once), asks for the wallet on every opening,
// empties at the end of the match, closes with the Back key taking only its
// own action, and can be read on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/InGamePowerUpCard.h"
#include "powerups/PowerUpMatchState.h"
#include "powerups/PowerUpModal.h"
#include "tests/powerups/support/PowerUpReplies.h"
#include "tests/support/ScreenLegibility.h"

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

// Opens a PowerUpModal on a test canvas, sends it the state, catalogue and wallet replies by hand,
// and checks the cards it lists, its loading box, the coin text and its place among the Back
// actions. The list needs both the state and a catalogue, and it is ready after the next engine
// step, which replies() takes. Hiding the modal's object and showing it again starts a new
// showing, in which the list may be built anew. This state gives the player two live power-ups of
// ability 2, rarity 1.
constexpr const char* kState =
    R"({"userId":"me","ownedPowerUps":{},"liveOwnedPowerUps":{"2":{"rarities":{"1":2}}},"usedPowers":[]})";

struct ModalFixture : ::testing::Test {
  ModalFixture() {
    PowerUpMatchState::PlayerHealth = [] { return std::optional<int>(1); };
    {
      // The inner block closes the batch before the first step, so the modal and the Back handler
      // are fully set up when the step runs.
      engine::Engine::LifecycleBatch batch(t.engine());
      engine::GameObject::create("Back").addComponent<BackButtonHandler>();
      canvas = &engine::ui::Canvas::createRoot("Canvas").gameObject();
      modal = &PowerUpModal::Create(*canvas);
    }
    t.step();
  }
  ~ModalFixture() override {
    // The hook and the stored wallet are global, so they are cleared here to keep one test's
    // values out of the next.
    PowerUpMatchState::PlayerHealth = nullptr;
    ServerAndData::UserData::UserShop.reset();
  }
  // Sends the state first and then the catalogue; the step afterwards lets the modal build its
  // list before a test counts the cards.
  void replies(const std::string& catalogue) {
    SocketIOHandler::GetUserPowerUp()(SocketIO3Response{200, "GetUserPowerUp", kState});
    RestHandler::GetShopItems()(RestResponse(200, "get_shop_items", catalogue));
    t.step();
  }
  void wallet(int coins) {
    RestHandler::GetUserShop()(
        RestResponse(200, "get_user_shop", R"({"coin":)" + std::to_string(coins) + R"(,"key":2,"inventory":[]})"));
  }
  std::size_t cards() const { return modal->CreatedPowerUps().size(); }

  engine::testing::TestEngine t;
  engine::GameObject* canvas = nullptr;
  PowerUpModal* modal = nullptr;
};

TEST_F(ModalFixture, OpeningAgainAsksForTheWalletButBuildsTheListOnce) {
  modal->ShowModal();
  EXPECT_TRUE(modal->Open());
  EXPECT_TRUE(modal->loadingBox->activeSelf());
  replies(poweruptest::catalogueReply());
  // Four abilities with three rarities each, in that order, so a card's index divided by 3 is its
  // ability and the remainder its rarity.
  EXPECT_EQ(cards(), 12u);
  EXPECT_FALSE(modal->loadingBox->activeSelf());
  wallet(900);
  EXPECT_EQ(modal->coinQuantity->text(), "900");
  // The rare heal the player owns shows its count; the others their price.
  InGamePowerUp& rareHeal = *modal->CreatedPowerUps()[7];
  // Index 7 is ability 2, rarity 1, the one owned twice in kState. Index 6 is the same ability at
  // rarity 0, which is not owned and shows its price.
  EXPECT_EQ(rareHeal.Quantity(), 2);
  EXPECT_EQ(modal->CreatedPowerUps()[6]->price->text(), "100");
  // Each listed card shows its own ability and its price's currency.
  for (std::size_t i = 0; i < cards(); ++i) {
    const InGamePowerUp& card = *modal->CreatedPowerUps()[i];
    EXPECT_EQ(card.powerUpImage->sprite()->name, PowerUpIconSprite(static_cast<PowerUpAbility>(i / 3)).name) << i;
    // Ability 3, at indexes 9 to 11, is priced in keys and the others in coins.
    EXPECT_EQ(card.priceCurrency->image->sprite()->name, i / 3 == 3 ? "Key" : "CoinIcon") << i;
  }

  // The second catalogue has no power-ups, so a rebuilt list would be empty; still having 12 cards
  // shows that it was left alone.
  modal->ShowModal();
  replies(poweruptest::catalogueWithoutPowerUps());
  EXPECT_EQ(cards(), 12u);
  wallet(850);
  EXPECT_EQ(modal->coinQuantity->text(), "850");
}

TEST_F(ModalFixture, TheEndOfTheMatchEmptiesTheListUntilTheModalWasHidden) {
  modal->ShowModal();
  replies(poweruptest::catalogueReply());
  ASSERT_EQ(cards(), 12u);
  SocketIOHandler::EndGame()(SocketIO3Response{200, "EndGame", "{}"});
  t.step();
  EXPECT_EQ(cards(), 0u);
  // Checks the container too, since the cards' objects must be gone and not merely the modal's
  // record of them.
  EXPECT_EQ(modal->powerUpsContainer->childCount(), 0u);
  // Opening again is not enough after the end of a match: even full replies leave the list empty
  // until the object has been switched off and on.
  modal->ShowModal();
  replies(poweruptest::catalogueReply());
  EXPECT_EQ(cards(), 0u);
  modal->gameObject().setActive(false);
  modal->gameObject().setActive(true);
  modal->ShowModal();
  // The catalogue was read once: the state alone builds the list again.
  SocketIOHandler::GetUserPowerUp()(SocketIO3Response{200, "GetUserPowerUp", kState});
  t.step();
  EXPECT_EQ(cards(), 12u);
}

TEST_F(ModalFixture, ACatalogueWithoutPowerUpsListsNothingAndStopsLoading) {
  modal->ShowModal();
  replies(poweruptest::catalogueWithoutPowerUps());
  EXPECT_EQ(cards(), 0u);
  // An empty result still counts as updated; otherwise the loading box would stay up for good.
  EXPECT_TRUE(modal->Updated());
  EXPECT_FALSE(modal->loadingBox->activeSelf());
}

TEST_F(ModalFixture, BackClosesTheModalAndLeavesTheOtherBackActions) {
  auto* back = BackButtonHandler::Instance();
  ASSERT_NE(back, nullptr);
  int others = 0;
  // Added before the modal opens, so the modal's own action lies above it and takes the first
  // press.
  back->AddBackAction([&] { ++others; });
  modal->ShowModal();
  // Opening twice must add one action and not two, or the second press below would not reach the
  // other one.
  modal->ShowModal();
  back->HandleBackButtonPress();
  EXPECT_FALSE(modal->Open());
  EXPECT_FALSE(modal->darkBG->activeSelf());
  EXPECT_EQ(others, 0);
  modal->CloseModal();  // already closed: takes nothing off the stack
  back->HandleBackButtonPress();
  EXPECT_EQ(others, 1);
}

TEST_F(ModalFixture, TheOpenListCanBeRead) {
  UserShop shop;
  shop.coin = 250;
  shop.key = 1;
  // Puts a wallet in place before the opening; the reply of 900 coins comes after it.
  ServerAndData::UserData::UserShop = shop;
  modal->ShowModal();
  replies(poweruptest::catalogueReply());
  wallet(900);
  t.runFor(0.5);
  // Saves a picture in the test's temporary folder, and the joined problems become the failure
  // message.
  const auto problems = screencheck::check(
      t.engine(), *canvas,
      {.picture = (std::filesystem::path(::testing::TempDir()) / "pushop-power-up-list.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

}  // namespace
