/*
 * Tests how the audio manager turns named records into audio sources, fades music, plays sounds
 * and sets mixer volumes. The fixture builds a small manager with two tracks and one repeated
 * sound, and the tests move engine time forward by hand, so a fade can be checked at its middle
 * and after its end. The last test instead uses the shared instance and checks the names its lists
 * must hold.
 */
#include "core/audio/AudioManager.h"

#include "core/PlayerPrefsUtility.h"
#include "core/audio/AudioList.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::GameObject;
using Managers::Audio;
using Managers::AudioManager;

// The default length of 10 seconds outlasts the time these tests run, so a track does not end by
// itself. The clip gets its own name, distinct from the record's.
Audio record(std::string name, float volume, bool loop, double length = 10) {
  Audio a;
  a.name = std::move(name);
  a.clip = engine::AudioClip::create(a.name + ".clip", length);
  a.volume = volume;
  a.loop = loop;
  return a;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManager& build() {
    // The batch stays open until build returns, so the mixer and both lists are filled in before
    // it closes. Tests use the sources directly after build, so a list filled later would be too
    // late.
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& m = GameObject::create("AudioManager").addComponent<AudioManager>();
    m.mixer = Managers::makeAudioMixer();
    m.music = {record("Music - Main", 0.8f, true), record("Music - InGame", 0.6f, true)};
    // Two records share a name on purpose and differ in volume, 0.5 and 0.9, so a test can tell
    // which was kept. The first lasts 0.2 seconds, short enough to finish within a test.
    m.soundEffects = {record("Sfx - Click", 0.5f, false, 0.2), record("Sfx - Click", 0.9f, false)};
    return m;
  }
  // at throws for an unknown track, so a mistyped name fails the test instead of adding a null
  // source to the map.
  engine::AudioSource& music(AudioManager& m, const char* name) { return *m.Musics.at(name); }

  engine::testing::TestEngine t;
};

TEST_F(AudioManagerTest, MusicFadesInToTheTracksOwnVolume) {
  auto& m = build();
  m.PlayMusic("Music - Main", 1);
  auto& main = music(m, "Music - Main");
  EXPECT_TRUE(main.isPlaying());
  EXPECT_LT(main.volume(), 0.1f);
  t.runFor(0.5);
  // Halfway through a one-second fade to 0.8 the volume is about 0.4; the tolerance allows for
  // time moving in frames.
  EXPECT_NEAR(main.volume(), 0.4f, 0.03f);
  t.runFor(0.6);
  // 1.1 seconds have now passed, so the fade is over and the volume must be the record's own
  // value.
  EXPECT_FLOAT_EQ(main.volume(), 0.8f);
  EXPECT_EQ(main.outputAudioMixerGroup()->name(), "Music");
}

TEST_F(AudioManagerTest, FadeOfZeroOrLessSetsTheVolumeAtOnce) {
  for (float duration : {0.0f, -1.0f}) {
    auto& m = build();
    m.PlayMusic("Music - InGame", duration);
    EXPECT_FLOAT_EQ(music(m, "Music - InGame").volume(), 0.6f) << duration;
    m.StopMusic("Music - InGame", duration);
    t.step();
    EXPECT_FALSE(music(m, "Music - InGame").isPlaying()) << duration;
    // Each pass builds a manager of its own, so the old one is destroyed and a step run before the
    // next.
    engine::destroy(m.gameObject());
    t.step();
  }
}

TEST_F(AudioManagerTest, PlayingTrackIsNotRestarted) {
  auto& m = build();
  m.PlayMusic("Music - Main", 1);
  // Two seconds is past the fade but well inside the clip, so the second call meets a track at
  // full volume.
  t.runFor(2);
  const double position = music(m, "Music - Main").time();
  m.PlayMusic("Music - Main", 1);
  // A restart would begin a new fade near silence, move the position back and log a second play;
  // these three checks cover each of those signs.
  EXPECT_FLOAT_EQ(music(m, "Music - Main").volume(), 0.8f);
  EXPECT_GE(music(m, "Music - Main").time(), position);
  EXPECT_EQ(engine::AudioPlayLog::current().clipNames().size(), 1u);
}

TEST_F(AudioManagerTest, StopFadesOutRestoresTheVolumeAndPlayFadesInAgain) {
  auto& m = build();
  m.PlayMusic("Music - Main", 1);
  t.runFor(1.2);
  m.StopMusic("Music - Main", 1);
  t.runFor(0.5);
  EXPECT_NEAR(music(m, "Music - Main").volume(), 0.4f, 0.03f);
  t.runFor(0.6);
  EXPECT_FALSE(music(m, "Music - Main").isPlaying());
  // The volume returns to 0.8 once the source has stopped, so the fade-out does not leave the
  // track silent for later.
  EXPECT_FLOAT_EQ(music(m, "Music - Main").volume(), 0.8f);

  m.PlayMusic("Music - Main", 1);
  // The new fade starts from near silence although the stopped source stood at 0.8.
  EXPECT_LT(music(m, "Music - Main").volume(), 0.1f);
  t.runFor(1.1);
  EXPECT_FLOAT_EQ(music(m, "Music - Main").volume(), 0.8f);
}

