#pragma once
// The client's one copy of the player's state: the signed-in User, the
// wallet UserShop, the tournament record and the values that outlive the
// process. Reply handlers write it; screens read it and listen to its
// update events (add when shown, remove when hidden):
//
//   auto c = UserData::OnUserShopDataUpdate += [](const UserShop& shop) { ... };
//   UserData::SetUserShop(shop);
//
// Stored values:
//   save file   "UserId" (text), "UserName" (text), "Cosmetics" (list of
//               CosmeticItem), "OwnedCosmetics" (list of CosmeticReward),
//               "BadgeStates" (map BadgeNotificationLocation -> list of int),
//               "PrevChestCounts" (map ChestRarity -> int)
//   preferences "User_Tournament_Data" (the UserTournament's JSON text)
// A failed save is logged as a warning and the state in memory stays.
//
// The state is class-wide and lives as long as the engine; the one
// instance (Instance()) holds the cached id and name.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/badges/BadgeNotificationLocation.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "network/content/RewardType.h"
#include "network/converters/CosmeticRewardListConverter.h"
#include "network/dto/UserShop.h"
#include "network/dto/Users.h"
#include "tournaments/Tournament.h"
#include "tournaments/UserTournament.h"

class IReward;
class CosmeticReward;

namespace engine {
class SaveFile;
}

namespace ServerAndData {

class UserData : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "Managers/PlayerData";
  static constexpr const char* UserIdKey = "UserId";
  static constexpr const char* UserNameKey = "UserName";
  static constexpr const char* CosmeticsKey = "Cosmetics";
  static constexpr const char* OwnedCosmeticsKey = "OwnedCosmetics";
  static constexpr const char* BadgeStatesKey = "BadgeStates";
  static constexpr const char* PrevChestCountsKey = "PrevChestCounts";
  static constexpr const char* UserTournamentKey = "User_Tournament_Data";

  using BadgeStates = std::map<BadgeNotificationLocation, std::vector<std::int32_t>>;
  using ChestCounts = std::map<ChestRarity, std::int32_t>;

  // The signed-in player as the sign-in reply gave it.
  static inline std::optional<::User> User;
  static inline std::optional<::User> LatestUserData;
  static inline std::optional<::UserTournament> userTournament;
  static inline bool userShopLoaded = false;
  static inline std::optional<::Tournament> ActiveTournament;
  static inline std::optional<::UserShop> UserShop;
  // How many times SetUserShop has replaced the wallet: a screen that edits
  // the wallet locally can tell whether a server copy came in since.
  static inline std::uint64_t userShopReplacements = 0;

  static inline engine::Event<const ::User&> OnUserDataUpdate;
  static inline engine::Event<const ::UserShop&> OnUserShopDataUpdate;
  static inline engine::Event<const std::optional<::UserTournament>&> OnUserTournamentDataUpdate;

  // The player id and name, cached from the save file.
  std::string userId;
  std::string username;
  std::map<RewardType, std::function<void(const std::shared_ptr<IReward>&)>> consumeActions;
  // A player id to force for support work (development builds only).
  std::string overrideUserId;

  UserData();

  // The one instance: from the template "Managers/PlayerData" when there is
  // one, else a new object "PlayerData"; kept across scene loads.
  static UserData* Instance();

  // The id (or name), asked of the save file while the cached one is blank.
  const std::string& UserId();
  const std::string& UserName();

  // Runs the consume action of the reward's type; other types do nothing.
  void AddReward(const std::shared_ptr<IReward>& reward);
  // Stores overrideUserId under "UserId". Refused outside development builds.
  void OverrideUserId();

  // Wallet. Each change raises OnUserShopDataUpdate. Without a stored wallet
  // the changes do nothing and log a warning.
  static void SetUserShop(const ::UserShop& shop);
  static void UpdateUserShopKeys(int amount);
  static void IncreaseUserShopCoins(int amount);
  static void SetUserShopCoins(int amount);
  static const std::optional<::UserShop>& GetUserShop() { return UserShop; }
  static bool UserShopAvailable() { return UserShop.has_value(); }
  static bool UserHasEnoughKeys(int count);
  // Empty without a stored wallet.
  static CosmeticRewardList GetUserOwnedCosmetics();
  static std::int32_t SaveUserOwnedCosmetics(const CosmeticRewardList& list);
  static int GetOwnedCosmeticsCount();
  // Same Type and Index as an owned cosmetic (rarity not compared).
  static bool CosmeticIsOwnedByUser(const CosmeticReward& reward);

  // Player record.
  static void SetUserData(const ::User& user);
  static void SetUserData(const std::string& newName);
  static const std::optional<::User>& GetUserData() { return LatestUserData; }
  static std::vector<ItemConstants::CosmeticItem> GetUserCosmetics();
  static std::int32_t SaveUserCosmetics(const std::vector<ItemConstants::CosmeticItem>& list);
  static void SaveUserId(const std::string& id);
  static std::string LoadUserId();
  static void SaveUsername(const std::string& name);
  static std::string LoadUserName();

  // Tournaments.
  static std::optional<::UserTournament> GetUserTournament();
  // The same record, read like a property.
  static std::optional<::UserTournament> UserTournament() { return GetUserTournament(); }
  // An absent record is written as the JSON null and read back as none.
  static void SetUserTournamentData(const std::optional<::UserTournament>& tournament);
  static const std::optional<::Tournament>& GetActiveTournament() { return ActiveTournament; }
  static void SetActiveTournament(const ::Tournament& tournament) { ActiveTournament = tournament; }

  // The badge registry's stored state.
  static BadgeStates LoadBadgeStates();
  static void SaveBadgeStates(const BadgeStates& states);
  static ChestCounts LoadPrevChestCounts();
  static void SavePrevChestCounts(const ChestCounts& counts);

  // The reading settings of a player record: worn cosmetics through the
  // cosmetic converter, nulls ignored.
  static json::ReadSettings UserReadSettings();

  // Registers the save types the stored values need with the save file.
  static void RegisterSaveTypes(engine::SaveFile& file);

  // Forgets the class-wide state (the engine's end does it too).
  static void ResetState();

 protected:
  void onDestroy() override;

 private:
  static void RaiseShop();
};

}  // namespace ServerAndData
