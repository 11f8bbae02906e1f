#pragma once
// The built-in template of the keyed popups: a NotificationSystem on its own
// overlay canvas, with its popup stack, its popup template and its cards read
// from the data assets. `NotificationSystem::Instance()` instantiates it when
// no service is in the scene, so popups can be shown before the app-wide
// interface is loaded.
//
// Data: "notifications/NotificationSystem.json" holds the key table (key ->
// card asset) and the keys whose popups lock the Back key.

#include "core/notifications/NotificationCard.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

#include <map>
#include <string>
#include <vector>

inline constexpr const char* kNotificationSystemAsset = "notifications/NotificationSystem.json";

struct NotificationSystemData {
  std::vector<std::string> backButtonExcludes;
  std::map<std::string, NotificationCard> cards;
};

// The table and every card it names; a card that cannot be read is logged and
// left out.
NotificationSystemData loadNotificationSystemData(const std::string& tableAsset = kNotificationSystemAsset);

// Builds the service's tree under `parent` (a root when null).
engine::GameObject& buildNotificationSystem(engine::GameObject* parent, const NotificationSystemData& data);

// Registers the template "NotificationSystem" (read from the data assets).
void addNotificationSystemTemplate(engine::Resources& resources);
