/*
 * Scans the list in order, skipping null entries; the list keeps ownership of the result.
 */
#include "json/Converter.h"

namespace json {

const Converter* findConverter(const Converters& converters, std::type_index type) {
  for (const auto& converter : converters) {
    if (converter && converter->canConvert(type)) return converter.get();
  }
  return nullptr;
}

}  // namespace json
