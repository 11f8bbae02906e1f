#pragma once
// Reports the game's design events to the analytics service. A design event
// is one id: the event name and each non-empty level joined by ":".

#include "core/MonoSingleton.h"

#include <string>

class GameAnalyticsManager : public Packages::Singleton::MonoSingleton<GameAnalyticsManager> {
 public:
  // `value` is attached only when it is above 0.
  void TrackDesignEvent(const std::string& eventName, const std::string& level2 = "", const std::string& level3 = "",
                        const std::string& level4 = "", const std::string& level5 = "", int value = 0);

  static std::string DesignEventId(const std::string& eventName, const std::string& level2,
                                   const std::string& level3, const std::string& level4,
                                   const std::string& level5);
};
