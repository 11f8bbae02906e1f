/*
 * Checks the two name vocabularies, EventName for the socket and EndPointName for REST, through
 * EnumExtensions::ToEnumString. Some tests pin single numbers to names; the main one walks an enum
 * from 0 upward and compares the names found with those its reply slot list expands to. Both enums
 * name many of the same operations but number them separately, so a number means something only
 * together with its enum.
 */
#include "network/Common/EnumExtensions.h"
#include "network/Rest/API/EndPointName.h"
#include "network/Rest/API/RestSlots.h"
#include "network/Socket/IO/EventName.h"
#include "network/Socket/IO/SocketSlots.h"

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

// Every member, numbered from 0 up, has a distinct name; the names, each
// with its number, are returned.
template <class E>
std::set<std::string> consecutiveNames() {
  std::set<std::string> names;
  // The table size bounds the walk. Members numbered 0, 1 and 3 give a count of 3, so number 2
  // fails inside the loop and number 3 fails the check after it.
  const int count = static_cast<int>(json::enumTable<E>.names.size());
  for (int i = 0; i < count; ++i) {
    const auto name = EnumExtensions::ToEnumString(static_cast<E>(i));
    EXPECT_TRUE(name) << "no member numbered " << i;
    if (name) {
      // The set would silently merge two members of one name, so the result of emplace is what
      // reveals the duplicate.
      EXPECT_TRUE(names.emplace(*name).second) << "a second member named " << *name;
    }
  }
  EXPECT_FALSE(EnumExtensions::ToEnumString(static_cast<E>(count))) << "a member past the table";
  return names;
}

// Property goes unused. The trailing comma lets the expanded list run straight into the names
// written by hand in the same braces.
#define TW_SOCKET_SLOT_NAME(Property, Member) std::string(*EnumExtensions::ToEnumString(EventName::Member)),
#define TW_REST_SLOT_NAME(Property, Member) std::string(*EnumExtensions::ToEnumString(EndPointName::Member)),

// A member added to either list without a reply slot (or a slot naming a
// member that is gone) shows here: every member has a slot but the few
// that are listened to without one.
TEST(Vocabulary, EveryMemberIsNumberedInOrderAndHasASlotOrIsKnownToHaveNone) {
  // A member that gets no slot on purpose must be added by hand here, or the comparison fails.
  std::set<std::string> socket{TW_SOCKET_SLOTS(TW_SOCKET_SLOT_NAME) "TutorialBusy", "TutorialProceed", "MatchMakeReady"};
  EXPECT_EQ(consecutiveNames<EventName>(), socket);
  std::set<std::string> rest{TW_REST_SLOTS(TW_REST_SLOT_NAME) "opponent_used_power_up"};
  EXPECT_EQ(consecutiveNames<EndPointName>(), rest);
}

#undef TW_SOCKET_SLOT_NAME
#undef TW_REST_SLOT_NAME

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
  // The same operation is 47 in one enum and 49 in the other, so casting a number across would
  // name something else.
  EXPECT_EQ(static_cast<int>(EventName::MatchMakeReady), 47);
  EXPECT_EQ(static_cast<int>(EndPointName::match_make_ready), 49);
}

}  // namespace
