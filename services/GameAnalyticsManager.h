#pragma once
// The game's entry point to the GameAnalytics service: design events (a path
// of up to five levels with an optional value), business events (real-money
// purchases), resource events (coins, keys and items into and out of the
// wallet) and ad events. It starts the service when it becomes the
// singleton; each operation logs a line and passes its arguments on. No
// operation throws into its caller: a failing service is logged.

#include "core/MonoSingleton.h"
#include "json/Enum.h"

#include <optional>
#include <string>

// The service's own values.
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
TW_JSON_ENUM(GAResourceFlowType, Undefined, Source, Sink)
enum class GAAdType { Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6 };
TW_JSON_ENUM(GAAdType, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner)
enum class GAAdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
TW_JSON_ENUM(GAAdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded)
enum class GAAdError { Undefined = 0, Unknown = 1, Offline = 2, NoFill = 3, InternalError = 4, InvalidRequest = 5, UnableToPrecache = 6 };
TW_JSON_ENUM(GAAdError, Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache)
enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
TW_JSON_ENUM(GAProgressionStatus, Undefined, Start, Complete, Fail)

// What a resource flow is for; the service receives the member name.
enum class ResourceEventItemType {
  ShopItem_PaidCoins = 0,
  ShopItem_PaidKeys = 1,
  ShopItem_Powers = 2,
  InGameItem_Powers = 3,
  ShopItem_PaidChests = 4,
  ShopItem_Cosmetics = 5,
  ShopItem_FreeCoins = 6,
  ShopItem_FreeKeys = 7,
  SpecialOffer_FirstTime = 8,
  FreeChest1_Reward = 9,
  FreeChest2_Reward = 10,
  FreeChest3_Reward = 11,
  FreeChest4_Reward = 12,
  RewardsBar = 13,
  Rename = 14,
  PhoneRegistryReward = 15,
  GameModeFee = 16,
  GameEndResults = 17,
  TournamentReward = 18,
  PaidChestReward = 19,
};
TW_JSON_ENUM(ResourceEventItemType, ShopItem_PaidCoins, ShopItem_PaidKeys, ShopItem_Powers, InGameItem_Powers,
             ShopItem_PaidChests, ShopItem_Cosmetics, ShopItem_FreeCoins, ShopItem_FreeKeys, SpecialOffer_FirstTime,
             FreeChest1_Reward, FreeChest2_Reward, FreeChest3_Reward, FreeChest4_Reward, RewardsBar, Rename,
             PhoneRegistryReward, GameModeFee, GameEndResults, TournamentReward, PaidChestReward)

// The resource that flows; the service receives the member name. A
// power-up's letter is its rarity (A common, B rare, C legendary).
enum class ResourceEventCurrency {
  Coin = 0,
  Key = 1,
  RankPoint = 2,
  Cosmetic = 3,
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
  FreeChestA = 16,
  FreeChestB = 17,
  FreeChestC = 18,
  FreeChestD = 19,
  PaidChestA = 20,
  PaidChestB = 21,
  PaidChestC = 22,
  PaidChestD = 23,
};
TW_JSON_ENUM(ResourceEventCurrency, Coin, Key, RankPoint, Cosmetic, PowerRemoveA, PowerRemoveB, PowerRemoveC,
             PowerTimeA, PowerTimeB, PowerTimeC, PowerLifeA, PowerLifeB, PowerLifeC, PowerHideA, PowerHideB, PowerHideC,
             FreeChestA, FreeChestB, FreeChestC, FreeChestD, PaidChestA, PaidChestB, PaidChestC, PaidChestD)

class GameAnalyticsManager : public Packages::Singleton::MonoSingleton<GameAnalyticsManager> {
 public:
  using ResourceEventItemType = ::ResourceEventItemType;
  using ResourceEventCurrency = ::ResourceEventCurrency;

  // The id is `eventName` and each non-empty level joined by ":" (an empty
  // level in the middle is skipped); `value` is attached, as a float, only
  // when it is 1 or more.
  void TrackDesignEvent(const std::string& eventName, const std::string& level2 = "", const std::string& level3 = "",
                        const std::string& level4 = "", const std::string& level5 = "", int value = 0);
  void TrackBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType);
  // A resource gained (Source) or spent (Sink): logged as "Resource Event:
  // flow, currency, item type, item id, Amount: n".
  void TrackResourceEvent(GAResourceFlowType flow, ResourceEventItemType itemType, const std::string& itemId,
                          ResourceEventCurrency currency, int amount);
  void TrackAdsEvent(GAAdType adType, GAAdAction adAction, const std::string& adPlacement,
                     const std::string& adSdkName, std::optional<GAAdError> adError = std::nullopt);
  // The value is only logged.
  void TrackProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03, int value);

  // The service's id of this installation's user (sent with the push token).
  static std::string UserId();

  static std::string DesignEventId(const std::string& eventName, const std::string& level2,
                                   const std::string& level3, const std::string& level4,
                                   const std::string& level5);

 protected:
  void OnCreateSingleton() override;
};
