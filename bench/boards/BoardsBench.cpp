// The leaderboards without a server, on a board of 1,000 players:
// - BM_OpenBoard: a league board shown and its league reply taken in, up to
//   the rows in view bound (the reply read included). Reports the row views
//   made, which stay those in view plus a margin.
// - BM_ScrollFrame: one frame of that board while it scrolls end to end
//   (each frame moves it by a finger's flick); reports the heap allocations
//   per frame and the row views made.
// - BM_IdleBoardFrame: a frame of the shown board at rest; reports the heap
//   allocations per frame (goal: none).
// - BM_ReadLeagueReply: reading the 1,000-row league reply into its rows.
// - BM_ReadRunningTournaments: reading a running-tournaments reply of the
//   four modes into the page's table.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "json/Json.h"
#include "tournaments/boards/LeaderBoardDetailPanel.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/LeaderboardPageNames.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace {

constexpr int kPlayers = 1000;
const char* const kNames[] = {"آرش", "سارا", "نیما", "مریم", "کاوه", "لیلا", "بهرام", "شیرین"};

std::string standing(int place) {
  return fmt::format(
      R"({{"userTournamentData":{{"userId":"u{0}","activeTournament":[{{"tournamentId":1001,"score":{1},"league":5,"rank":{0},"gameMode":1}}]}},)"
      R"("userData":{{"userId":"u{0}","username":"{2} {0}","avatar":{3},"coin":0,"tutorial":[true,true,true,true,true],)"
      R"("cosmetic":[{{"Type":3,"Value":{{"Type":0,"Rarity":0,"Index":1}}}},{{"Type":3,"Value":{{"Type":1,"Rarity":0,"Index":1}}}}]}}}})",
      place, 50000 - place * 7, kNames[place % 8], place % 12);
}

std::string leagueReply(int players) {
  std::string rows;
  for (int i = 1; i <= players; ++i) rows += (i > 1 ? "," : "") + standing(i);
  return R"({"userTournament":{"userId":"me","activeTournament":[{"tournamentId":1001,"score":140,"league":2,"rank":12,"gameMode":1}]},)"
         R"("platinumLeagueDetails":[)" + standing(1) + R"(],"activeLeagueDetails":[)" + rows +
         R"(],"topLeaderboardUsers":null,"userLeagueTournamentRewards":[{"Type":0,"Value":500}],)"
         R"("tournamentsRewards":[],"platinumLeagueTournamentRewards":[{"Type":0,"Value":2500}]})";
}

std::string runningTournaments() {
  std::string text = "{";
  for (int mode : {1, 4, 6, 7}) {
    text += fmt::format(
        R"({}"{}":{{"duration":7,"gameMode":{},"initialScore":100,"entranceFee":{{"Currency":0,"Value":"50"}},"topUsers":[],)"
        R"("rewards":{{"WOOD":[{{"Type":0,"Value":100}}],"GOLD":[{{"Type":0,"Value":1000}},{{"Type":2,"Value":1}}]}},)"
        R"("tournamentId":{},"seasonNumber":3,"name":"جام لیگ هفتگی","description":"لیگ","startDate":"2026-12-01T00:00:00Z",)"
        R"("topUsersRewards":[{{"Type":0,"Value":500}},{{"Type":0,"Value":300}},{{"Type":0,"Value":100}}],"endDate":"2027-01-05T00:00:00Z"}})",
        mode == 1 ? "" : ",", mode, mode, 1000 + mode);
  }
  return text + "}";
}

struct Board {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  LeaderBoardDetailPanel* page = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::RecyclingList* list = nullptr;

  Board() {
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    engine::GameObject* object = nullptr;
    {
      engine::Engine::LifecycleBatch batch(engine);
      engine::Resources& resources = engine::Resources::current();
      LeaderBoardsPanel::AddTemplate(resources);
      object = resources.instantiate(LeaderboardPageNames::LeagueBoard, &canvas.gameObject());
    }
    page = object->getComponent<LeaderBoardDetailPanel>();
    list = object->getComponentInChildren<engine::ui::RecyclingList>();
    scroll = list->getComponent<engine::ui::ScrollRect>();
    frame();
  }
  void frame() {
    clock.advance(1.0 / 60);
    engine.step();
  }
};

void BM_OpenBoard(benchmark::State& state) {
  Board board;
  const std::string reply = leagueReply(kPlayers);
  for (auto _ : state) {
    state.PauseTiming();
    board.page->onPanelShown();  // the emptied list, as each showing starts
    state.ResumeTiming();
    board.page->HandleReply(reply);
    board.frame();
  }
  state.counters["rows"] = static_cast<double>(board.page->Rows().size());
  state.counters["row_views"] = static_cast<double>(board.list->rowViewCount());
  state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_OpenBoard)->Unit(benchmark::kMillisecond);

void BM_ScrollFrame(benchmark::State& state) {
  Board board;
  board.page->HandleReply(leagueReply(kPlayers));
  board.frame();
  std::size_t frames = 0, allocations = 0;
  float direction = 1;
  for (auto _ : state) {
    // End to end and back: 1,000 rows of 150 units at 600 units a frame.
    if (board.scroll->verticalNormalizedPosition() <= 0) direction = -1;
    if (board.scroll->verticalNormalizedPosition() >= 1) direction = 1;
    const std::size_t before = engine::testing::allocationCount();
    board.scroll->scrollBy({0, 600 * direction});
    board.frame();
    allocations += engine::testing::allocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["row_views"] = static_cast<double>(board.list->rowViewCount());
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleBoardFrame(benchmark::State& state) {
  Board board;
  board.page->HandleReply(leagueReply(kPlayers));
  for (int i = 0; i < 120; ++i) board.frame();
  std::size_t frames = 0, allocations = 0;
  for (auto _ : state) {
    const std::size_t before = engine::testing::allocationCount();
    board.frame();
    allocations += engine::testing::allocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_ReadLeagueReply(benchmark::State& state) {
  const std::string reply = leagueReply(kPlayers);
  for (auto _ : state) {
    auto tree = json::parse(reply);
    auto rows = json::fromTree<std::vector<LeagueStanding>>((*tree)["activeLeagueDetails"]);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_ReadLeagueReply)->Unit(benchmark::kMillisecond);

void BM_ReadRunningTournaments(benchmark::State& state) {
  const std::string reply = runningTournaments();
  for (auto _ : state) {
    auto tree = json::parse(reply);
    for (const auto& [name, value] : tree->items()) {
      auto tournament = json::fromTree<::Tournament>(value);
      benchmark::DoNotOptimize(tournament);
    }
  }
  state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_ReadRunningTournaments)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
