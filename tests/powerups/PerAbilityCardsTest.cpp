// The per-ability in-match cards and their controller, with the replies
// handed to the reply slots: the rarity, count and price a card shows for
// the uses the server counted, when the cards are set up, cooldowns on the
// tween clock, the click sound of a card switched on again, the buy path's
// refusal and the wallet's follow-ups attached once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveFileUtility.h"
#include "core/managers/GameManager.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/InGamePowerUpCard.h"
#include "powerups/InGameShop.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpMatchState.h"
#include "tests/powerups/support/PowerUpItems.h"
#include "tests/powerups/support/PowerUpReplies.h"

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::Shop::Enums::CurrencyType;
using ServerAndData::UserData;
using A = PowerUpAbility;
using R = PowerUpRarity;

// Used both for the catalogue and for building the cards, so each card finds its items.
constexpr A kAbilities[] = {A::KEY_LIMITER, A::SUBMIT_TIME_INCREASE, A::HEAL, A::HIDE_WORD};

// The twelve POWER items: 100, 200, 300 coins; the hidden word 1, 2, 3 keys.
std::vector<Modules::Shop::Models::ShopItem> catalogue() {
  std::vector<Modules::Shop::Models::ShopItem> items;
  for (A ability : kAbilities) {
    for (int rarity = 0; rarity < 3; ++rarity) {
      const bool keys = ability == A::HIDE_WORD;
      // The price grows with the rarity's index: index 2 costs 3 keys for the hidden word and 100
      // * (2 + 1) = 300 coins for the others.
      items.push_back(poweruptest::powerUpItem(
          "power-" + std::to_string(static_cast<int>(ability)) + "-" + std::to_string(rarity), ability,
          static_cast<R>(rarity), keys ? CurrencyType::KEY : CurrencyType::COIN,
          std::to_string(keys ? rarity + 1 : 100 * (rarity + 1))));
    }
  }
  return items;
}

std::string use(A ability, int turn) { return poweruptest::usedPowerUp(static_cast<int>(ability), turn); }

// A power-up state: the owned counts ({ability: {rarity: n}}) and the uses.
std::string state(const std::map<A, std::map<R, int>>& owned, const std::vector<std::string>& uses) {
  // The owned counts go under liveOwnedPowerUps, and ownedPowerUps stays empty. {HEAL: {RARE: 2}}
  // becomes "2":{"rarities":{"1":2}}; an empty map leaves an empty object.
  std::string live;
  for (const auto& [ability, rarities] : owned) {
    std::string counts;
    for (const auto& [rarity, n] : rarities) {
      counts += std::string(counts.empty() ? "" : ",") + "\"" + std::to_string(static_cast<int>(rarity)) +
                "\":" + std::to_string(n);
    }
    live += std::string(live.empty() ? "" : ",") + "\"" + std::to_string(static_cast<int>(ability)) +
            R"(":{"rarities":{)" + counts + "}}";
  }
  std::string list;
  // The comma goes before every use but the first, so an empty list still gives valid JSON.
  for (const auto& u : uses) list += (list.empty() ? "" : ",") + u;
  return R"({"userId":"me","ownedPowerUps":{},"liveOwnedPowerUps":{)" + live + R"(},"usedPowers":[)" + list + "]}";
}

// Four cards under one handler, with no server: tests hand replies to the slots and step the
// engine themselves. There is no InGameShop either, so a test that needs the buy path adds one.
struct CardsFixture : ::testing::Test {
  CardsFixture() {
    // health and turn are static and keep what the last test wrote, so each test sets them afresh.
    health = 1;
    turn = 5;
    // The hooks read the static members at each call, so a test can change health or turn after
    // the cards are built.
    PowerUpMatchState::PlayerHealth = [] { return health; };
    PowerUpMatchState::TurnNumber = [] { return turn; };
    UserShop wallet;
    // Enough for a first use at 100 coins or 1 key, too little for a second one at 200 coins or 2
    // keys.
    wallet.coin = 150;
    wallet.key = 1;
    UserData::UserShop = wallet;
    {
      // Closes only when the handler's list holds all four cards, before the first step.
      engine::Engine::LifecycleBatch batch(t.engine());
      auto& root = engine::GameObject::create("PerAbilityCards");
      handler = &root.addComponent<PowerUpHandler>();
      for (A ability : kAbilities) {
        InGamePowerUp& card = BuildInGamePowerUpCard(root, ability);
        handler->powerUpViews.emplace_back(ability, card);
        cards[ability] = &card;
      }
    }
    // Lets the new objects go through a first frame; the play log is then emptied so that clicks()
    // counts from zero.
    t.step();
    engine::AudioPlayLog::current().clear();
  }
  ~CardsFixture() override {
    // The hooks and the wallet are static and outlive the fixture, so they are put back to empty
    // here.
    PowerUpMatchState::PlayerHealth = nullptr;
    PowerUpMatchState::TurnNumber = nullptr;
    UserData::UserShop.reset();
  }

