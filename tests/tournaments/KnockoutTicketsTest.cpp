// The knockout cup in the main menu: the records as the wire gives them,
// the ticket buttons' colours, free state, loading state and purchase
// replies, and the loss bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "tournaments/GameModeTicketHandler.h"
#include "tournaments/KnockoutCupSettingsData.h"
#include "tournaments/KnockoutMenuLayout.h"
#include "tournaments/KnockoutStatsVisualHandler.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::EnvelopeFields;
using ServerAndData::UserData;

// Red marks a price the wallet cannot pay, white one it can pay or one that is free.
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Builds a settings reply with a Silver ticket (type 0, allowance 2) and a Gold one (type 1,
// allowance 3). The prices are passed as strings, as the reply carries them, which lets a test put
// "five" where a number belongs. The last argument sets how many boxes the loss bar has.
std::string Settings(const std::string& silver, int silverCurrency, const std::string& gold, int goldCurrency,
                     int boxes = 3) {
  return R"({"knockoutData":{"maxLossTolerance":)" + std::to_string(boxes) + R"(,"knockoutTickets":[)"
         R"({"ticketType":0,"price":{"Currency":)" + std::to_string(silverCurrency) + R"(,"Value":")" + silver +
         R"("},"lossTolerance":2,"recoverFromLoss":true},)"
         R"({"ticketType":1,"price":{"Currency":)" + std::to_string(goldCurrency) + R"(,"Value":")" + gold +
         R"("},"lossTolerance":3,"recoverFromLoss":false}]}})";
}

// Goes through the JSON reader, so the tests use a record as the wire would give it. The user id
// is fixed at "u1", by which a stored purchase is recognised later.
UserTournament Cup(bool hasTicket, int tolerance, int losses) {
  auto record = json::read<UserTournament>(
      R"({"userId":"u1","knockoutTournament":{"tournamentId":3003,"hasActiveTicket":)" +
      std::string(hasTicket ? "true" : "false") + R"(,"activeTicketType":0,"maxLossTolerance":)" +
      std::to_string(tolerance) + R"(,"losses":)" + std::to_string(losses) + "}}");
  return std::move(record).value();
}

// The body is a plain string inside the envelope, so a test can pass text that is not JSON at all.
CallReply Reply(int status, std::string response) {
  CallReply reply;
  reply.envelope = EnvelopeFields{status, "PurchaseKnockoutTicket", std::move(response)};
  return reply;
}

// Holds the two menu widgets on one canvas without a server: settings go in through ReadReply, the
// wallet through the static UserShop, and purchase replies straight into the handler.
class KnockoutTicketsTest : public ::testing::Test {
 protected:
  KnockoutTicketsTest() {
    PlayerPrefsUtility::SetStore(&prefs_);
    // An earlier test's settings are dropped before the widgets are created, so the buttons do not
    // start with its prices.
    KnockoutCupSettingsData::ForgetHeldRecord();
    engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    holder_ = &engine::GameObject::create("TicketHolder", &canvas);
    bar_ = &engine::GameObject::create("BarHolder", &canvas);
    KnockoutMenuLayout::AddTicketButtons(*holder_);
    KnockoutMenuLayout::AddLossBar(*bar_);
    tickets_ = holder_->getComponent<GameModeTicketHandler>();
    loss_ = bar_->getComponent<KnockoutStatsVisualHandler>();
    // One engine step lets the new components start before a test uses them.
    t.step();
  }
  ~KnockoutTicketsTest() override {
    KnockoutCupSettingsData::ForgetHeldRecord();
    // The wallet is static too and would otherwise carry its coins and keys into the next test.
    UserData::UserShop.reset();
    PlayerPrefsUtility::SetStore(nullptr);
  }

