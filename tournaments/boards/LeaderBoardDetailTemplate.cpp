// The live boards on the 1080x1920 layout: the mode's name and which board
// it is, the widgets of the board's kind above the recycling list of rows,
// the player's own card under it, and the two pinned copies of the own row
// at the list's edges.
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "menu/pages/PageWidgets.h"
#include "tournaments/boards/LeaderBoardDetailPanel.h"
#include "tournaments/boards/LeaderboardPageNames.h"
#include "tournaments/boards/LeaderboardRowTemplate.h"
#include "tournaments/boards/LeaderboardWidgets.h"

namespace {

using engine::GameObject;
using namespace Menu::Pages;
namespace ui = engine::ui;

// Above the main menu's tab bar, which stays over the pages.
constexpr float kListBottom = -740;
// The own card's block under the list, and how far it raises the list.
constexpr float kOwnCardTop = -545;
// The card's centre. The title above it is centred 95 higher, at -575, so with its height of 50 it
// ends at -550, just under the block's top of -545.
constexpr float kOwnCardY = -670;

// Connects the list to the provider's current rows. The binder looks the row up at bind time, so a
// later SetData needs no new binder. With 50 rows it accepts indexes 0 to 49; any other index, a
// provider that is gone or a row without the expected view leaves the row as it was.
template <class Provider, class View>
void bindRows(ui::RecyclingList& list, Provider& provider) {
  engine::Ref<Provider> rows(provider);
  list.setRowBinder([rows](GameObject& row, int index) {
    auto* view = row.getComponent<View>();
    if (!rows || !view || index < 0 || static_cast<std::size_t>(index) >= rows->GetData().size()) return;
    view->SetData(rows->GetData()[static_cast<std::size_t>(index)]);
  });
}

// The league board's tabs, banner and (platinum board only) prize pillars.
void buildLeagueWidgets(GameObject& root, LeaderBoardDetailPanel& page, const char* templateName) {
  auto& tabs = LeaderboardWidgets::BuildTabs(root, {0, 585});
  engine::Ref<LeaderBoardDetailPanel> self(page);
  // The tabs do not choose a league: each one opens the player's own league board.
  for (auto& tab : tabs.leagueTabs) {
    tab->tabButton->onClick += [self] {
      if (self) self->OpenUserLeague();
    };
  }
  ui::Button& platinum = IconButton(root, "PlatinumBoardButton", "League_PLATINUM", engine::Color::white(),
                                    {-440, 720}, {96, 96});
  platinum.onClick += [self] {
    if (self) self->OpenPlatinumLeague();
  };
  // The tab controller gets the button's object as its platinum icon, so the button must exist
  // before this line.
  tabs.platViewIcon = &platinum.gameObject();
  page.tabController = &tabs;
  page.leaguePrizeBanner = &LeaderboardWidgets::BuildPrizeBanner(root, {0, 445});
  page.leaguePrizeBanner->gameObject().setActive(false);

  GameObject& pillars = GameObject::create("PrizePillars", &root);
  Place(pillars, {0, 255}, {960, 200});
  const float xs[3] = {0, 330, -330};  // place 1 in the middle, 2 on the right
  for (std::size_t i = 0; i < 3; ++i) {
    // The array index is the place minus one: index 0 holds "PrizePillar1", the pillar of place 1.
    page.prizePillarHandlers[i] =
        &LeaderboardWidgets::BuildPrizePillar(pillars, "PrizePillar" + std::to_string(i + 1), {xs[i], 0});
  }
  pillars.setActive(false);
  page.prizePillars = &pillars;

  // Both pushers name the template being built here, so the player's league board and the platinum
  // board are instances of the same template, and a change to this layout reaches both.
  auto pusher = [&](const char* name) -> engine::PanelPusher& {
    auto& p = GameObject::create(name, &root).addComponent<engine::PanelPusher>();
    p.panelTemplate = templateName;
    return p;
  };
  page.panelPusher = &pusher("UserLeaguePusher");
  page.platinumPanelPusher = &pusher("PlatinumLeaguePusher");
  // The pillars are centred at 255 and 200 high, so they cover 155 to 355. The list may start at
  // 360 while they are hidden, but has to start below them, at 145, while they show.
  page.viewTop = 360;
  page.pillarsViewTop = 145;
}

// The prizes of places 1 to 3, each beside its medal, first on the right.
void buildPlacePrizes(GameObject& root, LeaderBoardDetailPanel& page) {
  GameObject& row = GameObject::create("PlacePrizes", &root);
  Place(row, {0, 600}, {960, 100});
  // Pointers to the page's own fields, so that the loop can fill the three named texts by index.
  engine::Ref<engine::ui::Text>* texts[3] = {&page.firstRankReward, &page.secondRankReward, &page.thirdRankReward};
  for (int i = 0; i < 3; ++i) {
    // The centres come out at 330, 0 and -330 for places 1, 2 and 3. Each card is 310 wide, which
    // leaves a gap of 20 between neighbours.
    ui::Image& card = Card(row, "PlacePrize" + std::to_string(i + 1), {330.0f - 330.0f * i, 0}, {310, 100});
    ui::Image& medal = ui::createImage(card.gameObject(), "Medal");
    Place(medal.gameObject(), {115, 0}, {70, 70});
    // Read from the page's style at build time, so the style must be set before this function is
    // called.
    medal.setSprite(page.style.firstThreeOfLeaderBoard[static_cast<std::size_t>(i)]);
    ui::Text& text = Label(card.gameObject(), "PrizeText", "", {-35, 0}, {220, 80}, 28);
    text.setPersianDigits(true);
    *texts[i] = &text;
  }
  // The prize row covers 550 to 650, so the list starts 10 below it.
  page.viewTop = 540;
}

// Builds one board for the given mode. The style is set first because the prize medals and the
// cards read it. The widgets above the list come next, since they decide where the list area
// starts, then the list with its provider, and last the blocks that begin hidden.
GameObject& build(const char* templateName, ::GameMode mode, GameObject* parent) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  Page shell = PageRoot(templateName, parent, "جدول رتبه‌ها");
  GameObject& root = shell.root;
  auto& page = root.addComponent<LeaderBoardDetailPanel>();
  page.gameMode = mode;
  page.style = LeaderboardRows::DefaultStyle(false);
  // The page's close control goes back to the leaderboards tab, as Back does.
  shell.close.onClick.clear();
  engine::Ref<LeaderBoardDetailPanel> self(page);
  shell.close.onClick += [self] {
    if (self) self->BackButton();
  };
  page.gameModeNameTxt = &Label(root, "GameModeName", "", {0, 720}, {600, 70}, 44);
  // Left empty for the other modes, so code that writes the title has to test it.
  if (mode == ::GameMode::PVP_TURN_BASE) page.boardTitle = &Label(root, "BoardTitle", "", {0, 670}, {600, 50}, 32);
  ui::Button& help = IconButton(root, "HelpButton", "InfoButton", engine::Color::white(), {440, 720}, {96, 96});
  Label(help.gameObject(), "Mark", "؟", {0, 4}, {60, 70}, 52).setColor({0x3B / 255.f, 0x2A / 255.f, 0x20 / 255.f, 1});
  help.onClick += [self] {
    if (self) self->ShowTournamentHelp();
  };

