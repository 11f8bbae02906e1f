#pragma once
// One keyed popup's definition, a data asset: its title, description and
// button labels (plain texts, or keys of the string table) and its button
// layout.

#include "json/Json.h"

#include <cstdint>
#include <string>

enum class NotificationType : std::int32_t {
  Ok = 0,              // one button with a text label
  VisualOk = 1,        // one button showing an image
  OkCancel = 2,        // two buttons with text labels
  VisualOkCancel = 3,  // two buttons showing images
};
TW_JSON_ENUM(NotificationType, Ok, VisualOk, OkCancel, VisualOkCancel)

class NotificationCard {
 public:
  std::string key;  // informational: the service's table is keyed separately
  std::string title;
  std::string description;  // may hold "{time}" for a countdown
  NotificationType type = NotificationType::Ok;
  bool isUnique = false;
  std::string okButtonText;
  std::string cancelButtonText;
  // The four texts are keys of the string table.
  bool getFromLocalizationTable = false;

  const std::string& Key() const { return key; }
  NotificationType Type() const { return type; }
  bool IsUnique() const { return isUnique; }
  std::string Title() const { return text(title); }
  std::string Description() const { return text(description); }
  std::string OkButtonText() const { return text(okButtonText); }
  std::string CancelButtonText() const { return text(cancelButtonText); }

  static constexpr auto jsonMembers = json::members(
      json::member("key", &NotificationCard::key), json::member("title", &NotificationCard::title),
      json::member("description", &NotificationCard::description), json::member("type", &NotificationCard::type),
      json::member("isUnique", &NotificationCard::isUnique),
      json::member("okButtonText", &NotificationCard::okButtonText),
      json::member("cancelButtonText", &NotificationCard::cancelButtonText),
      json::member("getFromLocalizationTable", &NotificationCard::getFromLocalizationTable));

 private:
  std::string text(const std::string& field) const;
};
