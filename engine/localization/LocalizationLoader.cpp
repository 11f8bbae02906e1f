/*
 * Turns JSON text into locales and string tables and stores them in a Localization. The folder
 * loader reads the files and passes their text to loadLocales and loadStringTable, which both
 * parse through parseDocument. Problems are logged where they are found and travel upward as a
 * false result, while the remaining items and files are still processed.
 */
#include "engine/localization/LocalizationLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The document in `text` when it is JSON of the wanted kind (an array or an
// object); otherwise the error is logged.
std::optional<json> parseDocument(std::string_view text, std::string_view source, json::value_t kind) {
  json doc;
  try {
    doc = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    Log::error("Localization data {} is not valid JSON: {}", source, e.what());
    return std::nullopt;
  }
  // Valid JSON can still have the wrong top-level kind, such as an object where the locale list
  // must be an array; the callers rely on the kind once they have a document.
  if (doc.type() != kind) {
    Log::error("Localization data {} is not a JSON {}", source, kind == json::value_t::array ? "array" : "object");
    return std::nullopt;
  }
  return doc;
}

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file is not a read error: the failed insertion marks the output stream, not the
  // input. It yields an empty string, which parseDocument then rejects as invalid JSON.
  if (!in || in.bad()) {
    Log::error("Cannot read localization file {}", path.string());
    return std::nullopt;
  }
  return std::move(text).str();
}

// The result points into the JSON object, so it is valid only while that document lives unchanged.
// Null covers both a missing member and one that is not a string.
const std::string* textMember(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// The entries of `folder` of the wanted kind, sorted by name so that loading
// does not depend on the order the file system lists them in.
std::vector<fs::path> sortedEntries(const fs::path& folder, bool directories) {
  std::vector<fs::path> found;
  std::error_code ec;
  // The error_code overloads report failures through ec instead of throwing. An error ends the
  // loop, and the paths found up to then are still returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
    // listing.
    std::error_code typeError;
    if (directories ? it->is_directory(typeError) : it->is_regular_file(typeError)) found.push_back(it->path());
  }
  if (ec) Log::error("Cannot list localization folder {}: {}", folder.string(), ec.message());
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

bool loadLocales(Localization& localization, std::string_view text, std::string_view source) {
  std::optional<json> doc = parseDocument(text, source, json::value_t::array);
  if (!doc) return false;
  bool clean = true;
  std::vector<Locale> locales;
  std::set<std::string, std::less<>> codes;
  for (std::size_t i = 0; i < doc->size(); ++i) {
    const json& item = (*doc)[i];
    const std::string* name = item.is_object() ? textMember(item, "name") : nullptr;
    const std::string* code = item.is_object() ? textMember(item, "code") : nullptr;
    if (name == nullptr || code == nullptr || code->empty()) {
      Log::error("Locale {} of {} needs a text \"name\" and a non-empty text \"code\"; left out", i, source);
      // Left-out items close the gap: with a valid item 0, a bad item 1 and a valid item 2, the
      // last becomes locale 1, although messages count positions in the source.
      clean = false;
    } else if (!codes.insert(*code).second) {
      Log::error("Locale {} of {} repeats the culture code '{}'; left out", i, source, *code);
      clean = false;
    } else {
      locales.push_back(Locale{*name, *code});
    }
  }
  // Runs even if every item was left out, so a well-formed array always replaces the old list and
  // clears the selection.
  localization.setLocales(std::move(locales));
  return clean;
}

bool loadStringTable(Localization& localization, std::string_view table, std::string_view cultureCode,
                     std::string_view text, std::string_view source) {
  std::optional<json> doc = parseDocument(text, source, json::value_t::object);
  if (!doc) return false;
  bool clean = true;
  StringEntries entries;
  for (const auto& [key, value] : doc->items()) {
    if (value.is_string()) {
      entries.insert_or_assign(key, value.get<std::string>());
    } else {
      Log::error("Entry '{}' of string table {} is not a text; left out", key, source);
      clean = false;
    }
  }
  localization.setEntries(table, cultureCode, std::move(entries));
  return clean;
}

bool loadLocalizationFolder(Localization& localization, const fs::path& folder) {
  const fs::path localesPath = folder / "locales.json";
  std::optional<std::string> localesText = readFile(localesPath);
  // A missing or faulty locale list does not stop the tables below from loading.
  bool clean = localesText && loadLocales(localization, *localesText, localesPath.string());

  for (const fs::path& tableFolder : sortedEntries(folder, true)) {
    const std::string table = tableFolder.filename().string();
    for (const fs::path& file : sortedEntries(tableFolder, false)) {
      if (file.extension() != ".json") continue;
      std::optional<std::string> text = readFile(file);
      // Loaded before being combined with clean, so that an earlier failure does not short-circuit
      // the remaining files. For "en.json" the stem "en" is the culture code.
      const bool loaded = text && loadStringTable(localization, table, file.stem().string(), *text, file.string());
      clean = clean && loaded;
    }
  }
  return clean;
}

}  // namespace engine