  // The state comes in by the socket slot and the catalogue by the REST slot. One copy of each is
  // enough for the handler.
  void stateReply(const std::string& text) { SocketIOHandler::GetUserPowerUp()(SocketIO3Response{200, "GetUserPowerUp", text}); }
  void deliverCatalogue() { RestHandler::GetShopItems()(RestResponse(200, "get_shop_items", poweruptest::catalogueReply())); }
  InGamePowerUp& card(A ability) { return *cards.at(ability); }
  std::string priceText(A ability) { return card(ability).price->text(); }
  bool priceShown(A ability) { return card(ability).priceHolder->activeSelf(); }
  // The badge is the parent of the quantity text, so it is the parent's own switch that is read.
  bool badgeShown(A ability) { return card(ability).powerUpQuantityText->gameObject().parent()->activeSelf(); }
  int clicks() const {
    int n = 0;
    // The comparison adds 1 for a click and 0 for any other sound. Only the end of the source is
    // matched, so a folder in front of it does not matter.
    for (const auto& play : engine::AudioPlayLog::current().plays()) n += play.source.ends_with(InGamePowerUp::kClickSound);
    return n;
  }

  static inline std::optional<int> health;
  static inline int turn = 0;
  engine::testing::TestEngine t;
  engine::LogCapture log;
  PowerUpHandler* handler = nullptr;
  // Plain pointers for looking cards up; the components belong to their game objects.
  std::map<A, InGamePowerUp*> cards;
};

// The number of uses picks the rarity: none gives COMMON, one RARE, two LEGENDARY. At three the
// card is spent, and at four it is back at COMMON.
TEST_F(CardsFixture, ACardShowsTheRarityOfItsNextUseWithItsCountOrItsPrice) {
  struct Case {
    int uses;
    std::map<R, int> owned;
    R rarity;
    bool spent;
    const char* quantity;  // nullptr: the price shows instead
    const char* price;
  };
  // Owned items count only for the rarity that is next. Two RARE ones do not help the first use,
  // which shows 100, but show as a count of 2 for the second. Five LEGENDARY ones do not revive a
  // card that is spent after three uses.
  const std::vector<Case> cases{
      {0, {{R::RARE, 2}}, R::COMMON, false, nullptr, "100"},
      {1, {{R::RARE, 2}}, R::RARE, false, "2<size=70%>x</size>", nullptr},
      {2, {{R::RARE, 2}}, R::LEGENDARY, false, nullptr, "300"},
      {3, {{R::LEGENDARY, 5}}, R::LEGENDARY, true, nullptr, nullptr},
      {4, {}, R::COMMON, false, nullptr, "100"},
  };
  InGamePowerUp& heal = card(A::HEAL);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uses);
    // A hidden card starts over, spent or not.
    heal.gameObject().setActive(false);
    heal.gameObject().setActive(true);
    heal.SetupCard(c.uses, c.owned, PowerUpHandler::ExtractShopItemsForAbility(catalogue(), A::HEAL), 2.0f, false);
    // The checks come a frame after SetupCard, once the engine has had a step to apply it.
    t.step();
    EXPECT_EQ(heal.Rarity(), c.rarity);
    EXPECT_EQ(heal.IsDisabled(), c.spent);
    if (c.spent) {
      EXPECT_FALSE(badgeShown(A::HEAL));
      EXPECT_FALSE(priceShown(A::HEAL));
      EXPECT_FALSE(heal.Interactable());
      EXPECT_EQ(heal.powerUpBackgroundImage->sprite()->name, "PowerUpCard-SoldOut");
      heal.powerUpButton->onClick();
      // SetupCard was given the uses directly and the handler counted none, so the 0 changes if
      // the click gets through.
      EXPECT_EQ(handler->PowerUpUses(A::HEAL), 0) << "a spent card's click does nothing";
      // A spent card shows neither count nor price, so the checks below do not apply to it.
      continue;
    }
    EXPECT_TRUE(heal.Interactable());
    // Count and price exclude each other: each row expects exactly one of them.
    EXPECT_EQ(badgeShown(A::HEAL), c.quantity != nullptr);
    EXPECT_EQ(priceShown(A::HEAL), c.price != nullptr);
    if (c.quantity) {
      EXPECT_EQ(heal.powerUpQuantityText->text(), c.quantity);
    }
    if (c.price) {
      EXPECT_EQ(priceText(A::HEAL), c.price);
    }
  }
}

