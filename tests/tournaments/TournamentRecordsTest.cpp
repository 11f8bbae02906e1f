// Tournament records: the league prizes decoding, the league look-up, and
// what the stored copy of the player's record keeps.
#include <gtest/gtest.h>

#include <string>

#include "json/Json.h"
#include "network/content/Rewards.h"
#include "tournaments/LeagueScoreArena.h"
#include "tournaments/Tournament.h"
#include "tournaments/UserTournament.h"

namespace {

// Feeds JSON text to the tournament record types and checks what comes out: reward tables by
// league, plain fields, league ranges and the player's stored record. The tournament tests go
// through one helper that reads the text and reports a failed read, while the league ranges and
// the player's record are read directly. Malformed parts are expected to be dropped or left empty
// without failing the whole read. The last test also writes a record out and reads it back, which
// ties the writer's format to the reader's.
Tournament tournamentFrom(const std::string& text) {
  auto read = json::read<Tournament>(text);
  EXPECT_TRUE(read) << (read ? "" : read.error().describe());
  return read ? std::move(read).value() : Tournament{};
}

}  // namespace

TEST(TournamentRewards, KeepsOnlyLeagueMembersAndTheKindsItBuilds) {
  // GOLD has six entries and two survive: the coin of 500 and the text of Type 5. Type 6, a Type
  // given as a name, a null entry and a count that is not a number are each skipped without losing
  // the rest of the list. The keys "gold" and "CHAMPION" match no league, so names are compared
  // with their case.
  const Tournament t = tournamentFrom(R"({"tournamentId": 4, "rewards": {
      "GOLD": [{"Type": 0, "Value": 500},
               {"Type": 6, "Value": {"bannerId": 1, "rewards": []}},
               {"Type": "COIN", "Value": 9},
               null,
               {"Type": 1, "Value": "not a count"},
               {"Type": 5, "Value": "کارت هدیه"}],
      "gold": [{"Type": 0, "Value": 1}],
      "CHAMPION": [{"Type": 0, "Value": 1}],
      "WOOD": [],
      "SILVER": {"Type": 0, "Value": 3},
      "BRONZE": [{"Type": 2, "Value": 1}, {"Type": 3, "Value": {"Type": 1, "Rarity": 2, "Index": 4}},
                 {"Type": 4, "Value": {"Ability": 1, "Rarity": 0}}]}})");
  const auto table = t.GetRewards();
  ASSERT_EQ(table.size(), 4u);  // GOLD, WOOD, SILVER (not an array: empty), BRONZE

  const RewardList& gold = table.at(League::GOLD);
  // Skipped entries leave no null behind: the sixth entry of the text sits at index 1.
  ASSERT_EQ(gold.size(), 2u);
  const auto* coin = dynamic_cast<const CoinReward*>(gold[0].get());
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->GetValue(), 500);
  EXPECT_TRUE(dynamic_cast<const PhysicalReward*>(gold[1].get()));

  // WOOD was an empty array and SILVER a single object instead of an array. Both keep their key
  // with an empty list, so at() finds them.
  EXPECT_TRUE(table.at(League::WOOD).empty());
  EXPECT_TRUE(table.at(League::SILVER).empty());

  const RewardList& bronze = table.at(League::BRONZE);
  ASSERT_EQ(bronze.size(), 3u);
  EXPECT_EQ(bronze[0]->RewardType(), RewardType::CHEST);
  // The cast to a reference throws std::bad_cast on another reward type, which fails the test, so
  // no null check is needed.
  EXPECT_EQ(dynamic_cast<const CosmeticReward&>(*bronze[1]).GetValue().Index, 4);
  EXPECT_EQ(bronze[2]->RewardType(), RewardType::POWERUP);
}

TEST(TournamentRewards, MissingOrMalformedRewardsGiveAnEmptyTable) {
  // Absent, null, an array and a string: the record itself must still read in each case, since the
  // helper reports a failed read, and just the table comes out empty.
  for (const char* text : {R"({"tournamentId": 1})", R"({"rewards": null})", R"({"rewards": [1, 2]})",
                           R"({"rewards": "GOLD"})"}) {
    EXPECT_TRUE(tournamentFrom(text).GetRewards().empty()) << text;
  }
}

