#include "platform/json/Converter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::json {

const Converter* findConverter(const Converters& converters, std::type_index type) {
  for (const auto& converter : converters) {
    if (converter && converter->canConvert(type)) return converter.get();
  }
  return nullptr;
}

namespace detail {

std::string typeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace detail

}  // namespace platform::json
