// The server's data objects read from replies as the server sends them:
// member names in any letter case, members missing or unknown, dates,
// rewards of every type and values that do not fit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/content/Rewards.h"
#include "network/converters/CosmeticConverter.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/ChestInformation.h"
#include "network/dto/GameResult.h"
#include "network/dto/GameStatus.h"
#include "network/dto/JsonObject.h"
#include "network/dto/MatchMakeResult.h"
#include "network/dto/RatingData.h"
#include "network/dto/UserShop.h"
#include "network/dto/Users.h"

namespace {

using Item = ItemConstants::CosmeticItem;
using Type = ItemConstants::CosmeticType;
using Rarity = ItemConstants::CosmeticRarity;
using Modules::Shop::Enums::CurrencyType;
using Modules::Shop::Enums::ShopItemCategory;

// Builds read settings whose converter list holds a single C. The user, wallet and rating tests
// pass it, while the game status and game result tests call json::read without settings and still
// get their rewards.
template <class C>
json::ReadSettings withConverter() {
  return json::ReadSettings{{std::make_shared<C>()}, true};
}

// Expected dates are compared as time points, so two spellings of one instant count as equal
// whatever their offset.
json::TimePoint at(const char* text) { return json::parseDateTime(text).value(); }

// The cast is to a reference, so a reward of another class throws std::bad_cast and fails the
// test; reading a value through this helper therefore checks the reward's type as well. The
// pointer must not be null, and the result is valid only while some shared_ptr still owns the
// reward.
template <class R>
const R& as(const std::shared_ptr<IReward>& reward) {
  return dynamic_cast<const R&>(*reward);
}

TEST(DataObjects, ASignedInUserKeepsItsWornItems) {
  // The avatar comes as text and is read as the number 3. The two worn items spell their slot and
  // rarity differently: the first by name in mixed letter case, the second by number, where Type 2
  // is Cloth and Rarity 0 is Common.
  const auto user = json::read<User>(R"({
      "UserID": "6650c2f1a9e3", "USERNAME": "مریم", "avatar": "3", "coin": 1200, "tutorial": [true, false, true],
      "cosmetic": [{"Type":3,"Value":{"Type":"eye","Rarity":"RARE","Index":4}},
                   {"Type":3,"Value":{"Type":2,"Rarity":0,"Index":12}}],
      "rank": 17, "lastLogin": "2024-03-05T14:07:09Z", "coin_history": null})",
                                     withConverter<CosmeticConverter>());
  ASSERT_TRUE(user) << user.error().describe();
  EXPECT_EQ(user->userId, "6650c2f1a9e3");
  EXPECT_EQ(user->username, "مریم");
  EXPECT_EQ(user->avatar, 3);
  EXPECT_EQ(user->coin, 1200);
  EXPECT_EQ(user->tutorial, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(user->cosmetic, (std::vector<Item>{{Type::Eye, Rarity::Rare, 4}, {Type::Cloth, Rarity::Common, 12}}));

  // Members left out of the reply keep their defaults, and a null list reads as an empty one, so
  // neither makes the read fail.
  const auto sparse = json::read<User>(R"({"userId":"x","cosmetic":null})", withConverter<CosmeticConverter>());
  ASSERT_TRUE(sparse) << sparse.error().describe();
  EXPECT_EQ(sparse->username, "");
  EXPECT_EQ(sparse->coin, 0);
  EXPECT_TRUE(sparse->tutorial.empty());
  EXPECT_TRUE(sparse->cosmetic.empty());
}

