// Every league cup a player card can show has its badge artwork: one per
// league of the server's table, the prize mode's, and the no-league look.
#include "core/managers/GameManager.h"
#include "engine/render/ArtworkIndex.h"
#include "engine/testing/TestEngine.h"
#include "items/InfoBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct ArenaGuard {
  ::LeagueScoreArena saved = Managers::GameManager::LeagueScoreArena;
  ~ArenaGuard() { Managers::GameManager::LeagueScoreArena = saved; }
};

}  // namespace

TEST(LeagueCupArtwork, EveryCupACardCanShowIsDrawn) {
  engine::testing::TestEngine t;
  ArenaGuard guard;
  // Each league of the enumeration but NULL (which stands for "none") over
  // its own hundred points.
  std::string table = "{";
  const League leagues[] = {League::WOOD,     League::BRONZE,   League::SILVER,         League::GOLD,
                            League::PLATINUM, League::KNOCKOUT, League::DIFFICULTY_FREE};
  for (League league : leagues) {
    const int from = static_cast<int>(league) * 100;
    if (table.size() > 1) table += ",";
    table += "\"" + std::string(*json::enumName(league)) + "\":{\"from\":" + std::to_string(from) +
             ",\"to\":" + std::to_string(from + 100) + "}";
  }
  table += "}";
  auto arena = LeagueScoreArena::FromJson(table);
  ASSERT_TRUE(arena);
  Managers::GameManager::LeagueScoreArena = *arena;

  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  RankHandler& rank = *card.rankHandler;
  struct Shown {
    ::GameMode mode;
    int score;
  };
  std::vector<Shown> shown;
  for (League league : leagues) shown.push_back({::GameMode::PVP_TURN_BASE, static_cast<int>(league) * 100 + 50});
  shown.push_back({::GameMode::PVP_TURN_BASE, 5000});               // outside every league
  shown.push_back({::GameMode::PVP_TURN_BASE_REAL_REWARD, 150});  // the prize mode's own cup

  const auto& artwork = engine::render::ArtworkIndex::shipped();
  std::set<std::string> names;
  for (const Shown& s : shown) {
    rank.UpdateGameMode(s.mode);
    rank.UpdateScore(s.score);
    ASSERT_TRUE(rank.LeagueCupImage->sprite());
    const std::string& name = rank.LeagueCupImage->sprite()->name;
    SCOPED_TRACE(name);
    names.insert(name);
    const std::filesystem::path* file = artwork.find(name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->parent_path().filename(), "badges");
  }
  EXPECT_EQ(names.size(), shown.size()) << "each case shows a cup of its own";
}
