// The in-match deck: prices, affordability, one use per tap and its reply,
// cooldowns on the tween engine, rounds, and the opponent's uses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Widgets.h"
#include "network/Rest/API/RestHandler.h"
#include "network/content/Rewards.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/PowerUpApplier.h"
#include "powerups/PowerUpDeckController.h"
#include "powerups/PowerUpMatchState.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::EnvelopeFields;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

// Drives a PowerUpDeckController of four cards by calling its reply events directly, with JSON
// bodies built by the helpers below, and checks what the cards show and which uses are announced.
// Prices need two replies, the shop items and the wallet. A use takes a tap, which selects the
// card, and then HandleUse with the decided reply. Cooldowns end only as the test engine is
// stepped or run. The turn, hearts and game mode come from the static values in Match, which a
// test may change between two calls.
constexpr const char* kCoinsToast = "سکه کافی ندارید!";
constexpr const char* kKeysToast = "کلید کافی ندارید!";

// The effect goes in as raw JSON, so a caller can pass a number or an array of letters. For
// example use(2, 1) gives {"ability":2,"rarity":0,"turnNumber":1,"effect":1}.
std::string use(int ability, int turn, const std::string& effect = "1") {
  return R"({"ability":)" + std::to_string(ability) + R"(,"rarity":0,"turnNumber":)" + std::to_string(turn) +
         R"(,"effect":)" + effect + "}";
}

// The comma is put before an entry once out holds something, so an empty vector gives [] and one
// entry gets no comma.
std::string list(const std::vector<std::string>& uses) {
  std::string out;
  for (const auto& u : uses) out += (out.empty() ? "" : ",") + u;
  return "[" + out + "]";
}

// With no uses this is still a readable state whose list is empty, which is a different case from
// a null list or a broken body.
std::string state(const std::vector<std::string>& uses) { return R"({"userId":"me","usedPowers":)" + list(uses) + "}"; }

// The value is written as a quoted string, so it can also be text that is no number. Currency 0 is
// paid from the wallet's coins and 1 from its keys.
std::string item(const std::string& id, int ability, int rarity, const std::string& value, int currency = 0) {
  return R"({"Id":")" + id + R"(","Category":6,"MarketPlace":0,"Price":{"Currency":)" + std::to_string(currency) +
         R"(,"Value":")" + value + R"("},"Discount":0,"Reward":{"Type":4,"Value":{"Ability":)" +
         std::to_string(ability) + R"(,"Rarity":)" + std::to_string(rarity) + "}}}";
}

std::string shopItems(const std::vector<std::string>& items) { return R"({"shopItems":)" + list(items) + "}"; }

std::string wallet(int coin, int key) {
  return R"({"coin":)" + std::to_string(coin) + R"(,"key":)" + std::to_string(key) + R"(,"inventory":[]})";
}

// Status and body are set independently, so a refused status can carry a good body. A reply in
// which no transport answered has no envelope at all and is built by hand in the test.
CallReply reply(int status, std::optional<std::string> body) {
  return CallReply{CallReply::Via::Rest, EnvelopeFields{status, "use_power_up", std::move(body)}};
}

// The match the cards read: whose turn, the turn number, the player's hearts.
struct Match {
  // Static, so the hooks below can read these without capturing anything, and a value changed in
  // the middle of a test is seen at the next read.
  static inline int turn = 1;
  static inline bool playersTurn = true;
  // Empty means that no heart count is known, and a heal is then not refused for full health.
  static inline std::optional<int> health;
  static inline GameMode mode = GameMode::PVP_TURN_BASE;
  // Puts the values back to their defaults before setting the hooks, since the statics outlive a
  // test and would carry its changes into the next one.
  static void install() {
    turn = 1;
    playersTurn = true;
    health.reset();
    mode = GameMode::PVP_TURN_BASE;
    PowerUpMatchState::TurnNumber = [] { return turn; };
    PowerUpMatchState::IsPlayersTurn = [] { return playersTurn; };
    PowerUpMatchState::PlayerHealth = [] { return health; };
    PowerUpMatchState::GameType = [] { return mode; };
  }
  // The hooks are shared by the whole process, so they are cleared when the fixture goes and not
  // left set for other tests.
  static void uninstall() {
    PowerUpMatchState::TurnNumber = nullptr;
    PowerUpMatchState::IsPlayersTurn = nullptr;
    PowerUpMatchState::PlayerHealth = nullptr;
    PowerUpMatchState::GameType = nullptr;
  }
};

