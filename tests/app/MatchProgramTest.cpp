// The program against the local game server that puts every player who
// signs in into a match with the bot (the CTest fixture program_match): run
// headless, it goes from sign-in through match-making to the match screen,
// and, the player's turns running out (nobody types), to the results panel.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/RunProgram.h"
#include "tests/network/support/DevserverControl.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(MatchProgram, PlaysAMatchFromSignInToTheResultsPanel) {
  const std::string url = network::test::DevserverControl(TW_DEVSERVER_STATE_DIR).url();
  const fs::path data = fs::temp_directory_path() / ("tw-match-program-" + std::to_string(::getpid()));
  fs::remove_all(data);
  // 40 s at 60 frames a second: the match takes about 15.
  const auto run = app::test::runProgram({"--headless", "--frames", "2400", "--data-dir", data.string(), "--environment",
                                          "Local", "--env-url", url + "/environment.json"},
                                         std::chrono::seconds(90));
  const std::string save = readFile(data / "save.json");
  fs::remove_all(data);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(count(run.output, "Panel shown: MatchMakePanel"), 1u) << run.output;
  EXPECT_EQ(count(run.output, "Panel shown: GamePanel"), 1u) << run.output;
  EXPECT_EQ(count(run.output, "Panel shown: EndGameModalPanel"), 1u) << run.output;
  EXPECT_NE(save.find("TotalPlayedGames"), std::string::npos) << save << run.output;
  // A match the server plays to its end is no error of the run, and every
  // reward of its result is read.
  EXPECT_EQ(app::test::errorLines(run.output), std::vector<std::string>{}) << run.output;
  EXPECT_EQ(count(run.output, "reward dropped"), 0u) << run.output;
}

}  // namespace
