/*
 * Resolves a card's text through the localization table when the card asks for it, and falls back
 * to the raw field when there is no controller.
 */
#include "core/notifications/NotificationCard.h"

#include "core/localization/LocalizationController.h"

std::string NotificationCard::text(const std::string& field) const {
  if (!getFromLocalizationTable) return field;
  auto* localization = Modules::Notification::LocalizationController::Instance();
  return localization ? localization->GetString(field) : field;
}
