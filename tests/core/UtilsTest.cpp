/*
 * Covers a set of unrelated helpers: splitting and converting times, reversing text, random
 * choices, lookup by value, sorting users into self and opponent, and a delayed call. Most are
 * pure calls checked against tables or fixed values. The random ones are drawn many times and
 * checked for their bounds, and only the clock and delay tests need an engine.
 */
#include "core/utils/Utils.h"

#include "engine/core/Behaviour.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// The values have gaps, so a random pick must choose among the listed names and not among the
// numbers from 1 to 9.
enum class Mode { Classic = 1, Knockout = 4, Tournament = 9 };
TW_JSON_ENUM(Mode, Classic, Knockout, Tournament)

struct InGameUser {
  std::string userId;
  int health = 0;
};
// Spells its id member differently from the struct above; ExtractUsers has to accept both
// spellings.
struct UserTournament {
  std::string UserId;
};

TEST(Utils, ReadableTimeSplitsASpan) {
  struct Row {
    double seconds;
    std::array<std::string, 4> parts;
  };
  // The parts are days, hours, minutes and seconds. 3725 is 1 h, 2 min and 5 s; -90 loses its sign
  // and gives 1 min 30 s. 59.9996 is rounded to the millisecond before it is split, so it becomes
  // a full minute and not 59 seconds.
  const Row rows[] = {
      {3725, {"00", "01", "02", "05"}},     {-90, {"00", "00", "01", "30"}},
      {1'000'000, {"11", "13", "46", "40"}}, {0, {"00", "00", "00", "00"}},
      {59.9996, {"00", "00", "01", "00"}},   {86400 * 12 + 10, {"12", "00", "00", "10"}},
  };
  for (const Row& row : rows) EXPECT_EQ(Utils::GetReadableTime(row.seconds), row.parts) << row.seconds;
}

TEST(Utils, TimesCountFromTheGameOrigin) {
  using namespace date;
  // One day lands on 20 September 2023, so zero is local midnight on the 19th. Fractions round to
  // the millisecond: 0.0004 s adds nothing, and 1.0006 s becomes 1001 ms.
  EXPECT_EQ(Utils::LocalDateTime(86400), Utils::LocalDateTime_t(local_days{2023_y / 9 / 20}));
  EXPECT_EQ(Utils::LocalDateTime(0.0004), Utils::LocalDateTime_t(local_days{2023_y / 9 / 19}));
  EXPECT_EQ(Utils::LocalDateTime(1.0006) - Utils::LocalDateTime(0), std::chrono::milliseconds(1001));
  // Hours and minutes are not padded with zeros, and the whole day in the third call is dropped.
  EXPECT_EQ(Utils::Instance().GetReadableLocalTime(9 * 3600 + 5 * 60 + 7), "9:5");
  EXPECT_EQ(Utils::Instance().GetReadableLocalTime(9 * 3600 + 5 * 60 + 7, true), "9:5:7");
  EXPECT_EQ(Utils::Instance().GetReadableLocalTime(86400 + 23 * 3600 + 59 * 60), "23:59");

  // The manual clock starts at 2024-01-01T00:00Z, 03:30 in Tehran.
  engine::testing::TestEngine t;
  // 60 seconds after 03:30 local time is 03:31, which is 211 minutes past midnight.
  EXPECT_EQ(Utils::GetDateFromSeconds(60),
            Utils::LocalDateTime_t(local_days{2024_y / 1 / 1}) + std::chrono::minutes(211));
}

TEST(Utils, ReversesEveryNonEnglishRunInPlace) {
  struct Row {
    const char* input;
    const char* expected;
  };
  // Spaces next to non-English letters belong to the run and are reversed with it, while "ab" and
  // "12" stay in place. Persian digits count as non-English, so in the last row the space moves to
  // the front.
  const Row rows[] = {
      {"ab سلام 12", "ab" " مالس " "12"},
      {"سلام", "مالس"},
      {"abc123", "abc123"},
      {"", ""},
      {"a-b", "a-b"},
      {"۱۲ x", " ۲۱x"},
  };
  for (const Row& row : rows) EXPECT_EQ(Utils::Instance().ReverseNonEnglishCharacters(row.input), row.expected) << row.input;
}

TEST(Utils, RandomHelpersKeepToTheirBounds) {
  Utils& u = Utils::Instance();
  for (int i = 0; i < 200; ++i) {
    // Both ends are possible for integers, so an equal pair has just one result. For floats the
    // upper end is excluded.
    EXPECT_EQ(Utils::RandomIntBetween(5, 5), 5);
    const int n = Utils::RandomIntBetween(-2, 2);
    EXPECT_GE(n, -2);
    EXPECT_LE(n, 2);
    const float f = u.RandomFloatBetween(1.5f, 2.5f);
    EXPECT_GE(f, 1.5f);
    EXPECT_LT(f, 2.5f);
    EXPECT_FALSE(u.RandomProbability(0));
    EXPECT_TRUE(u.RandomProbability(100));
    // Items with weight 0 must not be drawn, which leaves "c" as the one possible result.
    EXPECT_EQ(u.GetWeightedRandomItem<std::string>({"a", "b", "c"}, {0, 0, 5}), "c");
    const Mode m = u.GetRandomEnumValue<Mode>();
    EXPECT_TRUE(m == Mode::Classic || m == Mode::Knockout || m == Mode::Tournament);
  }
  EXPECT_THROW(Utils::RandomIntBetween(3, 2), std::invalid_argument);
  for (int bad : {101, -1}) {
    try {
      u.RandomProbability(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "the chance should be between 1 - 100 both included");
    }
  }
  // When no weight is positive there is nothing to draw and the result is a default value. Items
  // beyond the end of the weight list get no share, so the next call can only give 7.
  EXPECT_EQ(u.GetWeightedRandomItem<std::string>({"a", "b"}, {0, 0}), "");
  EXPECT_EQ(u.GetWeightedRandomItem<int>({7, 8, 9}, {1}), 7);
  EXPECT_THROW(u.GetWeightedRandomItem<int>({}, {1}), std::invalid_argument);
}