TEST(DataObjects, AGameStatusReadsInAnyLetterCase) {
  // Enums are given here by number and by name: game mode 6 is the knockout cup and "gold" matches
  // League::GOLD despite its case. The second player has no "cosmetic" member, and the user inside
  // "currentTurn" has no username; both are accepted.
  const auto status = json::read<GameStatus>(R"({
      "gameId": "g-881", "TurnTimer": 30000, "GAMEMODE": 6, "league": "gold", "beginDate": "2024-03-05T14:00:00.5Z",
      "exposedWord": ["س"], "hints": ["ا", "ر"], "activeKeys": ["س", "ا", "ر", "ب"], "rank": 4,
      "users": [
        {"userId": "a", "username": "علی", "health": 3,
         "cosmetic": [{"RewardType":3,"Value":{"Type":1,"Rarity":2,"Index":5}}],
         "submittedWords": [{"word": ["س","ب","ز","ه"], "pos": ["س"], "chars": ["ه"]}]},
        {"userId": "b", "username": "سارا", "health": 2, "submittedWords": []}],
      "currentTurn": {"user": {"userId": "b", "health": 2}, "turnNumber": 3, "startDate": "2024-03-05T14:01:30+03:30"}})");
  ASSERT_TRUE(status) << status.error().describe();
  EXPECT_EQ(status->gameId, "g-881");
  EXPECT_EQ(status->turnTimer, 30000);
  EXPECT_EQ(status->gameMode, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_EQ(status->league, League::GOLD);
  EXPECT_EQ(status->beginDate, at("2024-03-05T14:00:00.5Z"));
  EXPECT_EQ(status->activeKeys, (CharList{"س", "ا", "ر", "ب"}));
  ASSERT_EQ(status->users.size(), 2u);
  const InGameUser& first = status->users[0];
  EXPECT_EQ(first.health, 3);
  ASSERT_EQ(first.cosmetic.size(), 1u);
  // An in-game user keeps its cosmetics as reward objects, so the item is reached through
  // GetValue(), whereas a signed-in User holds bare items. Type 1 is Body and Rarity 2 is
  // Legendary.
  EXPECT_EQ(first.cosmetic[0]->GetValue(), Item(Type::Body, Rarity::Legendary, 5));
  ASSERT_EQ(first.submittedWords.size(), 1u);
  EXPECT_EQ(first.submittedWords[0].word, (CharList{"س", "ب", "ز", "ه"}));
  EXPECT_EQ(first.submittedWords[0].pos, (CharList{"س"}));
  EXPECT_EQ(first.submittedWords[0].chars, (CharList{"ه"}));
  ASSERT_TRUE(status->currentTurn);
  ASSERT_TRUE(status->currentTurn->user);
  EXPECT_EQ(status->currentTurn->user->userId, "b");
  EXPECT_EQ(status->currentTurn->turnNumber, 3);
  // The offset is taken into account: 14:01:30 at +03:30 is three and a half hours earlier in UTC,
  // 10:31:30.
  EXPECT_EQ(status->currentTurn->startDate, at("2024-03-05T10:31:30Z"));

  // A null user leaves the turn itself present, so code that finds a current turn must still test
  // its user before using it.
  const auto over = json::read<GameStatus>(R"({"gameId":"g","currentTurn":{"user":null,"turnNumber":12}})");
  ASSERT_TRUE(over) << over.error().describe();
  EXPECT_FALSE(over->currentTurn->user);
}

// A kept player is refreshed by every status: it ends up equal to the
// newest one whether its word list grew, shrank or emptied, and the words it
// already held keep their storage when the list grows.
TEST(DataObjects, AKeptPlayerIsReplacedByTheNewestStatus) {
  // Ends each word with its own index, so word 0 and word 1 differ and a word left in the wrong
  // place would be noticed.
  auto player = [](int health, std::size_t words) {
    InGameUser user;
    user.userId = "me";
    user.username = "بازیکن";
    user.health = health;
    for (std::size_t i = 0; i < words; ++i) {
      user.submittedWords.push_back(SubmittedWord{{"ک", "ت", "ا", std::to_string(i)}, {"ک"}, {"ا", "ت"}});
    }
    return user;
  };
  std::optional<InGameUser> kept;
  // The pairs are health and word count, applied in turn to one kept player: the first fills the
  // empty optional, then the list grows from 2 to 3, shrinks to 1, empties, and grows again from
  // nothing to 4.
  for (const auto& [health, words] : std::vector<std::pair<int, std::size_t>>{{3, 2}, {2, 3}, {2, 1}, {1, 0}, {1, 4}}) {
    const InGameUser source = player(health, words);
    // The address has to be taken before the assignment, since afterwards there is nothing left to
    // compare it with. It stays null while no player is kept or the kept one has no words.
    const std::string* firstLetters = kept && !kept->submittedWords.empty() ? kept->submittedWords[0].word.data() : nullptr;
    // True in the second round only, when 2 words become 3. The last round grows too, but from an
    // empty list, so there is no earlier storage to follow.
    const bool grows = kept && !kept->submittedWords.empty() && words > kept->submittedWords.size();
    assignKeepingStorage(kept, source);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->health, health);
    EXPECT_EQ(kept->username, "بازیکن");
    ASSERT_EQ(kept->submittedWords.size(), words);
    for (std::size_t i = 0; i < words; ++i) {
      EXPECT_EQ(kept->submittedWords[i].word, source.submittedWords[i].word) << "word " << i;
      EXPECT_EQ(kept->submittedWords[i].pos, source.submittedWords[i].pos);
      EXPECT_EQ(kept->submittedWords[i].chars, source.submittedWords[i].chars);
    }
    if (grows) {
      // The address belongs to the letters of the first word, not to the word list. The list may
      // reallocate as it grows; moving a word carries its letters' buffer along, while copying it
      // would allocate a new one and change the address.
      EXPECT_EQ(kept->submittedWords[0].word.data(), firstLetters) << "to " << words << " words";
    }
  }
}

