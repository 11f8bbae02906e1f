// The knockout-cup leaderboard row as the boards build it, beside the
// league row of LeaderboardRowTemplate.cpp.
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "items/CosmeticBuilder.h"
#include "menu/pages/PageWidgets.h"
#include "tournaments/boards/LeaderboardRowTemplate.h"
#include "tournaments/boards/LeaderboardWidgets.h"

namespace LeaderboardRows {

using namespace Menu::Pages;
namespace ui = engine::ui;

// Builds the widgets once and wires them into the view; names, numbers and the avatar stay blank
// until SetData binds a row. The view keeps a pointer to the style, so the caller's style must
// outlive the row.
KnockoutCupLeaderboardPooledView& BuildKnockout(engine::GameObject& parent, const char* name,
                                                const LeaderboardPageStyle& style, engine::Vec2 centre) {
  const engine::Vec2 size{960, RowHeight - 10};
  ui::Image& card = Card(parent, name, centre, size);
  engine::GameObject& row = card.gameObject();
  auto& view = row.addComponent<KnockoutCupLeaderboardPooledView>();
  view.BackgroundImage = &card;
  // Both backgrounds start from the card's own sprite and differ only in their average colour, so
  // the own row keeps the card's shape.
  view.defaultCardBG = *card.sprite();
  view.userCardBG = *card.sprite();
  view.userCardBG.averageColor = Palette::Accent;
  view.personImg = NamedSprite("LeaderboardPerson");
  view.style = &style;
  view.realRewardSpr = {NamedSprite("LeaderboardMedal1"), NamedSprite("LeaderboardMedal2"),
                        NamedSprite("LeaderboardMedal3")};
  // A reward kind without an entry here shows no icon from place 4 on, and ShowPrize logs a
  // warning for it.
  view.RewardVisuals = {{::RewardType::COIN, NamedSprite("CoinIcon")},
                        {::RewardType::KEY, NamedSprite("Key")},
                        {::RewardType::CHEST, NamedSprite("ChestIcon")}};

  ui::Image& place = ui::createImage(row, "PlaceImage");
  Place(place.gameObject(), {400, 0}, {110, 110});
  view.ImageOfRank = &place;
  view.RankText = &Label(row, "PlaceNumber", "", {400, 0}, {110, 70}, 40);
  view.RankText->setPersianDigits(true);
  view.cosmetic = &CosmeticBuilder::Create(row, {270, 0}, 120);
  view.UserNameText = &Label(row, "UserName", "", {80, 20}, {260, 60}, 36);

  view.knockoutUserDetails = &LeaderboardWidgets::BuildKnockoutFigures(row, "CupFigures", {-120, 0}, {300, 110});

  ui::Image& prize = ui::createImage(row, "Prize");
  Place(prize.gameObject(), {-370, 10}, {90, 90});
  view.rewardImg = &prize;
  // The label sits in a holder of its own because ShowAmount switches the label's parent; placed
  // straight on the row, a prize without an amount would hide the row.
  engine::GameObject& amount = engine::GameObject::create("RewardAmount", &row);
  Place(amount, {-370, -45}, {140, 44});
  view.rewardAmountText = &Label(amount, "Value", "", {0, 0}, {140, 44}, 28);
  view.rewardAmountText->setPersianDigits(true);

  engine::GameObject& own = engine::GameObject::create("OwnRowMarker", &row);
  // A bar 12 wide centred at -455 spans -461 to -449, which leaves 19 units to the card's left
  // edge at -480.
  Place(own, {-455, 0}, {12, size.y - 30});
  own.addComponent<ui::Image>().setColor(Palette::Accent);
  // Hidden until SetData finds that the row is the player's own.
  own.setActive(false);
  view.specialCardFunction = &own;
  return view;
}

}  // namespace LeaderboardRows
