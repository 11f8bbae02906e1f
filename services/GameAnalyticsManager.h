#pragma once
// Reports the game's design events to the analytics service. A design event
// is one id: the event name and each non-empty level joined by ":".

#include "core/MonoSingleton.h"

#include <string>

enum class GAResourceFlowType { Source = 1, Sink = 2 };
enum class ResourceEventItemType { InGameItem_Powers = 3, Rename = 14, GameModeFee = 16, GameEndResults = 17 };
// The power-up currencies are 4 + 3 x ability + rarity (A, B, C for COMMON,
// RARE, LEGENDARY).
enum class ResourceEventCurrency {
  Coin = 0,
  Key = 1,
  RankPoint = 2,
  PowerRemoveA = 4,
  PowerRemoveB = 5,
  PowerRemoveC = 6,
  PowerTimeA = 7,
  PowerTimeB = 8,
  PowerTimeC = 9,
  PowerLifeA = 10,
  PowerLifeB = 11,
  PowerLifeC = 12,
  PowerHideA = 13,
  PowerHideB = 14,
  PowerHideC = 15,
};

class GameAnalyticsManager : public Packages::Singleton::MonoSingleton<GameAnalyticsManager> {
 public:
  // `value` is attached only when it is above 0.
  void TrackDesignEvent(const std::string& eventName, const std::string& level2 = "", const std::string& level3 = "",
                        const std::string& level4 = "", const std::string& level5 = "", int value = 0);

  // A resource gained (Source) or spent (Sink): logged as "Resource Event:
  // flow, currency, item type, item id, Amount: n".
  void TrackResourceEvent(GAResourceFlowType flow, ResourceEventItemType itemType, const std::string& itemId,
                          ResourceEventCurrency currency, int amount);
  static std::string DesignEventId(const std::string& eventName, const std::string& level2,
                                   const std::string& level3, const std::string& level4,
                                   const std::string& level5);
};
