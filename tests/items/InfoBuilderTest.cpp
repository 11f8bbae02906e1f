/*
 * Drives InfoBuilder cards through their in-match, end-of-match and menu builds and reads back the
 * texts, sprites, colours and active flags they leave. The helpers make the input, where outfit
 * feeds rewards and inGame puts both into a match user, and turn drawn images back into names.
 * Delays and fades are passed with runFor, so each check depends on the time summed up before it.
 * Several tests build the same card again and again, which shows whether one build clears what the
 * last one left. The border test also sets GameManager statics, which outlive the test engine and
 * are put back at its end.
 */
#include "engine/audio/AudioPlayLog.h"
#include "engine/testing/TestEngine.h"
#include "core/managers/GameManager.h"
#include "engine/ui/Widgets.h"
#include "items/InfoBuilder.h"
#include "network/content/Rewards.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using CosmeticType = ItemConstants::CosmeticType;

namespace {

// One item for each of six types, all with the same index, which shows up in the sprite names:
// outfit(2) draws Body_2. The count matters, because the avatar ignores a list of any other
// length.
std::vector<CosmeticItem> outfit(int index) {
  std::vector<CosmeticItem> items;
  for (auto type : {CosmeticType::SpotLight, CosmeticType::Body, CosmeticType::Eye, CosmeticType::Mouth,
                    CosmeticType::Cloth, CosmeticType::Banner}) {
    items.emplace_back(type, CosmeticRarity::Common, index);
  }
  return items;
}

// Match and result users hold their cosmetics as shared rewards, while the menu's User takes the
// plain items that outfit returns.
CosmeticRewardList rewards(const std::vector<CosmeticItem>& items) {
  CosmeticRewardList list;
  for (const auto& item : items) list.push_back(std::make_shared<CosmeticReward>(item));
  return list;
}

// Health is the number of whole hearts out of three, so 1 draws one Heart and two HeartBroken.
InGameUser inGame(std::string id, int health) {
  InGameUser user;
  user.userId = std::move(id);
  user.username = "بازیکن";
  user.health = health;
  user.cosmetic = rewards(outfit(2));
  return user;
}

// Gives one entry for each heart, with an empty name where no sprite is set, so comparing the
// whole list checks the number of hearts too.
std::vector<std::string> hearts(const InfoBuilder& card) {
  std::vector<std::string> out;
  for (const auto& heart : card.healthIndicator->hearts) out.push_back(heart->sprite() ? heart->sprite()->name : "");
  return out;
}

std::string spriteName(const engine::Ref<engine::ui::Image>& image) {
  return image->sprite() ? image->sprite()->name : "";
}

}  // namespace

TEST(InfoBuilder, InMatchCardDrawsHeartsTurnAndHeals) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  // Used both as the card's own user and as the user whose turn it is, which is how a build says
  // that the turn is this card's.
  const InGameUser me = inGame("me", 1);

  card.Build(me, me, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(card.usernameText->text(), "بازیکن");
  EXPECT_EQ(hearts(card), (std::vector<std::string>{"Heart", "HeartBroken", "HeartBroken"}));
  EXPECT_EQ(spriteName(card.cosmeticBuilder->body), "Body_2");
  EXPECT_TRUE(card.cosmeticBuilder->spotlight->gameObject().activeSelf());  // the player's turn
  ASSERT_TRUE(card.InGameUser());
  EXPECT_EQ(card.InGameUser()->userId, "me");

  // The heal has to reach both the stored user, 1 + 1 = 2, and the drawn hearts.
  card.IncreaseHealth(1, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(card.InGameUser()->health, 2);
  EXPECT_EQ(hearts(card), (std::vector<std::string>{"Heart", "Heart", "HeartBroken"}));

  // The second argument now names another user, so the card loses the turn and its spotlight goes
  // out.
  card.Build(me, inGame("them", 3), GameMode::PVP_TURN_BASE);
  EXPECT_FALSE(card.cosmeticBuilder->spotlight->gameObject().activeSelf());
  // Building with the player's own turn lights the spotlight again; without it the next check
  // would only see the darkness left by the build before. The same is done ahead of Reset.
  card.Build(me, me, GameMode::PVP_TURN_BASE);
  card.Build(me, std::nullopt, GameMode::PVP_TURN_BASE);  // the match is over
  EXPECT_FALSE(card.cosmeticBuilder->spotlight->gameObject().activeSelf());
  card.Build(me, me, GameMode::PVP_TURN_BASE);
  card.Reset();
  EXPECT_FALSE(card.cosmeticBuilder->spotlight->gameObject().activeSelf());
}

TEST(InfoBuilder, HealingWithoutAMatchUserChangesNothing) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  // Called by hand to give the hearts their first sprites, as no build does it here. The heal of 2
  // that follows must fill none of them.
  card.healthIndicator->onEnable();
  card.IncreaseHealth(2, GameMode::PVP_TURN_BASE);
  EXPECT_FALSE(card.InGameUser());
  EXPECT_EQ(hearts(card), (std::vector<std::string>{"HeartBroken", "HeartBroken", "HeartBroken"}));
}

