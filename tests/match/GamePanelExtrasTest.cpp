// The match screen's template beyond the play itself: the entrance
// animation, the information page with the Back key, and the simulated end
// of the knockout development switch.
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "KeyboardFixture.h"
#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "engine/panels/PanelStack.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/testing/UiTesting.h"
#include "json/Json.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/panels/GamePanel.h"
#include "match/widgets/SmallEffectWidgets.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/PowerUpDeckController.h"
#include "tournaments/KnockoutCupSettingsData.h"

namespace {

using engine::ui::testing::click;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Panels::EndGameModalPanel;
using Panels::GamePanel;

// A test gets a back button handler, a game manager, a canvas with a panel stack and stores of its
// own, but no match screen yet. That leaves it free to set switches such as isKnockoutMock before
// calling open().
class GamePanelExtrasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    matchtest::setDefaultLetters();
    // Both stores are members of the fixture, while the classes here hold them through static
    // pointers. The save file has to be in place before SaveUserId, which writes the id into the
    // saved user data.
    PlayerPrefsUtility::SetStore(&prefs);
    ServerAndData::UserData::RegisterSaveTypes(save);
    SaveFileUtility::SetFile(&save);
    ServerAndData::UserData::SaveUserId("me");
    auto& links = Modules::Network::Common::GameLinks::Get();
    savedUserId_ = links.userId;
    // The id "me" matches one of the two users in status(), which makes that one the player and
    // "bot" the opponent. The earlier function is kept for TearDown, since GameLinks outlives the
    // fixture.
    links.userId = [] { return std::string("me"); };
    // The active mode is static and one test leaves it on the knockout cup, so it is set again for
    // every test.
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    back = &engine::GameObject::create("BackButtonHandler").addComponent<BackButtonHandler>();
    game = &engine::GameObject::create("Boot").addComponent<Managers::GameManager>();
    Managers::MasterManager::GameManager = game;
    GamePanel::AddTemplate(engine::Resources::current());
    EndGameModalPanel::AddTemplate(engine::Resources::current());
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    stack = &canvas.gameObject().addComponent<engine::PanelStack>();
    t.step();
  }
  // Undoes what SetUp and the tests left in static state. The store pointers must be cleared here,
  // because prefs and save are destroyed with the fixture and the statics would go on pointing at
  // them.
  void TearDown() override {
    Modules::Network::Common::GameLinks::Get().userId = savedUserId_;
    Managers::MasterManager::GameManager = {};
    Managers::LetterManager::Letters.clear();
    KnockoutCupSettingsData::ForgetHeldRecord();
    PlayerPrefsUtility::SetStore(nullptr);
    SaveFileUtility::SetFile(nullptr);
  }

  // A failed ASSERT leaves only this function, not the test that called it. If the push fails,
  // panel keeps its old value: null on a first call, the earlier screen on a later one.
  void open() {
    auto pushed = stack->push(GamePanel::TemplateName);
    ASSERT_TRUE(pushed);
    panel = pushed->getComponent<GamePanel>();
    ASSERT_NE(panel, nullptr);
  }
  // Hiding switches the object off without popping it, so panel stays valid and show() brings back
  // the same instance.
  void hide() { panel->gameObject().setActive(false); }
  void show() { panel->gameObject().setActive(true); }
  static std::string status(int turn, const char* turnUser, const char* gameId = "g1") {
    // The doubled braces come out as single ones in the JSON. The values follow the order of the
    // placeholders, not that of the parameters: status(1, "me") gives game "g1", a current turn of
    // "me" and turnNumber 1, with three hearts for each user.
    return fmt::format(
        R"({{"gameId":"{}","turnTimer":30000,"users":[{{"userId":"me","health":3,"submittedWords":[]}},)"
        R"({{"userId":"bot","health":3,"submittedWords":[]}}],)"
        R"("currentTurn":{{"user":{{"userId":"{}"}},"turnNumber":{},"startDate":"2024-01-01T00:00:00Z"}},)"
        R"("league":1,"hints":[],"activeKeys":[]}})",
        gameId, turnUser, turn);
  }

  // What the entrance animation moves.
  struct Look {
    float header, spacing, userHearts, opponentHearts, border;
  };
  // Returns the values as a copy, so a look taken before hide() can be compared with one taken
  // later.
  Look look() const {
    return {panel->header->localScale().x, panel->userInfosLayoutGroup->spacing(), panel->userHearts->alpha(),
            panel->opponentHearts->alpha(), panel->powerUpBorder->alpha()};
  }

  // Declared first, so the engine is constructed before the two stores and destroyed after them.
  // Objects still alive in it at that point must not find a store, which is another reason for
  // TearDown to clear the pointers.
  engine::testing::TestEngine t;
  engine::PreferenceStore prefs;
  engine::SaveFile save;
  BackButtonHandler* back = nullptr;
  Managers::GameManager* game = nullptr;
  engine::PanelStack* stack = nullptr;
  GamePanel* panel = nullptr;
  std::function<std::string()> savedUserId_;
};

