// League rows on the recycling list: how each place is drawn, the own-row
// marker, and the pinned copies of the own row entering and leaving as the
// list scrolls.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "network/ServerAndData/UserData.h"
#include "core/managers/GameManager.h"
#include "json/Json.h"
#include "tournaments/boards/FakeUserCardController.h"
#include "tournaments/boards/LeaderBoardsPanel.h"

namespace {

using ServerAndData::UserData;

// Only the name and the second field are filled. The checks below compare `sprite()->name`, so the
// sprites given to one view need distinct names.
engine::ui::Sprite named(const char* name) { return engine::ui::Sprite{name, "Leaderboard", {}, {}, {}}; }

// Wires by hand the parts a row needs to show place, name and background. The prize, score and
// ranked-background fields are left alone, so a test that needs them sets them on the returned
// view.
LeaderBoardDetailCardPooledView& makeRow(engine::GameObject& parent, const char* name,
                                         const LeaderboardPageStyle& style) {
  engine::GameObject& row = engine::GameObject::create(name, &parent);
  auto& view = row.addComponent<LeaderBoardDetailCardPooledView>();
  view.BackgroundImage = &row.addComponent<engine::ui::Image>();
  view.UserNameText = &engine::ui::createText(row, "Name");
  view.RankText = &engine::ui::createText(row, "Place");
  view.ImageOfRank = &engine::ui::createImage(row, "PlaceImage");
  view.ownRowMarker = &engine::GameObject::create("Own", &row);
  view.defaultCardBG = named("RowDefault");
  view.userCardBG = named("RowOwn");
  view.personImg = named("PlacePerson");
  // Kept by address, so the style has to stay alive for as long as the row is drawn. The tests
  // pass the fixture's member.
  view.style = &style;
  return view;
}

// Puts a save file and a preference store behind the two static utilities and records the player
// as "me". A row whose id is "me" is therefore the own row in these tests. The process id in the
// directory name keeps test processes running side by side out of each other's files.
struct LeaderboardRowsTest : ::testing::Test {
  LeaderboardRowsTest()
      : dir(std::filesystem::temp_directory_path() / ("leaderboard-rows-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    save = std::make_unique<engine::SaveFile>(dir);
    // The save types are registered and both stores are set before the first value is saved below.
    UserData::RegisterSaveTypes(*save);
    SaveFileUtility::SetFile(save.get());
    PlayerPrefsUtility::SetStore(&prefs);
    UserData::SaveUserId("me");
    UserData::SaveUsername("مریم");
    // The first three entries belong to places 1 to 3, and the fourth lies behind a written
    // number: place 2 draws "Medal2", place 12 draws "Plate".
    style.firstThreeOfLeaderBoard = {named("Medal1"), named("Medal2"), named("Medal3"), named("Plate")};
  }
  ~LeaderboardRowsTest() override {
    // The utilities were given raw pointers to members. Members are destroyed after this body, so
    // clearing the pointers here keeps them from dangling into the next test.
    SaveFileUtility::SetFile(nullptr);
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir);
  }

  // Declared first, so the engine exists before the constructor body runs and is destroyed after
  // the save file and the preferences.
  engine::testing::TestEngine t;
  std::filesystem::path dir;
  std::unique_ptr<engine::SaveFile> save;
  engine::PreferenceStore prefs;
  LeaderboardPageStyle style;
};

}  // namespace

// One view serves all the cases, as a recycled row would, so each SetData must also undo what the
// previous place showed. After 999 shows a number on its plate, 0 has to hide both.
TEST_F(LeaderboardRowsTest, EachPlaceIsDrawnAsItsRangeCallsFor) {
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  LeaderBoardDetailCardPooledView& view = makeRow(canvas.gameObject(), "Row", style);
  struct Case {
    int place;
    bool number;
    const char* image;  // none: hidden
  };
  // The values sit at the edges of the ranges: 999 is the last place written as a number, and 1000
  // is the first to show the person picture without one. Zero and negative places show neither.
  const Case cases[] = {{2, false, "Medal2"}, {12, true, "Plate"}, {999, true, "Plate"}, {0, false, nullptr},
                        {-1, false, nullptr}, {-7, false, nullptr}, {1000, false, "PlacePerson"}};
  for (const Case& c : cases) {
    view.SetData({std::nullopt, "other", "رضا", c.place, 1200});
    EXPECT_EQ(view.RankText->gameObject().activeSelf(), c.number) << c.place;
    if (c.number) {
      EXPECT_EQ(view.RankText->plainText(), std::to_string(c.place));
    }
    EXPECT_EQ(view.ImageOfRank->gameObject().activeSelf(), c.image != nullptr) << c.place;
    if (c.image) {
      EXPECT_EQ(view.ImageOfRank->sprite()->name, c.image) << c.place;
    }
    EXPECT_FALSE(view.ShowsOwnRow());
  }

  // The id matches the saved one while the name differs from the saved name, so the name check can
  // tell which of the two was drawn.
  view.SetData({std::nullopt, "me", "server name", 12, 1200});
  EXPECT_TRUE(view.ShowsOwnRow());
  EXPECT_TRUE(view.ownRowMarker->activeSelf());
  EXPECT_EQ(view.UserNameText->plainText(), "مریم") << "the own row shows the locally stored name";
  EXPECT_EQ(view.BackgroundImage->sprite()->name, "RowOwn");

  // Same view and same id, with only the place changed, so the marker and the own background set
  // just before must be taken back.
  view.SetData({std::nullopt, "me", "server name", 1000, 1200});
  EXPECT_FALSE(view.ShowsOwnRow()) << "no own-row marker from place 1000";
  EXPECT_EQ(view.BackgroundImage->sprite()->name, "RowDefault");
}

