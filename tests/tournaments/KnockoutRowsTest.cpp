// Knockout-cup leaderboard rows: the cup figures, each place's look and
// prize icon (physical prizes on the podium, the league's first prize
// beyond it), and the own-row marker.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "tournaments/boards/KnockoutCupLeaderboardPooledView.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/LeaderboardRowTemplate.h"
#include "tests/support/ScreenLegibility.h"

namespace {

using ServerAndData::UserData;

// The sprite is identified by its name alone and its last three members stay value-initialised, so
// the tests tell pictures apart without loading one.
engine::ui::Sprite named(const char* name) { return engine::ui::Sprite{name, "Leaderboard", {}, {}, {}}; }
// An image without a sprite gives "", so a missing sprite shows up as a failed name comparison
// instead of a null dereference.
std::string nameOf(const engine::ui::Image& image) { return image.sprite() ? image.sprite()->name : ""; }

// Builds one row by hand, field by field, with a distinctly named sprite in each slot. A wrong
// choice in the view then shows as a wrong name. The stores, the league ranges and the tournament
// map are statics, so the destructor has to undo what the constructor installs.
struct KnockoutRowsTest : ::testing::Test {
  // The process id in the folder name keeps test processes running side by side from sharing a
  // save folder.
  KnockoutRowsTest() : dir(std::filesystem::temp_directory_path() / ("knockout-rows-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    // The fixture keeps ownership of the save file; SaveFileUtility gets a raw pointer that must
    // be withdrawn before the file is destroyed.
    save = std::make_unique<engine::SaveFile>(dir);
    UserData::RegisterSaveTypes(*save);
    SaveFileUtility::SetFile(save.get());
    PlayerPrefsUtility::SetStore(&prefs);
    // Saved after the file and the preference store are in place. "me" is the id that the own-row
    // test passes to SetData to make the row the player's own.
    UserData::SaveUserId("me");
    UserData::SaveUsername("مریم");
    // The first three entries are for places 1 to 3 and the fourth serves places beyond them:
    // place 2 shows Medal2, places 12 and 150 show Plate.
    style.firstThreeOfLeaderBoard = {named("Medal1"), named("Medal2"), named("Medal3"), named("Plate")};
    // Place 5 falls in PLATINUM, 12 in GOLD and 150 in neither range, which is what the prize
    // cases below rest on.
    Managers::GameManager::LeagueRankArena =
        *LeagueScoreArena::FromJson(R"({"PLATINUM":{"from":1,"to":11},"GOLD":{"from":11,"to":101}})");
    // GOLD's first prize is 500 of type 0, so place 12 is expected to show 500 and not the second
    // prize's 3. PLATINUM's prize has a type that gets no entry in RewardVisuals.
    auto cup = json::read<::Tournament>(
        R"({"tournamentId":3003,"gameMode":6,"rewards":{"GOLD":[{"Type":0,"Value":500},{"Type":1,"Value":3}],"PLATINUM":[{"Type":2,"Value":1}]}})");
    // The map is static and outlives the test, so the destructor clears it.
    LeaderBoardsPanel::activeTournaments[GameMode::PVP_TURN_BASE_KNOCKOUT_CUP] = *cup;

    engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    engine::GameObject& row = engine::GameObject::create("Row", &canvas);
    view = &row.addComponent<KnockoutCupLeaderboardPooledView>();
    view->BackgroundImage = &row.addComponent<engine::ui::Image>();
    view->UserNameText = &engine::ui::createText(row, "Name");
    view->RankText = &engine::ui::createText(row, "Place");
    view->ImageOfRank = &engine::ui::createImage(row, "PlaceImage");
    view->specialCardFunction = &engine::GameObject::create("Own", &row);
    view->rewardImg = &engine::ui::createImage(row, "Prize");
    // The amount has a parent object of its own because the tests read its visibility from the
    // parent, not from the text.
    engine::GameObject& amount = engine::GameObject::create("AmountParent", &row);
    view->rewardAmountText = &engine::ui::createText(amount, "Amount");
    engine::GameObject& figures = engine::GameObject::create("Figures", &row);
    view->knockoutUserDetails = &figures.addComponent<KnockoutCupUserDetails>();
    view->knockoutUserDetails->roundsText = &engine::ui::createText(figures, "Rounds");
    view->knockoutUserDetails->rankText = &engine::ui::createText(figures, "Streak");
    view->defaultCardBG = named("RowDefault");
    view->userCardBG = named("RowOwn");
    view->personImg = named("PlacePerson");
    // This list is indexed from zero, so place 2 takes its second entry, Prize2, while the
    // backgrounds on the next line are keyed by the place itself.
    view->realRewardSpr = {named("Prize1"), named("Prize2"), named("Prize3")};
    view->rankedBackGroundSprites = {{1, named("Row1")}, {2, named("Row2")}, {3, named("Row3")}};
    // Just two reward types have an icon here, which leaves place 5 with a prize that cannot be
    // drawn.
    view->RewardVisuals = {{RewardType::COIN, named("CoinPrize")}, {RewardType::KEY, named("KeyPrize")}};
    view->style = &style;
  }
  // The body runs before the members are destroyed, so both utilities let go of their pointers
  // while the save file and the preferences still exist.
  ~KnockoutRowsTest() override {
    LeaderBoardsPanel::activeTournaments.clear();
    Managers::GameManager::LeagueRankArena = {};
    SaveFileUtility::SetFile(nullptr);
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir);
  }