TEST_F(GamePanelExtrasTest, TheEntranceAnimationSettlesTheHeaderAndCardsThenFadesInTheHeartsAndBorder) {
  open();
  const auto starts = [this] {
    // The alphas are checked as one sum. As an alpha is not negative, a sum of 0 means that the
    // hearts of both players and the border are all invisible.
    const Look l = look();
    EXPECT_FLOAT_EQ(l.header, 1.26f);
    EXPECT_FLOAT_EQ(l.spacing, 30);
    EXPECT_FLOAT_EQ(l.userHearts + l.opponentHearts + l.border, 0);
  };
  starts();
  // Counted from open(), the looks are taken at 0.7 s (nothing has moved), 1.1 s (header and cards
  // under way), 1.7 s (hearts and border fading in) and 2.7 s (all at their final values). A
  // change to the animation's delays or lengths has to keep these moments inside their phases.
  t.runFor(0.7);  // waiting
  starts();
  t.runFor(0.4);  // the header shrinking, the cards moving apart
  Look l = look();
  EXPECT_LT(l.header, 1.26f);
  EXPECT_GT(l.header, 1.0f);
  EXPECT_GT(l.spacing, 30);
  EXPECT_FLOAT_EQ(l.userHearts, 0);
  t.runFor(0.6);  // fading, all three together
  l = look();
  EXPECT_GT(l.userHearts, 0);
  EXPECT_LT(l.userHearts, 1);
  EXPECT_FLOAT_EQ(l.opponentHearts, l.userHearts);
  EXPECT_FLOAT_EQ(l.border, l.userHearts);
  t.runFor(1.0);
  l = look();
  EXPECT_FLOAT_EQ(l.header, 1);
  EXPECT_FLOAT_EQ(l.spacing, 100);
  EXPECT_FLOAT_EQ(l.userHearts, 1);
  EXPECT_FLOAT_EQ(l.opponentHearts, 1);
  EXPECT_FLOAT_EQ(l.border, 1);

  // Hidden halfway, the animation stops where it was and the border goes;
  // the next showing starts it over.
  hide();
  // No frame runs between show() and the check, so the start values must be set by the showing
  // itself and not by the first step of the animation.
  show();
  starts();
  // One second lies between the 0.7 s at which nothing had moved and the 1.1 s at which the header
  // was shrinking, so the hearts have not begun to fade in yet.
  t.runFor(1.0);
  const Look halfway = look();
  hide();
  // Three seconds would take a running animation to its end, since everything had settled after
  // 2.7 s above. Unchanged header and spacing values therefore show that it has really stopped.
  t.runFor(3.0);
  const Look after = look();
  EXPECT_FLOAT_EQ(after.header, halfway.header);
  EXPECT_FLOAT_EQ(after.spacing, halfway.spacing);
  EXPECT_FLOAT_EQ(after.userHearts, 0);
  EXPECT_FLOAT_EQ(after.border, 0);
  show();
  starts();
}

