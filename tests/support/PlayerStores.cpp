/*
 * Creates both stores in an emptied folder and hands their raw pointers to the game's static
 * utilities. The destructor resets those pointers before the members that own the stores are
 * destroyed.
 */
#include "tests/support/PlayerStores.h"

#include <unistd.h>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "network/ServerAndData/UserData.h"

namespace test {

PlayerStores::PlayerStores(const std::string& name)
    : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
  // The same name and a reused process id could find an old folder here.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  save_ = std::make_unique<engine::SaveFile>(dir_);
  ServerAndData::UserData::RegisterSaveTypes(*save_);
  prefs_ = std::make_unique<engine::PreferenceStore>(dir_);
  SaveFileUtility::SetFile(save_.get());
  PlayerPrefsUtility::SetStore(prefs_.get());
}

PlayerStores::~PlayerStores() {
  // Services are cleared while both stores are still installed.
  Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Clear();
  SaveFileUtility::SetFile(nullptr);
  PlayerPrefsUtility::SetStore(nullptr);
  std::filesystem::remove_all(dir_);
}

}  // namespace test