TEST(DataObjects, AGameResultCarriesRewardsOfEveryType) {
  // The winner lists eight rewards, one for each type number from 0 to 6 and one of type 8. The
  // values also vary in form: a number, a number as text, a rarity name, an object and a bundle
  // with rewards of its own.
  const auto result = json::read<GameResult>(R"({
      "gameId": "g-881", "gameMode": 1, "mainWord": ["ک","ت","ا","ب"],
      "winners": [{"userId": "a", "oldScore": 120, "newScore": 145, "health": 2, "IsWinner": true,
                   "earnedRewards": [{"Type":0,"Value":50}, {"Type":1,"Value":"2"}, {"Type":2,"Value":"rare"},
                                     {"Type":3,"Value":{"Type":"Mouth","Rarity":1,"Index":3}},
                                     {"Type":4,"Value":{"ability":"heal","rarity":2}},
                                     {"Type":5,"Value":"کارت هدیه"},
                                     {"Type":6,"Value":{"bannerId":"spring","type":1,"arrivalDate":"2024-03-20T00:00:00Z",
                                                        "endDate":"2024-04-01T00:00:00Z","discount":30,
                                                        "rewards":[{"Type":0,"Value":100}]}},
                                     {"Type":8,"Value":1}]}],
      "losers": [{"userId": "b", "oldScore": 90, "newScore": 80, "earnedRewards": {"Type":0,"Value":5}}],
      "knockOutWinners": [{"userId": "a", "oldWinStreak": 2, "newWinStreak": 3,
                           "userTournament": {"userId": "a", "activeTournament": [{"tournamentId": 9, "score": 40, "gameMode": 6}],
                                              "knockoutTournament": {"hasActiveTicket": true, "activeTicketType": 1,
                                                                     "currentKnockoutMatchStats": {"winStreak": 3, "totalPlayedTurns": 7}}},
                           "EarnedRewards": [{"Type":2,"Value":4}]}]})");
  ASSERT_TRUE(result) << result.error().describe();
  ASSERT_EQ(result->winners.size(), 1u);
  const GameResultUser& winner = result->winners[0];
  // The reply says "IsWinner": true, yet the flag stays false after the read. It is set by
  // Winner(), called here on a copy because the parsed user is const.
  EXPECT_FALSE(winner.IsWinner);
  // The difference is the new score less the old one: 145 - 120 = 25.
  EXPECT_EQ(winner.DifferenceRank(), 25);
  EXPECT_TRUE(GameResultUser(winner).Winner().IsWinner);
  const RewardList& rewards = winner.earnedRewards;
  // Seven of the eight entries remain. The one of type 8 is dropped without failing the read, and
  // the order of the others is kept, so the indexes below follow the reply.
  ASSERT_EQ(rewards.size(), 7u);
  EXPECT_EQ(as<CoinReward>(rewards[0]).GetValue(), 50);
  EXPECT_EQ(as<KeyReward>(rewards[1]).GetValue(), 2);
  // A chest's value is its rarity as a number, so the name "rare" becomes 1. The cup reward
  // further down gives the number 4 directly and keeps it.
  EXPECT_EQ(as<ChestReward>(rewards[2]).GetValue(), 1);
  EXPECT_EQ(as<CosmeticReward>(rewards[3]).GetValue(), Item(Type::Mouth, Rarity::Rare, 3));
  EXPECT_EQ(as<PowerUpReward>(rewards[4]).GetValue(), PowerUpValue(PowerUpAbility::HEAL, PowerUpRarity::LEGENDARY));
  // Value() returns a variant, and std::get throws if it holds anything but a string, so the line
  // also checks that a physical reward carries text.
  EXPECT_EQ(std::get<std::string>(as<PhysicalReward>(rewards[5]).Value()), "کارت هدیه");
  // The rewards inside a bundle are read in the same way as those outside it, which is why the
  // helper works on them too. Type 1 of the bundle is BundleType::B.
  const BundleValue bundle = as<BundleReward>(rewards[6]).GetValue();
  EXPECT_EQ(bundle.Type, BundleType::B);
  EXPECT_EQ(bundle.EndDate, at("2024-04-01T00:00:00Z"));
  ASSERT_EQ(bundle.Rewards.size(), 1u);
  EXPECT_EQ(as<CoinReward>(bundle.Rewards[0]).GetValue(), 100);

  ASSERT_EQ(result->losers.size(), 1u);
  // The loser's "earnedRewards" is a single object instead of an array, and it reads as a list of
  // one.
  EXPECT_EQ(result->losers[0].earnedRewards.size(), 1u);
  ASSERT_EQ(result->KnockOutWinners.size(), 1u);
  const KnockOutGameResultUser& cup = result->KnockOutWinners[0];
  EXPECT_EQ(cup.newWinStreak, 3);
  // The tournament lists and the knockout record are optional: this reply has an active list,
  // while the previous one, absent from it, stays unset rather than becoming an empty list.
  ASSERT_TRUE(cup.userTournament.ActiveTournament);
  EXPECT_EQ(cup.userTournament.ActiveTournament->at(0).Score, 40);
  ASSERT_TRUE(cup.userTournament.KnockoutTournament);
  EXPECT_EQ(cup.userTournament.KnockoutTournament->ActiveTicketType, KnockoutTicketType::Gold);
  EXPECT_EQ(cup.userTournament.KnockoutTournament->CurrentKnockoutMatchStats->TotalPlayedTurns, 7);
  EXPECT_FALSE(cup.userTournament.PrevTournament);
  EXPECT_EQ(as<ChestReward>(cup.EarnedRewards.at(0)).GetValue(), 4);
}

