/*
 * Settings are built up as a JSON tree that starts from the defaults of AppSettings, so those
 * defaults also serve as the schema. loadSettings feeds a Layers object one layer at a time, first
 * files and then command-line values, and returns at the first error. Each layer has its keys and
 * types checked, is merged into a copy and is read as a trial before it counts. The last step
 * turns the merged tree into the AppSettings that the caller gets.
 */
#include "app/Settings.h"

#include "engine/resources/AssetPaths.h"
#include "json/Json.h"

#include <optional>

namespace app {
namespace {

// The phrases complete "must be ..., not ..." in checkShape's messages.
std::string kindName(const json::Tree& tree) {
  switch (tree.type()) {
    case json::Tree::value_t::object:
      return "an object";
    case json::Tree::value_t::array:
      return "a list";
    case json::Tree::value_t::string:
      return "text";
    case json::Tree::value_t::boolean:
      return "true or false";
    case json::Tree::value_t::number_integer:
    case json::Tree::value_t::number_unsigned:
      return "a whole number";
    case json::Tree::value_t::number_float:
      return "a number";
    default:
      return "null";
  }
}

// Whether `given` has the JSON type of the default value `expected`.
bool sameKind(const json::Tree& expected, const json::Tree& given) {
  // A fractional default also takes a whole number, so bootTimeout may be given as 45 or 45.5.
  if (expected.is_number_float()) return given.is_number();
  // Signed and unsigned whole numbers both pass here, since the parser may store 120 as unsigned
  // while the default is signed. For timeOut, 1.5 is refused.
  if (expected.is_number_integer()) return given.is_number_integer();
  return expected.type() == given.type();
}

std::string join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// Checks a layer against the defaults' shape: every key must exist and each
// value must have its default's type. Returns the problem, naming the setting.
std::optional<std::string> checkShape(const json::Tree& defaults, const json::Tree& given, const std::string& path) {
  for (const auto& [key, value] : given.items()) {
    const std::string name = join(path, key);
    const auto expected = defaults.find(key);
    // This holds for maps too: placementIds accepts just the keys that everyPlacement() lists.
    if (expected == defaults.end()) return "unknown setting '" + name + "'";
    if (expected->is_object()) {
      if (!value.is_object()) return "setting '" + name + "' must be an object, not " + kindName(value);
      if (auto problem = checkShape(*expected, value, name)) return problem;
    } else if (!sameKind(*expected, value)) {
      return "setting '" + name + "' must be " + kindName(*expected) + ", not " + kindName(value);
    }
  }
  // The elements of a list are not looked at here; a wrong one can only show up when readSettings
  // converts the tree.
  return std::nullopt;
}

// Objects merge key by key, so a layer naming one member leaves its siblings alone. Lists and
// plain values are replaced whole.
void merge(json::Tree& into, const json::Tree& layer) {
  for (const auto& [key, value] : layer.items()) {
    if (value.is_object() && into.contains(key)) {
      merge(into[key], value);
    } else {
      into[key] = value;
    }
  }
}

// Reads the merged tree into settings; the error names the setting.
std::optional<std::string> readSettings(const json::Tree& merged, AppSettings& out) {
  // Conversion catches what the type check cannot, such as text that names no enum choice. On
  // failure `out` is left untouched.
  json::Result<AppSettings> read = json::fromTree<AppSettings>(merged);
  if (!read) return "setting '" + read.error().path + "': " + read.error().message;
  out = std::move(*read);
  return std::nullopt;
}

// Between calls merged_ holds only layers that passed every check, and defaults_ never changes
// after construction.
class Layers {
 public:
  Layers() : defaults_(json::toTree(AppSettings{})), merged_(defaults_) {}

  // `option` names the command-line option that gave the file, if one did: a
  // file that cannot be read is then a mistake on the command line.
  std::optional<SettingsError> addFile(const std::filesystem::path& file, std::string_view option = {}) {
    std::string error;
    const std::optional<std::string> text = engine::readWholeFile(file, error);
    if (!text && !option.empty()) {
      return SettingsError{std::string(option) + " " + file.string() + ": " + error, true};
    }
    if (!text) return SettingsError{"settings file " + file.string() + ": " + error};
    // A key repeated within one object is an error, so neither value is dropped silently.
    json::Result<json::Tree> tree = json::parse(*text, {.rejectRepeatedKeys = true});
    if (!tree) return SettingsError{"settings file " + file.string() + " is not valid JSON: " + tree.error().describe()};
    if (!tree->is_object()) return SettingsError{"settings file " + file.string() + " must hold a JSON object"};
    // The false marks bad content as a file problem even for a --settings file; only failing to
    // read that file is a usage error.
    return add(*tree, "settings file " + file.string(), false);
  }