TEST_F(CardsFixture, PricesAreRedOnlyWhenTheWalletIsShortAndAStorePriceIsNone) {
  struct Case {
    int coins;
    std::string value;
    const char* shown;
    bool red;
  };
  // A balance equal to the price is enough, one coin less turns it red. A value that is no amount
  // shows as empty text and is red whatever the wallet holds.
  const std::vector<Case> cases{{100, "100", "100", false}, {99, "100", "100", true}, {5000, "store_heal", "", true}};
  InGamePowerUp& heal = card(A::HEAL);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value + " with " + std::to_string(c.coins));
    // Changed before SetupCard, so that the price is coloured against this row's balance.
    UserData::UserShop->coin = c.coins;
    heal.SetupCard(0, {}, {poweruptest::powerUpItem("h", A::HEAL, R::COMMON, CurrencyType::COIN, c.value)}, 2.0f, false);
    t.step();
    EXPECT_EQ(priceText(A::HEAL), c.shown);
    EXPECT_EQ(heal.price->color(), c.red ? InGamePowerUp::kShortPriceColour : InGamePowerUp::kAffordablePriceColour);
  }
}

TEST_F(CardsFixture, TheCardsAreSetUpOnceBothTheStateAndTheCatalogueArrivedInEitherOrder) {
  const std::string healUsed = state({{A::KEY_LIMITER, {{R::COMMON, 1}}}}, {use(A::HEAL, 1)});
  for (bool catalogueFirst : {false, true}) {
    SCOPED_TRACE(catalogueFirst ? "catalogue first" : "state first");
    // Switching the handler off and on makes it wait for both replies again. Without this the
    // second round would start with the replies of the first.
    handler->gameObject().setActive(false);
    handler->gameObject().setActive(true);
    t.step();
    // A text no price can have: as long as it stands, the card has not been set up.
    card(A::HEAL).price->setText("-");
    if (catalogueFirst) {
      deliverCatalogue();
    } else {
      stateReply(healUsed);
    }
    t.step();
    EXPECT_EQ(priceText(A::HEAL), "-") << "nothing is set up before both replies";
    if (catalogueFirst) {
      stateReply(healUsed);
    } else {
      deliverCatalogue();
    }
    t.step();
    // One heal is already used, so the next is RARE and costs 200.
    EXPECT_EQ(priceText(A::HEAL), "200");
    EXPECT_EQ(card(A::HEAL).Rarity(), R::RARE);
    // One COMMON key limiter is owned and none is used, so its card shows the count and not a
    // price.
    EXPECT_TRUE(badgeShown(A::KEY_LIMITER));
    EXPECT_EQ(priceText(A::HIDE_WORD), "1");
    EXPECT_EQ(handler->PowerUpUses(A::HEAL), 1);
    // Later states reach the cards only through a new enabling.
    stateReply(state({}, {use(A::HEAL, 1), use(A::HEAL, 3)}));
    t.step();
    // The state just handed in has two heal uses, which would make the card LEGENDARY if it were
    // applied.
    EXPECT_EQ(card(A::HEAL).Rarity(), R::RARE);
  }
}

