// The results panel's knockout block: the loss boxes after a loss or a
// draw, when the Emergency offer shows, the offer's prices and presses, the
// win view's count-up, and what a purchase reply leaves behind.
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
#include "tournaments/KnockoutCupEndGameResult.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::EnvelopeFields;
using Modules::Shop::Enums::CurrencyType;
using ServerAndData::UserData;
using S = AnimatedCheckBoxState;

// Makes a record with the user id "u1", which the reply test uses to tell records apart. With
// `held` false the ticket type stays filled in but the ticket is not active.
UserTournament Cup(std::optional<KnockoutTicketType> ticket, int tolerance, int losses, bool held = true) {
  UserTournament record;
  record.UserId = "u1";
  UserKnockoutCupData cup;
  cup.HasActiveTicket = held;
  cup.ActiveTicketType = ticket;
  cup.MaxLossTolerance = tolerance;
  cup.Losses = losses;
  record.KnockoutTournament = cup;
  return record;
}

// The price's value is text because an SKU price is part of a longer product string.
KnockoutTicket Ticket(CurrencyType currency, std::string value, int tolerance) {
  return KnockoutTicket{KnockoutTicketType::Emergency,
                        std::make_shared<Modules::Shop::Models::Price>(Modules::Shop::Models::Price{currency, value}),
                        tolerance, false};
}

// Builds the whole results block under a canvas and keeps plain pointers to its lose view, win
// view and offer, which stay owned by the block. The preference store is installed before the
// block is built, and one frame runs before a test starts.
class KnockoutEndGameTest : public ::testing::Test {
 protected:
  KnockoutEndGameTest() {
    PlayerPrefsUtility::SetStore(&prefs_);
    engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    block_ = &KnockoutCupEndGameResult::Build(canvas, {0, 0});
    block_->gameObject().setActive(true);
    lose_ = block_->losesStatusHandler.get();
    win_ = block_->winsStatusHandler.get();
    offer_ = lose_->ticketButton.get();
    t.step();
  }
  // The wallet and the installed store are static and outlive the fixture. They are reset here,
  // while prefs_ still exists, so neither reaches the next test.
  ~KnockoutEndGameTest() override {
    UserData::UserShop.reset();
    PlayerPrefsUtility::SetStore(nullptr);
  }
  // Replaces the static wallet that a press on the offer is checked against.
  void wallet(int coin, int key) {
    ::UserShop shop;
    shop.coin = coin;
    shop.key = key;
    UserData::UserShop = shop;
  }
  std::vector<S> boxes() const {
    return {lose_->checkbox1->GetState(), lose_->checkbox2->GetState(), lose_->checkbox3->GetState()};
  }
  // Which boxes were checked with the delayed animation (their mark starts
  // transparent).
  std::vector<bool> animated() const {
    // Tells a new mark from a settled one only until the animation runs, so it is read straight
    // after ShowInfo() with no frame between.
    std::vector<bool> out;
    for (const auto& box : {lose_->checkbox1, lose_->checkbox2, lose_->checkbox3}) {
      out.push_back(box->GetState() == S::Checked && box->checkmarkCanvasGroup->alpha() == 0);
    }
    return out;
  }
  // The parent's active flag decides, not the offer's own.
  bool offerShown() const { return offer_->gameObject().parent()->activeSelf(); }

  engine::testing::TestEngine t;
  engine::PreferenceStore prefs_;
  KnockoutCupEndGameResult* block_ = nullptr;
  KnockoutCupEndGameResultLoseStatus* lose_ = nullptr;
  KnockoutCupEndGameResultWinStatus* win_ = nullptr;
  TicketButtonHandler* offer_ = nullptr;
};

TEST_F(KnockoutEndGameTest, TheLossBoxesMarkTheLossesFromTheEndAndAnimateOnlyTheNewLoss) {
  struct Case {
    const char* what;
    int tolerance, losses;
    bool draw;
    std::vector<S> states;
    std::vector<bool> animated;
  };
  // Marks fill from the last box, and the new loss is the leftmost of them: 1 loss animates box 3,
  // and 3 losses animate box 1. A tolerance of 2 locks box 1, so 2 losses animate box 2. A draw
  // adds no loss and animates nothing, and more losses than the tolerance mark no box.
  const Case cases[] = {
      {"lose, T 3, L 1", 3, 1, false, {S::Unchecked, S::Unchecked, S::Checked}, {false, false, true}},
      {"lose, T 3, L 3", 3, 3, false, {S::Checked, S::Checked, S::Checked}, {true, false, false}},
      {"draw, T 3, L 2", 3, 2, true, {S::Unchecked, S::Checked, S::Checked}, {false, false, false}},
      {"lose, T 2, L 2", 2, 2, false, {S::Locked, S::Checked, S::Checked}, {false, true, false}},
      {"lose, T 3, L 4", 3, 4, false, {S::Unchecked, S::Unchecked, S::Unchecked}, {false, false, false}},
  };
  for (const Case& c : cases) {
    lose_->ShowInfo(0, -2, 7, 1, Cup(KnockoutTicketType::Gold, c.tolerance, c.losses), nullptr, c.draw);
    EXPECT_EQ(boxes(), c.states) << c.what;
    EXPECT_EQ(animated(), c.animated) << c.what;
  }
  // The second and third arguments of ShowInfo() appear as they were passed.
  EXPECT_EQ(lose_->winProgressCount->text(), "-2");
  EXPECT_EQ(lose_->totalGamesCount->text(), "7");
  // Hidden, every box is unchecked.
  lose_->gameObject().setActive(false);
  EXPECT_EQ(boxes(), (std::vector<S>{S::Unchecked, S::Unchecked, S::Unchecked}));
}