// The card belongs to one player and the turn to the other, so its parts fade to 0.6 of their
// colour, then return to full once the turn is its own.
TEST(InfoBuilder, InMatchCardTintsByTurn) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "OpponentInfo");
  // Set by hand because the tint belongs to cards in a match and Create alone is not relied on to
  // mark one.
  card.inGame = true;
  const InGameUser them = inGame("them", 3);
  // A child that is inactive during the first fade, to tell parts that are shown from parts that
  // merely exist.
  engine::GameObject& hidden = engine::GameObject::create("Hidden", &card.gameObject());
  auto& hiddenImage = hidden.addComponent<engine::ui::Image>();
  hidden.setActive(false);
  card.Build(them, inGame("me", 3), GameMode::PVP_TURN_BASE);
  // Long enough for the fade to end, since the colours are then compared to within 0.001.
  t.runFor(0.6);
  // Dimmed, the name still reads on the dark screen.
  EXPECT_NEAR(card.usernameText->color().r, 0.6f, 1e-3);
  EXPECT_NEAR(card.cosmeticBuilder->body->color().g, 0.6f, 1e-3);
  EXPECT_NEAR(hiddenImage.color().r, 1.0f, 1e-3);  // not shown: left alone

  // The same look again reaches what was shown or added since.
  hidden.setActive(true);
  // Made after the first fade, so it starts untinted. The build below repeats the same arguments:
  // a card that skipped an unchanged turn would leave this image and the newly shown one at 1.0.
  auto& added = engine::GameObject::create("Added", &card.gameObject()).addComponent<engine::ui::Image>();
  card.Build(them, inGame("me", 3), GameMode::PVP_TURN_BASE);
  t.runFor(0.6);
  EXPECT_NEAR(hiddenImage.color().r, 0.6f, 1e-3);
  EXPECT_NEAR(added.color().r, 0.6f, 1e-3);

  card.Build(them, them, GameMode::PVP_TURN_BASE);
  t.runFor(0.6);
  EXPECT_NEAR(card.usernameText->color().r, 1.0f, 1e-3);
}

