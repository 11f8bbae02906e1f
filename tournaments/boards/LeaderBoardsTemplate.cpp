// The leaderboards page as built on the 1080x1920 reference screen: three
// live tournament banners, then the section of the last finished ones, and
// the pushers of the boards and results pages the banners open.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "menu/pages/PageWidgets.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/LeaderboardFinishedPanel.h"
#include "tournaments/boards/LeaderBoardDetailPanel.h"
#include "tournaments/boards/LeaderboardPageNames.h"

namespace {

using engine::GameObject;
using namespace Menu::Pages;
namespace ui = engine::ui;

// What differs between banners apart from place and size, which are passed beside it. The mode
// chooses the score display, and the live flag decides whether a countdown is built.
struct BannerLayout {
  const char* name;
  ::GameMode mode;
  bool live;
  LeaderBoardBanner::Tap tap;
};

// Builds one card, with its button, texts and score display, under the given parent, and wires
// them into the banner component. Offsets inside the card are measured from its centre, so a 960
// wide card runs from -480 to 480. The texts start empty or at zero.
LeaderBoardBanner& buildBanner(GameObject& parent, const BannerLayout& layout, engine::Vec2 centre, engine::Vec2 size) {
  ui::Image& card = Card(parent, layout.name, centre, size);
  card.setRaycastTarget(true);
  GameObject& root = card.gameObject();
  auto& banner = root.addComponent<LeaderBoardBanner>();
  banner.banner = &card;
  // Both states get the sprite the card was created with, so the two are equal until another
  // sprite is assigned.
  banner.activeBannerSprite = banner.inactiveBannerSprite = *card.sprite();
  banner.button = &root.addComponent<ui::Button>();
  banner.gameMode = layout.mode;
  banner.isLive = layout.live;
  banner.tap = layout.tap;
  // Half the height, so the two texts hang from the upper edge: a live card 230 high has top 115
  // and puts them at 65 and 0, a finished one 150 high has top 75 and puts them at 25 and -40.
  const float top = size.y / 2;
  // Right to left: the names on the right, the score in the middle, the
  // countdown on the left.
  banner.season = &Label(root, "Season", "", {size.x / 2 - 200, top - 50}, {360, 70}, 40);
  banner.gameModeText = &Label(root, "GameMode", "", {size.x / 2 - 200, top - 115}, {360, 60}, 32);

  // Built for every mode, but switched off below for the two modes that have a score display of
  // their own. Exactly one of the three handler fields of the banner is set here, so code using
  // them has to check which one it has.
  GameObject& score = GameObject::create("Score", &root);
  Place(score, {-20, 0}, {200, size.y - 20});
  auto& rank = score.addComponent<RankHandler>();
  rank.gameMode = layout.mode;
  rank.rankText = &Label(score, "ScoreText", "0", {-40, 0}, {120, 70}, 44);
  rank.rankText->setPersianDigits(true);
  rank.LeagueCupImage = &ui::createImage(score, "LeagueCup");
  Place(rank.LeagueCupImage->gameObject(), {60, 0}, {80, 80});
  // This mode shows a bare number without a league cup. Of the banners built below, only the
  // finished one of this mode takes this branch.
  if (layout.mode == ::GameMode::PVP_DIFFICULTY_FREE) {
    auto& plain = GameObject::create("DifficultyScore", &root);
    Place(plain, {-20, 0}, {200, 80});
    auto& handler = plain.addComponent<PVPDifficultyRankHandler>();
    handler.scoreText = &Label(plain, "ScoreText", "0", {0, 0}, {200, 80}, 44);
    handler.scoreText->setPersianDigits(true);
    banner.difficultyStatsHandler = &handler;
    score.setActive(false);
  } else if (layout.mode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    // Played rounds on the right, the win streak on the left, each captioned.
    auto& stats = GameObject::create("KnockoutStats", &root);
    // 220 wide around -20, this block covers -130 to 90. That leaves it clear of the names, which
    // start at 100, and of the countdown, which ends at -160.
    Place(stats, {-20, 0}, {220, size.y - 20});
    auto& details = stats.addComponent<KnockoutCupUserDetails>();
    details.roundsText = &Label(stats, "Rounds", "0", {55, 15}, {100, 60}, 40);
    details.roundsText->setPersianDigits(true);
    Label(stats, "RoundsCaption", "دور", {55, -40}, {100, 44}, 26);
    details.rankText = &Label(stats, "WinStreak", "0", {-55, 15}, {100, 60}, 40);
    details.rankText->setPersianDigits(true);
    Label(stats, "WinStreakCaption", "برد پیاپی", {-55, -40}, {110, 44}, 26);
    banner.knockoutStatsHandler = &details;
    score.setActive(false);
  } else {
    banner.rankHandler = &rank;
  }

  // Only live banners get a countdown; on finished ones both timer fields stay unset. On a 960
  // wide card the block is centred at -310 and covers -460 to -160.
  if (layout.live) {
    GameObject& visual = GameObject::create("TimerVisual", &root);
    Place(visual, {-size.x / 2 + 170, 0}, {300, size.y - 30});
    auto& timer = visual.addComponent<CountDownTimer>();
    // The days text and the clock fill the same 300 by 70 area, so showing both at once would draw
    // one over the other. The clock therefore starts hidden.
    timer.daysText = &Label(visual, "Days", "", {0, 0}, {300, 70}, 30);
    GameObject& clock = GameObject::create("Clock", &visual);
    Place(clock, {0, 0}, {300, 70});
    // Hours, minutes and seconds are separate labels placed from right to left, at 100, 0 and
    // -100, with the colons halfway between them.
    timer.hourText = &Label(clock, "Hours", "00", {100, 0}, {90, 70}, 40);
    timer.hourText->setPersianDigits(true);
    Label(clock, "Separator1", ":", {50, 0}, {20, 70}, 40);
    timer.minuteText = &Label(clock, "Minutes", "00", {0, 0}, {90, 70}, 40);
    timer.minuteText->setPersianDigits(true);
    Label(clock, "Separator2", ":", {-50, 0}, {20, 70}, 40);
    timer.secondText = &Label(clock, "Seconds", "00", {-100, 0}, {90, 70}, 40);
    timer.secondText->setPersianDigits(true);
    clock.setActive(false);
    banner.timer = &timer;
    banner.timerVisual = &visual;
  }
  return banner;
}

// Gives each pusher a child object of its own, which holds nothing but the name of the panel
// template to push.
engine::PanelPusher& pusher(GameObject& root, const char* name, const char* panelTemplate) {
  auto& pusher = GameObject::create(name, &root).addComponent<engine::PanelPusher>();
  pusher.panelTemplate = panelTemplate;
  return pusher;
}

}  // namespace

