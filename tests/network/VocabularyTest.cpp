#include "network/Common/EnumExtensions.h"
#include "network/Rest/API/EndPointName.h"
#include "network/Socket/IO/EventName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Modules::Network::Common::EnumExtensions;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

TEST(Vocabulary, WireNamesAreTheDeclaredMemberNames) {
  EXPECT_EQ(EnumExtensions::ToEnumString(static_cast<EndPointName>(54)), "ping");
  EXPECT_EQ(EnumExtensions::ToEnumString(static_cast<EventName>(15)), "GetUserShop");
  EXPECT_EQ(EnumExtensions::ToEnumString(EventName::DecreaseRewardBarEndDate), "DecreaseRewardBarEndDate");
  EXPECT_EQ(EnumExtensions::ToEnumString(EndPointName::can_watch_reward_bar_video), "can_watch_reward_bar_video");
  EXPECT_EQ(EnumExtensions::ToEnumString(EndPointName::get_top_users_tournament_by_id),
            "get_top_users_tournament_by_id");
}

TEST(Vocabulary, UndeclaredValuesHaveNoName) {
  EXPECT_FALSE(EnumExtensions::ToEnumString(static_cast<EventName>(63)));
  EXPECT_FALSE(EnumExtensions::ToEnumString(static_cast<EventName>(-1)));
  EXPECT_FALSE(EnumExtensions::ToEnumString(static_cast<EndPointName>(69)));
}

// Every number from 0 up has a distinct name: the lists are consecutive and
// complete, so a missing or doubled member shows here.
template <class E>
void expectConsecutive(int count) {
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) {
    const auto name = EnumExtensions::ToEnumString(static_cast<E>(i));
    ASSERT_TRUE(name) << "no member numbered " << i;
    names.emplace(*name);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(json::enumTable<E>.names.size(), static_cast<std::size_t>(count));
}

TEST(Vocabulary, BothListsAreConsecutiveAndComplete) {
  expectConsecutive<EventName>(Modules::Network::Socket::IO::kEventNameCount);
  expectConsecutive<EndPointName>(Modules::Network::Rest::API::kEndPointNameCount);
}

TEST(Vocabulary, ListsAreNotIndexAligned) {
  struct Pair {
    EventName event;
    EndPointName endpoint;
  };
  const Pair pairs[] = {
      {EventName::SignIn, EndPointName::sign_in},
      {EventName::SubmitWord, EndPointName::submit_word},
      {EventName::MatchMakeReady, EndPointName::match_make_ready},
      {EventName::GetKnockoutData, EndPointName::get_knockout_data},
      {EventName::DecreaseRewardBarEndDate, EndPointName::decrease_reward_bar_end_date},
  };
  for (const auto& [event, endpoint] : pairs) {
    EXPECT_GE(static_cast<int>(endpoint), static_cast<int>(event)) << *EnumExtensions::ToEnumString(event);
  }
  EXPECT_EQ(static_cast<int>(EventName::MatchMakeReady), 47);
  EXPECT_EQ(static_cast<int>(EndPointName::match_make_ready), 49);
}

}  // namespace