TEST(DataObjects, TheWalletReadsItsItemsAndOwnedCosmetics) {
  // The two inventory items test the tolerance of the read: the first uses capitalised names and a
  // numeric category, the second lower-case names, a category by name and a null price.
  // "wallet_version" stands for a member that UserShop does not have to know.
  const auto shop = json::read<UserShop>(R"({
      "coin": 2500, "KEY": 4, "inbox": null,
      "inventory": [{"Id": "c1", "Category": 2, "MarketPlace": 0, "Price": {"Currency": 1, "Value": 3},
                     "Discount": 0, "ResetDate": null, "Reward": {"Type":2,"Value":"MYTHIC"}},
                    {"id": "p1", "category": "POWER", "price": null,
                     "reward": {"Type":4,"Value":{"Ability":1,"Rarity":0}}}],
      "freeShopItems": [{"Id": "f1", "Category": 1, "Price": {"Currency": 0, "Value": "0"}, "Discount": 10,
                         "ResetDate": "2024-03-06T00:00:00Z", "Reward": {"Type":0,"Value":100}}],
      "ownedCosmetics": [{"RewardType":3,"Value":{"Type":0,"Rarity":0,"Index":1}},
                         {"RewardType":3,"Value":{"Type":12,"Rarity":0,"Index":1}},
                         {"Type":3}],
      "wallet_version": 7})",
                                         withConverter<RewardConverter>());
  ASSERT_TRUE(shop) << shop.error().describe();
  EXPECT_EQ(shop->coin, 2500);
  EXPECT_EQ(shop->key, 4);
  EXPECT_TRUE(shop->inbox.empty());
  ASSERT_EQ(shop->inventory.size(), 2u);
  const auto& chest = shop->inventory[0];
  EXPECT_EQ(chest.Category, ShopItemCategory::CHEST);
  ASSERT_TRUE(chest.Price);
  EXPECT_EQ(chest.Price->Currency, CurrencyType::KEY);
  // Price values are held as text, so the number 3 in the reply becomes "3". The free item below
  // sends its price as text to begin with.
  EXPECT_EQ(chest.Price->Value, "3");
  EXPECT_FALSE(chest.ResetDate);
  // "MYTHIC" is stored as its number, 3, the same form a numeric chest reward would have.
  EXPECT_EQ(as<ChestReward>(chest.Reward).GetValue(), 3);
  const auto& power = shop->inventory[1];
  EXPECT_EQ(power.Id, "p1");
  EXPECT_EQ(power.Category, ShopItemCategory::POWER);
  EXPECT_FALSE(power.Price);
  EXPECT_EQ(as<PowerUpReward>(power.Reward).GetValue().Ability, PowerUpAbility::SUBMIT_TIME_INCREASE);
  ASSERT_EQ(shop->freeShopItems.size(), 1u);
  EXPECT_EQ(shop->freeShopItems[0].ResetDate, at("2024-03-06T00:00:00Z"));
  EXPECT_EQ(shop->freeShopItems[0].Discount, 10);
  // Three entries are sent and one is kept. The second names slot 12, which is no known cosmetic
  // type, and the third has no "Value"; both are skipped while the wallet still reads.
  ASSERT_EQ(shop->ownedCosmetics.size(), 1u);
  EXPECT_EQ(shop->ownedCosmetics[0]->GetValue(), Item(Type::Eye, Rarity::Common, 1));

  // Items read separately never compare equal: prices and rewards are shared objects.
  const auto again = json::read<UserShop>(R"({"inventory":[{"Id":"c1","Reward":{"Type":0,"Value":1}}]})",
                                          withConverter<RewardConverter>());
  ASSERT_TRUE(again);
  // Copying an item copies its shared pointers, so the copy refers to the same reward object and
  // compares equal.
  const auto copy = again->inventory[0];
  EXPECT_EQ(copy, again->inventory[0]);
  const auto twin = json::read<UserShop>(R"({"inventory":[{"Id":"c1","Reward":{"Type":0,"Value":1}}]})",
                                         withConverter<RewardConverter>());
  // The twin comes from identical text but owns a reward of its own, so equality here means the
  // same object and not the same contents.
  EXPECT_NE(twin->inventory[0], again->inventory[0]);
}

