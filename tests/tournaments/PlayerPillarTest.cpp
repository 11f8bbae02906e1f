// The player pillars of a finished tournament's results: what shows for a
// scored player, a knockout player and an empty place.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tournaments/boards/PlayerPillarHandler.h"

namespace {

// The parts of one pillar that the test looks at, as pointers that own nothing. compact is null
// when the pillar is built without the compact score text.
struct Pillar {
  PlayerPillarHandler* handler;
  engine::GameObject *avatar, *scoreBlock, *details;
  IncompleteTextWithInfoPopup* compact;
};

// Builds a pillar by hand and wires the handler's references. The flag decides whether the score
// can go to a compact text, which SetData then prefers to the plain one.
Pillar makePillar(engine::GameObject& root, bool withCompactScore) {
  engine::GameObject& holder = engine::GameObject::create("Pillar", &root);
  auto& handler = holder.addComponent<PlayerPillarHandler>();
  engine::GameObject& avatar = engine::GameObject::create("Avatar", &holder);
  handler.cosmeticBuilder = &avatar.addComponent<CosmeticBuilder>();
  handler.playerName = &engine::ui::createText(holder, "Name");
  engine::GameObject& scoreBlock = engine::GameObject::create("ScoreBlock", &holder);
  // The score text is a child of the score block, so the handler can show or hide the whole block
  // and not the text alone.
  handler.playerScore = &engine::ui::createText(scoreBlock, "Score");
  IncompleteTextWithInfoPopup* compact = nullptr;
  if (withCompactScore) {
    compact = &scoreBlock.addComponent<IncompleteTextWithInfoPopup>();
    compact->truncatedText = &engine::ui::createText(scoreBlock, "Compact");
    handler.incompleteTextWithInfoPopup = compact;
  }
  // The knockout details sit beside the score block under the same holder, because a pillar shows
  // one or the other, depending on the data it is given.
  engine::GameObject& details = engine::GameObject::create("Knockout", &holder);
  auto& knockout = details.addComponent<KnockoutCupUserDetails>();
  knockout.roundsText = &engine::ui::createText(details, "Rounds");
  knockout.rankText = &engine::ui::createText(details, "Streak");
  handler.knockoutDetails = &knockout;
  // The values follow the order of the struct's members. Three of them have the same pointer type,
  // so a swap would compile and the checks would look at the wrong object.
  return {&handler, &avatar, &scoreBlock, &details, compact};
}

TEST(PlayerPillar, AScoredPlayerAKnockoutPlayerAndAnEmptyPlace) {
  engine::testing::TestEngine t;
  engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();

  Pillar scored = makePillar(root, false);
  // Switched on first, so the check below proves that SetData for a scored player hides the
  // knockout details.
  scored.details->setActive(true);
  // The type of the data chooses the look: TournamentPlayerPillarData shows a score,
  // KnockoutPlayerPillarData the rounds and rank.
  scored.handler->SetData(TournamentPlayerPillarData{"سارا", "1250", {}});
  EXPECT_EQ(scored.handler->playerName->plainText(), "سارا");
  EXPECT_EQ(scored.handler->playerScore->plainText(), "1250");
  EXPECT_TRUE(scored.scoreBlock->activeSelf());
  EXPECT_FALSE(scored.details->activeSelf());

  Pillar compact = makePillar(root, true);
  compact.handler->SetData(TournamentPlayerPillarData{"علی", "125000", {}});
  EXPECT_EQ(compact.compact->text(), "125000") << "the compact text takes the score";
  EXPECT_EQ(compact.handler->playerScore->plainText(), "") << "and the plain score text is left alone";

  Pillar knockout = makePillar(root, false);
  // The first number goes to the rounds text and the second to the rank text. They differ, 6 and
  // 3, so a mix-up would be noticed.
  knockout.handler->SetData(KnockoutPlayerPillarData{"مینا", 6, 3, {}});
  EXPECT_EQ(knockout.handler->playerName->plainText(), "مینا");
  EXPECT_TRUE(knockout.details->activeSelf());
  EXPECT_FALSE(knockout.scoreBlock->activeSelf());
  EXPECT_EQ(knockout.handler->knockoutDetails->roundsText->plainText(), "6");
  EXPECT_EQ(knockout.handler->knockoutDetails->rankText->plainText(), "3");

  // An empty place after a shown one: nothing of the earlier player stays.
  scored.handler->DisablePillar();
  // This pillar showed an avatar, a name and a score a moment ago, so each of them must be
  // switched off by DisablePillar.
  EXPECT_FALSE(scored.avatar->activeSelf());
  EXPECT_FALSE(scored.handler->playerName->gameObject().activeSelf());
  EXPECT_FALSE(scored.scoreBlock->activeSelf());
  EXPECT_FALSE(scored.details->activeSelf());
  // Shown again, the place shows its player.
  scored.handler->SetData(TournamentPlayerPillarData{"سارا", "1300", {}});
  // DisablePillar turned these three off, so SetData must turn them on again and not just write
  // new text. Without that, a reused place would stay blank.
  EXPECT_TRUE(scored.avatar->activeSelf());
  EXPECT_TRUE(scored.handler->playerName->gameObject().activeSelf());
  EXPECT_TRUE(scored.scoreBlock->activeSelf());
}

}  // namespace
