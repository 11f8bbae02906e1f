/*
 * Turns the argument list into a CommandLine or a UsageError, driven by one table of options.
 * parseCommandLine finds each argument's entry, works out its value and lets the entry's apply
 * function check and store it; usage prints the same table. A new option therefore needs an entry
 * in the table and a field to store into, and no change to the parser. Parsing stops at the first
 * problem.
 */
#include "app/CommandLine.h"

#include "json/Enum.h"
#include "platform/http/Uri.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

namespace app {
namespace {

using Apply = std::function<std::optional<std::string>(CommandLine&, const std::string&)>;

// apply returns nothing on success, or the reason for refusing the value. The reason is worded to
// follow the option and its value, as in "--frames '0': must be a whole number above 0".
struct Option {
  std::string_view name;
  std::string_view valueName;  // empty: a switch without a value
  std::string_view help;
  Apply apply;
};

// Leaves the target unchanged when the value is refused. The choices text is used only in the
// message, so it has to be kept in step with the enumeration by hand.
template <class E>
std::optional<std::string> setEnum(std::optional<E>& target, const std::string& value, std::string_view choices) {
  // Member names only: a number would be accepted by enumFromText.
  if (value.empty() || (value.front() >= '0' && value.front() <= '9') || value.front() == '-' || value.front() == '+') {
    return "must be one of " + std::string(choices);
  }
  const std::optional<E> parsed = json::enumFromText<E>(value);
  if (!parsed) return "must be one of " + std::string(choices);
  target = *parsed;
  return std::nullopt;
}

// Built on the first call and never changed afterwards, so the pointers that findOption returns
// into it stay valid.
const std::vector<Option>& options() {
  static const std::vector<Option> list = {
      {"--env-url", "URL", "the environment document's URL",
       [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         if (v.empty()) return "must not be empty";
         std::string why;
         if (!platform::http::Uri::parse(v, &why)) return "must be an http(s) URL (" + why + ")";
         c.envUrl = v;
         return std::nullopt;
       }},
      {"--environment", "Dev|Prod|Local", "the build environment (its entry in the environment document)",
       [](CommandLine& c, const std::string& v) { return setEnum(c.environment, v, "Dev, Prod, Local"); }},
      {"--connection", "Socket|Rest|RestAndSocket", "the transports to the game server",
       [](CommandLine& c, const std::string& v) { return setEnum(c.connection, v, "Socket, Rest, RestAndSocket"); }},
      {"--data-dir", "DIR", "where the save file and the preferences live (default $XDG_DATA_HOME/tarnwick)",
       [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         if (v.empty()) return "must not be empty";
         c.dataDir = std::filesystem::path(v);
         return std::nullopt;
       }},
      {"--settings", "FILE", "a settings file read over the built-in one",
       [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         if (v.empty()) return "must not be empty";
         c.settingsFile = std::filesystem::path(v);
         return std::nullopt;
       }},
      {"--set", "KEY=VALUE", "overrides one setting, e.g. GameManager.timeOut=300",
       [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         const auto eq = v.find('=');
         // Only the first "=" separates, so "a=b=c" sets a to "b=c". An empty value as in "a=" is
         // accepted, an empty key is not.
         if (eq == std::string::npos || eq == 0) return "must be KEY=VALUE";
         c.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
         return std::nullopt;
       }},
      {"--headless", "", "no window, even when a display is present",
       [](CommandLine& c, const std::string&) -> std::optional<std::string> {
         c.headless = true;
         return std::nullopt;
       }},
      {"--screenshots", "DIR", "writes a PNG of the screen into DIR each time a panel is shown",
       [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         if (v.empty()) return "must not be empty";
         c.screenshots = std::filesystem::path(v);
         return std::nullopt;
       }},
      {"--frames", "N", "stop after N frames (N > 0)",
       [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
         long n = 0;
         const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
         // from_chars stops at the first character that is not part of the number, so "12x" is
         // caught by comparing end with the end of the text. A number too large for long is caught
         // by error.
         if (v.empty() || error != std::errc() || end != v.data() + v.size() || n <= 0) {
           return "must be a whole number above 0";
         }
         c.frames = n;
         return std::nullopt;
       }},
      {"--help", "", "shows this list",
       [](CommandLine& c, const std::string&) -> std::optional<std::string> {
         c.help = true;
         return std::nullopt;
       }},
  };
  return list;
}

const Option* findOption(std::string_view name) {
  for (const Option& o : options()) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

}  // namespace

std::variant<CommandLine, UsageError> parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string_view name = argument;
    std::optional<std::string> inlineValue;
    // Splits at the first "=", so "--set=GameManager.timeOut=300" gives the name "--set" and the
    // value "GameManager.timeOut=300".
    if (const auto eq = argument.find('='); argument.starts_with("--") && eq != std::string::npos) {
      name = std::string_view(argument).substr(0, eq);
      inlineValue = argument.substr(eq + 1);
    }
    const Option* option = findOption(name);
    if (!option) return UsageError{"unknown option '" + argument + "'"};
    std::string value;
    if (option->valueName.empty()) {
      // An inline value counts even when it is empty, so "--headless=" is refused too.
      if (inlineValue) return UsageError{std::string(name) + " takes no value"};
    } else if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < arguments.size()) {
      // Steps over the next argument and takes it as it stands, even if it begins with "--".
      value = arguments[++i];
    } else {
      return UsageError{std::string(name) + " needs a value (" + std::string(option->valueName) + ")"};
    }
    // When an option is repeated, the later value replaces the earlier one, except that --set
    // collects its pairs.
    if (auto problem = option->apply(line, value)) {
      return UsageError{std::string(name) + " '" + value + "': " + *problem};
    }
  }
  return line;
}

std::string usage() {
  std::string text = "usage: tarnwick [options]\n";
  for (const Option& o : options()) {
    std::string left = "  " + std::string(o.name);
    if (!o.valueName.empty()) left += " " + std::string(o.valueName);
    // Aligns the help texts at column 36. "--environment Dev|Prod|Local" takes 30 characters with
    // its indent and is padded by 6; "--connection" with its choices takes 40 and gets two spaces
    // instead.
    if (left.size() < 36) left.resize(36, ' ');
    else left += "  ";
    text += left + std::string(o.help) + "\n";
  }
  return text;
}

}  // namespace app