// One card serves all three cases, so each build must also undo the crown, light and difference of
// the one before. 100 to 130 shows 30 with the up mark, 100 to 80 shows 20 with the down mark, and
// 50 to 50 hides the difference.
TEST(InfoBuilder, EndOfMatchCardCountsTheScoreAfterTheDelay) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  struct Case {
    int oldScore, newScore;
    bool winner;
    // The up value is read only when the difference is shown, so in the equal case it has no
    // meaning.
    bool differenceShown, up;
  };
  for (const Case& c : {Case{100, 130, true, true, true}, Case{100, 80, false, true, false},
                        Case{50, 50, false, false, false}}) {
    SCOPED_TRACE(c.newScore);
    GameResultUser user;
    user.username = "برنده";
    user.oldScore = c.oldScore;
    user.newScore = c.newScore;
    user.IsWinner = c.winner;
    user.cosmetic = rewards(outfit(4));
    card.Build(user, 3.55f);
    EXPECT_EQ(card.rankHandler->rankText->text(), std::to_string(c.oldScore));
    EXPECT_EQ(card.crown->activeSelf(), c.winner);
    EXPECT_EQ(card.light->activeSelf(), c.winner);
    EXPECT_EQ(card.rankDifferenceHandler->gameObject().activeSelf(), c.differenceShown);
    if (c.differenceShown) {
      // The difference is written without a sign; the up and down marks alone carry the direction.
      EXPECT_EQ(card.rankDifferenceHandler->differenceRankText->text(),
                std::to_string(std::abs(c.newScore - c.oldScore)));
      EXPECT_EQ(card.rankDifferenceHandler->rankUp->gameObject().activeSelf(), c.up);
      EXPECT_EQ(card.rankDifferenceHandler->rankDown->gameObject().activeSelf(), !c.up);
    }
    // Just short of the 3.55 second delay, so the old score must still stand.
    t.runFor(3.4);
    EXPECT_EQ(card.rankHandler->rankText->text(), std::to_string(c.oldScore));
    // Now 4.9 seconds in, which leaves the count 1.35 seconds after its delay to reach the new
    // score.
    t.runFor(1.5);
    EXPECT_EQ(card.rankHandler->rankText->text(), std::to_string(c.newScore));
    EXPECT_EQ(spriteName(card.cosmeticBuilder->eye), "Eye_4");
  }
}

// The count to 500 waits one second and is under way at 1.5. UpdateScore must stop it as well as
// write 20, or its later steps would overwrite the text during the two seconds that follow.
TEST(InfoBuilder, ANewerScoreReplacesACountStillRunning) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  card.rankHandler->UpdateScoreWithAnim(500, 1.0f);
  t.runFor(1.5);  // counting
  card.rankHandler->UpdateScore(20);
  t.runFor(2.0);
  EXPECT_EQ(card.rankHandler->rankText->text(), "20");
}

TEST(InfoBuilder, ACountIsTintedWithItsDirectionAndThenTakesBackItsColour) {
  struct Case {
    int shown, next;
    bool tinted;
    bool rising;
  };
  const engine::Color before{0.9f, 0.8f, 0.3f, 1};
  for (const Case& c : {Case{120, 150, true, true}, Case{200, 185, true, false}, Case{120, 120, false, false}}) {
    SCOPED_TRACE(std::to_string(c.shown) + " to " + std::to_string(c.next));
    // A new engine for each case, so no count or tint from the last one can run on into this one.
    engine::testing::TestEngine t;
    RankHandler& rank = *InfoBuilder::Create(nullptr, "UserInfo").rankHandler;
    rank.UpdateScore(c.shown);
    // Set after the first score and before the count, so this is the colour the text must take
    // back at the end.
    rank.rankText->setColor(before);
    rank.UpdateScoreWithAnim(c.next, 1.0f);
    // A tenth of a second before the delay of 1.0 ends.
    t.runFor(0.9);
    EXPECT_EQ(rank.rankText->text(), std::to_string(c.shown)) << "nothing moves before the delay";
    EXPECT_EQ(rank.rankText->color(), before);
    t.runFor(0.7);  // the count half done, the tint complete
    // A rising count such as 120 to 150 takes the increase colour, a falling one such as 200 to
    // 185 the decrease colour, and 120 to 120 keeps its own.
    const engine::Color tint = !c.tinted ? before : c.rising ? rank.rankIncreaseColor : rank.rankDecreaseColor;
    EXPECT_EQ(rank.rankText->color(), tint);
    if (c.tinted) {
      EXPECT_NE(rank.rankText->text(), std::to_string(c.shown)) << "counting";
    }
    // At 3.1 seconds in all, both the count and the fade back are over.
    t.runFor(1.5);
    EXPECT_EQ(rank.rankText->text(), std::to_string(c.next));
    EXPECT_EQ(rank.rankText->color(), before);
  }
}