// Builds the deck by hand and records both applier events, so a test can compare what was
// announced with what the cards show.
struct DeckFixture : ::testing::Test {
  DeckFixture() {
    Match::install();
    // The batch stays open until the constructor returns, so the cards get their widgets and join
    // the deck while it is still open.
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& root = engine::GameObject::create("Deck");
    deck = &root.addComponent<PowerUpDeckController>();
    // This order fixes the positions in pressable(), and HIDE_WORD must stay last because one test
    // removes it with pop_back. In the JSON these abilities are the numbers 0, 1, 2 and 3.
    for (auto ability : {PowerUpAbility::KEY_LIMITER, PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpAbility::HEAL,
                         PowerUpAbility::HIDE_WORD}) {
      auto& cardObject = engine::GameObject::create("Card" + std::to_string(static_cast<int>(ability)), &root);
      auto& card = cardObject.addComponent<PowerUpCardView>();
      card.config.ability = ability;
      card.button = engine::ui::createButton(cardObject, "Button");
      card.cooldownMask = engine::ui::createImage(cardObject, "Mask");
      // The price text sits under its own holder, so the whole price can be switched off while the
      // card stays visible.
      card.priceHolder = &engine::GameObject::create("Price", &cardObject);
      card.priceText = engine::ui::createText(*card.priceHolder, "Value");
      card.soldOutText = &engine::GameObject::create("SoldOut", &cardObject);
      // Three pips match the three uses after which a card counts as sold out in the tests below.
      for (int i = 0; i < 3; ++i) card.usedCountImages.emplace_back(engine::ui::createImage(cardObject, "Pip"));
      // The two sprites differ in name, which is how a test tells a spent pip from a free one.
      card.notUsedCounterSprite = engine::ui::Sprite{"Pip", "PowerUps", {}, {}, {}};
      card.usedCounterSprite = engine::ui::Sprite{"Pip-Used", "PowerUps", {}, {}, {}};
      deck->cards.emplace_back(card);
    }
    // A null use is still recorded, with turn -1, so a wrong announcement shows up in the size of
    // uses instead of crashing the handler.
    used = PowerUpApplier::PowerUpUsed().add([this](const UsedPowerUpPtr& u, bool opponent) {
      uses.emplace_back(u ? u->Ability() : PowerUpAbility::KEY_LIMITER, opponent);
      turns.push_back(u ? u->TurnNumber() : -1);
    });
    // Keeps just the length of the list in the state; a state whose list is null counts as 0.
    modified = PowerUpApplier::LiveUserPowerUpModified().add(
        [this](const LiveUserPowerUp& s) { states.push_back(s.UsedPowers ? s.UsedPowers->size() : 0); });
  }
  // Both handlers capture this, so they must be off the applier's events before the vectors they
  // write to are destroyed.
  ~DeckFixture() override {
    used.disconnect();
    modified.disconnect();
    Match::uninstall();
  }
  // The deck must hold a card of this ability: GetPowerUp answers null for a missing one, and the
  // result is dereferenced here.
  PowerUpCardView& card(PowerUpAbility ability) { return *deck->GetPowerUp(ability)->getComponent<PowerUpCardView>(); }
  PowerUpCardView& heal() { return card(PowerUpAbility::HEAL); }
  std::vector<bool> pressable() {
    std::vector<bool> out;
    for (const auto& c : deck->cards) out.push_back(c->Interactable());
    return out;
  }
  // Tells two blank cases apart: "hidden" means that the holder is switched off, while an empty
  // string means that it is on but nothing has been written.
  std::string price(PowerUpAbility ability) {
    PowerUpCardView& c = card(ability);
    return c.priceHolder->activeSelf() ? std::string(c.priceText->text()) : std::string("hidden");
  }
  // Delivers the items by REST and the wallet by socket, both with status 200, so the prices are
  // in place when this returns.
  void prices(const std::string& items, const std::string& coinsAndKeys) {
    RestHandler::GetShopItems()(RestResponse(200, "get_shop_items", items));
    SocketIOHandler::GetUserShop()(SocketIO3Response{200, "GetUserShop", coinsAndKeys});
  }
  // The HEAL items out of rarity order, as a server may list them.
  void healPrices(int coins = 1000) {
    // Sorted by rarity the prices run 100, 200, 300, so a card that took the items in list order
    // would start at 300. The default 1000 coins cover the dearest.
    prices(shopItems({item("heal-c", 2, 2, "300"), item("heal-a", 2, 0, "100"), item("heal-b", 2, 1, "200")}),
           wallet(coins, 0));
  }
  // A tap on the card, then the decided reply of its use.
  void useWith(PowerUpCardView& c, const CallReply& decided) {
    // A failed ASSERT leaves just this helper, so after a refused tap the reply is not handled,
    // and the calling test carries on to its own checks.
    c.button->onClick();
    ASSERT_EQ(deck->SelectedCard(), &c);
    deck->HandleUse(decided);
  }

