#pragma once
// A game mode named by its number as a JSON member name ("4"), as the fee
// and tournament replies key their rows.

#include <optional>
#include <string_view>

#include "network/dto/GameMode.h"

// None when the name is not an integer or names no mode; with `warn` the
// first logs "Invalid GameMode key format: " and the second "Unknown
// GameMode key: ", each followed by the name.
std::optional<::GameMode> GameModeOfKey(std::string_view name, bool warn);
