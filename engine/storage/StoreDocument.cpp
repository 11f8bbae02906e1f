/*
 * Reads and writes the envelope around a store's body, and converts doubles to and from JSON.
 * Parsing checks from the outside in: syntax, root, store name, version, body. The first check
 * that fails sets the error and ends the parse, so a store sees a body only when its whole
 * envelope fits.
 */
#include "engine/storage/StoreDocument.h"

#include <cmath>
#include <limits>

namespace engine {


std::optional<StoreJson> parseStoreDocument(std::string_view text, std::string_view format,
                                            std::string_view bodyMember, std::string& error) {
  // No store writes a name twice in one object, so a repeat means the file
  // was not written by a store.
  const json::ParseOptions options{.depthLimit = static_cast<int>(kMaxStoreNesting), .rejectRepeatedKeys = true};
  json::ParseFailure failure = json::ParseFailure::None;
  json::Result<StoreJson> parsed = json::parse(text, options, &failure);
  if (!parsed) {
    switch (failure) {
      case json::ParseFailure::TooDeep:
        error = "nested too deeply";
        break;
      case json::ParseFailure::RepeatedKey:
        error = parsed.error().message;
        break;
      default:
        error = "not valid JSON: " + parsed.error().message;
    }
    return std::nullopt;
  }
  StoreJson& root = *parsed;
  if (!root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  auto formatIt = root.find("format");
  // The name is tested before the version, so another store's file is reported as such whatever
  // its version.
  if (formatIt == root.end() || !formatIt->is_string() || formatIt->get_ref<const std::string&>() != format) {
    error = "not a " + std::string(format) + " file";
    return std::nullopt;
  }
  auto versionIt = root.find("version");
  // A version given as the text "1" ends here; the number 2 gets as far as "format version 2 is
  // not supported".
  if (versionIt == root.end() || !versionIt->is_number_integer()) {
    error = "no format version";
    return std::nullopt;
  }
  if (*versionIt != kStoreFormatVersion) {
    error = "format version " + versionIt->dump() + " is not supported";
    return std::nullopt;
  }
  auto bodyIt = root.find(bodyMember);
  if (bodyIt == root.end() || !bodyIt->is_object()) {
    error = "no \"" + std::string(bodyMember) + "\" object";
    return std::nullopt;
  }
  return std::move(*bodyIt);
}

std::string writeStoreDocument(std::string_view format, std::string_view bodyMember, const StoreJson& body) {
  StoreJson root = StoreJson::object();
  json::appendMember(root, "format", format);
  json::appendMember(root, "version", kStoreFormatVersion);
  json::appendMember(root, std::string(bodyMember), body);
  // Indents by one space and keeps non-ASCII characters as they are. With the default error
  // handler, a single invalid text would make dump() throw and nothing would be written.
  return root.dump(1, ' ', false, StoreJson::error_handler_t::replace) + "\n";
}

// With limit 2, [[1]] passes, since a plain value costs no level, and [[[]]] fails when the third
// array meets limit 0. The recursion never goes deeper than the limit, however deep the tree is.
bool nestingWithin(const StoreJson& tree, std::size_t limit) {
  if (!tree.is_structured()) return true;
  if (limit == 0) return false;
  for (const StoreJson& child : tree) {
    if (!nestingWithin(child, limit - 1)) return false;
  }
  return true;
}

StoreJson floatingToJson(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

std::optional<double> floatingFromJson(const StoreJson& tree) {
  if (tree.is_number()) return tree.get<double>();
  if (!tree.is_string()) return std::nullopt;
  const std::string& text = tree.get_ref<const std::string&>();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

}  // namespace engine
