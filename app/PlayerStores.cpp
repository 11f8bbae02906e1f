/*
 * Opens both stores on the engine's data folder, so dataPath must be set first, and shares them
 * through the global utilities.
 */
#include "app/PlayerStores.h"

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "engine/core/Engine.h"
#include "network/ServerAndData/UserData.h"

namespace app {

PlayerStores::PlayerStores(engine::Engine& engine)
    : preferences(engine.application().dataPath),
      saveFile(engine.application().dataPath),
      saveOnQuit_(std::make_shared<engine::PreferenceStore*>(&preferences)) {
  ServerAndData::UserData::RegisterSaveTypes(saveFile);
  PlayerPrefsUtility::SetStore(&preferences);
  SaveFileUtility::SetFile(&saveFile);
  engine.addQuitListener([weak = std::weak_ptr<engine::PreferenceStore*>(saveOnQuit_)] {
    if (auto store = weak.lock()) (void)(*store)->save();
  });
}

PlayerStores::~PlayerStores() {
  // Each global is cleared only if it still points to this object's store, so one installed later
  // by other code stays.
  if (SaveFileUtility::File() == &saveFile) SaveFileUtility::SetFile(nullptr);
  if (PlayerPrefsUtility::Store() == &preferences) PlayerPrefsUtility::SetStore(nullptr);
}

}  // namespace app