TEST_F(KnockoutEndGameTest, TheEmergencyOfferIsForASilverHolderOutOfLossesWhenTheSettingsSellIt) {
  const KnockoutTicket emergency = Ticket(CurrencyType::COIN, "500", 3);
  struct Case {
    const char* what;
    std::optional<KnockoutTicketType> ticket;
    int tolerance, losses;
    // Null stands for settings that sell no Emergency ticket.
    const KnockoutTicket* sold;
    bool shown;
  };
  // Each hidden case breaks one condition: the ticket type, the losses used up, or the ticket on
  // sale. Without a ticket, 0 losses already equal a tolerance of 0, so only the missing type
  // keeps the offer away.
  const Case cases[] = {
      {"Gold out of losses", KnockoutTicketType::Gold, 3, 3, &emergency, false},
      {"Silver with a loss left", KnockoutTicketType::Silver, 3, 2, &emergency, false},
      {"Silver out of losses", KnockoutTicketType::Silver, 3, 3, &emergency, true},
      {"no ticket at all", std::nullopt, 0, 0, &emergency, false},
      {"Silver out of losses, no Emergency ticket on sale", KnockoutTicketType::Silver, 3, 3, nullptr, false},
  };
  for (const Case& c : cases) {
    lose_->ShowInfo(0, 0, 0, 0, Cup(c.ticket, c.tolerance, c.losses), c.sold, false);
    EXPECT_EQ(offerShown(), c.shown) << c.what;
  }
}

TEST_F(KnockoutEndGameTest, TheOfferShowsItsPriceInItsCurrencyAndACoinPressChecksTheWallet) {
  engine::LogCapture log;
  offer_->Setup(Ticket(CurrencyType::COIN, "500", 3));
  EXPECT_EQ(offer_->priceTextTMP->text(), "500");
  // A ticket with a tolerance of 3 is shown as +2.
  EXPECT_EQ(offer_->lossRewardCountTMP->text(), "+2");
  EXPECT_TRUE(offer_->coinIcon->gameObject().activeSelf());
  EXPECT_FALSE(offer_->keyIcon->gameObject().activeSelf());
  EXPECT_FALSE(offer_->priceCurrencyLableTMP->gameObject().activeSelf());
  // 400 coins are short of the price of 500, so the press only logs the message and leaves the
  // button usable. The 5 keys are short of the 6 asked further down.
  wallet(400, 5);
  offer_->OnClick();
  EXPECT_TRUE(log.contains("سکه کافی ندارید!"));
  EXPECT_TRUE(offer_->button->interactable()) << "nothing was sent";

  offer_->Setup(Ticket(CurrencyType::KEY, "6", 2));
  EXPECT_TRUE(offer_->keyIcon->gameObject().activeSelf());
  EXPECT_FALSE(offer_->coinIcon->gameObject().activeSelf());
  offer_->OnClick();
  EXPECT_TRUE(log.contains("کلید کافی ندارید!"));

  // An SKU carries its price after the dash, shown in thousands: 29000 becomes 29. It has a
  // currency label in place of an icon.
  offer_->Setup(Ticket(CurrencyType::SKU, "tarnwick_emergency-29000", 2));
  EXPECT_EQ(offer_->priceTextTMP->text(), "29");
  EXPECT_TRUE(offer_->priceCurrencyLableTMP->gameObject().activeSelf());
  EXPECT_FALSE(offer_->coinIcon->gameObject().activeSelf());
  EXPECT_FALSE(offer_->keyIcon->gameObject().activeSelf());
  // No number follows the dash here, so the price is blank and the 29 of the previous Setup() does
  // not stay.
  offer_->Setup(Ticket(CurrencyType::SKU, "no-price-field", 2));
  EXPECT_EQ(offer_->priceTextTMP->text(), "");
}

