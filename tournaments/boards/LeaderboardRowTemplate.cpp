/*
 * Builds leaderboard rows as object trees whose view component is already wired to its parts,
 * leaving the player data to be filled in later. buildRow makes the parts that the rows built here
 * share, then Build and BuildDifficultyFree add their own score area at the same spot left of the
 * name. Positions are offsets from the parent's centre, with x growing to the right.
 */
#include "tournaments/boards/LeaderboardRowTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "items/CosmeticBuilder.h"
#include "menu/pages/PageWidgets.h"

namespace LeaderboardRows {

using namespace Menu::Pages;
namespace ui = engine::ui;

namespace {

// The card is 10 lower than RowHeight, 140 against 150, so rows placed one RowHeight apart keep a
// gap of 10 between them.
constexpr engine::Vec2 kSize{960, RowHeight - 10};

// The parts every league-like row has: the place, the avatar, the name, the
// prize of the place and the own-row marker.
template <class View>
View& buildRow(engine::GameObject& parent, const char* name, const LeaderboardPageStyle& style, ::GameMode mode,
               engine::Vec2 centre) {
  ui::Image& card = Card(parent, name, centre, kSize);
  engine::GameObject& row = card.gameObject();
  auto& view = row.addComponent<View>();
  view.BackgroundImage = &card;
  // Both backgrounds start as copies of the card's sprite and differ only in the accent colour set
  // on the second. The dereference relies on Card having given the image a sprite.
  view.defaultCardBG = *card.sprite();
  view.userCardBG = *card.sprite();
  view.userCardBG.averageColor = Palette::Accent;
  view.personImg = NamedSprite("LeaderboardPerson");
  view.gameMode = mode;
  // The view is handed the address of the style, so pass one that lives as long as the row, such
  // as a field of the page, and not the temporary that DefaultStyle returns.
  view.style = &style;
  view.RewardVisuals = {{::RewardType::KEY, NamedSprite("KeyIcon")}};
  view.realRewardSpr = {NamedSprite("PhysicalPrize"), NamedSprite("PhysicalPrize"), NamedSprite("PhysicalPrize")};

  ui::Image& place = ui::createImage(row, "PlaceImage");
  Place(place.gameObject(), {400, 0}, {110, 110});
  view.ImageOfRank = &place;
  // Shares its centre with the place image, so a number such as 57 sits in the middle of the
  // plate.
  view.RankText = &Label(row, "PlaceNumber", "", {400, 0}, {110, 70}, 40);
  view.RankText->setPersianDigits(true);
  view.cosmetic = &CosmeticBuilder::Create(row, {270, 0}, 120);
  view.UserNameText = &Label(row, "UserName", "", {60, 0}, {300, 70}, 38);

  ui::Image& prize = ui::createImage(row, "Prize");
  Place(prize.gameObject(), {-390, 12}, {84, 84});
  prize.gameObject().setActive(false);
  view.rewardImg = &prize;
  // The holder is what gets switched off below, while the label inside it stays active, so showing
  // an amount means activating the holder and not just the text.
  engine::GameObject& amount = engine::GameObject::create("RewardAmountTextParent", &row);
  Place(amount, {-390, -44}, {130, 40});
  view.rewardAmountText = &Label(amount, "RewardAmount", "", {0, 0}, {130, 40}, 26);
  view.rewardAmountText->setPersianDigits(true);
  amount.setActive(false);

  engine::GameObject& own = engine::GameObject::create("OwnRowMarker", &row);
  // Centred at -465 and 12 wide, the bar covers -471 to -459, just inside the card's left edge at
  // -480; its height is 140 - 30 = 110.
  Place(own, {-465, 0}, {12, kSize.y - 30});
  own.addComponent<ui::Image>().setColor(Palette::Accent);
  own.setActive(false);
  view.ownRowMarker = &own;
  return view;
}

}  // namespace

LeaderboardPageStyle DefaultStyle(bool platinumView) {
  LeaderboardPageStyle style;
  // The order matters, because LeaderboardPlace::Show picks a medal by place - 1 and the plate by
  // index 3: place 2 takes entry 1, place 57 takes entry 3.
  style.firstThreeOfLeaderBoard = {NamedSprite("LeaderboardMedal1"), NamedSprite("LeaderboardMedal2"),
                                   NamedSprite("LeaderboardMedal3"), NamedSprite("LeaderboardPlate")};
  style.platinumView = platinumView;
  return style;
}

LeaderBoardDetailCardPooledView& Build(engine::GameObject& parent, const char* name, const LeaderboardPageStyle& style,
                                      ::GameMode mode, engine::Vec2 centre) {
  auto& view = buildRow<LeaderBoardDetailCardPooledView>(parent, name, style, mode, centre);
  engine::GameObject& score = engine::GameObject::create("Score", &view.gameObject());
  // The text and the cup are children of this object, so their offsets count from its centre: the
  // text's -40 lands at -240 in the row, the cup's 75 at -125.
  Place(score, {-200, 0}, {240, 110});
  auto& rank = score.addComponent<RankHandler>();
  rank.gameMode = mode;
  rank.rankText = &Label(score, "ScoreText", "0", {-40, 0}, {150, 70}, 40);
  rank.rankText->setPersianDigits(true);
  rank.LeagueCupImage = &ui::createImage(score, "LeagueCup");
  Place(rank.LeagueCupImage->gameObject(), {75, 0}, {80, 80});
  view.RankHandler = &rank;
  return view;
}

PVPDifficultyLeaderBoardDetailCardPooledView& BuildDifficultyFree(engine::GameObject& parent, const char* name,
                                                                  const LeaderboardPageStyle& style,
                                                                  engine::Vec2 centre) {
  // This row kind belongs to one mode, so the mode is fixed here and not taken from the caller.
  auto& view = buildRow<PVPDifficultyLeaderBoardDetailCardPooledView>(parent, name, style,
                                                                      ::GameMode::PVP_DIFFICULTY_FREE, centre);
  ui::Image& back = ui::createImage(view.gameObject(), "ScoreImage");
  Place(back.gameObject(), {-200, 0}, {220, 90});
  view.defaultScoreBG = NamedSprite("ScorePill");
  view.userScoreBG = NamedSprite("ScorePill", Palette::Accent);
  view.scoreImagesBacks = {{1, NamedSprite("ScorePill_1")}, {2, NamedSprite("ScorePill_2")},
                           {3, NamedSprite("ScorePill_3")}};
  // Gives the image a sprite from the start, so the score area has a background before any data
  // arrives.
  back.setSprite(view.defaultScoreBG);
  view.scoreImage = &back;
  auto& coins = back.gameObject().addComponent<IncompleteTextWithInfoPopup>();
  coins.truncatedText = &Label(back.gameObject(), "Coins", "0", {20, 0}, {150, 60}, 36);
  coins.truncatedText->setPersianDigits(true);
  coins.useCompactNumberFormatting = true;
  ui::Image& coin = ui::createImage(back.gameObject(), "CoinIcon");
  Place(coin.gameObject(), {-80, 0}, {56, 56});
  coin.setSprite(NamedSprite("CoinIcon"));
  view.coins = &coins;
  return view;
}

}  // namespace LeaderboardRows
