// The reset notice: the seen list it keeps, when it opens, and that it
// listens again each time it is shown.
#include <gtest/gtest.h>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/GameObject.h"
#include "network/ServerAndData/UserData.h"
#include "tests/menu/verification/VerificationFixture.h"
#include "tournaments/boards/TournamentResetNotification.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using ServerAndData::UserData;
// Drives the reset notice by storing a seen list and then publishing tournament data, which is
// what makes the notice compare the two. The stored text is a colon-separated list of "id,mode"
// pairs, and after an update it holds the current tournaments whether or not the notice opened.
// The fixture sets the third tutorial's key first, because without it an update stores nothing.
// The notice listens while its object is active, so the tests switch that object off and on to
// show it again.
constexpr const char* kKey = TournamentResetNotification::ActiveTournamentSeen;

UserTournament record(std::vector<std::pair<int, GameMode>> entries) {
  UserTournament r;
  // Makes the optional list present even when no entries are given, so an empty list differs from
  // a missing one.
  r.ActiveTournament.emplace();
  // The tests vary just the id and the mode; the other fields get neutral values.
  for (const auto& [id, mode] : entries) r.ActiveTournament->push_back({id, 0, std::nullopt, 0, mode});
  return r;
}

class ResetNoticeTest : public network::test::VerificationFixture {
 protected:
  ResetNoticeTest() {
    PlayerPrefsUtility::SetInt(TutorialMasterManager::ThirdGamePlayTutorialKey, 1);
    engine::GameObject& root = engine::GameObject::create("ResetNotice");
    notice = &root.addComponent<TournamentResetNotification>();
    notice->container = &engine::GameObject::create("Container", &root);
    root.setActive(false);  // shown as the layout shows it: the popup starts closed
    root.setActive(true);
    t.step(0);
  }
  bool open() const { return notice->container->activeSelf(); }

  TournamentResetNotification* notice = nullptr;
};

}  // namespace

TEST_F(ResetNoticeTest, OpensWhenAStoredModeHasAnotherTournamentOrAnEntryIsGone) {
  struct Case {
    const char* stored;
    std::vector<std::pair<int, GameMode>> current;
    bool opens;
    const char* storedAfter;
  };
  // In turn: 12 became 13 for the same mode, so it opens; the entry with 15 is gone, so it opens;
  // a mode was added and 12 is unchanged, so it stays closed; the stored text cannot be read, so
  // it stays closed; one mode is stored twice, so it stays closed although 7 is new. In every case
  // the stored text is replaced by the current list.
  const Case cases[] = {
      {"12,PVP_TURN_BASE:15,PVP_TURN_BASE_REAL_REWARD",
       {{13, GameMode::PVP_TURN_BASE}, {15, GameMode::PVP_TURN_BASE_REAL_REWARD}}, true,
       "13,PVP_TURN_BASE:15,PVP_TURN_BASE_REAL_REWARD"},
      {"12,PVP_TURN_BASE:15,PVP_TURN_BASE_REAL_REWARD", {{12, GameMode::PVP_TURN_BASE}}, true, "12,PVP_TURN_BASE"},
      {"12,PVP_TURN_BASE", {{20, GameMode::PVP_TURN_BASE_REAL_REWARD}, {12, GameMode::PVP_TURN_BASE}}, false,
       "12,PVP_TURN_BASE:20,PVP_TURN_BASE_REAL_REWARD"},
      {"not a list", {{7, GameMode::PVP_TURN_BASE}}, false, "7,PVP_TURN_BASE"},
      {"3,PVP_TURN_BASE:4,PVP_TURN_BASE", {{7, GameMode::PVP_TURN_BASE}}, false, "7,PVP_TURN_BASE"},
  };
  for (const Case& c : cases) {
    // Closes what the previous case opened, since open() would otherwise carry over. The old list
    // must then be stored before the data is set, because setting the data triggers the
    // comparison.
    notice->ClosePanel();
    PlayerPrefsUtility::SetString(kKey, c.stored);
    UserData::SetUserTournamentData(record(c.current));
    EXPECT_EQ(open(), c.opens) << c.stored;
    EXPECT_EQ(PlayerPrefsUtility::GetString(kKey), c.storedAfter) << c.stored;
  }
}

TEST_F(ResetNoticeTest, TheFirstUpdateStoresTheListAndAShowingListensAgain) {
  // The entries are given with 20 first and stored with 7 first, so the stored text does not
  // follow the order in which the server data lists them.
  UserData::SetUserTournamentData(record({{20, GameMode::PVP_TURN_BASE_REAL_REWARD}, {7, GameMode::PVP_TURN_BASE}}));
  EXPECT_EQ(PlayerPrefsUtility::GetString(kKey), "7,PVP_TURN_BASE:20,PVP_TURN_BASE_REAL_REWARD");
  EXPECT_FALSE(open());

  // Switching off and on stands for leaving the screen and returning. Id 7 then becomes 8, which
  // opens the notice if it subscribed again.
  notice->gameObject().setActive(false);
  notice->gameObject().setActive(true);
  UserData::SetUserTournamentData(record({{8, GameMode::PVP_TURN_BASE}, {20, GameMode::PVP_TURN_BASE_REAL_REWARD}}));
  EXPECT_TRUE(open()) << "shown again, it listens again";
  // A second change while the notice is open. Had each opening pushed its own back action, the
  // count would be 2 and one close would leave an entry behind.
  UserData::SetUserTournamentData(record({{9, GameMode::PVP_TURN_BASE}, {20, GameMode::PVP_TURN_BASE_REAL_REWARD}}));
  EXPECT_EQ(back->BackActionCount(), 1u) << "one back action however many updates";
  notice->ClosePanel();
  EXPECT_FALSE(open());
  EXPECT_EQ(back->BackActionCount(), 0u);
}

TEST_F(ResetNoticeTest, BeforeTheThirdTutorialNothingIsStored) {
  // Undoes what the fixture's constructor stored, so the update meets a player who has not
  // finished that tutorial.
  PlayerPrefsUtility::DeleteKey(TutorialMasterManager::ThirdGamePlayTutorialKey);
  UserData::SetUserTournamentData(record({{7, GameMode::PVP_TURN_BASE}}));
  EXPECT_FALSE(PlayerPrefsUtility::HasKey(kKey));
}