TEST_F(GamePanelExtrasTest, TheInformationPageClosesByItsButtonOrBackAndLeavesOtherBackActions) {
  int otherActions = 0;
  // This action stands for another screen's and is registered first, so the page's action comes on
  // top of it. The count is 1 with the page closed and 2 with it open.
  back->AddBackAction([&] { ++otherActions; });
  open();
  EXPECT_TRUE(back->InGame());
  engine::GameObject& page = *panel->InfoPage;
  EXPECT_FALSE(page.activeSelf());
  ASSERT_TRUE(panel->InfoButton->interactable());

  ASSERT_TRUE(click(t, *panel->InfoButton));
  EXPECT_TRUE(page.activeSelf());
  EXPECT_EQ(back->BackActionCount(), 2u);
  ASSERT_TRUE(click(t, "Canvas/GamePanel/InfoPage/BackButton"));
  EXPECT_FALSE(page.activeSelf());
  // Closing by the button must also take the page's action off the handler. If it stayed, the next
  // Back press would go to a page that is already closed.
  EXPECT_EQ(back->BackActionCount(), 1u);

  ASSERT_TRUE(click(t, *panel->InfoButton));
  // The press goes to the action added last, which closes the page. The other action stays
  // registered and has not run, as the counter still at 0 shows.
  back->HandleBackButtonPress();
  EXPECT_FALSE(page.activeSelf());
  EXPECT_EQ(back->BackActionCount(), 1u);
  EXPECT_EQ(otherActions, 0);

  // Showing or hiding the screen closes the page; the other screen's action stays.
  panel->ShowInfoPage();
  // The page is already closed when the screen hides, so hiding has no action of its own left to
  // remove. Taking one off regardless would remove the other screen's and bring the count to 0.
  panel->InfoBackButtonAction();
  hide();
  EXPECT_FALSE(back->InGame());
  EXPECT_EQ(back->BackActionCount(), 1u);
  show();
  EXPECT_FALSE(page.activeSelf());
  EXPECT_EQ(back->BackActionCount(), 1u);
  // With the page closed the other action is on top again, and this time the press reaches it.
  back->HandleBackButtonPress();
  EXPECT_EQ(otherActions, 1);

  // The end of the match makes the button unpressable.
  panel->HandleGameStatus(status(1, "me"));
  panel->OnEndGame(SocketIO3Response{200, "EndGame", R"({"gameId":"g1","winners":[],"losers":[]})"});
  EXPECT_FALSE(panel->InfoButton->interactable());
}

