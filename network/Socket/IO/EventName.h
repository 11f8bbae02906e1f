/*
 * Keeps one list of socket events for both directions: SocketEmitter turns a member into the event
 * text it sends, and SocketIOHandler listens under that same text and hands each reply to the slot
 * of that member. The enum gives the fixed numbers, while the table below it makes the members
 * available at run time. Code that walks the members, such as the handler's slot map, sees only
 * what the table lists, so enum and table must hold the same names.
 */
#pragma once
// The socket event names of every server operation. The wire name of an
// event is its member name (EnumExtensions::ToEnumString); the numbers never
// travel, but they are fixed so that stored and logged values stay stable.

#include <cstdint>

#include "json/Enum.h"

namespace Modules::Network::Socket::IO {

// Adding a member takes three edits: the next free number here (63 after DecreaseRewardBarEndDate
// = 62), the same name in the table below, and kEventNameCount. Renaming a member changes the text
// on the wire, so it has to happen together with the server.
enum class EventName : std::int32_t {
  SignIn = 0,
  SignUp = 1,
  ChangeName = 2,
  EditName = 3,
  CancelMatchMake = 4,
  VersionControl = 5,
  GameCurrentStatus = 6,
  SubmitWord = 7,
  EndGame = 8,
  GetCosmetic = 9,
  SetCosmetic = 10,
  UpdateCosmetic = 11,
  LeaderBoard = 12,
  GetShopItems = 13,
  TopPlayers = 14,
  GetUserShop = 15,
  PurchaseShopItem = 16,
  InitiatePurchase = 17,
  GetShopCategory = 18,
  Rank = 19,
  GetUserPowerUp = 20,
  UsePowerUp = 21,
  OpponentUsedPowerUp = 22,
  GetUser = 23,
  SendOtpCode = 24,
  CheckIsVerify = 25,
  HandleUserWithOtpCode = 26,
  GetActiveLeague = 27,
  GetActiveTournament = 28,
  GetUserTournament = 29,
  ClaimPrevTournamentRewards = 30,
  GetTopUsersTournamentById = 31,
  LogOut = 32,
  PurchaseFromInventory = 33,
  ZarinPalSkuDetails = 34,
  PurchaseUsername = 35,
  PurchaseUsernamePrice = 36,
  MatchMakeEntranceFee = 37,
  MatchMakeRequest = 38,
  GameCreated = 39,
  CastEmoji = 40,
  TutorialBusy = 41,
  TutorialProceed = 42,
  IsPhoneVerified = 43,
  ClaimPhoneVerificationReward = 44,
  GetFirstChangeNameReward = 45,
  GetChestInfo = 46,
  MatchMakeReady = 47,
  GetRewardsBarData = 48,
  ClaimRewardFromRewardsBar = 49,
  NotificationStatusData = 50,
  GetUserSpecialOffer = 51,
  GetKnockoutData = 52,
  PurchaseKnockoutTicket = 53,
  GetEndgameRewards = 54,
  GetWinStreak = 55,
  GetUserDailyReward = 56,
  ClaimRewardFromDailyReward = 57,
  GetUserRatingData = 58,
  SendRateLaterRequest = 59,
  ClaimRatingReward = 60,
  ClaimWatchVideoCoin = 61,
  DecreaseRewardBarEndDate = 62,
};

// GetEventHandlers fills its map from this table. A member missing here would get no slot at that
// point, and StartListening, which walks the map, would not listen for it.
TW_JSON_ENUM(EventName, SignIn, SignUp, ChangeName, EditName, CancelMatchMake, VersionControl, GameCurrentStatus,
             SubmitWord, EndGame, GetCosmetic, SetCosmetic, UpdateCosmetic, LeaderBoard, GetShopItems, TopPlayers,
             GetUserShop, PurchaseShopItem, InitiatePurchase, GetShopCategory, Rank, GetUserPowerUp, UsePowerUp,
             OpponentUsedPowerUp, GetUser, SendOtpCode, CheckIsVerify, HandleUserWithOtpCode, GetActiveLeague,
             GetActiveTournament, GetUserTournament, ClaimPrevTournamentRewards, GetTopUsersTournamentById, LogOut,
             PurchaseFromInventory, ZarinPalSkuDetails, PurchaseUsername, PurchaseUsernamePrice,
             MatchMakeEntranceFee, MatchMakeRequest, GameCreated, CastEmoji, TutorialBusy, TutorialProceed,
             IsPhoneVerified, ClaimPhoneVerificationReward, GetFirstChangeNameReward, GetChestInfo, MatchMakeReady,
             GetRewardsBarData, ClaimRewardFromRewardsBar, NotificationStatusData, GetUserSpecialOffer,
             GetKnockoutData, PurchaseKnockoutTicket, GetEndgameRewards, GetWinStreak, GetUserDailyReward,
             ClaimRewardFromDailyReward, GetUserRatingData, SendRateLaterRequest, ClaimRatingReward,
             ClaimWatchVideoCoin, DecreaseRewardBarEndDate)

inline constexpr int kEventNameCount = 63;

}  // namespace Modules::Network::Socket::IO
