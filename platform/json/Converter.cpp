/*
 * Picks the first converter in list order that accepts the type, skipping null entries; nullptr
 * when none does.
 */
#include "platform/json/Converter.h"

namespace platform::json {

const Converter* findConverter(const Converters& converters, std::type_index type) {
  for (const auto& converter : converters) {
    if (converter && converter->canConvert(type)) return converter.get();
  }
  return nullptr;
}

}  // namespace platform::json
