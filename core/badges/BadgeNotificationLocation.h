#pragma once
// Where a badge (a red dot) sits: one registry list per location.

#include <cstdint>

#include "json/Enum.h"

enum class BadgeNotificationLocation : std::int32_t { Inventory = 0, Cosmetics = 1, Chests = 2, Shop = 3, Unknown = 4 };
TW_JSON_ENUM(BadgeNotificationLocation, Inventory, Cosmetics, Chests, Shop, Unknown)