TEST_F(LeaderboardRowsTest, AThousandRowsMakeOnlyTheVisibleViewsAndThePinnedCopyFollowsTheOwnRow) {
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  engine::ui::ScrollRect& scroll = engine::ui::createScrollView(canvas.gameObject(), "Board");
  engine::Transform& box = scroll.gameObject().transform();
  box.setAnchors({0, 0}, {0, 0});
  box.setPivot({0, 0});
  box.setAnchoredPosition({0, 200});
  // With rows 100 high, ten fit in the height of 1000. The limit of 15 views leaves a few to spare
  // for the list.
  box.setSizeDelta({600, 1000});
  auto& list = scroll.gameObject().addComponent<engine::ui::RecyclingList>();
  auto& provider = canvas.gameObject().addComponent<LeaderBoardDetailPooledDataProvider>();
  provider.ScrollRectController = &list;
  list.setRowHeight(100);
  list.setRowFactory([this](engine::GameObject& content) -> engine::GameObject& {
    return makeRow(content, "Row", style).gameObject();
  });
  // Looks the data up in the provider at bind time, because the local vector is moved away below.
  // The index must be within the provider's current rows.
  list.setRowBinder([&provider](engine::GameObject& row, int index) {
    row.getComponent<LeaderBoardDetailCardPooledView>()->SetData(provider.GetData()[static_cast<std::size_t>(index)]);
  });

  std::vector<LeaderBoardDetailPooledData> rows;
  // Every row starts with place -1, so a place found later on the own row must have been worked
  // out by the provider. Scores fall from 5000, which already puts the rows in descending order.
  for (int i = 0; i < 1000; ++i) rows.push_back({std::nullopt, "u" + std::to_string(i), "بازیکن", -1, 5000 - i});
  // Index 40 becomes the player's row, which is place 41 when counted from one.
  rows[40].UserID = "me";
  provider.SetData(std::move(rows));
  EXPECT_LE(list.rowViewCount(), 15u);

  engine::GameObject& copies = engine::GameObject::create("Copies", &canvas.gameObject());
  // The holder stays inactive while the controller is wired, so it becomes active with both cards,
  // the provider and the list already set.
  copies.setActive(false);
  auto& pinned = copies.addComponent<FakeUserCardController>();
  pinned.topCard = &makeRow(copies, "Top", style);
  pinned.botCard = &makeRow(copies, "Bottom", style);
  // The copies carry the player's own data, which would mark an ordinary row as the own one. This
  // flag sets them apart from the list's row 40, which is expected to be marked.
  pinned.topCard->specialBoolean = pinned.botCard->specialBoolean = true;
  pinned.DataProvider = &provider;
  pinned.list = &list;
  copies.setActive(true);

  EXPECT_EQ(provider.GetData()[40].Rank, 41) << "the own row takes its position as place";
  EXPECT_EQ(provider.GetData()[40].UserName, "مریم");
  EXPECT_EQ(pinned.botCard->Data().Rank, 41);
  EXPECT_FALSE(pinned.botCard->ShowsOwnRow()) << "a copy is never marked as the own row";
  // Nothing has been scrolled yet, so rows 0 to 9 are in the window and index 40 lies beneath it.
  EXPECT_TRUE(pinned.botCard->gameObject().activeSelf()) << "the own row is below the window";
  EXPECT_FALSE(pinned.topCard->gameObject().activeSelf());

  scroll.scrollBy({0, 3600});  // rows 36..45 in view
  // A single step starts the animation without finishing it, so the copy is still active but
  // already smaller than full size.
  t.step();
  EXPECT_TRUE(pinned.botCard->gameObject().activeSelf()) << "the copy leaves by shrinking away";
  EXPECT_LT(pinned.botCard->transform().localScale().x, 1);
  // The extra 0.05 carries the clock past the end of the animation, since the card is switched off
  // only once shrinking is done.
  t.runFor(pinned.AnimationTime + 0.05);
  EXPECT_FALSE(pinned.botCard->gameObject().activeSelf()) << "hidden once it has left";
  EXPECT_FALSE(pinned.topCard->gameObject().activeSelf());
  ASSERT_TRUE(list.rowFor(40));
  EXPECT_TRUE(list.rowFor(40)->getComponent<LeaderBoardDetailCardPooledView>()->ShowsOwnRow());

  // The offset is now 3600 + 2000 = 5600, so the window starts at row 56. Row 40 is above it, and
  // the top copy takes over.
  scroll.scrollBy({0, 2000});  // past it
  t.step();
  EXPECT_TRUE(pinned.topCard->gameObject().activeSelf());
  EXPECT_LT(pinned.topCard->transform().localScale().x, 1) << "the copy enters growing from nothing";
  t.runFor(pinned.AnimationTime + 0.05);
  EXPECT_FLOAT_EQ(pinned.topCard->transform().localScale().x, 1);
  EXPECT_FALSE(pinned.botCard->gameObject().activeSelf());
  // Still within the limit after scrolling 56 rows, so views are being reused and not added for
  // each new row.
  EXPECT_LE(list.rowViewCount(), 15u);

  // The check reads the card's own active flag, so the controller has to switch the card off
  // itself when its holder goes inactive.
  copies.setActive(false);
  EXPECT_FALSE(pinned.topCard->gameObject().activeSelf());
}