  // Declared first, so the engine exists before the constructor body creates objects in it and is
  // destroyed after the other members.
  engine::testing::TestEngine t;
  PowerUpDeckController* deck = nullptr;
  engine::Connection used, modified;
  std::vector<std::pair<PowerUpAbility, bool>> uses;
  std::vector<int> turns;
  std::vector<std::size_t> states;
};

struct PricesInEitherOrder : DeckFixture, ::testing::WithParamInterface<bool> {};

TEST_P(PricesInEitherOrder, PricesAppearOnlyOnceBothTheShopItemsAndTheWalletArrived) {
  const bool itemsFirst = GetParam();
  // The heal costs 100 coins and the time card 40 keys. With 50 of both, the first is out of reach
  // and turns red while the second stays white.
  const std::string items = shopItems({item("heal", 2, 0, "100"), item("time", 1, 0, "40", 1)});
  auto sendItems = [&] { RestHandler::GetShopItems()(RestResponse(200, "get_shop_items", items)); };
  auto sendWallet = [&] { SocketIOHandler::GetUserShop()(SocketIO3Response{200, "GetUserShop", wallet(50, 50)}); };
  itemsFirst ? sendItems() : sendWallet();
  EXPECT_EQ(price(PowerUpAbility::HEAL), "");  // nothing written yet
  itemsFirst ? sendWallet() : sendItems();
  EXPECT_EQ(price(PowerUpAbility::HEAL), "100");
  EXPECT_EQ(heal().priceText->color(), (engine::Color{1, 0, 0, 1})) << "50 coins are short of 100";
  EXPECT_EQ(price(PowerUpAbility::SUBMIT_TIME_INCREASE), "40");
  EXPECT_EQ(card(PowerUpAbility::SUBMIT_TIME_INCREASE).priceText->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(price(PowerUpAbility::HIDE_WORD), "");  // no item: left as it is
  // Shown again: the cards are reset, the prices come with the next replies.
  deck->gameObject().setActive(false);
  deck->gameObject().setActive(true);
  // No second items reply is sent: the wallet alone must be enough for the price to read 100
  // again.
  sendWallet();
  EXPECT_EQ(price(PowerUpAbility::HEAL), "100");
}

INSTANTIATE_TEST_SUITE_P(ItemsFirstOrWalletFirst, PricesInEitherOrder, ::testing::Bool());

TEST_F(DeckFixture, EachCountedUseOfACardCostsTheNextRarity) {
  healPrices();
  // A use reply carries the whole list so far, so the three bodies hold one, two and three uses,
  // on turns 1, 3 and 5.
  const std::string replies[] = {state({use(2, 1)}), state({use(2, 1), use(2, 3)}),
                                 state({use(2, 1), use(2, 3), use(2, 5)})};
  const std::pair<const char*, PowerUpRarity> expected[] = {
      {"100", PowerUpRarity::COMMON}, {"200", PowerUpRarity::RARE}, {"300", PowerUpRarity::LEGENDARY}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(price(PowerUpAbility::HEAL), expected[i].first) << i;
    const auto next = deck->ItemForNextUse(heal());
    ASSERT_TRUE(next);
    // The cast to a reference throws when the reward is of another type, so a wrong reward ends
    // the test instead of being read as a power-up.
    EXPECT_EQ(dynamic_cast<const PowerUpReward&>(*next->Reward).GetValue().Rarity, expected[i].second) << i;
    // Gives turns 1, 3 and 5, the turn numbers written in the replies.
    Match::turn = 2 * i + 1;
    deck->NextRound();
    deck->EnableAllCards();
    t.runFor(3);  // past the cooldown of the last use
    useWith(heal(), reply(200, replies[i]));
    // Writes the price of the next use, which the top of the next pass reads: after the first use
    // the card goes from 100 to 200.
    deck->TryUpdateCardPrices();
  }
  EXPECT_EQ(heal().TimesUsed(), 3);
  EXPECT_EQ(deck->ItemForNextUse(heal())->Id, "heal-c");  // the last rarity from then on
}

TEST_F(DeckFixture, ATapJudgesThePriceInItsOwnCurrency) {
  struct Case {
    int currency;
    const char* value;
    int coins, keys;
    const char* toast;
    const char* what;
  };
  // The other currency is plentiful in the first two cases, so a check against the wrong one would
  // let the tap through. Having exactly the price, 5 keys for 5, is enough.
  for (const Case& c : {Case{1, "5", 100, 4, kKeysToast, "4 keys for 5"}, Case{0, "5", 4, 100, kCoinsToast, "4 coins"},
                        Case{0, "store_sku", 100000, 100000, kCoinsToast, "a price that is not a number"},
                        Case{1, "5", 0, 5, nullptr, "5 keys for 5"}}) {
    deck->ResetUsed();
    prices(shopItems({item("heal", 2, 0, c.value, c.currency)}), wallet(c.coins, c.keys));
    // Made anew in every pass and before the tap, so a toast is matched to the case that caused
    // it.
    engine::LogCapture log;
    heal().button->onClick();
    // Compares pointers, which works because the cases hold these same constants. A null toast
    // equals neither, so both checks then demand that nothing was shown.
    EXPECT_EQ(log.contains(kKeysToast), c.toast == kKeysToast) << c.what;
    EXPECT_EQ(log.contains(kCoinsToast), c.toast == kCoinsToast) << c.what;
    EXPECT_EQ(deck->SelectedCard() != nullptr, c.toast == nullptr) << c.what;
    // An accepted tap leaves its use pending; a failed reply ends it without counting it.
    if (!c.toast) deck->HandleUse(reply(500, std::nullopt));
  }
  // A price that is no number is not shown.
  prices(shopItems({item("heal", 2, 0, "store_sku", 2)}), wallet(0, 0));
  EXPECT_EQ(price(PowerUpAbility::HEAL), "hidden");
}

TEST_F(DeckFixture, OnlyAConfirmedUseIsAnnouncedCountedAndCooled) {
  healPrices();
  deck->NextRound();
  deck->EnableAllCards();
  struct Case {
    CallReply decided;
    const char* what;
  };
  // Each case fails at a different point: the status, the parsing of the body, the search for the
  // use in the list, and the missing envelope. The first has a body that would otherwise confirm
  // the use.
  for (const Case& c : {Case{reply(402, state({use(2, 1)})), "refused with a state body"},
                        Case{reply(200, "oops"), "an unreadable body"},
                        Case{reply(200, state({})), "a state without the use"},
                        Case{CallReply{CallReply::Via::Rest, std::nullopt}, "no transport answered"}}) {
    useWith(heal(), c.decided);
    EXPECT_TRUE(uses.empty()) << c.what;
    EXPECT_TRUE(states.empty()) << c.what;
    EXPECT_EQ(heal().TimesUsed(), 0) << c.what;
    EXPECT_FALSE(deck->SelectedCard()) << c.what;
    EXPECT_EQ(pressable(), std::vector<bool>(4, true)) << c.what << ": the cards are free again";
  }

  // A tap while the use is pending sends nothing and keeps the pending card.
  heal().button->onClick();
  // The tap itself locks the four cards, before any reply has come.
  EXPECT_EQ(pressable(), std::vector<bool>(4, false));
  card(PowerUpAbility::HIDE_WORD).button->onClick();
  EXPECT_EQ(deck->SelectedCard(), &heal());

  // The use reply announces the newest entry, whatever came before it.
  deck->HandleUse(reply(200, state({use(2, 1), use(0, 1, R"(["ک"])"), use(2, 1)})));
  // The same reply a second time must change nothing, which the single entries in uses and states
  // and the count of 1 below confirm.
  deck->HandleUse(reply(200, state({use(2, 1), use(0, 1, R"(["ک"])"), use(2, 1)})));  // no use pending
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0], std::pair(PowerUpAbility::HEAL, false));
  // The braces make a vector of one element with the value 3: one state was published, and it
  // listed three uses.
  EXPECT_EQ(states, std::vector<std::size_t>{3});
  // The list names the heal twice, but the card counts the use just confirmed and not the entries
  // in the reply.
  EXPECT_EQ(heal().TimesUsed(), 1);
  EXPECT_TRUE(heal().OnCooldown());
  EXPECT_EQ(pressable(), std::vector<bool>(4, false));
  // The whole deck waits for the used card's cooldown. It is still running after 1.9 seconds and
  // over after 2.1.
  t.runFor(1.9);
  EXPECT_EQ(pressable(), std::vector<bool>(4, false));
  t.runFor(0.2);
  EXPECT_EQ(pressable(), std::vector<bool>(4, true));
}

