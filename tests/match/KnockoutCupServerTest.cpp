// The knockout cup against the local game server, in each connection type:
// a Silver ticket bought from the main menu's ticket buttons, then a
// knockout match played to its result view; and the Emergency ticket paid
// in a fake store whose proof survives a lost reply and a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "core/managers/GameManager.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/testing/UiTesting.h"
#include "match/panels/EndGameModalPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "menu/modes/GameModeData.h"
#include "menu/modes/GameModeSelector.h"
#include "network/ServerAndData/UserData.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "shop/CafeBazaar.h"
#include "shop/Marketplace.h"
#include "tests/match/support/MatchPlay.h"
#include "tests/menu/support/StandInPanel.h"
#include "tournaments/GameModeTicketHandler.h"
#include "tournaments/KnockoutCupEndGameResult.h"

namespace {

using Managers::GameManager;
using matchtest::kHidden;
using ServerAndData::UserData;

// Reads the client's own copy of the tournament record, not the server's. A record that has not
// loaded, or has no knockout part, counts as holding no ticket.
bool holdsTicket() {
  const auto record = UserData::GetUserTournament();
  return record && record->KnockoutTournament && record->KnockoutTournament->HasActiveTicket;
}

// Runs a case against the local server over the connection type given as the parameter. The
// constructor resets the knockout state before the test body, and the destructor clears the
// faults, so a case does not depend on what another one left on the server.
class KnockoutCupOnServer : public matchtest::MatchPlay {
 protected:
  KnockoutCupOnServer() { control.post("knockout", json::Tree{{"reset", true}}); }
  ~KnockoutCupOnServer() override {
    // The stack's parent is the canvas made in showMenu, so destroying it takes the stack and its
    // panels along. A case that never opened the menu leaves the pointer null.
    if (stack_) engine::destroy(*stack_->gameObject().parent());
    control.post("faults/clear", json::Tree::object());
  }

  // Registers the panel templates first, because push finds a panel by its template name. Returns
  // once the shop and tournament data have arrived, so callers can read both without checking.
  MainMenuPanel& showMenu() {
    auto& resources = engine::Resources::current();
    MainMenuPanel::AddTemplate(resources);
    Panels::EndGameModalPanel::AddTemplate(resources);
    menutest::AddStandInPanel(MainMenuPanel::MatchMakeTemplate);
    // On a canvas, so that the ticket buttons can be tapped.
    engine::GameObject& canvas = engine::ui::Canvas::createRoot("MenuCanvas").gameObject();
    engine::GameObject& stack = engine::GameObject::create("Stack", &canvas);
    stack.transform().stretch();
    stack_ = &stack.addComponent<engine::PanelStack>();
    stack_->push(MainMenuPanel::TemplateName);
    MainMenuPanel& menu = *stack_->top()->getComponent<MainMenuPanel>();
    // A fatal assertion needs a function that returns void, so a timeout here is recorded while
    // the function still returns the menu.
    EXPECT_TRUE(play([&] { return UserData::GetUserShop().has_value() && UserData::GetUserTournament().has_value(); }));
    return menu;
  }
  // An operation has one name as a socket event and another as a REST endpoint. Both are passed so
  // that the count works for whichever transports the case runs.
  int count(const std::string& event, const std::string& endpoint) {
    return static_cast<int>(operationsNamed(event, endpoint).size());
  }

