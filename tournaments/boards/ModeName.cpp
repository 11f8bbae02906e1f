/*
 * Turns a game mode into its display name by pairing a string-table key with a Persian fallback
 * and choosing between them at lookup time.
 */
#include "tournaments/boards/ModeName.h"

#include <utility>

#include "core/localization/LocalizationController.h"

namespace {

std::pair<const char*, const char*> modeName(::GameMode mode) {
  switch (mode) {
    case ::GameMode::PVP_TURN_BASE_REAL_REWARD:
      return {"GameMode_RealReward_Name", "جایزهٔ واقعی"};
    case ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP:
      return {"GameMode_Knockout_Name", "جام حذفی"};
    case ::GameMode::PVP_DIFFICULTY_FREE:
      return {"GameMode_Difficulty_Name", "تمرین آزاد"};
    // A mode without a case of its own, PVP_TURN_BASE among them, is named as the classic one.
    default:
      return {"GameMode_Classic_Name", "کلاسیک"};
  }
}

}  // namespace

std::string LeaderboardModeName(::GameMode mode) {
  const auto [key, fallback] = modeName(mode);
  auto* localization = Modules::Notification::LocalizationController::Instance();
  const std::string text = localization ? localization->GetString(key) : std::string(key);
  // Getting the key back counts as having no translation. Without a controller the text is set to
  // the key above, so both cases end in the same fallback.
  return text == key ? std::string(fallback) : text;
}