TEST(DataObjects, OtherRecordsFromTheirReplies) {
  const auto made = json::read<MatchMakeResult>(R"({"users":[{"userId":"a","username":"علی"},{"userId":"b"}],
      "userTournaments":[{"userId":"a","prevTournament":[{"tournamentId":3,"score":null,"league":"SILVER",
                                                          "earnedRewards":{"Type":1,"Value":2},"gameMode":4}]}]})");
  ASSERT_TRUE(made) << made.error().describe();
  EXPECT_EQ(made->users.size(), 2u);
  const auto& prev = made->userTournaments.at(0).PrevTournament->at(0);
  // A null score reads as no score at all, which stays distinct from a score of 0.
  EXPECT_FALSE(prev.Score);
  EXPECT_EQ(prev.League, League::SILVER);
  EXPECT_EQ(prev.GameMode, GameMode::PVP_TURN_BASE_REAL_REWARD);
  // This reward too is sent as a lone object, and at(0) would throw if it had not become a list of
  // one.
  EXPECT_EQ(as<KeyReward>(prev.EarnedRewards.at(0)).GetValue(), 2);

  const auto rating = json::read<RatingData>(
      R"({"RatingRewardClaimed": false, "showRatingPanel": true, "rateAppRewards": [{"Type":0,"Value":300}]})",
      withConverter<RewardConverter>());
  ASSERT_TRUE(rating) << rating.error().describe();
  EXPECT_TRUE(rating->showRatingPanel);
  EXPECT_EQ(as<CoinReward>(rating->rateAppRewards.at(0)).GetValue(), 300);
}

