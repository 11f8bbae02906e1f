// The top-players reply read into players, the score label's background
// chosen by the score, and the advertising layout switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tournaments/boards/RectTransformPresets.h"
#include "tournaments/boards/ScoreSetter.h"
#include "tournaments/boards/TempLeaderboard.h"

namespace {

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using CosmeticType = ItemConstants::CosmeticType;

TEST(TopPlayersReply, EachPlayerKeepsItsFieldsAndItsWornItemsInOrder) {
  // The worn items are listed with type 2 before type 0, so a reader that sorted them by type
  // would fail the order checks below.
  const auto players = TempLeaderboard::ReadPlayers(R"([
    {"userId":"u1","username":"سارا","avatar":4,"coin":120,"tutorial":[true,false],
     "cosmetic":[{"RewardType":3,"Value":{"Type":2,"Rarity":1,"Index":7}},
                 {"RewardType":3,"Value":{"Type":0,"Rarity":0,"Index":3}}]},
    {"userId":"u2","username":"علی","avatar":0,"coin":0,"tutorial":[],"cosmetic":[]}])");
  // The reader may give nothing, so this must stop the test before the result is dereferenced. The
  // size check does the same for the two indexes.
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), 2u);
  const User& first = (*players)[0];
  EXPECT_EQ(first.userId, "u1");
  EXPECT_EQ(first.username, "سارا");
  EXPECT_EQ(first.avatar, 4);
  EXPECT_EQ(first.coin, 120);
  EXPECT_EQ(first.tutorial, (std::vector<bool>{true, false}));
  ASSERT_EQ(first.cosmetic.size(), 2u);
  // The numbers map straight to the enums: type 2 is Cloth, rarity 1 is Rare, and index 7 is kept
  // as it is.
  EXPECT_EQ(first.cosmetic[0], CosmeticItem(CosmeticType::Cloth, CosmeticRarity::Rare, 7));
  EXPECT_EQ(first.cosmetic[1], CosmeticItem(CosmeticType::Eye, CosmeticRarity::Common, 3));
  EXPECT_EQ((*players)[1].userId, "u2");
  EXPECT_TRUE((*players)[1].cosmetic.empty());
}