TEST_F(DeckFixture, ACooldownCutShortNeverRunsItsCompletion) {
  PowerUpCardView& c = heal();
  int done = 0, other = 0;
  c.BeginCooldown(2, [&] { ++done; });
  // Starting a new cooldown drops the running one together with its callback. A length of 0 still
  // finishes on the next step, not inside the call.
  c.BeginCooldown(0, [&] { ++other; });
  EXPECT_EQ(other, 0);  // not within the call
  EXPECT_TRUE(c.OnCooldown());
  t.step();
  EXPECT_EQ(other, 1);
  EXPECT_FALSE(c.OnCooldown());
  // Runs well past the 2 seconds of the first cooldown, when its callback would have come due.
  t.runFor(3);
  EXPECT_EQ(done, 0);

  // Sold out only once the cooldown is over.
  c.BeginCooldown(1);
  // MarkUsed keeps counting past the pips, so the total reaches 4, whereas ApplyServerState holds
  // its count at 3.
  for (int i = 0; i < 4; ++i) c.MarkUsed(1);  // the fourth use marks no pip
  EXPECT_EQ(c.TimesUsed(), 4);
  EXPECT_FALSE(c.SoldOut());
  t.runFor(1.1);
  EXPECT_TRUE(c.SoldOut());
  EXPECT_FALSE(c.priceHolder->activeSelf());
  EXPECT_TRUE(c.soldOutText->activeSelf());
  // A sold-out card keeps its price and item.
  healPrices();
  // The card had no item when it sold out, so keeping what it has means that it still has none
  // after the new prices.
  EXPECT_FALSE(c.CurrentShopItem());
}

