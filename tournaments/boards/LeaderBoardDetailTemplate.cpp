// The live boards on the 1080x1920 layout: the mode's name and which board
// it is, the recycling list of rows between them and the player's own card,
// and the two pinned copies of the own row at the list's edges.
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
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

namespace {

using engine::GameObject;
using namespace Menu::Pages;
namespace ui = engine::ui;

constexpr float kListTop = 640, kListBottom = -560;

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
  page.boardTitle = &Label(root, "BoardTitle", "", {0, 670}, {600, 50}, 32);

  ui::ScrollRect& scroll = ui::createScrollView(root, "Board");
  Place(scroll.gameObject(), {0, (kListTop + kListBottom) / 2}, {1000, kListTop - kListBottom});
  if (auto* face = scroll.gameObject().getComponent<ui::Image>()) face->setColor(Palette::Page);
  auto& list = scroll.gameObject().addComponent<ui::RecyclingList>();
  list.setRowHeight(LeaderboardRows::RowHeight);
  auto& provider = root.addComponent<LeaderBoardDetailPooledDataProvider>();
  provider.ScrollRectController = &list;
  page.dataProvider = &provider;
  const LeaderboardPageStyle* style = &page.style;
  list.setRowFactory([style, mode](GameObject& content) -> GameObject& {
    return LeaderboardRows::Build(content, "Row", *style, mode, {0, 0}).gameObject();
  });
  engine::Ref<LeaderBoardDetailPooledDataProvider> rows(provider);
  list.setRowBinder([rows](GameObject& row, int index) {
    auto* view = row.getComponent<LeaderBoardDetailCardPooledView>();
    if (!rows || !view || index < 0 || static_cast<std::size_t>(index) >= rows->GetData().size()) return;
    view->SetData(rows->GetData()[static_cast<std::size_t>(index)]);
  });

  GameObject& copies = GameObject::create("PinnedCopies", &root);
  copies.transform().stretch();
  auto& pinned = copies.addComponent<FakeUserCardController>();
  pinned.topCard = &LeaderboardRows::Build(copies, "TopCopy", page.style, mode, {0, kListTop - 75});
  pinned.botCard = &LeaderboardRows::Build(copies, "BottomCopy", page.style, mode, {0, kListBottom + 75});
  pinned.topCard->specialBoolean = pinned.botCard->specialBoolean = true;
  pinned.topCard->gameObject().setActive(false);
  pinned.botCard->gameObject().setActive(false);
  pinned.DataProvider = &provider;
  pinned.list = &list;
  page.pinnedCopies = &pinned;

  Label(root, "OwnCardTitle", "رتبهٔ شما", {0, -620}, {500, 50}, 32);
  page.userCard = &LeaderboardRows::Build(root, "UserCard", page.style, mode, {0, -700});
  page.userCard->specialBoolean = true;
  page.loading = &Label(root, "Loading", "در حال بارگذاری…", {0, 0}, {700, 90}, 44).gameObject();
  return root;
}

}  // namespace

void LeaderBoardDetailPanel::AddTemplates(engine::Resources& resources) {
  const std::pair<const char*, ::GameMode> boards[] = {
      {LeaderboardPageNames::LeagueBoard, ::GameMode::PVP_TURN_BASE},
      {LeaderboardPageNames::TopUserBoard, ::GameMode::PVP_TURN_BASE_REAL_REWARD},
      {LeaderboardPageNames::DifficultyFreeBoard, ::GameMode::PVP_DIFFICULTY_FREE},
  };
  for (const auto& [name, mode] : boards) {
    resources.add(name, [name, mode](GameObject* parent) -> GameObject& { return build(name, mode, parent); });
  }
}