TEST_F(CardsFixture, TheHiddenWordCardIsOffWhenUsedInThisVeryTurn) {
  // The fixture's turn is 5, so the first round is a use in this turn and the second one from two
  // turns ago.
  for (int lastUse : {5, 3}) {
    SCOPED_TRACE(lastUse);
    handler->gameObject().setActive(false);
    handler->gameObject().setActive(true);
    // One RARE is owned for the second use, so a missing item cannot be what keeps the card off.
    stateReply(state({{A::HIDE_WORD, {{R::RARE, 1}}}}, {use(A::HIDE_WORD, lastUse)}));
    deliverCatalogue();
    t.step();
    EXPECT_EQ(card(A::HIDE_WORD).IsUsed(), lastUse == turn);
    EXPECT_EQ(card(A::HIDE_WORD).Interactable(), lastUse != turn);
    EXPECT_EQ(card(A::HIDE_WORD).powerUpDisableImage->gameObject().activeSelf(), lastUse == turn);
  }
}

TEST_F(CardsFixture, AUseCoolsTheOtherCardsForTwoSecondsButNotTheHealAtFullHealth) {
  // Full health for the heal card; the fixture starts at 1, where it may be used.
  health = 2;
  // Both powers are owned, so the click below uses one at once and needs no shop.
  stateReply(state({{A::KEY_LIMITER, {{R::COMMON, 1}}}, {A::HEAL, {{R::COMMON, 1}}}}, {}));
  deliverCatalogue();
  t.step();
  EXPECT_FALSE(card(A::HEAL).Interactable()) << "no heal at full health";
  card(A::KEY_LIMITER).powerUpButton->onClick();
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(handler->PowerUpUses(A::KEY_LIMITER), 1);
  // All four are off, but for two reasons: the heal because of the full health, the others because
  // they are cooling.
  for (A ability : kAbilities) EXPECT_FALSE(card(ability).Interactable());
  EXPECT_FALSE(card(A::HEAL).cooldownImage->gameObject().activeSelf()) << "the heal gets no cooldown";
  EXPECT_TRUE(card(A::SUBMIT_TIME_INCREASE).cooldownImage->gameObject().activeSelf());
  // Switched off for the opponent's turn while cooling: it stays off.
  card(A::HIDE_WORD).TempDisable();
  // The two checks stand on either side of the two seconds: 1.9 s is still cooling, 1.9 + 0.2 =
  // 2.1 s is past it.
  t.runFor(1.9);
  EXPECT_FALSE(card(A::SUBMIT_TIME_INCREASE).Interactable());
  t.runFor(0.2);
  EXPECT_TRUE(card(A::SUBMIT_TIME_INCREASE).Interactable());
  EXPECT_TRUE(card(A::KEY_LIMITER).Interactable());
  EXPECT_FALSE(card(A::SUBMIT_TIME_INCREASE).OnCooldown());
  // The end of the cooldown must not undo TempDisable, or the card would come on in the opponent's
  // turn.
  EXPECT_FALSE(card(A::HIDE_WORD).Interactable());
  EXPECT_FALSE(card(A::HEAL).Interactable());
  // EnableAllCards leaves the heal off at full health.
  handler->EnableAllCards();
  // EnableAllCards is what lifts TempDisable, and it still respects the rule about full health.
  EXPECT_TRUE(card(A::HIDE_WORD).Interactable());
  EXPECT_FALSE(card(A::HEAL).Interactable());
}

TEST_F(CardsFixture, ACardSwitchedOnAgainSoundsItsClickAgain) {
  stateReply(state({{A::SUBMIT_TIME_INCREASE, {{R::COMMON, 3}}}}, {}));
  deliverCatalogue();
  t.step();
  InGamePowerUp& time = card(A::SUBMIT_TIME_INCREASE);
  handler->DisableAllCards();
  EXPECT_FALSE(time.Interactable());
  EXPECT_TRUE(time.powerUpDisableImage->gameObject().activeSelf());
  // Called directly and not through the button, so the silence has to come from the card's own
  // check.
  time.OnButtonClicked();
  EXPECT_EQ(clicks(), 0) << "a switched-off card is silent";
  handler->EnableAllCards();
  // Longer than a cooldown of two seconds, so none can be what holds the card back.
  t.runFor(2.5);
  time.OnButtonClicked();
  EXPECT_EQ(clicks(), 1);
}