TEST(TournamentRecord, ReadsEveryFieldAndDefaultsTheAbsentLists) {
  const Tournament t = tournamentFrom(R"({"duration": 7, "gameMode": 7, "initialScore": 1000,
      "entranceFee": {"Currency": 0, "Value": "50"}, "tournamentId": 12, "seasonNumber": 3,
      "name": "فصل بهار", "description": "لیگ هفتگی", "startDate": "2026-12-01T00:00:00Z",
      "endDate": "2026-12-31T20:30:00Z", "topUsersRewards": [{"Type": 0, "Value": 500}, {"Type": 0, "Value": 300}],
      "topUsers": [[{"Item1": {"userId": "u1", "username": "سارا"}, "Item2": {"userId": "u1"}}]]})");
  EXPECT_EQ(t.Duration, 7);
  // The mode arrives as a number, here 7, and is read into the enum.
  EXPECT_EQ(t.GameMode, GameMode::PVP_DIFFICULTY_FREE);
  EXPECT_EQ(t.InitialScore, 1000);
  ASSERT_TRUE(t.EntranceFee);
  EXPECT_EQ(t.EntranceFee->Value, "50");
  EXPECT_EQ(t.SeasonNumber, 3);
  EXPECT_EQ(t.Description, "لیگ هفتگی");
  EXPECT_EQ(t.TopUsersRewards.size(), 2u);
  ASSERT_EQ(t.TopUsers.size(), 1u);
  // topUsers is a list of lists of pairs, so the first index picks the inner list and the second
  // the pair in it.
  EXPECT_EQ(t.TopUsers[0][0].Item1.username, "سارا");
  // Both sides go through the same formatter, so the check compares moments and does not depend on
  // how the text was first written.
  EXPECT_EQ(json::formatDateTime(t.EndDate), json::formatDateTime(*json::parseDateTime("2026-12-31T20:30:00Z")));

  // A record with just an id: the lists come out empty and the fee holds no value, so a caller
  // must test EntranceFee before using it.
  const Tournament bare = tournamentFrom(R"({"tournamentId": 2})");
  EXPECT_TRUE(bare.TopUsers.empty());
  EXPECT_TRUE(bare.TopUsersRewards.empty());
  EXPECT_FALSE(bare.EntranceFee);
}

TEST(LeagueLookup, HalfOpenRangesInLeagueOrder) {
  auto arena = LeagueScoreArena::FromJson(R"({"WOOD": {"from": 0, "to": 1000}, "BRONZE": {"from": 1000, "to": 2000}})");
  ASSERT_TRUE(arena);
  // No range holding the value gives no league, not League NULL.
  const std::pair<long long, std::optional<League>> cases[] = {
      {999, League::WOOD}, {1000, League::BRONZE}, {0, League::WOOD}, {2000, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [value, league] : cases) {
    EXPECT_EQ(arena->FindUserLeagueByScore(value), league) << value;
    EXPECT_EQ(arena->FindUserLeagueByRank(value), league) << value;
  }

  auto overlapping = LeagueScoreArena::FromJson(R"({"WOOD": {"from": 50, "to": 150}, "SILVER": {"from": 0, "to": 100}})");
  ASSERT_TRUE(overlapping);
  // 60 lies in both WOOD (50 to 150) and SILVER (0 to 100), so the order of the leagues decides.
  // 20 lies in SILVER alone and is still found after WOOD has been passed over.
  EXPECT_EQ(overlapping->FindUserLeagueByScore(60), League::WOOD) << "the lower League value wins";
  EXPECT_EQ(overlapping->FindUserLeagueByScore(20), League::SILVER);
  EXPECT_EQ(LeagueScoreArena().FindUserLeagueByScore(0), std::nullopt) << "an empty table holds no value";
}

TEST(UserTournamentRecord, StoredTextRoundTripsWithNumbersAndTheSharedRewardFormat) {
  // The input mixes both spellings of a league, "GOLD" as a name and 3 as a number, to show that
  // either is read.
  auto read = json::read<UserTournament>(R"({"userId": "u7",
      "prevTournament": [{"tournamentId": 3, "score": null, "league": "GOLD", "gameMode": 1},
                         {"tournamentId": 4, "score": 1200, "gameMode": 4, "earnedRewards": [{"Type": 0, "Value": 80}]}],
      "activeTournament": [{"tournamentId": 9, "score": 1500, "league": 3, "rank": 12, "gameMode": 1}],
      "knockoutTournament": {"tournamentId": 5, "rank": -1, "hasActiveTicket": true, "activeTicketType": 1}})");
  ASSERT_TRUE(read) << read.error().describe();
  const UserTournament& record = *read;
  ASSERT_EQ(record.PrevTournament->size(), 2u);
  EXPECT_FALSE((*record.PrevTournament)[0].Score) << "a null score stays empty, not 0";
  EXPECT_TRUE((*record.PrevTournament)[0].EarnedRewards.empty());

  const std::string text = json::write(record);
  // The league that came in as "GOLD" goes out as 4, so the stored text holds numbers whichever
  // spelling was read.
  EXPECT_NE(text.find(R"("league":4)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("gameMode":4)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"({"Type":0)"), std::string::npos) << "rewards start with \"Type\": " << text;

  auto back = json::read<UserTournament>(text);
  ASSERT_TRUE(back) << back.error().describe();
  // Writing the record read back must give the same text, character for character. A field lost or
  // changed on the way would show here even if no check below names it.
  EXPECT_EQ(json::write(*back), text);
  EXPECT_EQ((*back->ActiveTournament)[0].League, League::SILVER);
  EXPECT_EQ((*back->ActiveTournament)[0].Rank, 12);
  EXPECT_EQ(back->KnockoutTournament->ActiveTicketType, KnockoutTicketType::Gold);
  // A rank of -1 has to survive as a number and not be turned into an empty value or 0.
  EXPECT_EQ(back->KnockoutTournament->Rank, -1);
}