  // The start for a board with nothing above its list, which is the difficulty-free one. The
  // helpers below lower it to 360 for the league board and to 540 for the top-player and knockout
  // boards.
  page.viewTop = 640;
  if (mode == ::GameMode::PVP_TURN_BASE) buildLeagueWidgets(root, page, templateName);
  if (mode == ::GameMode::PVP_TURN_BASE_REAL_REWARD || mode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    buildPlacePrizes(root, page);
  }
  // Boards without pillars get the same top for both cases, so placing the list gives one result
  // whichever field is used.
  page.pillarsViewTop = mode == ::GameMode::PVP_TURN_BASE ? page.pillarsViewTop : page.viewTop;
  page.viewBottom = kListBottom;
  // -545 - (-740) = 195: the list's bottom edge rises by this much to make room for the own card.
  page.offset = kOwnCardTop - kListBottom;

  ui::ScrollRect& scroll = ui::createScrollView(root, "Board");
  if (auto* face = scroll.gameObject().getComponent<ui::Image>()) face->setColor(Palette::Page);
  page.view = &scroll.gameObject();
  auto& list = scroll.gameObject().addComponent<ui::RecyclingList>();
  list.setRowHeight(LeaderboardRows::RowHeight);
  // The row factories keep this pointer and read the style when they make a row, so a style
  // changed on the page reaches the rows made afterwards. It points into the page component, which
  // therefore has to outlive the factories.
  const LeaderboardPageStyle* style = &page.style;