  // Declared first, so the engine exists before the constructor body creates game objects and is
  // destroyed after the other members.
  engine::testing::TestEngine t;
  std::filesystem::path dir;
  std::unique_ptr<engine::SaveFile> save;
  engine::PreferenceStore prefs;
  LeaderboardPageStyle style;
  KnockoutCupLeaderboardPooledView* view = nullptr;
};

TEST_F(KnockoutRowsTest, EachPlaceShowsItsLookAndPrize) {
  // An empty record is enough for prizes to show; the next test stores no record at all and
  // expects none.
  UserData::SetUserTournamentData(UserTournament{});
  struct Case {
    int place;
    std::string prize;   // empty: no prize icon
    std::string amount;  // empty: the amount hidden
    std::string number;  // empty: the place number hidden
    std::string placeImage;  // empty: hidden
    std::string background;
  };
  // Place 12, traced: it lies in GOLD's 11 to 101, whose first prize is 500 coins, so the icon is
  // CoinPrize and the amount 500. It is past the podium, so it shows its number on Plate with the
  // default background. Place 2 takes the physical Prize2 without an amount, and its medal
  // replaces the number.
  const Case cases[] = {
      {2, "Prize2", "", "", "Medal2", "Row2"},
      {12, "CoinPrize", "500", "12", "Plate", "RowDefault"},
      {5, "", "", "5", "Plate", "RowDefault"},  // a chest prize without an icon in this layout
      {150, "", "", "150", "Plate", "RowDefault"},  // no league for the place
      {1000, "", "", "", "PlacePerson", "RowDefault"},
      {0, "", "", "", "", "RowDefault"},
      {-1, "", "", "", "", "RowDefault"},
      {-7, "", "", "", "", "RowDefault"},
  };
  // One view is bound again for each case, so this also checks that nothing stays behind: after
  // place 2 the background must return from Row2 to RowDefault.
  for (const Case& c : cases) {
    // "other" differs from the saved id "me", so the own-row marker plays no part. The last two
    // values, 4 and 12, are the ones expected in the cup figures.
    view->SetData({std::nullopt, "other", "نیما", c.place, 40, 4, 12});
    SCOPED_TRACE(c.place);
    EXPECT_EQ(view->rewardImg->gameObject().activeSelf(), !c.prize.empty());
    // The name is compared just for a visible icon; what a hidden image still holds does not
    // matter.
    if (!c.prize.empty()) {
      EXPECT_EQ(nameOf(*view->rewardImg), c.prize);
    }
    EXPECT_EQ(view->rewardAmountText->gameObject().parent()->activeSelf(), !c.amount.empty());
    if (!c.amount.empty()) {
      EXPECT_EQ(view->rewardAmountText->text(), c.amount);
    }
    EXPECT_EQ(view->RankText->gameObject().activeSelf(), !c.number.empty());
    if (!c.number.empty()) {
      EXPECT_EQ(view->RankText->text(), c.number);
    }
    EXPECT_EQ(view->ImageOfRank->gameObject().activeSelf(), !c.placeImage.empty());
    if (!c.placeImage.empty()) {
      EXPECT_EQ(nameOf(*view->ImageOfRank), c.placeImage);
    }
    EXPECT_EQ(nameOf(*view->BackgroundImage), c.background);
    EXPECT_EQ(view->knockoutUserDetails->roundsText->text(), "12");
    // This text carries the 4 from SetData and not the place, although the field is named
    // rankText.
    EXPECT_EQ(view->knockoutUserDetails->rankText->text(), "4");
  }
}

// Place 2 would show Prize2 if a record were stored. Its name and medal do not depend on the
// record and must still appear.
TEST_F(KnockoutRowsTest, WithoutTheTournamentRecordNoPrizeIsShownAndTheRestIsBound) {
  UserData::SetUserTournamentData(std::nullopt);
  view->SetData({std::nullopt, "other", "نیما", 2, 40, 1, 3});
  EXPECT_FALSE(view->rewardImg->gameObject().activeSelf());
  EXPECT_EQ(view->UserNameText->text(), "نیما");
  EXPECT_EQ(nameOf(*view->ImageOfRank), "Medal2");
}

// Three conditions decide the marker: the row's id equals the saved one, the place is counted (12
// and 2 are, 1000 and -1 are not), and the row is not flagged as a copy.
TEST_F(KnockoutRowsTest, TheOwnRowIsMarkedOnlyWhereItsPlaceIsCounted) {
  UserData::SetUserTournamentData(UserTournament{});
  struct Case {
    int place;
    bool copy;
    bool marked;
  };
  for (const Case& c : {Case{12, false, true}, Case{2, false, true}, Case{1000, false, false}, Case{-1, false, false},
                        Case{12, true, false}}) {
    view->specialBoolean = c.copy;
    int entered = 0;
    // Set before SetData because the callback is expected during the binding itself; the counter
    // starts at zero for each case.
    view->onOwnRowBound = [&] { ++entered; };
    // The row's name differs from the saved one on purpose: a marked row must show the saved name,
    // an unmarked one the name it was given.
    view->SetData({std::nullopt, "me", "old name", c.place, 40, 1, 3});
    SCOPED_TRACE(c.place);
    EXPECT_EQ(view->specialCardFunction->activeSelf(), c.marked);
    EXPECT_EQ(entered, c.marked ? 1 : 0);
    EXPECT_EQ(view->UserNameText->text(), c.marked ? "مریم" : "old name");
  }
}

TEST_F(KnockoutRowsTest, TheBuiltRowShowsItsFiguresAndPrizeLegibly) {
  UserData::SetUserTournamentData(UserTournament{});
  engine::GameObject& canvas = engine::ui::Canvas::createRoot("Board").gameObject();
  // An opaque dark backdrop gives the legibility check a definite colour behind the labels.
  canvas.addComponent<engine::ui::Image>().setColor({0x2A / 255.f, 0x1F / 255.f, 0x3D / 255.f, 1});
  const LeaderboardPageStyle boardStyle = LeaderboardRows::DefaultStyle(false);
  // One podium place, one with a coin amount and a number, and one with the person picture, so the
  // three looks are checked in one picture.
  const int places[] = {2, 12, 1000};
  for (int i = 0; i < 3; ++i) {
    // The rows are 160 apart, at heights 200, 40 and -120, so they can be judged side by side.
    auto& row = LeaderboardRows::BuildKnockout(canvas, "KnockoutRow", boardStyle, {0, 200.f - 160.f * i});
    row.SetData({std::nullopt, "other", "نیما کاظمی", places[i], 40, 4, 12});
  }
  t.runFor(0.2);
  // Only the "Board" canvas is handed over, so the fixture's hand-made row on the other canvas is
  // not what is being judged.
  const auto problems = screencheck::check(
      t.engine(), canvas, {.picture = (std::filesystem::path(::testing::TempDir()) / "knockout-rows.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

}  // namespace
