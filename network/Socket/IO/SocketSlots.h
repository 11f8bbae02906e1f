#pragma once
// The socket transport's callback slots: one (property, EventName member)
// pair per slot, 60 in all (every member but TutorialBusy, TutorialProceed
// and MatchMakeReady, which are listened to but have no slot property).

#define TW_SOCKET_SLOTS(X) \
  X(SignIn, SignIn) \
  X(SignUp, SignUp) \
  X(ChangeName, ChangeName) \
  X(EditName, EditName) \
  X(CancelMatchMake, CancelMatchMake) \
  X(VersionControl, VersionControl) \
  X(GameCurrentStatus, GameCurrentStatus) \
  X(SubmitWord, SubmitWord) \
  X(EndGame, EndGame) \
  X(GetCosmetic, GetCosmetic) \
  X(SetCosmetic, SetCosmetic) \
  X(UpdateCosmetic, UpdateCosmetic) \
  X(UpdateLeaderBoard, LeaderBoard) \
  X(GetShopItems, GetShopItems) \
  X(TopPlayers, TopPlayers) \
  X(GetUserShop, GetUserShop) \
  X(PurchaseShopItem, PurchaseShopItem) \
  X(InitiatePurchase, InitiatePurchase) \
  X(GetShopCategory, GetShopCategory) \
  X(GetPlayerRank, Rank) \
  X(GetUserPowerUp, GetUserPowerUp) \
  X(UsePowerUp, UsePowerUp) \
  X(OpponentUsedPowerUp, OpponentUsedPowerUp) \
  X(GetUser, GetUser) \
  X(SendOtpCode, SendOtpCode) \
  X(CheckIsVerify, CheckIsVerify) \
  X(HandleUserWithOtpCode, HandleUserWithOtpCode) \
  X(GetActiveLeague, GetActiveLeague) \
  X(GetActiveTournament, GetActiveTournament) \
  X(GetUserTournament, GetUserTournament) \
  X(ClaimPrevTournamentRewards, ClaimPrevTournamentRewards) \
  X(GetTopUsersTournamentById, GetTopUsersTournamentById) \
  X(LogOut, LogOut) \
  X(PurchaseFromInventory, PurchaseFromInventory) \
  X(ZarinPalSkuDetailsComplete, ZarinPalSkuDetails) \
  X(PurchaseUsername, PurchaseUsername) \
  X(PurchaseUsernamePrice, PurchaseUsernamePrice) \
  X(MatchMakeEntranceFee, MatchMakeEntranceFee) \
  X(MatchMakeRequest, MatchMakeRequest) \
  X(GameCreated, GameCreated) \
  X(CastEmoji, CastEmoji) \
  X(IsPhoneVerified, IsPhoneVerified) \
  X(ClaimPhoneVerificationReward, ClaimPhoneVerificationReward) \
  X(GetFirstChangeNameReward, GetFirstChangeNameReward) \
  X(GetChestInfo, GetChestInfo) \
  X(GetRewardsBarData, GetRewardsBarData) \
  X(ClaimRewardFromRewardsBar, ClaimRewardFromRewardsBar) \
  X(NotificationStatusData, NotificationStatusData) \
  X(GetUserSpecialOffer, GetUserSpecialOffer) \
  X(GetKnockoutData, GetKnockoutData) \
  X(PurchaseKnockoutTicket, PurchaseKnockoutTicket) \
  X(GetEndgameRewards, GetEndgameRewards) \
  X(GetWinStreak, GetWinStreak) \
  X(GetUserDailyReward, GetUserDailyReward) \
  X(ClaimRewardFromDailyReward, ClaimRewardFromDailyReward) \
  X(GetUserRatingData, GetUserRatingData) \
  X(SendRateLaterRequest, SendRateLaterRequest) \
  X(ClaimRatingReward, ClaimRatingReward) \
  X(ClaimWatchVideoCoin, ClaimWatchVideoCoin) \
  X(DecreaseRewardBarEndDate, DecreaseRewardBarEndDate)
