/*
 * Demangles a type's runtime name into readable text and, for the simple form, cuts off the
 * enclosing namespaces.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core {

std::string fullTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string simpleTypeName(const std::type_info& type) {
  const std::string full = fullTypeName(type);
  // The last "::" outside template arguments separates the namespaces.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    // For "a::Box<b::C>" start becomes 3 at the first "::"; the second sits at depth 1 and is
    // ignored, giving "Box<b::C>".
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace core
