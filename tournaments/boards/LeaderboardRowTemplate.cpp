#include "tournaments/boards/LeaderboardRowTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "items/CosmeticBuilder.h"
#include "menu/pages/PageWidgets.h"

namespace LeaderboardRows {

using namespace Menu::Pages;
namespace ui = engine::ui;

LeaderboardPageStyle DefaultStyle(bool platinumView) {
  LeaderboardPageStyle style;
  style.firstThreeOfLeaderBoard = {NamedSprite("LeaderboardMedal1"), NamedSprite("LeaderboardMedal2"),
                                   NamedSprite("LeaderboardMedal3"), NamedSprite("LeaderboardPlate")};
  style.platinumView = platinumView;
  return style;
}

LeaderBoardDetailCardPooledView& Build(engine::GameObject& parent, const char* name, const LeaderboardPageStyle& style,
                                      ::GameMode mode, engine::Vec2 centre) {
  const engine::Vec2 size{960, RowHeight - 10};
  ui::Image& card = Card(parent, name, centre, size);
  engine::GameObject& row = card.gameObject();
  auto& view = row.addComponent<LeaderBoardDetailCardPooledView>();
  view.BackgroundImage = &card;
  view.defaultCardBG = *card.sprite();
  view.userCardBG = *card.sprite();
  view.userCardBG.averageColor = Palette::Accent;
  view.personImg = NamedSprite("LeaderboardPerson");
  view.gameMode = mode;
  view.style = &style;

  ui::Image& place = ui::createImage(row, "PlaceImage");
  Place(place.gameObject(), {400, 0}, {110, 110});
  view.ImageOfRank = &place;
  view.RankText = &Label(row, "PlaceNumber", "", {400, 0}, {110, 70}, 40);
  view.cosmetic = &CosmeticBuilder::Create(row, {270, 0}, 120);
  view.UserNameText = &Label(row, "UserName", "", {60, 0}, {300, 70}, 38);

  engine::GameObject& score = engine::GameObject::create("Score", &row);
  Place(score, {-300, 0}, {260, 110});
  auto& rank = score.addComponent<RankHandler>();
  rank.gameMode = mode;
  rank.rankText = &Label(score, "ScoreText", "0", {-40, 0}, {160, 70}, 40);
  rank.LeagueCupImage = &ui::createImage(score, "LeagueCup");
  Place(rank.LeagueCupImage->gameObject(), {80, 0}, {80, 80});
  view.RankHandler = &rank;

  engine::GameObject& own = engine::GameObject::create("OwnRowMarker", &row);
  Place(own, {-455, 0}, {12, size.y - 30});
  own.addComponent<ui::Image>().setColor(Palette::Accent);
  own.setActive(false);
  view.ownRowMarker = &own;
  return view;
}

}  // namespace LeaderboardRows
