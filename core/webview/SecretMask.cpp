/*
 * Replaces the values of secret-named fields with a mask. MaskSecrets walks the tree when the text
 * parses as a JSON object or array, and otherwise applies a name-and-value pattern. maskTree calls
 * back into MaskSecrets for strings that may hold such data themselves.
 */
#include "core/webview/SecretMask.h"

#include "json/Json.h"
#include "json/Text.h"

#include <array>
#include <regex>

namespace Modules {
namespace {

constexpr std::array<std::string_view, 6> kSecretNames = {"token", "password", "secret", "authorization", "cookie",
                                                          "session"};
constexpr const char* kMask = "***";

// Matches any part of the name in any case, so "accessToken" counts as secret.
bool isSecretName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = json::toLowerAscii(c);
  for (std::string_view secret : kSecretNames) {
    if (lower.find(secret) != std::string::npos) return true;
  }
  return false;
}

void maskTree(json::Tree& tree) {
  if (tree.is_object()) {
    for (auto& [name, value] : tree.items()) {
      if (isSecretName(name) && !value.is_structured() && !value.is_null()) {
        value = kMask;
      } else {
        maskTree(value);
      }
    }
  } else if (tree.is_array()) {
    for (json::Tree& element : tree) maskTree(element);
  } else if (tree.is_string()) {
    // A member may hold JSON text of its own (a page's "data" as text).
    const std::string& text = tree.get_ref<const std::string&>();
    // Without one of these characters the string can hold neither a JSON object or array nor a
    // pair. The masked copy is complete before the assignment replaces the string `text` refers
    // to.
    if (text.find_first_of("{[=:") != std::string::npos) tree = MaskSecrets(text);
  }
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
  json::Result<json::Tree> tree = json::parse(text);
  if (tree && tree->is_structured()) {
    maskTree(*tree);
    return json::dump(*tree);
  }
  // Keeps the name and separator and replaces the value: "user=a&token=abc" becomes
  // "user=a&token=***". A quoted value is replaced with its quotes.
  static const std::regex pair(R"(((?:[A-Za-z_-]*)(?:token|password|secret|authorization|cookie|session)[A-Za-z_-]*)(\s*[=:]\s*)("[^"]*"|[^&\s,;]+))",
                               std::regex::icase);
  return std::regex_replace(std::string(text), pair, std::string("$1$2") + kMask);
}

}  // namespace Modules