// Registers the templates of the results and board panels before the page whose pushers name them.
// The page itself is built inside the callback, under whatever parent it is given.
void LeaderBoardsPanel::AddTemplate(engine::Resources& resources) {
  LeaderboardFinishedPanel::AddTemplates(resources);
  LeaderBoardDetailPanel::AddTemplates(resources);
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    // Opened before the first object is created and held until the callback returns, so the batch
    // spans both the building and the wiring of the page's fields.
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    Page shell = PageRoot(TemplateName, parent, "رتبه‌ها");
    GameObject& root = shell.root;
    // A tab page: the tab bar leaves it, not a close control.
    shell.close.gameObject().setActive(false);
    auto& page = root.addComponent<LeaderBoardsPanel>();

    using Tap = LeaderBoardBanner::Tap;
    // Live cards are 230 high and their centres lie 250 apart (590, 340, 90), which leaves gaps of
    // 20.
    const engine::Vec2 live{960, 230};
    page.mainEventBanner = &buildBanner(root, {"MainEventBanner", ::GameMode::PVP_TURN_BASE, true, Tap::LiveLeague},
                                        {0, 590}, live);
    page.physicalEventBanner =
        &buildBanner(root, {"PhysicalEventBanner", ::GameMode::PVP_TURN_BASE_REAL_REWARD, true, Tap::LiveTopUser},
                     {0, 340}, live);
    page.knockoutEventBanner =
        &buildBanner(root, {"KnockoutEventBanner", ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, true, Tap::LiveKnockout},
                     {0, 90}, live);

    // The title and the four finished banners hang under one object, so the page can show or hide
    // them together through a single reference.
    GameObject& finished = GameObject::create("FinishedSection", &root);
    finished.transform().stretch();
    Label(finished, "FinishedTitle", "نتایج فصل گذشته", {0, -90}, {900, 80}, 44);
    const engine::Vec2 past{960, 150};
    // The league and real-reward banners share one tap kind and differ only in mode, while the
    // other two have tap kinds of their own. Cards 150 high at steps of 165 leave gaps of 15.
    page.previousEventBanner =
        &buildBanner(finished, {"PreviousEventBanner", ::GameMode::PVP_TURN_BASE, false, Tap::Previous}, {0, -200}, past);
    page.previousRealRewardEventBanner = &buildBanner(
        finished, {"PreviousRealRewardEventBanner", ::GameMode::PVP_TURN_BASE_REAL_REWARD, false, Tap::Previous},
        {0, -365}, past);
    page.previousKnockoutRewardEventBanner =
        &buildBanner(finished,
                     {"PreviousKnockoutRewardEventBanner", ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, false,
                      Tap::PreviousKnockout},
                     {0, -530}, past);
    page.previousPVPDifficultyFreeEventBanner =
        &buildBanner(finished,
                     {"PreviousPVPDifficultyFreeEventBanner", ::GameMode::PVP_DIFFICULTY_FREE, false,
                      Tap::PreviousDifficultyFree},
                     {0, -695}, past);
    page.finishedSection = &finished;

    // The page keeps the label's object rather than its text, since switching that object on or
    // off is how the waiting state is shown.
    page.loading = &Label(root, "Loading", "در حال بارگذاری…", {0, -300}, {700, 90}, 48).gameObject();

    using namespace LeaderboardPageNames;
    // The first two pushers open the same board template. They are separate objects because the
    // page holds a separate field for each.
    page.liveTournamentDiamondPanelPusher = &pusher(root, "PlatinumBoardPusher", LeagueBoard);
    page.liveTournamentPanelPusher = &pusher(root, "LeagueBoardPusher", LeagueBoard);
    page.pvpDifficultyPanelPusher = &pusher(root, "DifficultyFreeBoardPusher", DifficultyFreeBoard);
    page.topUserLiveTournamentPanelPusher = &pusher(root, "TopUserBoardPusher", TopUserBoard);
    page.knockoutCupDetailPanelPusher = &pusher(root, "KnockoutBoardPusher", KnockoutBoard);
    page.finishedTournamentPanelPusher = &pusher(root, "FinishedResultsPusher", FinishedResults);
    page.knockoutFinishedTournamentPanelPusher = &pusher(root, "FinishedKnockoutResultsPusher", FinishedKnockoutResults);
    page.pvpDifficultyFinishedPanelPusher =
        &pusher(root, "FinishedDifficultyFreeResultsPusher", FinishedDifficultyFreeResults);
    return root;
  });
}