TEST_F(CardsFixture, ARefusedPurchaseSwitchesTheCardOnAgainAndFreesTheHiddenWord) {
  // The buy path needs a shop; no power is owned, so the click below goes there.
  engine::GameObject::create("InGameShop").addComponent<InGameShop>();
  // One key short of the hidden word's first price, so the shop refuses without sending anything.
  UserData::UserShop->key = 0;
  stateReply(state({}, {}));
  deliverCatalogue();
  t.step();
  InGamePowerUp& hide = card(A::HIDE_WORD);
  // A price the wallet cannot pay does not switch the card off; the refusal comes only after the
  // click.
  ASSERT_TRUE(hide.Interactable());
  hide.powerUpButton->onClick();
  EXPECT_TRUE(log.contains("no toast to show \"کلید کافی ندارید!\""));
  EXPECT_TRUE(hide.Interactable());
  // A hidden word marked as used would stay off for the whole turn, so the refusal has to take the
  // mark back, and no use may be counted.
  EXPECT_FALSE(hide.IsUsed());
  EXPECT_EQ(handler->PowerUpUses(A::HIDE_WORD), 0);
}

TEST_F(CardsFixture, AWalletFollowUpIsAttachedOnceAndTheWalletHandlerHearsOneReply) {
  int ran = 0;
  PowerUpHandler::GetUserShopData("count", [&] { ++ran; });
  // The same name as above, so this follow-up is not added a second time.
  PowerUpHandler::GetUserShopData("count", [&] { ++ran; });
  const std::string wallet = R"({"coin":900,"key":4,"inventory":[]})";
  SocketIOHandler::GetUserShop()(SocketIO3Response{200, "GetUserShop", wallet});
  // The same wallet over the other transport: the request was already answered, so this copy must
  // not run the follow-up again.
  RestHandler::GetUserShop()(RestResponse(200, "get_user_shop", wallet));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(UserData::UserShop->coin, 900);
  // Asks again without a follow-up. The next reply then counts as a new answer, and the one
  // attached earlier runs once more.
  PowerUpHandler::GetUserShopData();
  RestHandler::GetUserShop()(RestResponse(200, "get_user_shop", wallet));
  EXPECT_EQ(ran, 2) << "the follow-up stays for later wallet replies";
}

TEST_F(CardsFixture, UsesInTheThirdTutorialReportTheFirstThreeOnly) {
  // The process id gives each run its own folder, and whatever an earlier run left under that name
  // is removed first.
  const auto dir = std::filesystem::temp_directory_path() / ("pushop-cards-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // The inner block ends the save file's life before the folder under it is deleted.
    engine::SaveFile save(dir);
    SaveFileUtility::SetFile(&save);
    std::vector<std::string> sent;
    // The hook's lambda captures nothing, so it reaches the local list through this static
    // pointer.
    static std::vector<std::string>* events = nullptr;
    events = &sent;
    PowerUpMatchState::TutorialAnalytic = [](int step, const std::string& name, int turn) {
      events->push_back(std::to_string(step) + " " + name + " " + std::to_string(turn));
    };
    Managers::GameManager::ChangeActiveGameMode(GameMode::Third_GamePlay_Tutorial);
    const auto item = poweruptest::powerUpItem("h", A::HEAL, R::COMMON, CurrencyType::COIN, "100");
    // One use more than is reported: the fourth must still be counted in the file but send
    // nothing.
    for (int i = 0; i < 4; ++i) handler->UsePowerUp(item);
    // Each entry is step, name and turn. The turn is 0 here although the TurnNumber hook gives 5.
    EXPECT_EQ(sent, (std::vector<std::string>{"11 One Power Used 0", "11 Two Powers Used 0", "11 Three Powers Used 0"}));
    EXPECT_EQ(save.get<int>("UserUsedPowerUp").valueOr(0), 4);
    // A count the file holds out of range reports nothing.
    sent.clear();
    // A stored 0 is not the same as a missing entry: with no entry, the first use above did report
    // One Power Used.
    ASSERT_TRUE(save.set("UserUsedPowerUp", 0));
    handler->UsePowerUp(item);
    EXPECT_TRUE(sent.empty());
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    PowerUpMatchState::TutorialAnalytic = nullptr;
    // SaveFileUtility holds a plain pointer to save, so it is cleared while save still exists.
    SaveFileUtility::SetFile(nullptr);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
