#pragma once
// The player's stores for one run of the program: the preference store and
// the save file in the application's data folder (a file that cannot be read
// is moved aside, logged, and its store starts empty). While this object
// lives they are the stores of PlayerPrefsUtility and SaveFileUtility, and
// the preferences are saved when the engine quits, so the next run on the
// same data folder finds what this one stored.
//
//   app::PlayerStores stores(engine);
//   app::buildBootScene(settings, stores.services());

#include "app/BootScene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"

#include <memory>

namespace engine {
class Engine;
}

namespace app {

class PlayerStores {
 public:
  explicit PlayerStores(engine::Engine& engine);
  ~PlayerStores();
  PlayerStores(const PlayerStores&) = delete;
  PlayerStores& operator=(const PlayerStores&) = delete;

  BootServices services() { return {.preferences = &preferences, .saveFile = &saveFile}; }

  engine::PreferenceStore preferences;
  engine::SaveFile saveFile;

 private:
  // The engine's quit listener saves through this only while it is set, so a
  // quit after this object has gone touches nothing.
  std::shared_ptr<engine::PreferenceStore*> saveOnQuit_;
};

}  // namespace app
