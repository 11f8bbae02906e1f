// The program's stores: what one run stores is what the next run on the
// same data folder reads, through the typed preference utility and the audio
// manager's stored volumes.

#include "app/PlayerStores.h"

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Managers::AudioManager;

struct MixerLevels {
  float music;
  float sfx;
};

MixerLevels levelsOf(AudioManager& audio) {
  return {audio.mixer->getFloat("MusicVolume").value_or(1), audio.mixer->getFloat("SfxVolume").value_or(1)};
}

TEST(PlayerStores, VolumesSetInOneRunAreAppliedInTheNextOnTheSameDataFolder) {
  const fs::path data = fs::temp_directory_path() / ("tw-stores-" + std::to_string(::getpid()));
  fs::remove_all(data);
  {
    engine::testing::TestEngine t;
    t.engine().application().dataPath = data;
    app::PlayerStores stores(t.engine());
    EXPECT_EQ(PlayerPrefsUtility::Store(), &stores.preferences);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    const MixerLevels fresh = levelsOf(*audio);
    EXPECT_FLOAT_EQ(fresh.music, 0.0f);  // a fresh install plays at full volume
    EXPECT_FLOAT_EQ(fresh.sfx, 0.0f);
    // What a settings screen does with its sliders; nothing is saved by hand.
    PlayerPrefsUtility::SetFloat(AudioManager::kMusicVolumeKey, 0.5f);
    PlayerPrefsUtility::SetFloat(AudioManager::kSfxVolumeKey, 0.1f);
    audio->SetMusicVolume(0.5f);
    audio->SetSoundEffectsVolume(0.1f);
    t.engine().quit();
  }
  EXPECT_EQ(PlayerPrefsUtility::Store(), nullptr);
  {
    engine::testing::TestEngine t;
    t.engine().application().dataPath = data;
    app::PlayerStores stores(t.engine());
    EXPECT_FLOAT_EQ(PlayerPrefsUtility::GetFloat(AudioManager::kMusicVolumeKey), 0.5f);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    const MixerLevels restored = levelsOf(*audio);
    EXPECT_NEAR(restored.music, -6.0206f, 1e-3);
    EXPECT_NEAR(restored.sfx, -20.0f, 1e-3);
  }
  fs::remove_all(data);
}

}  // namespace