TEST(Utils, SelectRandomItemExcludesOnlyAPositionInRange) {
  Utils& u = Utils::Instance();
  try {
    // Excluding position 0 of a one-item list leaves nothing to choose from, which is reported
    // like an empty list.
    u.SelectRandomItemFromList<std::string>({"only"}, 0);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "The list cannot be null or empty.");
  }
  std::set<std::string> seen;
  const std::vector<std::string> items{"a", "b", "c"};
  for (int i = 0; i < 200; ++i) {
    // Position 7 is outside the list, so nothing is excluded and all three items must turn up over
    // the 200 rounds.
    auto [item, position] = u.SelectRandomItemFromList(items, 7);
    EXPECT_EQ(items[static_cast<std::size_t>(position)], item);
    seen.insert(item);
    auto [other, otherPosition] = u.SelectRandomItemFromList(items, 1);
    EXPECT_NE(other, "b");
    // The position counts within the list after "b" is taken out, so "c" is at 1 and not at 2.
    EXPECT_LT(otherPosition, 2);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(items.size(), 3u);
}

TEST(Utils, NickNamesUseTheAlphabet) {
  EXPECT_EQ(Utils::GenerateRandomNickName(0), "");
  const std::string name = Utils::GenerateRandomNickName(64);
  EXPECT_EQ(name.size(), 64u);
  for (char c : name) EXPECT_NE(Utils::kNickNameAlphabet.find(c), std::string_view::npos) << c;
  // Turns UTF-32 characters into UTF-8 text: four characters here become eight bytes.
  EXPECT_EQ(Utils::CharArrayToString(U"سلام"), "سلام");
}

TEST(Utils, KeyByValueTakesTheLastMatch) {
  const std::map<std::string, std::string> ids{{"banner", "p1"}, {"interstitial", "p2"}, {"rewarded", "p2"}};
  // Both "interstitial" and "rewarded" hold "p2"; the later key in map order wins. No match gives
  // a default key, "" here and 0 for the integer maps below.
  EXPECT_EQ(Utils::GetKeyByValue(ids, std::string("p2")), "rewarded");
  EXPECT_EQ(Utils::GetKeyByValue(ids, std::string("none")), "");

  const std::map<int, std::shared_ptr<int>> pointers{{1, nullptr}, {2, std::make_shared<int>(3)}};
  // Key 1 does hold a null pointer, yet searching for null finds nothing. The empty optional below
  // behaves the same way.
  EXPECT_EQ(Utils::GetKeyByValue(pointers, std::shared_ptr<int>()), 0);
  const std::map<int, std::optional<int>> optionals{{1, std::nullopt}, {2, 5}};
  EXPECT_EQ(Utils::GetKeyByValue(optionals, std::optional<int>()), 0);
  EXPECT_EQ(Utils::GetKeyByValue(optionals, std::optional<int>(5)), 2);
}

TEST(Utils, ExtractUsersSplitsMainAndOther) {
  const std::vector<InGameUser> both{{"opp", 1}, {"me", 2}, {"me", 3}};
  auto [me, opponent] = Utils::ExtractUsers(both, "me");
  ASSERT_TRUE(me && opponent);
  // Two entries have the id "me"; the first one, with health 2, is taken.
  EXPECT_EQ(me->health, 2);
  EXPECT_EQ(opponent->userId, "opp");

  const std::vector<UserTournament> alone{{"me"}};
  auto [main, other] = Utils::ExtractUsers(alone, "me");
  // The results point into the caller's vector, so they are valid only as long as it lives and is
  // not reallocated.
  EXPECT_EQ(main, &alone[0]);
  EXPECT_EQ(other, nullptr);

  auto [none1, none2] = Utils::ExtractUsers(std::vector<InGameUser>{}, "me");
  EXPECT_EQ(none1, nullptr);
  EXPECT_EQ(none2, nullptr);
  // Ids compare as exact texts.
  auto [caseMain, caseOther] = Utils::ExtractUsers(alone, "ME");
  EXPECT_EQ(caseMain, nullptr);
  EXPECT_EQ(caseOther, &alone[0]);
}

// An empty behaviour, needed because a routine has to be started on a component.
class Host : public engine::Behaviour {};

TEST(Utils, DelayTaskCallsOnceAfterGameTime) {
  engine::testing::TestEngine t;
  auto& host = engine::GameObject::create("Host").addComponent<Host>();
  int calls = 0;
  host.startRoutine(Utils::Instance().DelayTask(3, [&] { ++calls; }));
  // 2.9 s stays short of the 3 s delay and the next 0.2 s carries the clock past it. The last 5 s
  // show that the call is not repeated.
  t.runFor(2.9);
  EXPECT_EQ(calls, 0);
  t.runFor(0.2);
  EXPECT_EQ(calls, 1);
  t.runFor(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
