#include "platform/json/Tree.h"

#include "platform/json/Errors.h"

namespace platform::json {

namespace {

// Nesting depth of the text's arrays and objects, ignoring brackets in
// strings; stops counting once `limit` is passed.
int nestingDepth(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return depth;
}

}  // namespace

Result<Tree> parse(std::string_view text) {
  if (nestingDepth(text, maxDepth) > maxDepth) {
    return Error{"", "nesting deeper than " + std::to_string(maxDepth) + " levels"};
  }
  try {
    return Tree::parse(text.begin(), text.end());
  } catch (const std::exception& error) {
    return Error{"", detail::plainMessage(error)};
  }
}

std::string dump(const Tree& tree) { return tree.dump(-1, ' ', false, Tree::error_handler_t::replace); }

}  // namespace platform::json