// Each case builds a new card twice, first with useGameModeDistance off, when the name must stay
// at x = 0, then with it on. The height is noted before any build and must not change.
TEST(InfoBuilder, TheMenuBuildsPlaceTheNameForTheirModeOnlyOnCardsThatMoveIt) {
  engine::testing::TestEngine t;
  const User user{"u1", "کاوه", 0, 0, {}, outfit(0)};
  struct Case {
    const char* build;
    std::function<void(InfoBuilder&)> run;
    float x;
  };
  const Case cases[] = {
      {"league", [&](InfoBuilder& c) { c.Build(user, 300, false, true); }, 40},
      {"no rank", [&](InfoBuilder& c) { c.BuildNoRank(user, 300, false); }, -25},
      {"knockout without a distance", [&](InfoBuilder& c) { c.Build(user, 2, 1, 3, false, true, true); }, 0},
  };
  for (const Case& c : cases) {
    InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
    const float y = card.usernameText->transform().anchoredPosition().y;
    // This default applies to the league build only. The mode entered below moves its name to -25,
    // and the knockout build, which has no entry, goes to 0 and does not fall back to 40.
    card.defaultGameModesNameDistance = 40;
    card.gameModesNameDistance[GameMode::PVP_DIFFICULTY_FREE] = -25;
    c.run(card);
    EXPECT_EQ(card.usernameText->transform().anchoredPosition().x, 0) << c.build << ": this card keeps its name";
    card.useGameModeDistance = true;
    c.run(card);
    EXPECT_EQ(card.usernameText->transform().anchoredPosition().x, c.x) << c.build;
    EXPECT_EQ(card.usernameText->transform().anchoredPosition().y, y) << c.build;
  }
}

TEST(InfoBuilder, MenuFormsShowOrHideTheScoreAndKnockoutBlocks) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  User user;
  user.username = "من";
  user.cosmetic = outfit(1);

  card.Build(user, 240, true, true);
  EXPECT_TRUE(card.ScoreBlock()->activeSelf());
  EXPECT_EQ(card.rankHandler->rankText->text(), "240");
  EXPECT_EQ(spriteName(card.cosmeticBuilder->banner), "Banner_1");

  // Hiding the score block does not skip its text: 300 is still written underneath.
  card.BuildNoRank(user, 300, false);
  EXPECT_FALSE(card.ScoreBlock()->activeSelf());
  EXPECT_EQ(card.rankHandler->rankText->text(), "300");

  // The knockout block needs loaded data and either a rank or a ticket. Rank 3 without a ticket
  // shows it, so does -1 with one; -1 with neither hides it, and so does rank 5 with a ticket
  // while nothing is loaded.
  struct Knockout {
    int rank;
    bool hasTicket, loaded, shown;
  };
  for (const Knockout& k : {Knockout{3, false, true, true}, Knockout{-1, true, true, true},
                            Knockout{-1, false, true, false}, Knockout{5, true, false, false}}) {
    SCOPED_TRACE(k.rank);
    // Switched off before each build, so a block that is shown was shown by this build and not by
    // the case before.
    card.knockoutCupUserDetails->gameObject().setActive(false);
    // The 4 is what the block prints as rank and the 9 as rounds. The first number, k.rank, only
    // helps decide whether the block appears, so 3 is never printed.
    card.Build(user, k.rank, 4, 9, true, k.hasTicket, k.loaded);
    EXPECT_FALSE(card.ScoreBlock()->activeSelf());
    EXPECT_EQ(card.knockoutCupUserDetails->gameObject().activeSelf(), k.shown);
    if (k.shown) {
      EXPECT_EQ(card.knockoutCupUserDetails->roundsText->text(), "9");
      EXPECT_EQ(card.knockoutCupUserDetails->rankText->text(), "4");
    }
  }

  // The short form has to undo the knockout form: the score block comes back and the knockout
  // block stays away.
  card.Build(user, false);
  EXPECT_TRUE(card.ScoreBlock()->activeSelf());
  EXPECT_FALSE(card.knockoutCupUserDetails->gameObject().activeSelf());
}