  // Call this before settings(): the tests read the colours straight after the settings arrive,
  // with no engine step in between.
  void wallet(int coin, int key) {
    ::UserShop shop;
    shop.coin = coin;
    shop.key = key;
    UserData::UserShop = shop;
  }
  // A reply without usable settings reads as empty, and that empty record is passed on as well, so
  // settings("{}") takes the held settings away.
  void settings(const std::string& reply) {
    KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(KnockoutCupSettingsData::ReadReply(reply));
  }
  // Lists the boxes' states in child order. Boxes already marked for destruction can still be
  // children, so they are left out; otherwise those of the previous setup would be counted too.
  std::vector<AnimatedCheckBoxState> boxes() {
    std::vector<AnimatedCheckBoxState> states;
    for (auto* box : loss_->Container->getComponentsInChildren<AnimatedCheckBox>(true)) {
      if (!box->destroyPending()) states.push_back(box->GetState());
    }
    return states;
  }

  engine::testing::TestEngine t;
  engine::PreferenceStore prefs_;
  engine::GameObject* holder_ = nullptr;
  engine::GameObject* bar_ = nullptr;
  GameModeTicketHandler* tickets_ = nullptr;
  KnockoutStatsVisualHandler* loss_ = nullptr;
};

TEST_F(KnockoutTicketsTest, TheCupRecordsReadAsTheKnockoutModeAndTheTicketListUnderEitherName) {
  // The wire says mode 1 here, yet the record must read as the knockout mode and be written back
  // as 6.
  auto cup = json::read<UserKnockoutCupData>(R"({"gameMode":1,"activeTicketType":null,"rank":-1})");
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->GameMode, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_FALSE(cup->ActiveTicketType);
  EXPECT_NE(json::write(*cup).find(R"("gameMode":6)"), std::string::npos);
  // A ticket type of 0 is Silver and not "no ticket"; only null leaves the field empty. A check on
  // the number itself would confuse the two.
  EXPECT_EQ(json::read<UserKnockoutCupData>(R"({"activeTicketType":0})")->ActiveTicketType, KnockoutTicketType::Silver);

  // The list is accepted under two names, and the third spelling shows that upper and lower case
  // make no difference.
  for (const char* name : {"knockoutTickets", "KnockoutAvaiableTickets", "KNOCKOUTAVAIABLETICKETS"}) {
    auto record = KnockoutCupSettingsData::ReadReply(std::string(R"({"knockoutData":{"maxLossTolerance":3,")") + name +
                                                     R"(":[{"ticketType":2,"price":{"Currency":2,"Value":"e-29000"},"lossTolerance":3}]}})");
    ASSERT_TRUE(record) << name;
    ASSERT_EQ(record->KnockoutAvaiableTickets.size(), 1u) << name;
    // A value such as "e-29000" has to stay a string: for this currency it is not an amount.
    EXPECT_EQ(record->KnockoutAvaiableTickets[0].Price->Value, "e-29000") << name;
  }
  // A missing and a null knockoutData both give no record, rather than a record with default
  // values.
  EXPECT_FALSE(KnockoutCupSettingsData::ReadReply(R"({})"));
  EXPECT_FALSE(KnockoutCupSettingsData::ReadReply(R"({"knockoutData":null})"));
}

