/*
 * Checks how the program's argument list becomes either a CommandLine or a UsageError, without
 * starting the program. Tests of good input go through parsed(), which unwraps the result and
 * reports an unexpected error; tests of refused input call parseCommandLine directly, because
 * there the error is the expected outcome. The last test holds the usage text to the same option
 * names.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using app::CommandLine;
using app::parseCommandLine;

CommandLine parsed(std::vector<std::string> args) {
  auto result = parseCommandLine(args);
  // ADD_FAILURE marks the test failed but does not stop it, so a refused list still yields a
  // default CommandLine below and the caller's own expectations run too.
  if (auto* error = std::get_if<app::UsageError>(&result)) ADD_FAILURE() << error->message;
  return std::holds_alternative<CommandLine>(result) ? std::get<CommandLine>(result) : CommandLine{};
}

TEST(CommandLine, ReadsEveryOption) {
  // Both spellings are mixed on purpose: the value as the next argument, and the value joined with
  // '='. The lower-case "local" must still give BuildEnvironment::Local.
  const CommandLine line = parsed({"--env-url", "http://127.0.0.1:9/environment.json", "--environment", "local",
                                   "--connection=RestAndSocket", "--data-dir", "/tmp/tw", "--settings", "extra.json",
                                   "--set", "GameManager.timeOut=300", "--set=version=2.0.0", "--headless",
                                   "--screenshots", "shots", "--frames", "120"});
  EXPECT_EQ(line.envUrl, "http://127.0.0.1:9/environment.json");
  EXPECT_EQ(line.environment, BuildEnvironment::Local);
  EXPECT_EQ(line.connection, ConnectionType::RestAndSocket);
  EXPECT_EQ(line.dataDir, std::filesystem::path("/tmp/tw"));
  EXPECT_EQ(line.settingsFile, std::filesystem::path("extra.json"));
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(line.sets.size(), 2u);
  EXPECT_EQ(line.sets[0].first, "GameManager.timeOut");
  EXPECT_EQ(line.sets[0].second, "300");
  // "--set=version=2.0.0" holds two '=' signs: the first ends the option name, the second parts
  // the key "version" from "2.0.0".
  EXPECT_EQ(line.sets[1].first, "version");
  EXPECT_EQ(line.sets[1].second, "2.0.0");
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.screenshots, std::filesystem::path("shots"));
  EXPECT_EQ(line.frames, 120);
  EXPECT_FALSE(line.help);
}

TEST(CommandLine, NothingGivenMeansRunUntilQuit) {
  const CommandLine line = parsed({});
  // Zero stands for no frame limit, which is why an explicit "--frames 0" is refused in the next
  // test.
  EXPECT_EQ(line.frames, 0);
  EXPECT_FALSE(line.environment.has_value());
  EXPECT_TRUE(parsed({"--help"}).help);
}

TEST(CommandLine, RefusesUnknownOrMalformedOptions) {
  // Each row is a whole argument list with one mistake. The frame counts cover a missing value,
  // zero, a negative, trailing text, an empty string and a number too large for any built-in
  // integer.
  const std::vector<std::vector<std::string>> bad = {
      {"--verbose"},
      {"extra"},
      {"--frames"},
      {"--frames", "0"},
      {"--frames", "-3"},
      {"--frames", "12x"},
      {"--frames", ""},
      {"--frames", "99999999999999999999999"},
      {"--environment", "Staging"},
      {"--environment", "1"},
      {"--connection", "Websocket"},
      {"--connection", "2"},
      {"--set", "novalue"},
      {"--set", "=3"},
      {"--env-url", ""},
      {"--data-dir", ""},
      {"--headless=yes"},
      {"--screenshots", ""},
  };
  for (const auto& args : bad) {
    auto result = parseCommandLine(args);
    EXPECT_TRUE(std::holds_alternative<app::UsageError>(result)) << ::testing::PrintToString(args);
  }
}

// The environment document is fetched over HTTP: anything else is a mistake
// on the command line, named by the option, not a failed boot.
TEST(CommandLine, TheEnvironmentUrlMustBeAnHttpUrl) {
  // The scheme matches in any letter case, a host is required, and port 99999 fails because ports
  // end at 65535.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://127.0.0.1:8080/environment.json", true},
      {"https://game.example/env.json", true},
      {"HTTP://127.0.0.1/environment.json", true},
      {"notaurl", false},
      {"/environment.json", false},
      {"127.0.0.1:8080/environment.json", false},
      {"ws://127.0.0.1:8080/environment.json", false},
      {"file:///tmp/environment.json", false},
      {"http://", false},
      {"http://127.0.0.1:99999/environment.json", false},
      {"http://127.0.0.1/env json", false},
  };
  for (const auto& [url, accepted] : cases) {
    auto result = parseCommandLine({"--env-url", url});
    if (accepted) {
      // The streamed std::get runs only when the assertion fails, so it doesn't throw for an
      // accepted URL.
      ASSERT_TRUE(std::holds_alternative<CommandLine>(result)) << url << ": " << std::get<app::UsageError>(result).message;
      EXPECT_EQ(std::get<CommandLine>(result).envUrl, url);
    } else {
      ASSERT_TRUE(std::holds_alternative<app::UsageError>(result)) << url;
      const std::string& message = std::get<app::UsageError>(result).message;
      EXPECT_NE(message.find("--env-url '" + url + "'"), std::string::npos) << message;
      EXPECT_NE(message.find("http(s) URL"), std::string::npos) << message;
    }
  }
}

TEST(CommandLine, UsageListsTheOptions) {
  const std::string text = app::usage();
  for (const char* option : {"--env-url URL", "--environment Dev|Prod|Local", "--connection Socket|Rest|RestAndSocket",
                             "--data-dir DIR", "--settings FILE", "--set KEY=VALUE", "--headless", "--screenshots DIR",
                             "--frames N", "--help"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
}

}  // namespace
