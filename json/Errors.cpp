/*
 * Builds error paths from the inside out and makes type names and exception messages readable.
 */
#include "json/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace json {

// An index joins what follows directly ("[2][0]", "list[2]"); a member name
// is separated by a dot ("[2].Type", "user.cosmetic").
void PathError::prependMember(std::string_view name) { prepend(std::string(name)); }

void PathError::prependIndex(std::size_t index) { prepend('[' + std::to_string(index) + ']'); }

void PathError::prepend(std::string segment) {
  // Only a following member name needs the dot: "cosmetic" before "[2].Type" gives
  // "cosmetic[2].Type", and then "user" gives "user.cosmetic[2].Type".
  if (!path_.empty() && path_.front() != '[') segment += '.';
  path_.insert(0, segment);
}

std::string typeName(std::type_index type) {
  int status = 0;
  // The demangled name is allocated with malloc, so std::free must release it.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace detail {

std::string plainMessage(const std::exception& error) {
  std::string_view text(error.what());
  if (text.starts_with("[json.exception.")) {
    const auto end = text.find("] ");
    // Skips the bracket and the blank too; without them the message stays whole.
    if (end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}

}  // namespace detail

}  // namespace json