// The prize of a row's place on the top-player board: the physical prizes'
// pictures on the podium when every top prize is physical, else the league
// prize of the place's league (the top prizes themselves on the podium);
// no icon for a place without a league, and none on other boards.
TEST_F(LeaderboardRowsTest, ATopPlayerRowShowsThePrizeOfItsPlace) {
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  LeaderBoardDetailCardPooledView& view = makeRow(canvas.gameObject(), "Row", style);
  view.gameMode = GameMode::PVP_TURN_BASE_REAL_REWARD;
  view.rewardImg = &engine::ui::createImage(canvas.gameObject(), "Prize");
  // The amount sits under a parent of its own, and it is this parent that the view shows or hides.
  engine::GameObject& amount = engine::GameObject::create("AmountParent", &canvas.gameObject());
  view.rewardAmountText = &engine::ui::createText(amount, "Amount");
  view.RewardVisuals = {{RewardType::KEY, named("KeyIcon")}};
  // Ordered by place from 1, so place 3 takes the third picture.
  view.realRewardSpr = {named("Real1"), named("Real2"), named("Real3")};
  view.rankedBackGroundSprites = {{1, named("Row1")}, {2, named("Row2")}, {3, named("Row3")}};
  // Place 5 falls within this range and place 12 outside it. The ranges are static state that
  // SetData reads, so they are set before any row is drawn.
  Managers::GameManager::LeagueRankArena = *LeagueScoreArena::FromJson(R"({"GOLD": {"from": 1, "to": 11}})");

  // Builds a tournament around the given top prizes, with a fixed league prize of 3 for GOLD. The
  // text is spliced in as it stands, so it must be a complete JSON array.
  const auto live = [](const std::string& top) {
    return *json::read<::Tournament>(R"({"tournamentId": 2002, "gameMode": 4, "topUsersRewards": )" + top +
                                     R"(, "rewards": {"GOLD": [{"Type": 1, "Value": 3}]}})");
  };
  const std::string physical = R"([{"Type":5,"Value":"گوشی"},{"Type":5,"Value":"هدفون"},{"Type":5,"Value":"ساعت"}])";
  const std::string keys = R"([{"Type":1,"Value":30},{"Type":1,"Value":20},{"Type":1,"Value":10}])";
  struct Case {
    const char* what;
    const std::string* top;
    int place;
    const char* icon;        // null: hidden
    const char* amount;      // null: hidden
    const char* background;  // the row's background
  } cases[] = {
      {"all physical, place 3", &physical, 3, "Real3", nullptr, "Row3"},
      {"all physical, place 5: the league prize", &physical, 5, "KeyIcon", "3", "RowDefault"},
      {"a key top prize on the podium", &keys, 2, "KeyIcon", "20", "Row2"},
      {"place 12 is in no league", &keys, 12, nullptr, nullptr, "RowDefault"},
      {"no place", &keys, -1, nullptr, nullptr, "RowDefault"},
  };
  for (const Case& c : cases) {
    // The view finds its tournament by game mode while SetData runs, so the map is replaced before
    // each row is drawn.
    LeaderBoardsPanel::activeTournaments = {{GameMode::PVP_TURN_BASE_REAL_REWARD, live(*c.top)}};
    view.SetData({std::nullopt, "other", "رضا", c.place, 1200});
    ASSERT_EQ(view.rewardImg->gameObject().activeSelf(), c.icon != nullptr) << c.what;
    if (c.icon) {
      EXPECT_EQ(view.rewardImg->sprite()->name, c.icon) << c.what;
    }
    ASSERT_EQ(amount.activeSelf(), c.amount != nullptr) << c.what;
    if (c.amount) {
      EXPECT_EQ(view.rewardAmountText->plainText(), c.amount) << c.what;
    }
    EXPECT_EQ(view.BackgroundImage->sprite()->name, c.background) << c.what;
  }

  LeaderBoardsPanel::activeTournaments.clear();
  view.SetData({std::nullopt, "other", "رضا", 2, 1200});
  EXPECT_FALSE(view.rewardImg->gameObject().activeSelf()) << "no running tournament: no prize";
  // The tournament has prizes and its key matches the view's mode, so the icon is hidden because
  // of the mode and not for want of a tournament.
  LeaderBoardsPanel::activeTournaments = {{GameMode::PVP_TURN_BASE, live(keys)}};
  view.gameMode = GameMode::PVP_TURN_BASE;
  view.SetData({std::nullopt, "other", "رضا", 2, 1200});
  EXPECT_FALSE(view.rewardImg->gameObject().activeSelf()) << "the league board's rows show no prize";
  // The ranges are static and would otherwise carry over into tests run later in the same process.
  Managers::GameManager::LeagueRankArena = LeagueScoreArena();
}

