/*
 * Checks the order in which the settings loader applies its sources, and the errors it reports for
 * bad ones. The fixture gives each test a temporary folder, into which the JSON for that test is
 * written just before the loader reads it. The loader returns either settings or an error; the
 * fixture's helpers unwrap the side a test expects and record a failure when the other comes back.
 * One test skips the helpers to read the loader's own default file.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using app::AppSettings;
using app::CommandLine;
using app::SettingsError;

struct SettingsFiles : ::testing::Test {
  // The process id and the test name keep parallel runs and neighbouring tests out of each other's
  // folder. The name can be read here because GoogleTest constructs the fixture while its test is
  // already the current one.
  fs::path dir = fs::temp_directory_path() / ("tw-settings-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  fs::path write(const std::string& name, const std::string& text) {
    const fs::path path = dir / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Opening it also empties an earlier file of that name.
    std::ofstream(path) << text;
    return path;
  }

  std::variant<AppSettings, SettingsError> load(const CommandLine& line, const std::string& builtIn = "{}") {
    // The built-in file is written anew on each call, so two loads in one test do not share its
    // contents.
    return app::loadSettings(line, write("built-in.json", builtIn));
  }
  AppSettings loaded(const CommandLine& line, const std::string& builtIn = "{}") {
    auto result = load(line, builtIn);
    if (auto* e = std::get_if<SettingsError>(&result)) ADD_FAILURE() << e->message;
    // ADD_FAILURE does not stop the test, so an error still needs a value to return: default
    // settings, which let the caller's remaining checks run.
    return std::holds_alternative<AppSettings>(result) ? std::get<AppSettings>(result) : AppSettings{};
  }
  // On unexpected success it returns an empty message, in which the callers' searches find nothing
  // and fail as well.
  std::string failure(const CommandLine& line, const std::string& builtIn = "{}") {
    auto result = load(line, builtIn);
    if (!std::holds_alternative<SettingsError>(result)) {
      ADD_FAILURE() << "expected an error";
      return {};
    }
    return std::get<SettingsError>(result).message;
  }
};

TEST_F(SettingsFiles, TheShippedFileReadsAsTheDefaults) {
  auto result = app::loadSettings(CommandLine{});
  ASSERT_TRUE(std::holds_alternative<AppSettings>(result)) << std::get<SettingsError>(result).message;
  const AppSettings& s = std::get<AppSettings>(result);
  EXPECT_EQ(s.ClientVersionHandler.buildEnvironment, BuildEnvironment::Prod);
  EXPECT_EQ(s.GameManager.timeOut, 120);
  EXPECT_EQ(s.AddressableInitializer.catalogue, "catalogue.json");
}

TEST_F(SettingsFiles, LaterLayersWin) {
  CommandLine line;
  line.settingsFile = write("mine.json", R"({"GameManager": {"timeOut": 200, "isKnockoutMock": true},
                                             "AddressableInitializer": {"waitTime": 12.5}})");
  // timeOut is 100 in the built-in file, 200 in mine.json and 300 here, so 300 must come out.
  // version is set only in the built-in file and waitTime only in mine.json, which shows that a
  // later layer leaves alone what it does not mention.
  line.sets = {{"GameManager.timeOut", "300"}, {"ClientVersionHandler.connectionType", "rest"}};
  line.envUrl = "http://127.0.0.1:1/environment.json";
  line.environment = BuildEnvironment::Local;
  const AppSettings s = loaded(line, R"({"version": "1.4.2", "GameManager": {"timeOut": 100}})");
  EXPECT_EQ(s.version, "1.4.2");
  EXPECT_EQ(s.GameManager.timeOut, 300);
  EXPECT_TRUE(s.GameManager.isKnockoutMock);
  EXPECT_DOUBLE_EQ(s.AddressableInitializer.waitTime, 12.5);
  EXPECT_EQ(s.ClientVersionHandler.connectionType, ConnectionType::Rest);
  EXPECT_EQ(s.ClientVersionHandler.jsonURL, "http://127.0.0.1:1/environment.json");
  EXPECT_EQ(s.ClientVersionHandler.buildEnvironment, BuildEnvironment::Local);
  // A whole number is fine where a fractional one is expected.
  line.sets = {{"AddressableInitializer.waitTime", "7"}};
  // The command line still names mine.json with its waitTime of 12.5, so reading 7 also shows the
  // set value winning over the file.
  EXPECT_DOUBLE_EQ(loaded(line).AddressableInitializer.waitTime, 7);
}

TEST_F(SettingsFiles, ABadFileStopsWithItsNameAndTheSetting) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Besides wrong types, the table holds down two less obvious rules: names are case-sensitive
  // ("timeout" is unknown beside "timeOut"), and a repeated key makes the whole file invalid
  // instead of the last one winning.
  const Case cases[] = {
      {R"({"GameManager": {"timeOut": 12)", "not valid JSON"},
      {R"([1, 2])", "must hold a JSON object"},
      {R"({"GameManager": {"timeOut": "120"}})", "'GameManager.timeOut' must be a whole number, not text"},
      {R"({"GameManager": {"timeOut": 1.5}})", "'GameManager.timeOut' must be a whole number"},
      {R"({"GameManager": {"isKnockoutMock": 1}})", "'GameManager.isKnockoutMock' must be true or false"},
      {R"({"GameManager": 5})", "'GameManager' must be an object"},
      {R"({"GameManager": {"timeout": 5}})", "unknown setting 'GameManager.timeout'"},
      {R"({"Nope": {}})", "unknown setting 'Nope'"},
      {R"({"ClientVersionHandler": {"buildEnvironment": "Staging"}})", "ClientVersionHandler.buildEnvironment"},
      {R"({"ClientVersionHandler": {"connectionType": 2}})", "'ClientVersionHandler.connectionType' must be text"},
      {R"({"version": 1})", "'version' must be text"},
      {R"({"version": "1", "version": "2"})", "not valid JSON"},
  };
  for (const Case& c : cases) {
    CommandLine line;
    line.settingsFile = write("bad.json", c.text);
    const std::string message = failure(line);
    // The message must carry the full path as well as the setting, so that a user with several
    // files knows which one to open.
    EXPECT_NE(message.find((dir / "bad.json").string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << c.text << " -> " << message;
  }
}

TEST_F(SettingsFiles, AMissingFileIsAnError) {
  CommandLine line;
  line.settingsFile = dir / "absent.json";
  EXPECT_NE(failure(line).find("absent.json"), std::string::npos);
  // A file named on the command line that is not there is a usage error;
  // the built-in file missing is not.
  EXPECT_TRUE(std::get<SettingsError>(load(line)).fromCommandLine);
  // Calls the loader directly, because the fixture's helper would first write a built-in file and
  // nothing would be missing.
  const SettingsError builtIn = std::get<SettingsError>(app::loadSettings(CommandLine{}, dir / "none.json"));
  EXPECT_NE(builtIn.message.find("none.json"), std::string::npos);
  EXPECT_FALSE(builtIn.fromCommandLine);
}

TEST_F(SettingsFiles, BadSetValuesAreUsageErrors) {
  // The values cover text, a fraction and an array for a whole number, and an unknown enum name.
  // The keys cover a section in place of a setting, unknown names, and an empty part between two
  // dots.
  const std::pair<const char*, const char*> cases[] = {
      {"GameManager.timeOut", "soon"},  {"GameManager.timeOut", "1.5"}, {"GameManager.timeOut", "[1]"},
      {"GameManager.isGameModeMock", "yes"}, {"GameManager", "1"},      {"GameManager.nope", "1"},
      {"nope", "1"},                      {"GameManager..timeOut", "1"}, {"ClientVersionHandler.buildEnvironment", "QA"},
  };
  for (const auto& [key, value] : cases) {
    CommandLine line;
    line.sets = {{key, value}};
    auto result = load(line);
    // Must be an ASSERT: std::get below throws when the result holds settings.
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result)) << key << "=" << value;
    const SettingsError& error = std::get<SettingsError>(result);
    EXPECT_TRUE(error.fromCommandLine);
    EXPECT_NE(error.message.find(std::string("--set ") + key), std::string::npos) << error.message;
  }
  // Text settings take the value as it is, even when it looks like a number.
  CommandLine line;
  // In a file, a bare number for version is refused, as the table of bad files shows; here the
  // same digit is kept as the text "2".
  line.sets = {{"version", "2"}};
  EXPECT_EQ(loaded(line).version, "2");
}

}  // namespace
