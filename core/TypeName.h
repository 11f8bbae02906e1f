#pragma once
// Readable names of C++ types for messages and resource look-ups:
// the full name with namespaces ("Packages::Singleton::Foo") and the simple
// name without them ("Foo"), which is also the name of a type's template.

#include <string>
#include <typeinfo>

namespace core {

std::string fullTypeName(const std::type_info& type);
std::string simpleTypeName(const std::type_info& type);

template <typename T>
std::string fullTypeName() {
  return fullTypeName(typeid(T));
}
template <typename T>
std::string simpleTypeName() {
  return simpleTypeName(typeid(T));
}

}  // namespace core