TEST(DataObjects, ValuesThatDoNotFitNameTheirPlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The expected text starts with the path to the bad value, with members joined by dots and array
  // positions in brackets. The last case fails at the root, so it has no path. An enum name that
  // is not known is an error here, while an unknown reward type only drops its entry.
  const Case cases[] = {
      {R"({"users":[{"health":"full"}]})", "users[0].health: expected integer"},
      {R"({"currentTurn":{"startDate":"yesterday"}})", "currentTurn.startDate: invalid date-time 'yesterday'"},
      {R"({"gameMode":"ARCADE"})", "gameMode: unknown GameMode 'ARCADE'"},
      {R"({"users":[{"submittedWords":[{"word":"سبزه"}]}]})", "users[0].submittedWords[0].word: expected array"},
      {R"({"users":[{"cosmetic":[{"Value":{"Type":0,"Rarity":"shiny","Index":1}}]}]})",
       "users[0].cosmetic[0].Value.Rarity: unknown ItemConstants::CosmeticRarity 'shiny'"},
      {R"([])", "expected object, got array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto status = json::read<GameStatus>(c.text);
    ASSERT_FALSE(status);
    // Only the beginning is compared, so describe() may add further detail after the reason.
    EXPECT_THAT(status.error().describe(), testing::StartsWith(c.error));
  }
  // A reward of a known type with an unreadable value fails the whole result; it is not skipped as
  // an entry of unknown type is.
  const auto winners = json::read<GameResult>(R"({"winners":[{"earnedRewards":[{"Type":0,"Value":"lots"}]}]})");
  ASSERT_FALSE(winners);
  EXPECT_THAT(winners.error().describe(), testing::StartsWith("winners[0].earnedRewards[0].Value: expected integer"));
}

TEST(ChestInformationTest, SummarisesAChestKind) {
  // Rarity keys may be names in any case or numbers, so "1" is the RARE coin range. The texts that
  // follow from this table are checked one rarity at a time below.
  const auto info = json::read<ChestInformation>(R"({
      "coinInChest": {"COMMON": {"min": 0, "max": 0}, "1": {"min": "10", "max": 50}, "LEGENDARY": {"min": "many", "max": 20}},
      "cosmeticNumberInChest": {"COMMON": {"Common": 0}, "RARE": {"Common": 1, "Rare": 2}, "LEGENDARY": {}},
      "powerUpNumberInChest": {"common": {"RARE": 2}, "RARE": {"0": 1}, "LEGENDARY": {"LEGENDARY": 0}}})");
  ASSERT_TRUE(info) << info.error().describe();
  using Texts = std::map<RewardType, std::string>;
  // A range of 0 to 0 and a total of 0 both give an empty text, while the two RARE power-ups are
  // counted as 2.
  EXPECT_EQ(info->GetInfo(ChestRarity::COMMON),
            (Texts{{RewardType::COIN, ""}, {RewardType::COSMETIC, ""}, {RewardType::POWERUP, "2 عدد"}}));
  // Counts are added up over the item rarities: 1 Common and 2 Rare cosmetics make 3. The minimum
  // "10" is sent as text and still read as a number.
  EXPECT_EQ(info->GetInfo(ChestRarity::RARE),
            (Texts{{RewardType::COIN, "10 - 50"}, {RewardType::COSMETIC, "3 عدد"}, {RewardType::POWERUP, "1 عدد"}}));
  // The minimum "many" is no number and counts as 0, giving "0 - 20" where the read could have
  // failed. An empty count table and a count of 0 both end as an empty text.
  EXPECT_EQ(info->GetInfo(ChestRarity::LEGENDARY),
            (Texts{{RewardType::COIN, "0 - 20"}, {RewardType::COSMETIC, ""}, {RewardType::POWERUP, ""}}));

  // The capture starts just before the call, so the count below covers the warnings of this one
  // request. MYTHIC appears in none of the three tables, and the result still has its three keys,
  // with empty texts.
  engine::LogCapture log(engine::LogLevel::Warning);
  EXPECT_EQ(info->GetInfo(ChestRarity::MYTHIC),
            (Texts{{RewardType::COIN, ""}, {RewardType::COSMETIC, ""}, {RewardType::POWERUP, ""}}));
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 3u);
  EXPECT_TRUE(log.contains("no coin range for MYTHIC"));
}

TEST(JsonObjectTest, PrintsItsEntriesInTheOrderAdded) {
  JsonObject bag;
  EXPECT_EQ(bag.ToString(), "{}");
  // The values are held in a variant, so the explicit types settle which alternative is stored
  // instead of leaving that to conversion rules.
  bag.Add("level", std::int64_t{3});
  bag.Add("name", std::string("x"));
  EXPECT_EQ(bag.ToString(), R"({"level": 3, "name": "x"})");
  bag.Add("won", true);
  // Setting a key that exists replaces its value where it stands, even with another type: "level"
  // goes from the integer 3 to 2.5 and is still printed first.
  bag.Set("level", 2.5);
  bag.Add("quote", std::string("say \"hi\"\n"));
  bag.Add("none", std::monostate{});
  EXPECT_EQ(bag.ToString(), R"({"level": 2.5, "name": "x", "won": true, "quote": "say \"hi\"\n", "none": null})");
  EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"level", "name", "won", "quote", "none"}));
  // Remove reports whether the key was there, so the second call for the same name returns false
  // and does not throw.
  EXPECT_TRUE(bag.Remove("name"));
  EXPECT_FALSE(bag.Remove("name"));
  EXPECT_FALSE(bag.ContainsKey("name"));
  EXPECT_EQ(std::get<bool>(bag["won"]), true);
  // Looking up a missing key throws instead of inserting an empty value as std::map would. The try
  // block is used so that the message can be checked as well as the type, and FAIL() catches the
  // case where nothing is thrown.
  try {
    (void)bag["name"];
    FAIL() << "a missing key was found";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Key 'name' not found in the JSONObject.");
  }
}

}  // namespace