TEST(TopPlayersReply, TextThatIsNotAListOfPlayersGivesNone) {
  // The inputs fail at different depths: no text, text that is not JSON, an object where a list is
  // needed, and lists whose entries are not objects.
  for (const char* text : {"", "not json", "{}", R"({"userId":"u1"})", R"(["u1"])", "[1, 2]"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TempLeaderboard::ReadPlayers(text));
  }
  // An empty list is a valid reply with no players, which a caller can tell apart from a reply
  // that could not be read.
  const auto empty = TempLeaderboard::ReadPlayers("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// A key has to be strictly below the score: 500 still takes the background of key 100, and 501 is
// the first score to take that of 500. At 100 or less no key fits, so the background is not
// changed.
TEST(ScoreLabel, TheHighestKeyBelowTheScoreChoosesTheBackground) {
  engine::testing::TestEngine t;
  engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();
  auto& setter = root.addComponent<ScoreSetter>();
  setter.scoreBackground = &engine::ui::createImage(root, "Back");
  setter.scoreText = &engine::ui::createText(root, "Score");
  // The higher key is written first, so the choice cannot rest on the last matching entry as
  // written here.
  setter.rankSprites = {{500, engine::ui::Sprite{"RankGold", "Leaderboard", {}, {}, {}}},
                        {100, engine::ui::Sprite{"RankSilver", "Leaderboard", {}, {}, {}}}};
  const struct {
    int score;
    const char* background;  // empty: left as it was
  } cases[] = {{300, "RankSilver"}, {500, "RankSilver"}, {501, "RankGold"}, {100, ""}, {-4, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    // Clearing the sprite before each row keeps the earlier background from passing for a new one,
    // and lets an empty name mean that nothing was set.
    setter.scoreBackground->setSprite(std::nullopt);
    setter.SetScore(c.score);
    // The number is written in each row, including those where no background fits, such as -4.
    EXPECT_EQ(setter.scoreText->plainText(), std::to_string(c.score));
    const auto& shown = setter.scoreBackground->sprite();
    EXPECT_EQ(shown ? shown->name : std::string(), c.background);
  }
}

// One set of the transform values that the switch copies. The scale is a single number used for
// both x and y.
struct Layout {
  engine::Vec2 anchorMin, anchorMax, pivot, anchored, size;
  float scale, rotation;
};

void place(engine::Transform& t, const Layout& l) {
  t.setAnchors(l.anchorMin, l.anchorMax);
  t.setPivot(l.pivot);
  t.setAnchoredPosition(l.anchored);
  t.setSizeDelta(l.size);
  t.setLocalScale({l.scale, l.scale, 1});
  t.setLocalRotationZ(l.rotation);
}

// The comparisons are exact, because the switch should copy the values and not calculate them.
void expectLayout(const engine::Transform& t, const Layout& l) {
  EXPECT_EQ(t.anchorMin(), l.anchorMin);
  EXPECT_EQ(t.anchorMax(), l.anchorMax);
  EXPECT_EQ(t.pivot(), l.pivot);
  EXPECT_EQ(t.anchoredPosition(), l.anchored);
  EXPECT_EQ(t.sizeDelta(), l.size);
  EXPECT_EQ(t.localScale().x, l.scale);
  EXPECT_EQ(t.localRotationZ(), l.rotation);
}

TEST(AdLayoutSwitch, CopiesTheMatchingReferenceAndShowsItsSectionOnlyWithBothReferences) {
  // The three layouts differ in anchors, position, size and scale, so the target's values tell
  // which of them it has.
  const Layout start{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, 1, 0};
  const Layout withAd{{0, 0}, {1, 0.2f}, {0.5f, 0}, {0, 12}, {-20, 80}, 0.9f, 0};
  const Layout withoutAd{{0, 0.1f}, {1, 0.3f}, {0.5f, 1}, {4, -8}, {-10, 60}, 1.1f, 5};
  // Both references are needed even though just one is copied. Each row with a missing reference
  // drops the one that its mode would not use, and still expects no change. A missing section, in
  // contrast, does not stop the switch.
  const struct {
    const char* what;
    bool withAd;
    bool dropAdReference, dropNoAdReference, dropAdSection;
    std::optional<Layout> expected;  // none: nothing changes
  } cases[] = {
      {"with advertising", true, false, false, false, withAd},
      {"without advertising", false, false, false, false, withoutAd},
      {"no advertising section", true, false, false, true, withAd},
      {"advertising reference missing", false, true, false, false, std::nullopt},
      {"advertising-free reference missing", true, false, true, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets its own engine and scene, so no layout or section state carries over from the
    // row before.
    engine::testing::TestEngine t;
    engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();
    engine::GameObject& target = engine::GameObject::create("Target", &root);
    engine::GameObject& adRef = engine::GameObject::create("AdRef", &root);
    engine::GameObject& noAdRef = engine::GameObject::create("NoAdRef", &root);
    engine::GameObject& adSection = engine::GameObject::create("AdSection", &root);
    engine::GameObject& noAdSection = engine::GameObject::create("NoAdSection", &root);
    place(target.transform(), start);
    place(adRef.transform(), withAd);
    place(noAdRef.transform(), withoutAd);
    // Both sections start in the wrong state for the requested mode. With advertising asked for,
    // its section starts hidden and the other one shown, so a working switch must flip both.
    adSection.setActive(!c.withAd);
    noAdSection.setActive(c.withAd);
    auto& presets = root.addComponent<RectTransformPresets>();
    presets.target = &target.transform();
    if (!c.dropAdReference) presets.adReference = &adRef.transform();
    if (!c.dropNoAdReference) presets.noAdReference = &noAdRef.transform();
    if (!c.dropAdSection) presets.adModeSection = &adSection;
    presets.noAdModeSection = &noAdSection;

    presets.ApplyRectTransformChange(c.withAd);
    // Where no layout is expected, the target must still have the one it started with.
    expectLayout(target.transform(), c.expected.value_or(start));
    const bool changed = c.expected.has_value();
    // A section that was not handed over keeps its starting state, even when the layout did
    // change. In that row the advertising section stays hidden while the other one is still
    // switched off.
    EXPECT_EQ(adSection.activeSelf(), changed && !c.dropAdSection ? c.withAd : !c.withAd);
    EXPECT_EQ(noAdSection.activeSelf(), changed ? !c.withAd : c.withAd);
  }
}

}  // namespace
