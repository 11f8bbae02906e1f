/*
 * Holds the player's state in class-wide members and mirrors part of it to the save file and the
 * preferences. Setters change memory, store what must outlive the process and raise the matching
 * event after the change, so listeners read the new values. Save-file access for single values
 * goes through saveValue and loadText, which turn failures into log lines instead of errors for
 * the caller. The instance adds a cached id and name and the reward actions. ResetState returns
 * nearly everything to its start when the engine ends.
 */
#include "network/ServerAndData/UserData.h"

#include "core/EngineStatics.h"
#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/utils/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveFile.h"
#include "json/Json.h"
#include "network/content/CosmeticSaveTypes.h"
#include "network/content/Rewards.h"
#include "network/converters/CosmeticConverter.h"

#include <set>

namespace ServerAndData {

namespace {

engine::Ref<UserData> gInstance;
// True while the current engine has the reset registered; ResetState clears it so that the next
// engine registers its own.
bool gResetBound = false;

void bindReset() {
  // Without an engine the flag stays false, so a later call tries again.
  if (gResetBound || !engine::Engine::exists()) return;
  gResetBound = true;
  core::EngineStatics::onEngineEnd([] { UserData::ResetState(); });
}

// Keys already reported as not stored: a new player has no id or name until
// the sign-in, and every lookup before it would say so again.
std::set<std::string, std::less<>> gReportedMissing;

// Stores a value, logging `what` with the save file's message on failure.
template <typename T>
void saveValue(std::string_view key, const T& value, std::string_view what) {
  // `what` is a ready prefix: with "Error while saving UserId: " the line reads "Error while
  // saving UserId: no save file is open".
  engine::SaveFile* file = SaveFileUtility::File();
  if (!file) {
    engine::Log::warning("{}no save file is open", what);
    return;
  }
  auto status = file->set(key, value);
  if (!status) {
    engine::Log::warning("{}{}", what, status.message());
  } else if (auto reported = gReportedMissing.find(key); reported != gReportedMissing.end()) {
    // The key is stored now, so if it goes missing later that is reported afresh.
    gReportedMissing.erase(reported);
  }
}

// Gives an empty text on every failure, so a caller cannot tell a missing value from a stored
// empty one.
std::string loadText(std::string_view key, std::string_view what) {
  engine::SaveFile* file = SaveFileUtility::File();
  if (!file) {
    engine::Log::warning("{}no save file is open", what);
    return {};
  }
  auto value = file->get<std::string>(key);
  // emplace yields true only for a key not yet in the set, which limits the message to the first
  // lookup.
  if (!value) {
    // A value the save file cannot read is reported (and kept aside) by the save file itself.
    if (value.error() == engine::StorageError::MissingKey && gReportedMissing.emplace(key).second) {
      engine::Log::info("\"{}\" is not stored yet (a player who has not signed in)", key);
    }
    return {};
  }
  return value.value();
}

// Guards code that dereferences UserShop; `operation` only names the caller in the warning.
bool requireShop(std::string_view operation) {
  if (UserData::UserShop) return true;
  engine::Log::warning("UserData.{}: no wallet has been received yet; nothing changes", operation);
  return false;
}

}  // namespace

UserData::UserData() {
  // Only COSMETIC has an action from the start. A reward that reports this type but is not a
  // CosmeticReward fails the cast and is ignored.
  consumeActions[RewardType::COSMETIC] = [](const std::shared_ptr<IReward>& reward) {
    if (auto cosmetic = std::dynamic_pointer_cast<CosmeticReward>(reward)) cosmetic->Consume();
  };
}

// Returns null when no instance is held and no engine exists, so callers must check. Otherwise it
// creates the instance on first use and remembers it.
UserData* UserData::Instance() {
  bindReset();
  if (gInstance) return gInstance.get();
  if (!engine::Engine::exists()) return nullptr;
  UserData* found = nullptr;
  auto& resources = engine::Resources::current();
  if (resources.has(TemplateName)) {
    if (engine::GameObject* root = resources.instantiate(TemplateName)) {
      found = root->getComponentInChildren<UserData>(true);
      if (!found) engine::Log::error("Template '{}' has no UserData component", TemplateName);
    }
  }
  // Reached both when there is no template and when the template lacks the component, so a running
  // engine still gets an instance.
  if (!found) found = &engine::GameObject::create("PlayerData").addComponent<UserData>();
  found->gameObject().keepAcrossSceneLoads();
  gInstance = found;
  return found;
}

void UserData::onDestroy() {
  // Destroying some other UserData must not drop the reference to the one in use.
  if (gInstance.get() == this) gInstance.reset();
}

// While the stored id is blank too, each call asks the save file again. The result refers to the
// member, so it changes when SetUserData or OverrideUserId does.
const std::string& UserData::UserId() {
  if (Utils::IsBlank(userId)) userId = LoadUserId();
  return userId;
}

const std::string& UserData::UserName() {
  if (Utils::IsBlank(username)) username = LoadUserName();
  return username;
}

void UserData::AddReward(const std::shared_ptr<IReward>& reward) {
  if (!reward) return;
  // find is used rather than operator[], which would insert an empty function for an unknown type,
  // and calling that would throw.
  auto action = consumeActions.find(reward->RewardType());
  if (action != consumeActions.end()) action->second(reward);
}

void UserData::OverrideUserId() {
  if (!engine::Engine::exists() || !engine::Engine::current().application().developmentBuild) {
    engine::Log::error("OverrideUserId is a support tool of development builds; nothing is stored");
    return;
  }
  engine::SaveFile* file = SaveFileUtility::File();
  // A missing file is turned into a failed status, so both failures take the same path below.
  auto status = file ? file->set(UserIdKey, overrideUserId)
                     : engine::StorageStatus::failure(engine::StorageError::WriteFailed, "no save file is open");
  if (!status) {
    engine::Log::warning("Error while saving UserId: {}", status.message());
    return;
  }
  // A blank cache makes the next UserId() read the stored override.
  userId.clear();
  engine::Log::info("OverrideUserId DONE");
}

// Wallet

void UserData::RaiseShop() { OnUserShopDataUpdate(*UserShop); }

// The wallet, the counter and the flag are all set before the event, so a listener sees them in
// agreement.
void UserData::SetUserShop(const ::UserShop& shop) {
  bindReset();
  UserShop = shop;
  ++userShopReplacements;
  userShopLoaded = true;
  RaiseShop();
}

void UserData::UpdateUserShopKeys(int amount) {
  if (!requireShop("UpdateUserShopKeys")) return;
  // The amount is added, not assigned: 3 keys and an amount of -1 give 2.
  UserShop->key += amount;
  RaiseShop();
}

void UserData::IncreaseUserShopCoins(int amount) {
  if (!requireShop("IncreaseUserShopCoins")) return;
  UserShop->coin += amount;
  RaiseShop();
}

void UserData::SetUserShopCoins(int amount) {
  if (!requireShop("SetUserShopCoins")) return;
  UserShop->coin = amount;
  RaiseShop();
}

bool UserData::UserHasEnoughKeys(int count) {
  if (!requireShop("UserHasEnoughKeys")) return false;
  // Having exactly the asked count is enough: 5 keys satisfy a count of 5.
  return UserShop->key >= count;
}

CosmeticRewardList UserData::GetUserOwnedCosmetics() {
  if (!requireShop("GetUserOwnedCosmetics")) return {};
  return UserShop->ownedCosmetics;
}

// The list is written to the save file even when there is no wallet to update. The return value is
// -1 whether or not the save worked.
std::int32_t UserData::SaveUserOwnedCosmetics(const CosmeticRewardList& list) {
  if (requireShop("SaveUserOwnedCosmetics")) UserShop->ownedCosmetics = list;
  saveValue(OwnedCosmeticsKey, list, "Error while saving cosmetic: ");
  return -1;
}

int UserData::GetOwnedCosmeticsCount() {
  if (!requireShop("GetOwnedCosmeticsCount")) return 0;
  return static_cast<int>(UserShop->ownedCosmetics.size());
}

bool UserData::CosmeticIsOwnedByUser(const CosmeticReward& reward) {
  // Asks UserShop directly instead of requireShop, so a check before the first wallet answers
  // false without a warning.
  if (!UserShop) return false;
  const ItemConstants::CosmeticItem wanted = reward.GetValue();
  for (const auto& owned : UserShop->ownedCosmetics) {
    // The list may hold null entries, which are skipped.
    if (!owned) continue;
    const ItemConstants::CosmeticItem item = owned->GetValue();
    if (item.Type == wanted.Type && item.Index == wanted.Index) return true;
  }
  return false;
}

// Player record

void UserData::SetUserData(const ::User& user) {
  bindReset();
  SaveUserId(user.userId);
  SaveUsername(user.username);
  SaveUserCosmetics(user.cosmetic);
  // The cached id and name are refreshed only if an instance exists; none is created for it. One
  // made later loads them from the save file.
  if (gInstance) {
    gInstance->userId = user.userId;
    gInstance->username = user.username;
  }
  // Replaces LatestUserData but not User; a caller that wants both in step assigns User itself, as
  // the repeated sign-in does.
  LatestUserData = user;
  OnUserDataUpdate(*LatestUserData);
}

void UserData::SetUserData(const std::string& newName) {
  SaveUsername(newName);
  // The stored and cached names change even without a player record; only the record and its event
  // depend on one.
  if (gInstance) gInstance->username = newName;
  if (!LatestUserData) {
    engine::Log::warning("UserData.SetUserData: no player record yet; only the stored name changes");
    return;
  }
  LatestUserData->username = newName;
  OnUserDataUpdate(*LatestUserData);
}

std::vector<ItemConstants::CosmeticItem> UserData::GetUserCosmetics() {
  // Reads User, not LatestUserData, so a record set through SetUserData alone does not show here.
  return User ? User->cosmetic : std::vector<ItemConstants::CosmeticItem>{};
}

std::int32_t UserData::SaveUserCosmetics(const std::vector<ItemConstants::CosmeticItem>& list) {
  saveValue(CosmeticsKey, list, "Error while saving cosmetic: ");
  return -1;
}

void UserData::SaveUserId(const std::string& id) { saveValue(UserIdKey, id, "Error while saving UserId: "); }
std::string UserData::LoadUserId() { return loadText(UserIdKey, "Error while loading UserId: "); }
void UserData::SaveUsername(const std::string& name) {
  saveValue(UserNameKey, name, "Error while saving UserName: ");
}
std::string UserData::LoadUserName() { return loadText(UserNameKey, "Error while loading UserName: "); }

// Tournaments

std::optional<::UserTournament> UserData::GetUserTournament() {
  // The copy in memory wins; the preferences are read only while it is absent. What is read from
  // them is not kept in memory, so the next call parses the text again.
  if (userTournament) return userTournament;
  if (!PlayerPrefsUtility::HasKey(UserTournamentKey)) return std::nullopt;
  const std::string text = PlayerPrefsUtility::GetString(UserTournamentKey);
  if (text == "null") return std::nullopt;  // stored as absent
  auto stored = json::read<::UserTournament>(text);
  if (!stored) {
    engine::Log::warning("Error while loading {}: {}", UserTournamentKey, stored.error().describe());
    return std::nullopt;
  }
  return std::move(stored).value();
}

void UserData::SetUserTournamentData(const std::optional<::UserTournament>& tournament) {
  bindReset();
  userTournament = tournament;
  // Clearing the record must overwrite the stored text too. With none, "null" is written,
  // GetUserTournament then falls back to the preferences, meets "null" and passes none to the
  // listeners.
  PlayerPrefsUtility::SetString(UserTournamentKey, tournament ? json::write(*tournament) : std::string("null"));
  PlayerPrefsUtility::Save();
  OnUserTournamentDataUpdate(GetUserTournament());
}

// Badge registry

UserData::BadgeStates UserData::LoadBadgeStates() {
  BadgeStates states;
  if (engine::SaveFile* file = SaveFileUtility::File(); file && file->hasKey(BadgeStatesKey)) {
    auto stored = file->get<BadgeStates>(BadgeStatesKey);
    if (stored) {
      states = stored.value();
    } else {
      engine::Log::warning("Error while loading BadgeStates: {}", stored.message());
    }
  }
  // Only a map with at least four entries is accepted, one for each location listed below. A
  // stored map of three is dropped whole, and all four locations start with empty lists.
  if (states.size() > 3) return states;
  BadgeStates fresh;
  for (auto location : {BadgeNotificationLocation::Chests, BadgeNotificationLocation::Cosmetics,
                        BadgeNotificationLocation::Shop, BadgeNotificationLocation::Inventory}) {
    fresh[location] = {};
  }
  return fresh;
}

void UserData::SaveBadgeStates(const BadgeStates& states) {
  saveValue(BadgeStatesKey, states, "Error while saving BadgeStates: ");
}

UserData::ChestCounts UserData::LoadPrevChestCounts() {
  engine::Log::info("loading Data");
  // Stays empty when nothing has been stored, so a new player gets no warning; the two failure
  // cases fill it.
  std::string error;
  engine::SaveFile* file = SaveFileUtility::File();
  if (!file || !file->hasKey(PrevChestCountsKey)) {
    // A player who has not seen the results panel yet: nothing to load.
    engine::Log::info("No {} stored yet; counting from zero", PrevChestCountsKey);
  } else if (auto stored = file->get<ChestCounts>(PrevChestCountsKey); !stored) {
    error = stored.message();
  } else if (stored.value().size() < json::enumTable<ChestRarity>.values.size()) {
    error = "data not saved properly";
  } else {
    return stored.value();
  }
  if (!error.empty()) engine::Log::warning("Error while loading PrevChestCounts: {}", error);
  ChestCounts fresh;
  // Each rarity gets an explicit zero entry, so a lookup with find or at succeeds for these eight.
  for (auto rarity : {ChestRarity::COMMON, ChestRarity::RARE, ChestRarity::LEGENDARY, ChestRarity::MYTHIC,
                      ChestRarity::FirstBox, ChestRarity::SecondBox, ChestRarity::ThirdBox, ChestRarity::ForthBox}) {
    fresh[rarity] = 0;
  }
  return fresh;
}

void UserData::SavePrevChestCounts(const ChestCounts& counts) {
  saveValue(PrevChestCountsKey, counts, "Error while saving PrevChestCounts: ");
}

// Shared with SignInRoad::PlayerOfReply, so a change here alters how sign-in replies are read.
json::ReadSettings UserData::UserReadSettings() {
  return json::ReadSettings{{std::make_shared<CosmeticConverter>()}, true};
}

// The stored lists and maps use these element and key types, so the handlers need to be registered
// before such values are read or written.
void UserData::RegisterSaveTypes(engine::SaveFile& file) {
  file.addHandler(std::make_unique<CosmeticItemSaveType>());
  file.addHandler(std::make_unique<CosmeticRewardSaveType>());
  file.addHandler(std::make_unique<engine::EnumSaveType<BadgeNotificationLocation>>("BadgeNotificationLocation"));
  file.addHandler(std::make_unique<engine::EnumSaveType<ChestRarity>>("ChestRarity"));
}

void UserData::ResetState() {
  User.reset();
  LatestUserData.reset();
  userTournament.reset();
  userShopLoaded = false;
  ActiveTournament.reset();
  UserShop.reset();
  // Clearing the events drops their listeners, so anything that outlives the reset must subscribe
  // again.
  OnUserDataUpdate.clear();
  OnUserShopDataUpdate.clear();
  OnUserTournamentDataUpdate.clear();
  // Only the reference is let go; the object itself is not destroyed here.
  gInstance.reset();
  gResetBound = false;
  gReportedMissing.clear();
}

}  // namespace ServerAndData
