#pragma once
// The game's two stores (the save file and the preferences) in a fresh
// temporary folder, installed where the game reads them for the test's
// lifetime and removed afterwards.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class PreferenceStore;
class SaveFile;
}  // namespace engine

namespace test {

class PlayerStores {
 public:
  // `name` tells the folder apart from other tests' (the process id is added).
  explicit PlayerStores(const std::string& name);
  ~PlayerStores();
  PlayerStores(const PlayerStores&) = delete;
  PlayerStores& operator=(const PlayerStores&) = delete;

  engine::SaveFile& save() { return *save_; }
  engine::PreferenceStore& preferences() { return *prefs_; }
  const std::filesystem::path& folder() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::SaveFile> save_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
};

}  // namespace test
