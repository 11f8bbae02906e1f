// The parameter bag between panels: write replaces, take reads and removes.

#include <gtest/gtest.h>

#include "menu/MenuDataHolder.h"
#include "network/dto/GameMode.h"

namespace {

// Checks the static bag by writing under one key repeatedly, taking values by type and removing
// them. The bag would carry entries from one test into the next, so the fixture empties it when
// each test ends.
class MenuDataHolderTest : public testing::Test {
 protected:
  ~MenuDataHolderTest() override { MenuDataHolder::data.clear(); }
};

TEST_F(MenuDataHolderTest, AWriteReplacesAndATakeRemoves) {
  MenuDataHolder::AddObject("gameMode", GameMode::PVP_TURN_BASE);
  MenuDataHolder::AddObject("gameMode", GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_EQ(MenuDataHolder::data.size(), 1u);
  EXPECT_EQ(MenuDataHolder::Take<GameMode>("gameMode"), GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_FALSE(MenuDataHolder::Contains("gameMode"));
  // A later showing without a new write finds nothing and keeps its own setting.
  EXPECT_EQ(MenuDataHolder::Take<GameMode>("gameMode"), std::nullopt);
}

TEST_F(MenuDataHolderTest, MarkersAndTheOpponentAreTakenOnce) {
  MenuDataHolder::AddObject("ScrollToCoins", 1);
  MenuDataHolder::AddObject("ScrollToCoins", 1);
  // Two writes under one key made one entry, so the first removal finds it and the second finds
  // nothing.
  EXPECT_TRUE(MenuDataHolder::Remove("ScrollToCoins"));
  EXPECT_FALSE(MenuDataHolder::Remove("ScrollToCoins"));

  User older;
  older.userId = "older";
  User newer;
  newer.userId = "newer";
  // The order matters: "newer" is written last and is the one the take must return.
  for (const User& opponent : {older, newer}) {
    MenuDataHolder::AddObject("opponentInfo", opponent);
  }
  auto taken = MenuDataHolder::Take<User>("opponentInfo");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->userId, "newer");
  EXPECT_FALSE(MenuDataHolder::Take<User>("opponentInfo"));
}

TEST_F(MenuDataHolderTest, AValueOfAnotherTypeIsRemovedAndYieldsNothing) {
  MenuDataHolder::AddObject("tournament", std::string("12"));
  // The stored string "12" is not converted to the number 12. The failed take still uses the entry
  // up, so a second try with the right type would find nothing.
  EXPECT_EQ(MenuDataHolder::Take<int>("tournament"), std::nullopt);
  EXPECT_FALSE(MenuDataHolder::Contains("tournament"));
  EXPECT_TRUE(MenuDataHolder::TopLeaderboard.empty());
}

}  // namespace