TEST_F(DeckFixture, CanBeUsedRefusesInItsOrder) {
  PowerUpCardView& c = heal();
  c.config.limitToOnePerRound = true;
  struct Case {
    bool cooldown;
    int timesUsed;
    int lastRound;
    bool playersTurn;
    std::optional<int> health;
    bool usable;
    const char* what;
  };
  // The round asked about is 4, so a last use in 4 refuses and one in 3 does not; -1 stands for no
  // use yet. Two hearts are full health, and only that exact count refuses a heal: 1 and 3 both
  // pass.
  for (const Case& k : {
           Case{false, 0, -1, true, std::nullopt, true, "fresh"},
           Case{true, 0, -1, true, std::nullopt, false, "cooling down"},
           Case{false, 3, -1, true, std::nullopt, false, "every use spent"},
           Case{false, 0, 4, true, std::nullopt, false, "used this round"},
           Case{false, 0, 3, true, std::nullopt, true, "used last round"},
           Case{false, 0, -1, false, std::nullopt, false, "the opponent's turn"},
           Case{false, 0, -1, true, 2, false, "a heal at full health"},
           Case{false, 0, -1, true, 1, true, "a heal at one heart"},
           Case{false, 0, -1, true, 3, true, "a heal above full"},
       }) {
    // Clears the cooldown and the counts of the case before. No engine time passes in this loop,
    // so the 5 second cooldown would otherwise still be running in the later cases.
    c.ResetState();
    if (k.cooldown) c.BeginCooldown(5);
    c.ApplyServerState(k.timesUsed, k.lastRound);
    Match::playersTurn = k.playersTurn;
    Match::health = k.health;
    EXPECT_EQ(c.CanBeUsed(4), k.usable) << k.what;
  }
  Match::health = 2;
  EXPECT_TRUE(card(PowerUpAbility::HIDE_WORD).CanBeUsed(4));  // only a heal minds the hearts
}