  // Not owned: the stack lives on its canvas. Null until showMenu has run.
  engine::PanelStack* stack_ = nullptr;
};

TEST_P(KnockoutCupOnServer, ASilverTicketBoughtInTheMenuOpensAKnockoutMatchPlayedToItsResult) {
  const std::vector<std::string> theirs{"دریا"};
  setUpMatch(kHidden, json::Tree(theirs));
  const std::string me = signIn();
  // No rate-us prompt over the menu.
  control.post("player", json::Tree{{"userId", me}, {"rating", {{"claimed", true}, {"show", false}}}});
  // Set before the menu opens, so that the mode's info already counts as seen when the mode is
  // selected below.
  PlayerPrefsUtility::SetInt("PVP_TURN_BASE_KNOCKOUT_CUP_GameMode_Info_Seen", 1);
  MainMenuPanel& menu = showMenu();
  // Raises the selection event directly, in place of scrolling to the mode.
  ButtonInfinitScroll::OnItemSelected(GameModeData(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, false, false));
  auto* tickets = stack_->top()->gameObject().getComponentInChildren<GameModeTicketHandler>(true);
  ASSERT_NE(tickets, nullptr);
  // Both conditions matter: the tap below needs buttons that have finished loading and are active
  // on the canvas.
  ASSERT_TRUE(play([&] { return !tickets->loading() && tickets->gameObject().activeInHierarchy(); }))
      << "the ticket buttons never left their loading state";
  EXPECT_EQ(tickets->silverTicket->text(), "200");
  EXPECT_FALSE(holdsTicket());

  // Read before the tap, so that the debit can be checked against it. A balance of 1000 would have
  // to become 800.
  const int coins = UserData::GetUserShop()->coin;
  // Empties the record of operations, so that the requests counted below come from this purchase
  // and not from signing in or loading the menu.
  clearOperations();
  ASSERT_TRUE(engine::ui::testing::click(t, *tickets->silverTicketButton));
  ASSERT_TRUE(play([&] { return holdsTicket() && UserData::GetUserShop()->coin == coins - 200; }))
      << "coins " << UserData::GetUserShop()->coin << " of " << coins;
  const auto bought = operationsNamed("PurchaseKnockoutTicket", "purchase_knockout_ticket");
  ASSERT_EQ(static_cast<int>(bought.size()), transports()) << "one request per transport";
  // The body carries the ticket type as a number, 0 for the Silver button.
  EXPECT_NE(bought.front().body.find(R"("TicketType":0)"), std::string::npos) << bought.front().body;
  // Holding a ticket, the selector offers match-making instead of tickets.
  GameModeSelector* selector = menu.gameModeSelector.get();
  ASSERT_TRUE(play([&] { return !tickets->gameObject().activeInHierarchy(); }));
  EXPECT_TRUE(selector->knockoutBarParent->activeSelf());

  clearOperations();
  ASSERT_TRUE(matchMake([&] { menu.MatchMakeRequest(); })) << "no match found";
  const auto asked = operationsNamed("MatchMakeRequest", "match_make_request");
  ASSERT_FALSE(asked.empty());
  // The mode also travels as a number, 6 for the knockout mode selected above.
  EXPECT_NE(asked.front().body.find(R"("GameMode":6)"), std::string::npos) << asked.front().body;
  forgetTurns();
  showGamePanel();
  playMatch({"سلام", kHidden}, theirs);
  // A fatal assertion inside playMatch leaves only that helper, so the test has to stop itself
  // here before it reads the result of an unfinished match.
  if (HasFatalFailure()) return;
  EXPECT_TRUE(wonBy(userId()));

  Panels::EndGameModalPanel* results = nullptr;
  ASSERT_TRUE(play([&] {
    // The top panel is looked up again on every poll, since the stack may be empty or still show
    // another panel until the result opens.
    results = stack_->top() ? stack_->top()->getComponent<Panels::EndGameModalPanel>() : nullptr;
    return results != nullptr;
  }));
  KnockoutCupEndGameResult* cup = results->knockoutCupEndGameResult.get();
  ASSERT_TRUE(cup->gameObject().activeInHierarchy());
  EXPECT_TRUE(cup->winsStatusHandler->gameObject().activeSelf());
  EXPECT_FALSE(cup->losesStatusHandler->gameObject().activeSelf());
  // The crown count starts at the value before this match and moves to 1 after the delay. The
  // extra second below keeps the check clear of the exact moment of change.
  EXPECT_EQ(cup->winsStatusHandler->winCrownsCount->text(), "0");
  advance(KnockoutCupEndGameResultWinStatus::TotalGamesDelay + 1);
  EXPECT_EQ(cup->winsStatusHandler->winCrownsCount->text(), "1");
  EXPECT_EQ(cup->winsStatusHandler->totalGamesCount->text(), "1");
}

TEST_P(KnockoutCupOnServer, AnEmergencyTicketPaidInTheStoreIsGrantedOnceEvenAfterALostReplyAndARestart) {
  // The store adapter of this process, made before anything asks for one.
  // Its billing pays at once with the proof the local server's fake store
  // expects: the token "fakestore-<placeholder>".
  auto& store = engine::GameObject::create("Store").addComponent<CafeBazaar>();
  ASSERT_EQ(Marketplace::Instance(), &store);
  auto billing = std::make_unique<platform::stores::FakeBillingPlugin>();
  // Runs when the plugin calls it, so it picks up the placeholder current at that time rather than
  // the one present during setup.
  billing->tokenSeed = [] { return Marketplace::PurchaseTokenPlaceHolder.value_or(std::string()); };
  // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
  // reference stays valid for as long as the store keeps the plugin.
  platform::stores::FakeBillingPlugin& plugin = *billing;
  store.plugin = std::move(billing);
  const StoreBillingConfig config{"PUBLICKEY", "Toman"};
  store.Init(&config, false);
  signIn();
  // Puts the player out of losses on the server, 2 of 2 with no active ticket. The lose view built
  // below is given matching losses by hand.
  control.post("knockout", json::Tree{{"userId", userId()},
                                     {"state", {{"hasActiveTicket", false}, {"activeTicketType", 0}, {"losses", 2},
                                                {"maxLossTolerance", 2}}}});
  // The server grants the proof, but its replies are held past the restart
  // below: the proof must wait for a later reply.
  for (const char* name : {"purchase_knockout_ticket", "PurchaseKnockoutTicket"}) {
    control.post("faults", json::Tree{{"name", name}, {"action", "late"}, {"ms", 6000}, {"count", 1}});
  }

  engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
  KnockoutCupEndGameResult& block = KnockoutCupEndGameResult::Build(canvas, {0, 0});
  block.gameObject().setActive(true);
  block.losesStatusHandler->gameObject().setActive(true);
  const auto settings = KnockoutCupSettingsData::ReadReply(
      R"({"knockoutData":{"maxLossTolerance":3,"knockoutTickets":[{"ticketType":2,"price":{"Currency":2,"Value":"tarnwick_knockout_emergency-29000"},"lossTolerance":2}]}})");
  // The lose view of a Silver holder out of losses.
  UserTournament out;
  UserKnockoutCupData cupState;
  cupState.ActiveTicketType = KnockoutTicketType::Silver;
  cupState.Losses = 2;
  cupState.MaxLossTolerance = 2;
  out.KnockoutTournament = cupState;
  block.losesStatusHandler->ShowInfo(0, 0, 3, 1, out, &settings->KnockoutAvaiableTickets[0], false);
  TicketButtonHandler& offer = *block.losesStatusHandler->ticketButton;
  ASSERT_TRUE(offer.gameObject().activeInHierarchy());
  // The price is the number after the dash in the store value, shown in thousands: 29000 becomes
  // 29.
  EXPECT_EQ(offer.priceTextTMP->text(), "29");

  clearOperations();
  ASSERT_TRUE(engine::ui::testing::click(t, *offer.button));
  // The exact comparison with 1 means that a second store purchase would fail the wait. The
  // request count may be higher, since several transports can each send one.
  ASSERT_TRUE(play([&] { return plugin.purchasesAsked.size() == 1 && count("PurchaseKnockoutTicket", "purchase_knockout_ticket") > 0; }))
      << "store purchases " << plugin.purchasesAsked.size() << ", opened " << count("InitiatePurchase", "initiate_purchase");
  EXPECT_EQ(count("InitiatePurchase", "initiate_purchase"), transports());
  ASSERT_EQ(KnockoutPendingProofs::All().size(), 1u) << "the paid proof is kept until its reply";
  // The results close and the app restarts before any reply came.
  engine::destroy(canvas);
  // Half a second is far below the 6000 ms hold, so the client must still be without a ticket.
  advance(0.5);
  EXPECT_FALSE(holdsTicket());
  // Stopping and booting the transports on the same port plays the restart. The pending proof has
  // to outlive this, as it is the only thing left to claim the ticket with.
  stopTransports();
  bootTransports(GetParam(), control.port());
  // Cleared before resending, so that the repeated proof gets its answer without the delay.
  control.post("faults/clear", json::Tree::object());

  KnockoutPendingProofs::ResendAll();
  ASSERT_TRUE(play([&] { return holdsTicket(); }));
  EXPECT_TRUE(KnockoutPendingProofs::All().empty());
  // Posting only the user id, with no state, leaves the record as it is and returns it.
  const json::Tree state = control.post("knockout", json::Tree{{"userId", userId()}})["knockout"];
  EXPECT_EQ(state["state"]["ticketPurchaseNumber"].get<int>(), 1) << "granted once";
  EXPECT_EQ(state["state"]["maxLossTolerance"].get<int>(), 3);
  // The first proof and the one sent again, on each transport.
  const std::string token = "fakestore-" + Marketplace::PurchaseTokenPlaceHolder.value_or("");
  // The server counts each arrival of the token here, while ticketPurchaseNumber above stays at 1:
  // the repeat was received but not granted again.
  EXPECT_GE(state["grants"][token].get<int>(), 2);
  // The store is reached through a process-wide instance, and the next parameter's run expects its
  // own store there.
  engine::destroy(store.gameObject());
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, KnockoutCupOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const testing::TestParamInfo<ConnectionType>& info) {
                           return std::string(json::enumName(info.param).value_or("Unknown"));
                         });

}  // namespace