TEST(InfoBuilder, AvatarNeedsExactlySixItems) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  // A valid outfit goes in first. The lists of five and seven items carry index 7, so any part
  // drawn from them would show in the sprite names.
  card.cosmeticBuilder->Build(outfit(1), true);
  auto five = outfit(7);
  five.pop_back();
  auto seven = outfit(7);
  seven.push_back(seven.front());
  for (const auto& items : {five, seven}) {
    card.cosmeticBuilder->Build(items, true);
    EXPECT_EQ(spriteName(card.cosmeticBuilder->body), "Body_1");
    // The Cloth item is drawn on the avatar's head part.
    EXPECT_EQ(spriteName(card.cosmeticBuilder->head), "Cloth_1");
  }
}

// Siblings draw in order: the winner's light behind the avatar, the crown
// over it.
TEST(InfoBuilder, TheWinnersLightShinesFromBehindTheAvatarAndTheCrownSitsOnIt) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  const engine::GameObject& root = card.gameObject();
  // Gives the position among the root's direct children, which is also the drawing order, or -1
  // for an object that is not one of them.
  auto place = [&root](const engine::GameObject* object) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      if (root.child(i) == object) return static_cast<int>(i);
    }
    return -1;
  };
  const int avatar = place(&card.cosmeticBuilder->gameObject());
  ASSERT_GE(avatar, 0);
  EXPECT_LT(place(card.light.get()), avatar);
  EXPECT_GT(place(card.crown.get()), avatar);
}

// The avatar's league border follows the score in the active game mode: the
// top-player mode draws League NULL's border, the difficulty-free and
// knockout modes their own, the others the league of the score; a league
// without a border, or a score no league holds, draws no border.
TEST(InfoBuilder, TheAvatarBorderShowsTheLeagueOfTheScoreInTheActiveMode) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "Card");
  // The test adds its own border handler and image, so the sprites depend only on the table filled
  // in below.
  auto& border = card.gameObject().addComponent<RankBorderHandler>();
  border.rankBorder = &engine::ui::createImage(card.gameObject(), "Border");
  const auto sprite = [](const char* name) { return engine::ui::Sprite{name, "Leagues", {}, {}, {}}; };
  border.LeagueBorderVisual = {{League{}, sprite("BorderNull")},
                               {League::WOOD, sprite("BorderWood")},
                               {League::KNOCKOUT, sprite("BorderKnockout")}};
  border.NoBorderVisual = sprite("NoBorder");
  card.rankBorder = &border;
  // The ranges meet at 100, but the cases stay clear of that edge: 50 is WOOD, 150 is BRONZE, and
  // 5000 lies beyond both.
  Managers::GameManager::LeagueScoreArena =
      *LeagueScoreArena::FromJson(R"({"WOOD": {"from": 0, "to": 100}, "BRONZE": {"from": 100, "to": 300}})");
  const struct {
    GameMode mode;
    int score;
    const char* border;
  } cases[] = {
      {GameMode::PVP_TURN_BASE, 50, "BorderWood"},
      {GameMode::PVP_TURN_BASE, 150, "NoBorder"},  // bronze has no border
      {GameMode::PVP_TURN_BASE, 5000, "NoBorder"},  // no league holds it
      {GameMode::PVP_TURN_BASE_REAL_REWARD, 50, "BorderNull"},
      {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, 150, "BorderKnockout"},
      {GameMode::PVP_DIFFICULTY_FREE, 50, "NoBorder"},
  };
  for (const auto& c : cases) {
    // Build is not told the mode and takes it from this static, so it has to be set first. Score
    // 50 then gives BorderWood in one mode and BorderNull in another.
    Managers::GameManager::ActiveGameMode = c.mode;
    card.Build(User{}, c.score, false, true);
    ASSERT_TRUE(border.rankBorder->sprite());
    EXPECT_EQ(border.rankBorder->sprite()->name, c.border) << static_cast<int>(c.mode) << " " << c.score;
  }
  // Statics are shared by all tests in the process, so the mode and the arena are put back for
  // those that run later.
  Managers::GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
  Managers::GameManager::LeagueScoreArena = LeagueScoreArena();
}