TEST_F(KnockoutEndGameTest, AReplyWithoutAnActiveTicketKeepsTheRecordAndFreesTheOffer) {
  // The stored record is named "before" and those in the replies "u1", so the id alone shows
  // whether a reply replaced it.
  UserTournament before = Cup(KnockoutTicketType::Silver, 2, 2, false);
  before.UserId = "before";
  UserData::SetUserTournamentData(before);
  CallReply reply;
  reply.envelope = EnvelopeFields{200, "PurchaseKnockoutTicket",
                                  R"({"userTournament":)" + json::write(Cup(KnockoutTicketType::Silver, 2, 2, false)) + "}"};
  // Locked by hand, so that finding it usable afterwards shows the reply handler freed it.
  offer_->button->setInteractable(false);
  offer_->HandlePurchaseReply(reply);
  EXPECT_EQ(UserData::GetUserTournament()->UserId, "before");
  EXPECT_FALSE(offer_->ticketClaimed);
  EXPECT_TRUE(offer_->button->interactable());

  // Now the ticket is active, with a tolerance of 3 over 2 losses. The record is stored, the offer
  // counts as claimed, and the handler itself locks the button, which the first reply had left
  // usable.
  reply.envelope->Response = R"({"userTournament":)" + json::write(Cup(KnockoutTicketType::Silver, 3, 2)) + "}";
  offer_->HandlePurchaseReply(reply);
  EXPECT_EQ(UserData::GetUserTournament()->UserId, "u1");
  EXPECT_TRUE(offer_->ticketClaimed);
  EXPECT_FALSE(offer_->button->interactable());
}

TEST_F(KnockoutEndGameTest, TheWinViewCountsUpFromTheOldValuesWithAPulsePerStep) {
  const engine::Color increase = win_->rankIncreaseColor;
  const engine::Color decrease = win_->rankDecreaseColor;
  // The resting colour is read before ShowInfo(), to compare with once the count has finished.
  const engine::Color resting = win_->winCrownOriginalColor;
  // Crowns go from 2 to 5 in three steps and played matches from 7 to 8 in one. The old values
  // come last in the call and are what the labels show at first.
  win_->ShowInfo(5, 3, 8, 1, 2, 7);
  EXPECT_EQ(win_->winCrownsCount->text(), "2");
  EXPECT_EQ(win_->totalGamesCount->text(), "7");
  EXPECT_EQ(win_->totalGamesProgressCount->text(), "+ 1");
  // Just short of the 5.8 s at which the crowns start to count.
  t.runFor(5.7);
  EXPECT_EQ(win_->winCrownsCount->text(), "2");
  // Now at 6.05 s. Steps are 0.45 s apart, so each of the two runs of 0.45 s below lands at the
  // same point of the next step.
  t.runFor(0.1 + 0.25);  // past the first step's swell
  EXPECT_EQ(win_->winCrownsCount->text(), "3");
  EXPECT_EQ(win_->winCrownsCount->color(), increase);
  EXPECT_GT(win_->winCrownsCount->transform().localScale().x, 1.0f);
  t.runFor(0.45);
  EXPECT_EQ(win_->winCrownsCount->text(), "4");
  t.runFor(0.45);
  EXPECT_EQ(win_->winCrownsCount->text(), "5");
  // At 7.25 s the third step, which ends at 7.15 s, is over, and the colour and scale are back to
  // rest.
  t.runFor(0.3);  // 5.8 + 1.35 s
  EXPECT_EQ(win_->winCrownsCount->color(), resting);
  EXPECT_FLOAT_EQ(win_->winCrownsCount->transform().localScale().x, 1.0f);
  // The played matches, after 7.7 s, in the decrease colour.
  EXPECT_EQ(win_->totalGamesCount->text(), "7");
  // Reaches 8.0 s, 0.3 s after the matches start to count.
  t.runFor(0.75);  // inside its one step
  EXPECT_EQ(win_->totalGamesCount->text(), "8");
  EXPECT_EQ(win_->totalGamesCount->color(), decrease);

  // Equal values never pulse.
  win_->ShowInfo(4, 0, 9, 0, 4, 9);
  // Long enough to pass the start of both counts, 5.8 and 7.7 s.
  t.runFor(10);
  EXPECT_EQ(win_->winCrownsCount->text(), "4");
  EXPECT_EQ(win_->totalGamesCount->text(), "9");
  EXPECT_FLOAT_EQ(win_->winCrownsCount->transform().localScale().x, 1.0f);
}

TEST_F(KnockoutEndGameTest, InitializeShowsTheViewOfTheOutcome) {
  KnockOutGameResultUser entry;
  entry.oldWinStreak = 1;
  entry.newWinStreak = 0;
  entry.oldTotalPlayedTurns = 3;
  entry.newTotalPlayedTurns = 4;
  entry.userTournament = Cup(KnockoutTicketType::Silver, 3, 1);
  // A draw shares the lose view. One block takes all three outcomes in turn, so each call must
  // also hide the view that the last one showed.
  for (GameResultEnum outcome : {GameResultEnum::Lose, GameResultEnum::Equal, GameResultEnum::Win}) {
    block_->Initialize(entry, outcome);
    EXPECT_EQ(lose_->gameObject().activeSelf(), outcome != GameResultEnum::Win);
    EXPECT_EQ(win_->gameObject().activeSelf(), outcome == GameResultEnum::Win);
  }
  // Progress is new minus old: 0 - 1 for the streak and 4 - 3 for the matches. The lose view
  // writes a bare "1" where the win view writes "+ 1".
  EXPECT_EQ(lose_->winProgressCount->text(), "-1");
  EXPECT_EQ(lose_->totalGamesProgressCount->text(), "1");
}

}  // namespace