TEST_F(DeckFixture, AServerStateKeepsACardOncePerRoundAcrossTurns) {
  PowerUpCardView& limiter = card(PowerUpAbility::KEY_LIMITER);
  limiter.config.limitToOnePerRound = true;
  // Before any state the routine waits and changes nothing.
  Match::turn = 5;
  deck->ApplyLatestServerState();
  // The round is the turn number itself, so it is 5 here and not a count of the rounds played.
  EXPECT_EQ(deck->Round(), 5);
  t.step();
  EXPECT_EQ(limiter.TimesUsed(), 0);
  // A state with a null list is announced with size 0 but leaves the card's count alone.
  RestHandler::GetUserPowerUp()(RestResponse(200, "get_user_power_up", R"({"userId":"me","usedPowers":null})"));
  t.step();
  EXPECT_EQ(limiter.TimesUsed(), 0);
  RestHandler::GetUserPowerUp()(
      RestResponse(200, "get_user_power_up", state({use(0, 1, R"(["ک"])"), use(0, 5, R"(["ب"])")})));
  t.step();
  // Both entries are this card's, so the count is 2 and the last turn is 5. The routine started
  // above took the late state without a second call to ApplyLatestServerState.
  EXPECT_EQ(limiter.TimesUsed(), 2);
  EXPECT_EQ(limiter.GetLastTurnUsed(), 5);
  EXPECT_EQ(states, (std::vector<std::size_t>{0, 2}));
  deck->EnableAllCards();
  EXPECT_FALSE(limiter.Interactable());  // used in this very turn
  EXPECT_TRUE(heal().Interactable());
  // The opponent's turn, then the player's next one.
  Match::playersTurn = false;
  deck->ResetCooldownsAndDisableUntilNextRound();
  deck->DisableAllCards();
  t.step();
  EXPECT_EQ(pressable(), std::vector<bool>(4, false));  // a cooldown's end does not free a card
  Match::playersTurn = true;
  Match::turn = 7;
  deck->NextRound();
  deck->EnableAllCards();
  // Last used on turn 5 and now in round 7, the card is no longer held by its once-per-round
  // limit.
  EXPECT_TRUE(limiter.Interactable());
}

