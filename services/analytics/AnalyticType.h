#pragma once
// The analytics services the game can be configured to report to.

#include "json/Enum.h"

namespace Analytics::Models {

enum class AnalyticType { FirebaseAnalytics = 0, GameAnalytics = 1, AppMetrica = 2, Metrix = 3, Tenjin = 4 };
TW_JSON_ENUM(AnalyticType, FirebaseAnalytics, GameAnalytics, AppMetrica, Metrix, Tenjin)

}  // namespace Analytics::Models
