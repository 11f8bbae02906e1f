/*
 * Drives GameModeSelector without a carousel: the tests raise the carousel's selection event
 * themselves and check the widgets that the selector switches. Fees, lock states and the knockout
 * record come from static game state, which has to be filled in before the selection or update
 * that reads it. Some reactions are immediate, others need frames for fades, emblem animations or
 * the wait for a record, so the tests mix direct checks with short runs of the clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ModesFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/decor/MainMenuThemeHandler.h"
#include "menu/modes/GameModeSelector.h"

namespace {

using engine::GameObject;
using Modules::Shop::Models::Price;
namespace ui = engine::ui;
using namespace std::chrono_literals;

ui::Sprite named(std::string name) { return ui::Sprite{std::move(name), "Test", {}, {}, {}}; }

// Adds a fully wired selector to the mode fixture, with helpers that set its inputs and read its
// widgets back.
class Selector : public modestest::ModesTest {
 protected:
  // A selector with emblems for modes 1, 6 and 7, and every widget it drives.
  GameModeSelector& selector() {
    // Covers the whole construction, so the selector's many references are filled in within the
    // same batch in which it is created.
    engine::Engine::LifecycleBatch batch(t.engine());
    GameObject& root = GameObject::create("Selector", canvas_);
    auto& s = root.addComponent<GameModeSelector>();
    auto text = [&](const char* name) { return &ui::createText(root, name); };
    s.activeGameModeNameText = text("Name");
    s.gameModeDescription = text("Description");
    for (auto* slot : {&s.LeagueTimer, &s.comingSoonTimer}) {
      ui::Text* label = text("Timer");
      *slot = &label->gameObject().addComponent<Timer>();
      label->gameObject().setActive(false);
    }
    banner_ = &GameObject::create("Banner", &root).addComponent<ui::CanvasGroup>();
    // Halfway between the faded-in 1 and the faded-out 0, so a banner that no fade has touched can
    // be recognised.
    banner_->setAlpha(0.5f);
    auto& in = banner_->gameObject().addComponent<FadeFeedbackPlayer>();
    in.target = banner_;
    auto& out = banner_->gameObject().addComponent<FadeFeedbackPlayer>();
    out.target = banner_;
    out.alpha = 0;
    s.comingSoonIn = &in;
    s.comingSoonOut = &out;
    ribbon_ = &ui::createImage(root, "Ribbon");
    s.ribbonImage = ribbon_;
    s.activeRibbonSprite = named("RibbonOn");
    s.inactiveRibbonSprite = named("RibbonOff");
    s.matchMakeButtonParent = &GameObject::create("Play", &root);
    s.ticketButtonParent = &GameObject::create("Ticket", &root);
    s.knockoutBarParent = &GameObject::create("Bar", &root);
    s.rewardsBarGroup = &GameObject::create("RewardsBar", &root).addComponent<ui::CanvasGroup>();
    // Together with the visible play button this is the ordinary layout, so a knockout layout can
    // only appear through the selector.
    s.ticketButtonParent->setActive(false);
    s.knockoutBarParent->setActive(false);
    theme_ = &GameObject::create("Theme", &root).addComponent<MainMenuThemeHandler>();
    theme_->bgImage = &ui::createImage(root, "Background");
    theme_->defaultBackground = named("Default");
    s.mainMenuThemeHandler = theme_;
    for (GameMode mode : {GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, GameMode::PVP_DIFFICULTY_FREE}) {
      ui::Image& emblem = ui::createImage(root, "Emblem");
      auto& animation = emblem.gameObject().addComponent<ScaleAnimationTween>();
      // Shorter than the 0.3 s and 0.5 s the tests run, so the emblem animations are over when
      // their results are checked.
      animation.animationDuration = 0.2f;
      GameModeParam param;
      param.ScaleAnimation = &animation;
      param.Name = "Name_" + std::to_string(static_cast<int>(mode));
      param.LockedSprite = named("Locked");
      param.UnlockedSprite = named("Unlocked");
      // The tests address these entries by position: 0 is the classic mode, 1 the cup, 2 the mode
      // played at a chosen difficulty.
      s.gameModeParams.emplace_back(mode, std::move(param));
      s.gameModeDescriptions[mode] = "Description_" + std::to_string(static_cast<int>(mode));
    }
    return s;
  }

  // The fee is text, so a test can also enter "-1" for a mode that is not open, or something that
  // is no number.
  static void fee(GameMode mode, const char* value) {
    MainMenuPanel::GameModeEntranceFees[mode][Difficulty::VERY_EASY] = Price{Modules::Shop::Enums::CurrencyType::COIN, value};
  }
  // Stands in for a card coming to rest in the carousel. The event is static, so it reaches every
  // selector still subscribed.
  static void select(GameMode mode, bool hasDifficulty = false) {
    ButtonInfinitScroll::OnItemSelected(GameModeData(mode, false, hasDifficulty));
  }
  static bool shown(const engine::Ref<GameObject>& o) { return o->activeSelf(); }
  static bool shown(const engine::Ref<Timer>& timer) { return timer->gameObject().activeSelf(); }
  static std::string textOf(const engine::Ref<Timer>& timer) {
    return timer->gameObject().getComponent<ui::Text>()->plainText();
  }
  std::string ribbon() const { return ribbon_->sprite() ? ribbon_->sprite()->name : ""; }
  // Uses the setter, which a selector showing the cup reacts to within the call; some tests
  // therefore check the layout without running a frame.
  static void knockoutRecord(bool ticket) {
    UserTournament record;
    record.KnockoutTournament = UserKnockoutCupData{};
    record.KnockoutTournament->HasActiveTicket = ticket;
    ServerAndData::UserData::SetUserTournamentData(record);
  }
  // The play holder, ticket holder, knockout bar and rewards bar opacity.
  struct Layout {
    bool play, ticket, bar;
    float rewards;
    // Compares all four values, so a single EXPECT_EQ checks a layout as a whole.
    friend bool operator==(const Layout&, const Layout&) = default;
  };
  Layout layout(const GameModeSelector& s) const {
    return {shown(s.matchMakeButtonParent), shown(s.ticketButtonParent), shown(s.knockoutBarParent),
            s.rewardsBarGroup->alpha()};
  }

  // Replaced by each selector() call and owned by the engine's objects; they are usable only until
  // that selector is destroyed.
  ui::CanvasGroup* banner_ = nullptr;
  ui::Image* ribbon_ = nullptr;
  MainMenuThemeHandler* theme_ = nullptr;
};

TEST_F(Selector, PricesAndCountdownsOfTheSelectedMode) {
  struct Case {
    const char* what;
    GameMode mode;
    bool hasDifficulty;
    const char* fee;  // VERY_EASY fee in the table; null: no row
    std::optional<std::chrono::hours> tournamentEnd, opening;
    const char* ribbon;
    bool leagueTimer;
    const char* leagueText;
    bool comingSoonTimer;
    const char* comingSoonText;
    float bannerAlpha;
  };
  // A fee of "-1" or an unreadable one closes the mode: ribbon off, banner at 1, and a coming-soon
  // timer only if an opening date is known, even when a tournament end exists. "0" and "50" open
  // it: ribbon on, banner at 0, and a league timer only if there is an end date. With a chosen
  // difficulty the mode is open even at "-1".
  const Case cases[] = {
      {"coming soon, opens in 3 days", GameMode::PVP_TURN_BASE, false, "-1", 48h, 72h, "RibbonOff", false, "", true,
       "سه روز تا شروع", 1},
      {"coming soon without a date", GameMode::PVP_TURN_BASE, false, "-1", 48h, std::nullopt, "RibbonOff", false, "",
       false, "", 1},
      {"open, tournament ends in 2 days", GameMode::PVP_TURN_BASE, false, "50", 48h, std::nullopt, "RibbonOn", true,
       "دو روز تا پایان", false, "", 0},
      {"open without a tournament end", GameMode::PVP_TURN_BASE, false, "0", std::nullopt, std::nullopt, "RibbonOn",
       false, "", false, "", 0},
      {"played at a chosen difficulty: free", GameMode::PVP_DIFFICULTY_FREE, true, "-1", 48h, 72h, "RibbonOn", true,
       "دو روز تا پایان", false, "", 0},
      {"a fee that is no integer: not open", GameMode::PVP_TURN_BASE, false, "ده", 48h, std::nullopt, "RibbonOff",
       false, "", false, "", 1},
      {"no fee row: nothing changes", GameMode::PVP_TURN_BASE, false, nullptr, 48h, 72h, "Start", false, "", false, "",
       0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous row's fees, so that the row without a fee really finds none.
    resetStatics();
    GameModeSelector& s = selector();
    // Neither the on nor the off picture, so an untouched ribbon shows up as "Start".
    ribbon_->setSprite(named("Start"));
    const auto now = t.clock().utcNow();
    if (c.fee) fee(c.mode, c.fee);
    std::map<GameMode, std::optional<engine::UtcTime>> opening;
    // The extra half hour keeps the countdown inside the expected day while the test runs: 72 h 30
    // min less half a second still reads as three days, whereas exactly 72 h would drop below
    // them.
    if (c.opening) opening[c.mode] = now + *c.opening + 30min;
    s.Init({}, opening);
    std::map<GameMode, engine::UtcTime> ends;
    if (c.tournamentEnd) ends[c.mode] = now + *c.tournamentEnd + 30min;
    s.UpdateEndDates(ends);
    // With this countdown already set up, rows that expect no league timer show that the selector
    // hides an old one, not merely that it starts none.
    s.LeagueTimer->InitCounter(now + 5h, false, std::nullopt, false, false);  // an earlier mode's countdown

    select(c.mode, c.hasDifficulty);
    // Long enough for the banner's fade to reach its end value.
    t.runFor(0.5);
    EXPECT_EQ(ribbon(), c.ribbon);
    EXPECT_EQ(MainMenuPanel::_shouldShowLevelSelectionPanel, c.hasDifficulty);
    EXPECT_EQ(Managers::GameManager::ActiveGameMode, c.mode);
    EXPECT_EQ(s.gameModeDescription->text(), "Description_" + std::to_string(static_cast<int>(c.mode)));
    // Without a fee row the selection leaves the timers as they were, so the earlier countdown may
    // still be showing and is not checked.
    if (c.fee) {
      EXPECT_EQ(shown(s.LeagueTimer), c.leagueTimer);
      if (c.leagueTimer) {
        EXPECT_EQ(textOf(s.LeagueTimer), c.leagueText);
      }
    }
    EXPECT_EQ(shown(s.comingSoonTimer), c.comingSoonTimer);
    if (c.comingSoonTimer) {
      EXPECT_EQ(textOf(s.comingSoonTimer), c.comingSoonText);
    }
    EXPECT_FLOAT_EQ(banner_->alpha(), c.bannerAlpha);
    // The selector goes before the next row builds its own; the frame after it lets the destroyed
    // object leave.
    t.engine().destroy(s.gameObject());
    t.step();
  }
}

TEST_F(Selector, KnockoutLayoutsWaitForTheTournamentRecordAndFollowTheTicket) {
  GameModeSelector& s = selector();
  fee(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "0");
  fee(GameMode::PVP_TURN_BASE, "10");
  s.Init({}, {});
  t.step();
  const Layout normal{true, false, false, 1};
  // Equal in value to lockedCup, but reached another way: here the player owns a ticket, there the
  // cup is closed. The separate names show which rule an expectation tests.
  const Layout withTicket{true, false, true, 0};
  const Layout ticketToBuy{false, true, true, 0};
  const Layout lockedCup{true, false, true, 0};

  select(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  t.runFor(0.3);
  EXPECT_EQ(layout(s), normal);  // nothing until the record exists
  EXPECT_TRUE(s.waitingForKnockoutRecord());
  knockoutRecord(false);
  // The waiting selector gets two frames to notice the record.
  t.step();
  t.step();
  EXPECT_EQ(layout(s), ticketToBuy);
  knockoutRecord(true);  // a ticket bought: the play button comes back
  EXPECT_EQ(layout(s), withTicket);

  MainMenuPanel::OnActiveGameModeUpdated({{GameMode::PVP_TURN_BASE, true}, {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, false}});
  // In an open cup this record would bring up the ticket button, as it did above; the lock takes
  // precedence.
  knockoutRecord(false);
  EXPECT_EQ(layout(s), lockedCup);  // a locked cup keeps its coming-soon play button

  select(GameMode::PVP_TURN_BASE);
  EXPECT_EQ(layout(s), normal);
  // The same call changed the layout while the cup was selected. Now it must not, or the classic
  // mode would show the knockout bar.
  knockoutRecord(true);  // only the cup listens to the record
  EXPECT_EQ(layout(s), normal);
}

TEST_F(Selector, ANewSelectionCancelsThePendingKnockoutWait) {
  GameModeSelector& s = selector();
  fee(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "0");
  fee(GameMode::PVP_TURN_BASE, "10");
  s.Init({}, {});
  t.step();
  select(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  // One frame puts the wait under way; the assertion after it makes sure there is something to
  // cancel.
  t.step();
  ASSERT_TRUE(s.waitingForKnockoutRecord());
  select(GameMode::PVP_TURN_BASE);
  EXPECT_FALSE(s.waitingForKnockoutRecord());
  // Assigned directly instead of through the setter, so what is tested is a leftover wait that
  // still looks for the record. Such a wait would now end and replace the classic layout.
  ServerAndData::UserData::userTournament = UserTournament{};  // the record arrives later
  t.runFor(0.5);
  EXPECT_EQ(layout(s), (Layout{true, false, false, 1}));
}

TEST_F(Selector, ASelectionFreezesTheCarouselUntilTheEmblemHasEntered) {
  for (bool tutorialPassed : {false, true}) {
    SCOPED_TRACE(tutorialPassed ? "third tutorial passed" : "third tutorial not passed");
    // Must come before AllowScroll is set below, since it clears that hook as well.
    resetStatics();
    passThirdTutorial(tutorialPassed);
    std::vector<bool> allowed;
    ButtonInfinitScroll::AllowScroll = [&](bool allow) { allowed.push_back(allow); };
    GameModeSelector& s = selector();
    fee(GameMode::PVP_TURN_BASE, "10");
    s.Init({}, {});
    t.step();
    // Drops calls made while the selector was starting up; only those caused by the selection
    // count.
    allowed.clear();
    std::vector<GameMode> changed;
    auto c = GameModeSelector::OnGameModeChanged += [&](GameMode mode) { changed.push_back(mode); };

    select(GameMode::PVP_TURN_BASE);
    // The freeze happens within the selection call itself, before any frame has run.
    EXPECT_EQ(allowed, std::vector<bool>{false});
    EXPECT_EQ(changed, std::vector<GameMode>{GameMode::PVP_TURN_BASE});
    EXPECT_EQ(s.activeGameModeNameText->text(), "Name_1");
    t.runFor(0.5);
    // Once the emblem has entered, the hook receives the tutorial state: {false, true} frees the
    // carousel, while {false, false} keeps it frozen for a player who has not passed the third
    // tutorial.
    EXPECT_EQ(allowed, (std::vector<bool>{false, tutorialPassed}));
    const auto& params = s.gameModeParams;
    // The selected emblem ends at full size and another mode's emblem at zero.
    EXPECT_FLOAT_EQ(params[0].second.ScaleAnimation->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(params[1].second.ScaleAnimation->transform().localScale().x, 0);

    // A mode without an emblem: every emblem exits, the carousel is left alone.
    fee(GameMode::PVP_TURN_BASE_REAL_REWARD, "10");
    allowed.clear();
    select(GameMode::PVP_TURN_BASE_REAL_REWARD);
    t.runFor(0.5);
    EXPECT_TRUE(allowed.empty());
    // This mode has no entry in gameModeParams and so no name to show; the previous name stays.
    EXPECT_EQ(s.activeGameModeNameText->text(), "Name_1");
    EXPECT_FLOAT_EQ(params[0].second.ScaleAnimation->transform().localScale().x, 0);
    // resetStatics() does not clear this event, and the handler refers to `changed`, which ends
    // with this pass of the loop.
    GameModeSelector::OnGameModeChanged.remove(c);
    t.engine().destroy(s.gameObject());
    t.step();
  }
}

TEST_F(Selector, LeagueTimerRefreshCountsToTheModesEndOrHidesWithoutOne) {
  GameModeSelector& s = selector();
  t.step();
  const auto now = t.clock().utcNow();
  Managers::GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
  // 50 h is two full days and two hours, hence "two days" in the text. The 3 h end belongs to
  // another mode and would give a different text if the lookup confused them.
  s.UpdateEndDates({{GameMode::PVP_TURN_BASE, now + 50h}, {GameMode::PVP_TURN_BASE_REAL_REWARD, now + 3h}});
  s.SetupLeagueTimer(GameMode::PVP_TURN_BASE);
  ASSERT_TRUE(shown(s.LeagueTimer));
  EXPECT_EQ(textOf(s.LeagueTimer), "دو روز تا پایان");
  // The timer is visible from the call before, so this checks that it is actively hidden.
  s.SetupLeagueTimer(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);  // no tournament end for the cup
  EXPECT_FALSE(shown(s.LeagueTimer));
}

TEST_F(Selector, LockUpdateShowsTheLockedEmblemsAndRunsTheirActions) {
  GameModeSelector& s = selector();
  int lockedActions = 0;
  // Attached to the cup, the mode that the update below explicitly locks.
  s.gameModeParams[1].second.onLocked.push_back([&] { ++lockedActions; });
  t.step();
  // Mode 7 is missing from the update: treated as not open.
  MainMenuPanel::OnActiveGameModeUpdated({{GameMode::PVP_TURN_BASE, true}, {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, false}});
  std::vector<std::string> pictures;
  for (auto& [mode, param] : s.gameModeParams) pictures.push_back(param.Sprite()->sprite()->name);
  // The pictures follow the order of gameModeParams; the last one is locked because its mode is
  // absent from the update.
  EXPECT_EQ(pictures, (std::vector<std::string>{"Unlocked", "Locked", "Locked"}));
  // A single update runs the action once.
  EXPECT_EQ(lockedActions, 1);
  EXPECT_TRUE(s.gameModeParams[1].second.isLocked);
}

}  // namespace
