#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AudioMixer, ExposedParametersAreSetReadAndClearedByName) {
  LogCapture logs;
  auto mixer = AudioMixer::create("Main");
  mixer->exposeParameter("MusicVolume", 0.0f);
  mixer->exposeParameter("SfxVolume", -10.0f);

  EXPECT_EQ(mixer->getFloat("SfxVolume"), -10.0f);
  EXPECT_TRUE(mixer->setFloat("MusicVolume", -80.0f));
  EXPECT_EQ(mixer->getFloat("MusicVolume"), -80.0f);
  EXPECT_EQ(mixer->getFloat("SfxVolume"), -10.0f);

  EXPECT_FALSE(mixer->setFloat("musicvolume", 3.0f)) << "names are exact";
  EXPECT_TRUE(logs.contains("no exposed parameter 'musicvolume'", LogLevel::Warning));
  EXPECT_EQ(mixer->getFloat("masterVolume"), std::nullopt);

  EXPECT_TRUE(mixer->clearFloat("MusicVolume"));
  EXPECT_EQ(mixer->getFloat("MusicVolume"), 0.0f);
  EXPECT_FALSE(mixer->clearFloat("masterVolume"));
}

TEST(AudioMixer, GroupsAreFoundByNameAndKeepTheirMixerAlive) {
  std::shared_ptr<AudioMixerGroup> music;
  {
    auto mixer = AudioMixer::create("Main");
    mixer->addGroup("Master");
    mixer->addGroup("Music");
    mixer->addGroup("Sfx");
    mixer->addGroup("Music Ducked");
    auto found = mixer->findMatchingGroups("Music");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "Music");
    EXPECT_EQ(found[1]->name(), "Music Ducked");
    EXPECT_TRUE(mixer->findMatchingGroups("Voice").empty());
    music = found[0];
  }
  // The mixer is gone from every other owner; the group still reaches it.
  EXPECT_EQ(music->audioMixer().name(), "Main");
  EXPECT_EQ(music->audioMixer().findMatchingGroups("Sfx").size(), 1u);
}

}  // namespace
}  // namespace engine