TEST_F(AudioManagerTest, StopDuringAFadeInEndsTheTrack) {
  auto& m = build();
  m.PlayMusic("Music - Main", 1);
  t.runFor(0.3);
  m.StopMusic("Music - Main", 0.5);
  // Long enough for the 0.5 second fade-out and for the 0.7 seconds left of the fade-in, so a
  // fade-in that kept the track alive would show up.
  t.runFor(1.5);
  EXPECT_FALSE(music(m, "Music - Main").isPlaying());
}

TEST_F(AudioManagerTest, SoundsPlayAtTheirVolumeAndUnknownNamesAreIgnored) {
  engine::LogCapture log(engine::LogLevel::Error);
  auto& m = build();
  m.PlaySound("Sfx - Click");
  EXPECT_TRUE(m.IsSoundPlaying("Sfx - Click"));
  // The first record of a repeated name is the one kept.
  EXPECT_FLOAT_EQ(m.Sounds.at("Sfx - Click")->volume(), 0.5f);
  EXPECT_EQ(m.Sounds.size(), 1u);
  t.runFor(0.5);
  EXPECT_FALSE(m.IsSoundPlaying("Sfx - Click"));

  m.PlaySound("Sfx - Nothing");
  m.PlayMusic("Music - Nothing", 1);
  m.StopMusic("Music - Nothing", 1);
  m.StopSound("Sfx - Nothing");
  EXPECT_FALSE(m.IsSoundPlaying("Sfx - Nothing"));
  EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(AudioManagerTest, VolumeLawAndStoredVolumes) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "audio-prefs";
  // Clears what an earlier run may have stored, so the volumes come from the two values set below.
  std::filesystem::remove_all(folder);
  engine::PreferenceStore prefs(folder);
  prefs.setFloat("MusicVolume", 0);
  prefs.setFloat("SFXVolume", 0.5f);
  // The store is in place only while the manager is built, which is when the saved volumes are
  // read. It is taken out again before the local prefs object ends.
  PlayerPrefsUtility::SetStore(&prefs);
  auto& m = build();
  PlayerPrefsUtility::SetStore(nullptr);
  EXPECT_FLOAT_EQ(*m.mixer->getFloat("MusicVolume"), -80.0f);
  // The law is 20 * log10(slider): 0.5 gives about -6.02 dB. Zero has no logarithm and maps to the
  // floor of -80 dB.
  EXPECT_NEAR(*m.mixer->getFloat("SfxVolume"), -6.0206f, 1e-3);

  struct Row {
    float slider;
    float db;
  };
  // 1 gives 0 dB and 0.1 gives -20 dB, while zero and negative values both land on the floor.
  for (Row row : {Row{1, 0}, Row{0.1f, -20}, Row{0, -80}, Row{-0.5f, -80}}) {
    m.SetMasterVolume(row.slider);
    EXPECT_NEAR(*m.mixer->getFloat("masterVolume"), row.db, 1e-4) << row.slider;
  }
  m.ClearMasterVolume();
  EXPECT_FLOAT_EQ(*m.mixer->getFloat("masterVolume"), 0.0f);
}

TEST_F(AudioManagerTest, ReenablingKeepsOneSourcePerRecord) {
  auto& m = build();
  m.gameObject().setActive(false);
  m.gameObject().setActive(true);
  // Two tracks and one sound make three children, as the repeated sound name adds none. Enabling
  // again must not create a second set.
  EXPECT_EQ(m.gameObject().childCount(), 3u);
}

TEST_F(AudioManagerTest, InstanceComesFromTheAudioListWithEveryNameTheGameUses) {
  // No manager is built here, so the first call has to supply one and the second must return the
  // same object.
  AudioManager* m = AudioManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(AudioManager::Instance(), m);
  EXPECT_TRUE(m->gameObject().keptAcrossSceneLoads());
  for (const char* name : {"Music - Main", "Music - Matchmaking", "Music - InGame", "Music - OpponentTurn",
                           "Music - Change Turn"}) {
    EXPECT_TRUE(m->Musics.contains(name)) << name;
  }
  for (const char* name :
       {"Sfx - Click", "Sfx - Play Button", "Sfx - Backspace", "Sfx - Failed Click", "Sfx - Typing",
        "Sfx - Submit Button", "Sfx - Failed Submit Button", "Sfx - GreenKey", "Sfx - YellowKey",
        "Sfx - Enemy Submit", "Sfx - Change Turn", "Sfx - Finding Word", "Sfx - Match Begin 03",
        "Sfx - Reveal Word", "Sfx - Power-Freeze Time", "Sfx - Power-Heal", "Sfx - Power-Hide Word",
        "Sfx - Power-Remove Word", "Sfx - TimeRunsOut", "Sfx - Lose Heart", "Sfx - Match Found",
        "Sfx - Match Found Swoosh", "Sfx - Win", "Sfx - Lose", "Sfx - Draw", "Sfx - Box Open", "Sfx - Purchase",
        "Sfx - Leaderboard Announcement"}) {
    EXPECT_TRUE(m->Sounds.contains(name)) << name;
  }
  m->PlaySound("Sfx - Submit Button");
  EXPECT_EQ(engine::AudioPlayLog::current().plays().back().group, "Sfx");
}

}  // namespace