TEST_F(KnockoutTicketsTest, EachPriceIsColouredByWhatTheWalletHoldsInItsOwnCurrency) {
  struct Case {
    const char* what;
    std::string silver;
    int silverCurrency;
    std::string gold;
    int goldCurrency;
    int coin, key;
    engine::Color silverColour, goldColour;
    bool free;
  };
  // With Gold at 500 coins, 499 is red and 500 is white, so having exactly the price is enough.
  // With Gold at 5 keys, 9999 coins do not help a player who holds 4 keys. A price of "0" is free
  // and stays white with an empty wallet.
  const Case cases[] = {
      {"Gold in coins, one coin short", "200", 0, "500", 0, 499, 99, kWhite, kRed, false},
      {"Gold in coins, just enough", "200", 0, "500", 0, 500, 0, kWhite, kWhite, false},
      {"Gold in keys: coins do not pay it", "200", 0, "5", 1, 9999, 4, kWhite, kRed, false},
      {"Gold in keys, enough keys and no coins", "200", 0, "5", 1, 0, 5, kRed, kWhite, false},
      {"a free Silver is white with no coins", "0", 0, "5", 1, 0, 0, kWhite, kRed, true},
  };
  for (const Case& c : cases) {
    wallet(c.coin, c.key);
    settings(Settings(c.silver, c.silverCurrency, c.gold, c.goldCurrency));
    EXPECT_FALSE(tickets_->loading()) << c.what;
    EXPECT_EQ(tickets_->silverTicket->color(), c.silverColour) << c.what;
    EXPECT_EQ(tickets_->goldTicket->color(), c.goldColour) << c.what;
    EXPECT_EQ(tickets_->freeText->gameObject().activeSelf(), c.free) << c.what;
    // The free label takes the place of Silver's price field: the two are not shown together,
    // while Gold's price field stays on in each case.
    EXPECT_EQ(tickets_->priceFields[0]->activeSelf(), !c.free) << c.what;
    EXPECT_TRUE(tickets_->priceFields[1]->activeSelf()) << c.what;
    // Gold can be tapped even when its price is red, because the tap is what brings up the toast
    // that tells the player what is short.
    EXPECT_TRUE(tickets_->goldTicketButton->interactable()) << c.what;
  }
  // The 3 is Gold's own allowance from the settings, and the rest is smaller text behind it.
  EXPECT_EQ(tickets_->goldTicketCount->text(), "3<size=85%>x فرصت باخت</size>");
}

TEST_F(KnockoutTicketsTest, ARedPriceShowsTheToastOfItsCurrencyAndSendsNothing) {
  // Created before the tap, because the toast is recognised by its text in the captured log.
  engine::LogCapture log;
  // Plenty of coins and one key too few for the price of 5: a check against the wrong currency
  // would let the purchase through or show the coin message.
  wallet(9999, 4);
  settings(Settings("200", 0, "5", 1));
  tickets_->OnGoldClicked();
  EXPECT_TRUE(log.contains("کلید کافی ندارید!"));
  EXPECT_FALSE(log.contains("سکه کافی ندارید!"));
  // Nothing was sent: the buttons did not go into their purchase wait.
  EXPECT_TRUE(tickets_->goldTicketButton->interactable());
  EXPECT_TRUE(tickets_->silverTicketButton->interactable());
}

TEST_F(KnockoutTicketsTest, SettingsWithoutBothPricedTicketsKeepTheButtonsLoading) {
  wallet(1000, 10);
  // In turn: no settings, no Gold ticket, a Gold price that is not a number, and a Silver ticket
  // with a null price. One unusable ticket is enough to hold back both buttons.
  const std::string cases[] = {
      R"({})",
      R"({"knockoutData":{"maxLossTolerance":3,"knockoutTickets":[{"ticketType":0,"price":{"Currency":0,"Value":"0"},"lossTolerance":2}]}})",
      Settings("200", 0, "five", 0),
      R"({"knockoutData":{"maxLossTolerance":3,"knockoutTickets":[{"ticketType":0,"price":null},{"ticketType":1,"price":{"Currency":0,"Value":"5"}}]}})",
  };
  for (const std::string& reply : cases) {
    // Good settings come first in each round, so loading is seen to begin anew and is not left
    // over from the round before. Silver is free here, so the free label was showing and has to
    // disappear again.
    settings(Settings("0", 0, "5", 1));
    ASSERT_FALSE(tickets_->loading()) << reply;
    settings(reply);
    EXPECT_TRUE(tickets_->loading()) << reply;
    EXPECT_FALSE(tickets_->silverTicketButton->interactable()) << reply;
    EXPECT_FALSE(tickets_->freeText->gameObject().activeSelf()) << reply;
    EXPECT_FALSE(tickets_->priceFields[0]->activeSelf()) << reply;
    // The loading field stands in for both the price and the free label.
    EXPECT_TRUE(tickets_->loadingFields[0]->activeSelf()) << reply;
  }
}

