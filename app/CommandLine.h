#pragma once
// The program's command line. Outside tools start the program with these
// options, so they stay stable:
//
//   --env-url URL                      the environment document
//   --environment Dev|Prod|Local       the build environment
//   --connection Socket|Rest|RestAndSocket
//   --data-dir DIR                     where the save file and preferences live
//   --settings FILE                    a settings file read over the built-in one
//   --set key=value                    one setting ("GameManager.timeOut=300")
//   --headless                         no window, even with a display
//   --screenshots DIR                  a PNG of the screen each time a panel is shown
//   --frames N                         stop after N frames
//   --help
//
// Each option takes its value as the next argument or after "=".

#include "core/boot/BootTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {

struct CommandLine {
  std::optional<std::string> envUrl;
  std::optional<BuildEnvironment> environment;
  std::optional<ConnectionType> connection;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settingsFile;
  // In the order given; a later one wins.
  std::vector<std::pair<std::string, std::string>> sets;
  bool headless = false;
  std::optional<std::filesystem::path> screenshots;
  long frames = 0;  // 0: until the program quits
  bool help = false;
};

// Why the command line cannot be used; the program prints it with the usage
// and exits with status 2.
struct UsageError {
  std::string message;
};

std::variant<CommandLine, UsageError> parseCommandLine(const std::vector<std::string>& arguments);

// The option list for --help and for usage errors.
std::string usage();

}  // namespace app
