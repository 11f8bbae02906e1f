#include "core/notifications/NotificationCard.h"

std::string NotificationCard::text(const std::string& field) const {
  if (!getFromLocalizationTable) return field;
  return field;
}
