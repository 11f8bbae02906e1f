#include "engine/storage/PreferenceFile.h"

#include "engine/storage/StoreDocument.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {


constexpr std::string_view kFormat = "tarnwick-preferences";
constexpr std::string_view kBody = "values";

std::optional<PreferenceValue> readValue(const StoreJson& slot) {
  if (!slot.is_object() || slot.size() != 1) return std::nullopt;
  auto member = slot.begin();
  const std::string& type = member.key();
  const StoreJson& value = member.value();
  if (type == "int") {
    if (std::optional<std::int32_t> number = json::integerValue<std::int32_t>(value)) return PreferenceValue(*number);
  } else if (type == "float") {
    std::optional<double> number = floatingFromJson(value);
    if (number && (!std::isfinite(*number) || std::fabs(*number) <= std::numeric_limits<float>::max())) {
      return PreferenceValue(static_cast<float>(*number));
    }
  } else if (type == "text") {
    if (value.is_string()) return PreferenceValue(value.get<std::string>());
  }
  return std::nullopt;
}

}  // namespace

std::optional<PreferenceMap> parsePreferenceFile(std::string_view text, std::string& error) {
  std::optional<StoreJson> body = parseStoreDocument(text, kFormat, kBody, error);
  if (!body) return std::nullopt;
  PreferenceMap values;
  for (const auto& [key, slot] : body->items()) {
    std::optional<PreferenceValue> value = readValue(slot);
    if (!value) {
      error = "the value of \"" + key + "\" is not an int, float or text";
      return std::nullopt;
    }
    values.insert_or_assign(key, std::move(*value));
  }
  return values;
}

std::string writePreferenceFile(const PreferenceMap& values) {
  StoreJson body = StoreJson::object();
  for (const auto& [key, value] : values) {
    StoreJson slot = StoreJson::object();
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      slot["int"] = *number;
    } else if (const auto* real = std::get_if<float>(&value)) {
      slot["float"] = floatingToJson(*real);
    } else {
      slot["text"] = std::get<std::string>(value);
    }
    json::appendMember(body, key, std::move(slot));
  }
  return writeStoreDocument(kFormat, kBody, body);
}

}  // namespace engine
