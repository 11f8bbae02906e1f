#pragma once
// The ad networks' configuration: the application ids and the zone or
// placement id of each placement. The values come from the settings file,
// never from code, and are never logged; only their first six characters
// travel as the analytics placement label.

#include "services/ads/AdPlacement.h"

#include <map>
#include <string>

namespace Modules::AdManager::Models {

struct TapsellConfig {
  std::string tapsellZoneAppId;
  std::map<AdPlacement, std::string> placementIds;
};

struct AdiveryConfig {
  std::string adiveryPanelAppId;
  std::map<AdPlacement, std::string> placementIds;
};

}  // namespace Modules::AdManager::Models
