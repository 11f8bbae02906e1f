/*
 * Reads the name in two steps, first as an integer and then as a game mode, so each failure has
 * its own warning and `warn` false silences both.
 */
#include "menu/GameModeKey.h"

#include "engine/core/Log.h"
#include "json/Enum.h"
#include "json/Text.h"

std::optional<::GameMode> GameModeOfKey(std::string_view name, bool warn) {
  const std::optional<int> number = json::parseInteger<int>(name);
  if (!number) {
    if (warn) engine::Log::warning("Invalid GameMode key format: {}", name);
    return std::nullopt;
  }
  const std::optional<::GameMode> mode = json::enumFromNumber<::GameMode>(*number);
  if (!mode && warn) engine::Log::warning("Unknown GameMode key: {}", name);
  return mode;
}