  GameObject& own = GameObject::create("OwnCard", &root);
  own.transform().stretch();
  Label(own, "OwnCardTitle", "رتبهٔ شما", {0, kOwnCardY + 95}, {500, 50}, 32);

  // Knockout rows have their own data type and view, hence a separate provider and card. This
  // branch makes no pinned copies, so `pinnedCopies` and `dataProvider` stay empty on that board.
  if (mode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    auto& provider = root.addComponent<KnockoutLeaderBoardDetailPooledDataProvider>();
    provider.ScrollRectController = &list;
    page.knockoutDataProvider = &provider;
    list.setRowFactory([style](GameObject& content) -> GameObject& {
      return LeaderboardRows::BuildKnockout(content, "Row", *style, {0, 0}).gameObject();
    });
    bindRows<KnockoutLeaderBoardDetailPooledDataProvider, KnockoutCupLeaderboardPooledView>(list, provider);
    page.userKnockoutCard = &LeaderboardRows::BuildKnockout(own, "UserKnockoutCard", page.style, {0, kOwnCardY});
    page.userKnockoutCard->specialBoolean = true;
  } else {
    auto& provider = root.addComponent<LeaderBoardDetailPooledDataProvider>();
    provider.ScrollRectController = &list;
    page.dataProvider = &provider;
    const bool difficultyFree = mode == ::GameMode::PVP_DIFFICULTY_FREE;
    // One builder serves the list rows, the two pinned copies and the own card, so that they all
    // look the same for a mode.
    const auto row = [difficultyFree, mode](GameObject& parent, const char* name, const LeaderboardPageStyle& s,
                                            engine::Vec2 centre) -> LeaderBoardDetailCardPooledView& {
      if (difficultyFree) return LeaderboardRows::BuildDifficultyFree(parent, name, s, centre);
      return LeaderboardRows::Build(parent, name, s, mode, centre);
    };
    list.setRowFactory([style, row](GameObject& content) -> GameObject& {
      return row(content, "Row", *style, {0, 0}).gameObject();
    });
    bindRows<LeaderBoardDetailPooledDataProvider, LeaderBoardDetailCardPooledView>(list, provider);

    GameObject& copies = GameObject::create("PinnedCopies", &root);
    copies.transform().stretch();
    auto& pinned = copies.addComponent<FakeUserCardController>();
    pinned.topCard = &row(copies, "TopCopy", page.style, {0, 0});
    pinned.botCard = &row(copies, "BottomCopy", page.style, {0, 0});
    // Set on the pinned copies and the own card, but not on the rows the list makes for itself.
    pinned.topCard->specialBoolean = pinned.botCard->specialBoolean = true;
    pinned.topCard->gameObject().setActive(false);
    pinned.botCard->gameObject().setActive(false);
    // The copies share the list's provider, so they work from the same rows as the list.
    pinned.DataProvider = &provider;
    pinned.list = &list;
    page.pinnedCopies = &pinned;

    LeaderBoardDetailCardPooledView& card = row(own, difficultyFree ? "UserDifficultyFreeCard" : "UserCard",
                                                page.style, {0, kOwnCardY});
    // Only one of the two card fields is filled, by mode; the other stays empty and must be tested
    // before use.
    card.specialBoolean = true;
    (difficultyFree ? page.userDifficultyFreeCard : page.userCard) = &card;
  }
  // Hiding the parent hides the title and the card together.
  own.setActive(false);
  page.loading = &Label(root, "Loading", "در حال بارگذاری…", {0, 0}, {700, 90}, 44).gameObject();
  return root;
}

}  // namespace

// Registers one builder for each board. Nothing is built here: the lambda runs when a template is
// asked for. It keeps the name as a pointer, not as a copy of the text, so the names must be
// constants that live as long as the resources.
void LeaderBoardDetailPanel::AddTemplates(engine::Resources& resources) {
  const std::pair<const char*, ::GameMode> boards[] = {
      {LeaderboardPageNames::LeagueBoard, ::GameMode::PVP_TURN_BASE},
      {LeaderboardPageNames::TopUserBoard, ::GameMode::PVP_TURN_BASE_REAL_REWARD},
      {LeaderboardPageNames::KnockoutBoard, ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP},
      {LeaderboardPageNames::DifficultyFreeBoard, ::GameMode::PVP_DIFFICULTY_FREE},
  };
  for (const auto& [name, mode] : boards) {
    resources.add(name, [name, mode](GameObject* parent) -> GameObject& { return build(name, mode, parent); });
  }
}