// The information page shows how the active mode is played: its picture on
// its own grey back, drawn in the picture's colours.
TEST_F(GamePanelExtrasTest, TheInformationPageShowsTheActiveModesPicture) {
  engine::render::Renderer renderer(540, 960);
  std::vector<engine::render::Rgba> drawn;
  // The mode is changed before open(), and the screen is popped at the end of each pass, so each
  // mode is checked on a newly pushed panel.
  for (GameMode mode : {GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Managers::GameManager::ChangeActiveGameMode(mode);
    open();
    ASSERT_TRUE(click(t, *panel->InfoButton));
    engine::GameObject& page = *panel->InfoPage;
    auto* setter = page.getComponent<InfoPageSetter>();
    ASSERT_NE(setter, nullptr);
    ASSERT_TRUE(setter->InfoImage && setter->InfoImage->sprite());
    EXPECT_EQ(setter->InfoImage->sprite()->name, setter->gameModeInfoSprites.at(mode).name);
    // The backgrounds are counted with the page open, because activeInHierarchy is false for
    // everything beneath an inactive page. A count of 1 together with the check of the mode's own
    // background shows that the others are hidden.
    int greys = 0;
    for (const auto& [key, grey] : setter->gameModeGreyBackgrounds) greys += grey->activeInHierarchy();
    EXPECT_EQ(greys, 1);
    EXPECT_TRUE(setter->gameModeGreyBackgrounds.at(mode)->activeInHierarchy());
    t.step();
    renderer.renderScreen(t.engine());
    const engine::Rect picture = setter->InfoImage->transform().worldRect();
    // The sample is taken 10 units in from the picture's left edge and 20 inside its yMax edge,
    // converted from canvas units to the pixels of the 540 by 960 bitmap.
    const engine::render::PixelRect at = renderer.toPixels({picture.x + 10, picture.yMax() - 20, 4, 4});
    drawn.push_back(renderer.bitmap().pixel(static_cast<int>(at.x), static_cast<int>(at.y)));
    ASSERT_TRUE(click(t, "Canvas/GamePanel/InfoPage/BackButton"));
    stack->pop();
    t.step();
  }
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NE(drawn[0], drawn[1]) << "both modes' pictures are drawn alike";
  // Blank means nearly white, with all three channels above 200. A pixel of 210, 210, 190 passes,
  // because its blue is not above the limit.
  for (const auto& px : drawn) EXPECT_FALSE(px.r > 200 && px.g > 200 && px.b > 200) << "a picture is drawn blank";
}

TEST_F(GamePanelExtrasTest, TheKnockoutSwitchEndsTheMatchFromTheResultFile5sAfterShowing) {
  // The switch must be set before the screen is shown: isMock already follows it right after
  // open(), and a later showing takes it over again.
  game->isKnockoutMock = true;
  open();
  EXPECT_TRUE(panel->isMock);
  int ends = 0;
  std::optional<GameResult> shown;
  // The connection is declared after the two locals its handler captures by reference, so it is
  // destroyed before them.
  engine::ScopedConnection connection = GamePanel::OnMatchEnded += [&](const GameResult& result) {
    ++ends;
    shown = result;
  };

  // The test cup settings are stored as the record's own text.
  const auto settings = KnockoutCupSettingsData::KnockoutCupSettingsDataRecord();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->MaxLossTolerance, 2);
  ASSERT_EQ(settings->KnockoutAvaiableTickets.size(), 1u);
  const KnockoutTicket& ticket = settings->KnockoutAvaiableTickets[0];
  EXPECT_EQ(ticket.TicketType, KnockoutTicketType::Emergency);
  ASSERT_TRUE(ticket.Price);
  EXPECT_EQ(ticket.Price->Currency, Modules::Shop::Enums::CurrencyType::COIN);
  EXPECT_EQ(ticket.Price->Value, "500");
  EXPECT_EQ(ticket.LossTolerance, 5);
  EXPECT_TRUE(ticket.RecoverFromLoss);
  // The stored string must equal the whole record written out again, so a wrapper around it would
  // fail here. The absent "_timestamp" key shows that no time is saved beside it.
  EXPECT_EQ(prefs.getString(KnockoutCupSettingsData::KnockoutCupSettingsDataSaveKey), json::write(*settings));
  EXPECT_FALSE(prefs.hasKey(std::string(KnockoutCupSettingsData::KnockoutCupSettingsDataSaveKey) + "_timestamp"));

  // The server's end replies are not listened to.
  panel->HandleGameStatus(status(1, "me", "knockout-mock-match"));
  // The player wins in this reply and loses in the result file, so the two ends cannot be mistaken
  // for each other. It arrives once through the socket event and once through each of two REST
  // events.
  const std::string serverEnd = R"({"gameId":"g1","winners":[{"userId":"me"}],"losers":[{"userId":"bot"}]})";
  SocketIOHandler::EndGame()(SocketIO3Response{200, "EndGame", serverEnd});
  RestHandler::GameHasEnded()(RestResponse(200, "game_has_ended", serverEnd));
  RestHandler::EndGame()(RestResponse(200, "end_game", serverEnd));
  EXPECT_FALSE(panel->MatchEnded());

  auto* deck = PowerUpDeckController::Instance();
  ASSERT_NE(deck, nullptr);
  // The round has to be above 0 here, or the 0 expected after the end would not prove a reset.
  ASSERT_GT(deck->Round(), 0);
  // The checks at 4.8 s and 5.1 s enclose the five seconds after showing. The status handled in
  // between does not start the wait over.
  t.runFor(4.8);
  EXPECT_FALSE(panel->MatchEnded());
  t.runFor(0.3);
  ASSERT_TRUE(panel->MatchEnded());
  EXPECT_TRUE(panel->KeyboardLocked());
  EXPECT_EQ(deck->Round(), 0);  // the use counts are reset at once
  // The player's id stands in the result wherever the file names the player.
  const GameResult& result = *panel->EndResult();
  ASSERT_EQ(result.losers.size(), 1u);
  EXPECT_EQ(result.losers[0].userId, "me");
  ASSERT_EQ(result.knockOutLosers.size(), 1u);
  EXPECT_EQ(result.knockOutLosers[0].userTournament.UserId, "me");
  EXPECT_EQ(result.gameMode, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);

  // The counter has run since the screen opened, so a value of 1 also rules out a second
  // announcement during these 3.1 s.
  t.runFor(3.1);
  EXPECT_EQ(ends, 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->losers[0].userId, "me");
  // The modal keeps the last result in a static, so it can be read without looking for the modal
  // on the stack.
  ASSERT_TRUE(EndGameModalPanel::LastGameResult);
  EXPECT_EQ(EndGameModalPanel::LastGameResult->winners.at(0).userId, "MockOpponent");
}

TEST_F(GamePanelExtrasTest, HidingTheScreenCancelsTheSimulatedEnd) {
  game->isKnockoutMock = true;
  open();
  // Four seconds shown and two hidden make six, past the five at which the simulated end would
  // have come.
  t.runFor(4.0);
  hide();
  t.runFor(2.0);
  EXPECT_FALSE(panel->MatchEnded());
  // Without the switch the server's end is listened to again.
  game->isKnockoutMock = false;
  show();
  EXPECT_FALSE(panel->isMock);
  panel->HandleGameStatus(status(1, "me"));
  SocketIOHandler::EndGame()(SocketIO3Response{200, "EndGame", R"({"gameId":"g1","winners":[],"losers":[]})"});
  EXPECT_TRUE(panel->MatchEnded());
  // Nothing is expected after this. The six seconds let what the end has scheduled run while the
  // stores and the game manager are still in place.
  t.runFor(6.0);
}

}  // namespace