// Each reply goes straight into the handler. Two things are checked separately: whether the cup
// was stored, and whether the buttons work again, which must hold after a failure as well.
TEST_F(KnockoutTicketsTest, OnlyA200WithAnActiveTicketIsStoredAndEveryReplyFreesTheButtons) {
  wallet(1000, 10);
  settings(Settings("200", 0, "5", 1));
  const UserTournament before = Cup(false, 0, 0);
  struct Case {
    const char* what;
    CallReply reply;
    bool stored;
  };
  // The one record in the list with an active ticket, and so the one that may replace what is
  // stored.
  const std::string held = json::write(Cup(true, 2, 0));
  const Case cases[] = {
      {"no reply at all", CallReply{}, false},
      {"a refusal", Reply(402, R"({"error":"not enough coins"})"), false},
      {"a 200 without the record", Reply(200, R"({"userShop":{"coin":800}})"), false},
      {"a 200 whose record holds no ticket", Reply(200, R"({"userTournament":)" + json::write(before) + "}"), false},
      {"a 200 that is not JSON", Reply(200, "<html>"), false},
      {"a 200 holding the ticket", Reply(200, R"({"userTournament":)" + held + "}"), true},
  };
  for (const Case& c : cases) {
    // The stored record is marked "before" in each round, while the records in the replies carry
    // "u1". Even the 200 without a ticket would be noticed if it were stored.
    UserTournament marked = before;
    marked.UserId = "before";
    UserData::SetUserTournamentData(marked);
    // Both buttons are locked by hand, as they are while a purchase is out, so the checks below
    // show that the reply is what frees them.
    tickets_->silverTicketButton->setInteractable(false);
    tickets_->goldTicketButton->setInteractable(false);
    tickets_->HandlePurchaseReply(c.reply);
    const auto now = UserData::GetUserTournament();
    // The next line dereferences the record, so a missing one has to stop the test here.
    ASSERT_TRUE(now) << c.what;
    EXPECT_EQ(now->UserId, c.stored ? "u1" : "before") << c.what;
    EXPECT_TRUE(tickets_->silverTicketButton->interactable()) << c.what;
    EXPECT_TRUE(tickets_->goldTicketButton->interactable()) << c.what;
  }
}

TEST_F(KnockoutTicketsTest, TheLossBarLocksBeyondTheAllowanceAndChecksTheLossesFromTheEnd) {
  using S = AnimatedCheckBoxState;
  struct Case {
    int boxes, tolerance, losses;
    std::vector<S> expected;
  };
  // First case: 3 boxes less an allowance of 2 leaves 1 locked box in front, and 1 loss checks the
  // last box. With 4 boxes, an allowance of 2 and 2 losses there are two locked and two checked.
  // Four losses against an allowance of 3 are out of range and check no box.
  const Case cases[] = {
      {3, 2, 1, {S::Locked, S::Unchecked, S::Checked}},
      {3, 3, 0, {S::Unchecked, S::Unchecked, S::Unchecked}},
      {3, 3, 4, {S::Unchecked, S::Unchecked, S::Unchecked}},
      {3, 3, 2, {S::Unchecked, S::Checked, S::Checked}},
      {4, 2, 2, {S::Locked, S::Locked, S::Checked, S::Checked}},
  };
  for (const Case& c : cases) {
    // The settings give the number of boxes and the cup gives the allowance and the losses, so the
    // settings must be in place before SetupStats.
    settings(Settings("200", 0, "5", 1, c.boxes));
    loss_->SetupStats(Cup(true, c.tolerance, c.losses));
    // The step gives the engine the chance to remove the boxes of the previous case.
    t.step();
    EXPECT_EQ(boxes(), c.expected) << c.boxes << " " << c.tolerance << " " << c.losses;
  }
  // Without settings the bar is hidden and holds no box.
  settings("{}");
  // The cup still holds a ticket and a loss, but the number of boxes comes from the settings, so
  // without them there is nothing to draw.
  loss_->SetupStats(Cup(true, 3, 1));
  t.step();
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(loss_->Container->activeSelf());
}

}  // namespace