// A difficulty-free row writes its score as a compact coin count over the
// score background of its place, the own row's background for the player.
TEST_F(LeaderboardRowsTest, ADifficultyFreeRowShowsItsCoinsOverThePlacesBackground) {
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  engine::GameObject& row = engine::GameObject::create("Row", &canvas.gameObject());
  // A different view type from the one makeRow adds, so the row is wired here by hand.
  auto& view = row.addComponent<PVPDifficultyLeaderBoardDetailCardPooledView>();
  view.BackgroundImage = &row.addComponent<engine::ui::Image>();
  view.UserNameText = &engine::ui::createText(row, "Name");
  view.RankText = &engine::ui::createText(row, "Place");
  view.ImageOfRank = &engine::ui::createImage(row, "PlaceImage");
  view.defaultCardBG = named("RowDefault");
  view.userCardBG = named("RowOwn");
  view.rankedBackGroundSprites = {{1, named("Row1")}};
  view.style = &style;
  view.gameMode = GameMode::PVP_DIFFICULTY_FREE;
  view.scoreImage = &engine::ui::createImage(row, "ScoreBack");
  view.defaultScoreBG = named("Score");
  view.userScoreBG = named("ScoreOwn");
  // Place 40 has no entry of its own and is expected to use the one under 3.
  view.scoreImagesBacks = {{1, named("Score1")}, {3, named("ScorePlate")}};
  auto& coins = row.addComponent<IncompleteTextWithInfoPopup>();
  coins.truncatedText = &engine::ui::createText(row, "Coins");
  // Compact formatting is on, yet 12500 is still expected written out in full.
  coins.useCompactNumberFormatting = true;
  view.coins = &coins;

  view.SetData({std::nullopt, "other", "رضا", 1, 12500});
  EXPECT_EQ(coins.text(), "12500");
  EXPECT_EQ(view.scoreImage->sprite()->name, "Score1");
  EXPECT_EQ(view.BackgroundImage->sprite()->name, "Row1") << "the podium's background on every board";
  view.SetData({std::nullopt, "other", "رضا", 40, 90});
  EXPECT_EQ(view.scoreImage->sprite()->name, "ScorePlate");
  EXPECT_EQ(view.BackgroundImage->sprite()->name, "RowDefault");
  // Place 1 has both a ranked and a score background, so this shows that the player's own pair
  // wins over them.
  view.SetData({std::nullopt, "me", "رضا", 1, 90});
  EXPECT_EQ(view.scoreImage->sprite()->name, "ScoreOwn");
  EXPECT_EQ(view.BackgroundImage->sprite()->name, "RowOwn") << "the own row keeps its own background";
}