  // One setting by its dotted key, from the command line (`origin` names the option).
  std::optional<SettingsError> addValue(const std::string& key, const std::string& text, const std::string& origin) {
    // `expected` walks down the defaults while `cursor` builds the matching nested layer.
    // "MasterManager.bootTimeout" with "45" becomes {"MasterManager":{"bootTimeout":45}}.
    const json::Tree* expected = &defaults_;
    json::Tree layer = json::Tree::object();
    json::Tree* cursor = &layer;
    std::size_t start = 0;
    while (true) {
      const std::size_t dot = key.find('.', start);
      const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      const auto found = expected->is_object() ? expected->find(part) : expected->end();
      // Stops empty parts ("a..b", a trailing dot), unknown names, and paths that go on below a
      // plain value, as in "version.x".
      if (part.empty() || !expected->is_object() || found == expected->end()) {
        return SettingsError{origin + ": unknown setting '" + key + "'", true};
      }
      expected = &*found;
      if (dot == std::string::npos) {
        if (expected->is_object()) return SettingsError{origin + ": '" + key + "' is a group, not a setting", true};
        (*cursor)[part] = valueFor(*expected, text);
        break;
      }
      // Indexing inserts a null child, which turns into an object when the next part is stored in
      // it.
      cursor = &(*cursor)[part];
      start = dot + 1;
    }
    return add(layer, origin, true);
  }

  std::optional<SettingsError> finish(AppSettings& out) const {
    if (auto problem = readSettings(merged_, out)) return SettingsError{*problem};
    return std::nullopt;
  }

 private:
  // Text for text settings; otherwise the text read as JSON (a number, true
  // or false), or as text when it is not JSON, so that the type check names it.
  static json::Tree valueFor(const json::Tree& expected, const std::string& text) {
    // Text settings skip parsing, so a version given as 2 stays "2" instead of becoming a number.
    if (expected.is_string()) return text;
    json::Result<json::Tree> parsed = json::parse(text);
    // A list or object stays text, so a list setting such as analyticTypes fails the type check
    // when set this way.
    if (parsed && !parsed->is_structured()) return *parsed;
    return text;
  }

  // All or nothing: merged_ is replaced only after both checks pass. As earlier layers already
  // passed, a failure belongs to this layer and is reported under its `origin`.
  std::optional<SettingsError> add(const json::Tree& layer, const std::string& origin, bool fromCommandLine) {
    if (auto problem = checkShape(defaults_, layer, "")) return SettingsError{origin + ": " + *problem, fromCommandLine};
    json::Tree next = merged_;
    merge(next, layer);
    // Only tests that the merged tree converts; the result is thrown away.
    AppSettings probe;
    if (auto problem = readSettings(next, probe)) return SettingsError{origin + ": " + *problem, fromCommandLine};
    merged_ = std::move(next);
    return std::nullopt;
  }

  // Must stay declared before merged_, which is initialised as a copy of it.
  json::Tree defaults_;
  json::Tree merged_;
};

}  // namespace

std::filesystem::path builtInSettingsFile() { return engine::assetsRoot() / "settings.json"; }

std::variant<AppSettings, SettingsError> loadSettings(const CommandLine& line, const std::filesystem::path& builtInFile) {
  Layers layers;
  if (auto error = layers.addFile(builtInFile)) return *error;
  if (line.settingsFile) {
    if (auto error = layers.addFile(*line.settingsFile, "--settings")) return *error;
  }
  for (const auto& [key, value] : line.sets) {
    if (auto error = layers.addValue(key, value, "--set " + key + "=" + value)) return *error;
  }
  // Enum options are turned back into their names so that they go through addValue like any --set
  // text.
  const auto named = [](auto value) { return std::string(json::enumName(value).value_or("")); };
  if (line.envUrl) {
    if (auto error = layers.addValue("ClientVersionHandler.jsonURL", *line.envUrl, "--env-url")) return *error;
  }
  if (line.environment) {
    if (auto error = layers.addValue("ClientVersionHandler.buildEnvironment", named(*line.environment), "--environment")) {
      return *error;
    }
  }
  if (line.connection) {
    if (auto error = layers.addValue("ClientVersionHandler.connectionType", named(*line.connection), "--connection")) {
      return *error;
    }
  }
  AppSettings settings;
  if (auto error = layers.finish(settings)) return *error;
  return settings;
}

}  // namespace app