TEST_F(DeckFixture, ServerCountsAreKeptWithinTheUseLimit) {
  PowerUpCardView& c = heal();
  // A count of 5 is cut to 3 and, further down, -2 is raised to 0, while the last turn is stored
  // as given.
  c.ApplyServerState(5, 7);
  EXPECT_EQ(c.TimesUsed(), 3);
  EXPECT_EQ(c.GetLastTurnUsed(), 7);
  EXPECT_TRUE(c.SoldOut());
  for (const auto& pip : c.usedCountImages) EXPECT_EQ(pip->sprite()->name, "Pip-Used");
  c.ResetState();
  c.ApplyServerState(-2, -1);
  EXPECT_EQ(c.TimesUsed(), 0);
  EXPECT_FALSE(c.SoldOut());
  EXPECT_EQ(c.usedCountImages[0]->sprite()->name, "Pip");
}

TEST_F(DeckFixture, EachOpponentListAnnouncesItsNewestEntryOnce) {
  // The newest entry is the last one, ability 3 on turn 6, so HIDE_WORD is the use to be
  // announced.
  const std::string three = list({use(2, 2), use(0, 4, R"(["ک"])"), use(3, 6)});
  for (int i = 0; i < 5; ++i) {
    RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", three));
  }
  // The socket brings the list that REST already brought, and the two share one position, so six
  // deliveries make one announcement.
  SocketIOHandler::OpponentUsedPowerUp()(SocketIO3Response{200, "OpponentUsedPowerUp", three});
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0], std::pair(PowerUpAbility::HIDE_WORD, true));
  // One entry longer than before, so just the added use of ability 1 is new.
  const std::string four = list({use(2, 2), use(0, 4, R"(["ک"])"), use(3, 6), use(1, 8, "10")});
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", four));
  // Refused or unreadable lists announce nothing.
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(500, "get_opponent_used_power_ups", list({use(2, 2)})));
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", "{bad"));
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[1], std::pair(PowerUpAbility::SUBMIT_TIME_INCREASE, true));
  // The opponent's uses never touch the player's own state event.
  EXPECT_TRUE(states.empty());

  // A new match starts without the last one's positions.
  deck->ResetUsed();
  RestHandler::GetOpponentUsedPowerUps()(RestResponse(200, "get_opponent_used_power_ups", list({use(2, 2)})));
  EXPECT_EQ(uses.size(), 3u);
}

TEST_F(DeckFixture, TheThirdTutorialShowsTheFirstLimiterFreeButChargesItsRealPrice) {
  // Set before the replies, because the price text is written when they arrive.
  Match::mode = GameMode::Third_GamePlay_Tutorial;
  prices(shopItems({item("limiter-a", 0, 0, "80"), item("limiter-b", 0, 1, "90")}), wallet(10, 0));
  PowerUpCardView& limiter = card(PowerUpAbility::KEY_LIMITER);
  EXPECT_EQ(price(PowerUpAbility::KEY_LIMITER), "0");
  EXPECT_EQ(limiter.priceText->color(), (engine::Color{1, 1, 1, 1}));
  engine::LogCapture log;
  limiter.button->onClick();
  // The tap weighs the 10 coins against the real 80 and not against the 0 on show, so it is
  // refused.
  EXPECT_TRUE(log.contains(kCoinsToast));
  EXPECT_FALSE(deck->SelectedCard());
}

TEST_F(DeckFixture, ADeckWithoutACardOfAnAbilityAnswersNone) {
  deck->cards.pop_back();
  engine::LogCapture log;
  // Asks the deck directly, since the card() helper would dereference the null.
  EXPECT_EQ(deck->GetPowerUp(PowerUpAbility::HIDE_WORD), nullptr);
  EXPECT_TRUE(log.contains("no HIDE_WORD card"));
}

}  // namespace
