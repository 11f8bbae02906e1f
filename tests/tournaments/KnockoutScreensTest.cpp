// The knockout cup's and the help panels' screens as the renderer draws
// them: every label inside its box and readable on what is behind it, every
// button big enough to tap. The pictures are written to the test's temporary
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/ScreenLegibility.h"
#include "tests/tournaments/WalletStandIn.h"
#include "tournaments/GameModeTicketHandler.h"
#include "tournaments/KnockoutCupEndGameResult.h"
#include "tournaments/KnockoutMenuLayout.h"
#include "tournaments/KnockoutStatsVisualHandler.h"
#include "tournaments/TournamentHelpPanel.h"

namespace {

// The colour's bytes are divided by 255.f to give the 0 to 1 floats a Color takes; 0x2A, for
// instance, is 42 and becomes about 0.165.
constexpr engine::Color kNight{0x2A / 255.f, 0x1F / 255.f, 0x3D / 255.f, 1};

// Each test builds a screen, lets engine time pass and hands the root to expectLegible. The
// preference store and the ticket settings are held outside the fixture, so both are reset on the
// way in and on the way out.
class KnockoutScreensTest : public ::testing::Test {
 protected:
  // The store is installed before the held record is forgotten, and the destructor goes in
  // reverse, so forgetting happens while a store is in place.
  KnockoutScreensTest() {
    PlayerPrefsUtility::SetStore(&prefs_);
    KnockoutCupSettingsData::ForgetHeldRecord();
  }
  ~KnockoutScreensTest() override {
    KnockoutCupSettingsData::ForgetHeldRecord();
    PlayerPrefsUtility::SetStore(nullptr);
  }
  // A screen-sized canvas on the game's night background.
  engine::GameObject& screen(const std::string& name) {
    engine::GameObject& root = engine::ui::Canvas::createRoot(name).gameObject();
    root.addComponent<engine::ui::Image>().setColor(kNight);
    return root;
  }
  // The name labels the failure message and also becomes the picture's file name, so it must
  // differ between screens or one picture overwrites another.
  void expectLegible(const engine::GameObject& root, const std::string& name) {
    const auto problems = screencheck::check(
        t.engine(), root, {.picture = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string()});
    EXPECT_TRUE(problems.empty()) << name << "\n" << screencheck::join(problems);
  }

  engine::testing::TestEngine t;
  // Destroyed after the destructor body has withdrawn the pointer to it.
  engine::PreferenceStore prefs_;
};

TEST_F(KnockoutScreensTest, TheTicketButtonsAndTheLossBarCanBeReadAndTapped) {
  engine::GameObject& root = screen("Tickets");
  engine::GameObject& holder = engine::GameObject::create("TicketHolder", &root);
  // The holders get explicit sizes because the buttons and the bar are laid out inside them and
  // judged by the space they get.
  holder.transform().setSize({560, 200});
  engine::GameObject& bar = engine::GameObject::create("BarHolder", &root);
  bar.transform().setAnchoredPosition({0, 200});
  bar.transform().setSize({820, 60});
  KnockoutMenuLayout::AddTicketButtons(holder);
  KnockoutMenuLayout::AddLossBar(bar);
  // Set before the settings arrive, so the prices, 200 for Silver and 5 for Gold, can be compared
  // with what the wallet holds.
  knockouttest::SetWallet(150, 9);
  KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(KnockoutCupSettingsData::ReadReply(
      R"({"knockoutData":{"maxLossTolerance":3,"knockoutTickets":[)"
      R"({"ticketType":0,"price":{"Currency":0,"Value":"200"},"lossTolerance":2},)"
      R"({"ticketType":1,"price":{"Currency":1,"Value":"5"},"lossTolerance":3}]}})"));
  UserTournament cup;
  cup.KnockoutTournament = UserKnockoutCupData{};
  // An allowance of 2 with 1 loss on a bar of 3 boxes gives one locked, one unchecked and one
  // checked box, so the three box states are in the same picture.
  cup.KnockoutTournament->MaxLossTolerance = 2;
  cup.KnockoutTournament->Losses = 1;
  bar.getComponent<KnockoutStatsVisualHandler>()->SetupStats(cup);
  t.runFor(0.5);
  expectLegible(root, "knockout-tickets");
}

// One result block is initialised three times in a row, so the later pictures also show whether
// something of the earlier view stays on the screen.
TEST_F(KnockoutScreensTest, TheLoseViewWithItsOfferAndTheWinViewCanBeRead) {
  engine::GameObject& root = screen("Results");
  KnockoutCupEndGameResult& block = KnockoutCupEndGameResult::Build(root, {0, 0});
  KnockOutGameResultUser entry;
  entry.oldWinStreak = 3;
  entry.newWinStreak = 0;
  entry.oldTotalPlayedTurns = 6;
  entry.newTotalPlayedTurns = 7;
  UserKnockoutCupData state;
  state.ActiveTicketType = KnockoutTicketType::Silver;
  state.MaxLossTolerance = 3;
  // The losses equal the allowance of 3, so the ticket is used up; this is the state in which the
  // lose view's offer is judged.
  state.Losses = 3;
  entry.userTournament.KnockoutTournament = state;
  // The price's value is a text and not a number, with Currency 2: this is the offer bought in the
  // store, with no coin amount to show.
  KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(KnockoutCupSettingsData::ReadReply(
      R"({"knockoutData":{"maxLossTolerance":3,"knockoutTickets":[)"
      R"({"ticketType":2,"price":{"Currency":2,"Value":"tarnwick_knockout_emergency-29000"},"lossTolerance":2}]}})"));
  block.Initialize(entry, GameResultEnum::Lose);
  // The picture is taken after 6.5 seconds of engine time, so that the view is judged once it has
  // come in and not halfway.
  t.runFor(6.5);
  expectLegible(root, "knockout-lose-store-offer");

  // Same entry and same ticket type; the price is now 500 in Currency 0, which turns the offer
  // into a coin offer.
  KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(KnockoutCupSettingsData::ReadReply(
      R"({"knockoutData":{"maxLossTolerance":3,"knockoutTickets":[)"
      R"({"ticketType":2,"price":{"Currency":0,"Value":"500"},"lossTolerance":3}]}})"));
  block.Initialize(entry, GameResultEnum::Lose);
  t.runFor(6.5);
  expectLegible(root, "knockout-lose-coin-offer");

  // The streak now goes from 3 to 4, matching a win, where the lose views had it fall to 0.
  entry.newWinStreak = 4;
  block.Initialize(entry, GameResultEnum::Win);
  t.runFor(9);
  expectLegible(root, "knockout-win");
}

// The template is registered before Instance() is asked for. The four modes then share that one
// panel, which is closed before it is shown for the next mode.
TEST_F(KnockoutScreensTest, EachModesHelpCanBeReadOnceRevealed) {
  TournamentHelpPanel::AddTemplate(engine::Resources::current());
  engine::GameObject::create("Back").addComponent<BackButtonHandler>();
  TournamentHelpPanel* help = TournamentHelpPanel::Instance();
  for (GameMode mode : {GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_REAL_REWARD,
                        GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, GameMode::PVP_DIFFICULTY_FREE}) {
    help->ShowPanel(mode);
    // The wait belongs to the test: the help is judged once it has been revealed, not while it is
    // still appearing.
    t.runFor(3.5);
    // The mode's number goes into the name, so the four pictures do not overwrite each other.
    expectLegible(help->gameObject(), "help-" + std::to_string(static_cast<int>(mode)));
    help->ClosePanel();
  }
}

}  // namespace
