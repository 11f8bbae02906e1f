#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::TestEngine;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource& makeSource(const std::string& name, double clipLength) {
    auto& object = GameObject::create(name, &parent);
    auto& source = object.addComponent<AudioSource>();
    source.setClip(AudioClip::create(name + " clip", clipLength));
    source.setOutputAudioMixerGroup(sfx);
    return source;
  }
  const std::deque<AudioPlay>& plays() { return AudioPlayLog::current().plays(); }

  TestEngine t;
  std::shared_ptr<AudioMixer> mixer = AudioMixer::create("Main");
  std::shared_ptr<AudioMixerGroup> sfx = mixer->addGroup("Sfx");
  GameObject& parent = GameObject::create("AudioManager");
};

TEST_F(AudioSourceTest, PlayPauseUnpauseAndStopMoveThePlayPosition) {
  AudioSource& source = makeSource("Click", 2.0);
  source.setVolume(0.5f);
  source.play();
  EXPECT_TRUE(source.isPlaying());
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_EQ(plays()[0].clip, "Click clip");
  EXPECT_EQ(plays()[0].source, "AudioManager/Click");
  EXPECT_EQ(plays()[0].group, "Sfx");
  EXPECT_FLOAT_EQ(plays()[0].volume, 0.5f);
  EXPECT_FALSE(plays()[0].oneShot);

  t.runFor(0.5);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  t.runFor(3.0);  // longer than the clip: a paused clip does not end
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  source.unPause();
  EXPECT_TRUE(source.isPlaying());
  t.runFor(0.25);
  EXPECT_NEAR(source.time(), 0.75, 1e-6);

  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
  EXPECT_EQ(source.time(), 0.0);
  source.unPause();  // nothing to resume after a stop
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(plays().size(), 1u);

  source.play();
  source.play();  // restarts from the beginning
  EXPECT_EQ(AudioPlayLog::current().clipNames(), (std::vector<std::string>(3, "Click clip")));
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLengthInRealTime) {
  struct Case {
    float pitch;
    double timeScale;
    int framesToEnd;  // frames of 1/60 s
  };
  const Case cases[] = {
      {1.0f, 1.0, 60},
      {1.0f, 0.0, 60},  // the game's time scale does not hold sounds
      {2.0f, 1.0, 30},
      {0.5f, 1.0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("pitch {} time scale {}", c.pitch, c.timeScale));
    t.engine().setTimeScale(c.timeScale);
    AudioSource& source = makeSource("Win", 1.0);
    source.setPitch(c.pitch);
    source.play();
    for (int i = 0; i < c.framesToEnd - 1; ++i) t.step();
    EXPECT_TRUE(source.isPlaying());
    t.step();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
  }
}

// Starts its object's source from inside a frame, before the source's own update.
class PlaysInUpdate : public Behaviour {
 public:
  void update() override {
    if (!played_) getComponent<AudioSource>()->play();
    played_ = true;
  }

 private:
  bool played_ = false;
};

TEST_F(AudioSourceTest, APlayFromInsideAFrameCountsTimeFromThatFrameOn) {
  auto& object = GameObject::create("Intro", &parent);
  object.addComponent<PlaysInUpdate>();
  auto& source = object.addComponent<AudioSource>();
  source.setClip(AudioClip::create("Match Begin", 1.0));
  t.step();
  ASSERT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0);
  for (int i = 0; i < 59; ++i) t.step();
  EXPECT_TRUE(source.isPlaying());
  t.step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsItsPosition) {
  AudioSource& source = makeSource("Music - Main", 1.0);
  source.setLoop(true);
  source.play();
  t.runFor(2.5);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  EXPECT_TRUE(plays().back().loop);
  EXPECT_EQ(plays().size(), 1u) << "a loop is one play";
}

TEST_F(AudioSourceTest, OnlyAnActiveEnabledSourceWithAClipPlays) {
  LogCapture logs;
  AudioSource& inactive = makeSource("Hidden", 1.0);
  inactive.gameObject().setActive(false);
  inactive.play();
  AudioSource& noClip = makeSource("Empty", 1.0);
  noClip.setClip(nullptr);
  noClip.play();
  EXPECT_FALSE(inactive.isPlaying());
  EXPECT_FALSE(noClip.isPlaying());
  EXPECT_TRUE(plays().empty());
  EXPECT_TRUE(logs.contains("disabled source", LogLevel::Warning));
  EXPECT_TRUE(logs.contains("without a clip", LogLevel::Warning));

  AudioSource& playing = makeSource("Typing", 1.0);
  playing.play();
  playing.setEnabled(false);
  EXPECT_FALSE(playing.isPlaying());
  playing.setEnabled(true);
  EXPECT_FALSE(playing.isPlaying()) << "enabling again does not resume";

  playing.play();
  playing.setClip(AudioClip::create("Other", 1.0));
  EXPECT_FALSE(playing.isPlaying()) << "a new clip stops the old one";
}

TEST_F(AudioSourceTest, AOneShotIsRecordedBesideTheSourcesOwnClip) {
  AudioSource& source = makeSource("Keyboard", 1.0);
  source.setVolume(0.8f);
  source.playOneShot(AudioClip::create("Sfx - Typing", 0.1), 0.5f);
  EXPECT_FALSE(source.isPlaying());
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_EQ(plays()[0].clip, "Sfx - Typing");
  EXPECT_TRUE(plays()[0].oneShot);
  EXPECT_FLOAT_EQ(plays()[0].volume, 0.4f);
}

TEST_F(AudioSourceTest, ACloneHasTheSettingsButNotThePlayback) {
  AudioSource& source = makeSource("Music - InGame", 3.0);
  source.setLoop(true);
  source.setVolume(0.3f);
  source.play();
  t.runFor(1.0);
  GameObject& copy = source.gameObject().clone(&parent);
  auto* cloned = copy.getComponent<AudioSource>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->clip(), source.clip());
  EXPECT_TRUE(cloned->loop());
  EXPECT_FLOAT_EQ(cloned->volume(), 0.3f);
  EXPECT_EQ(cloned->outputAudioMixerGroup(), sfx);
  EXPECT_FALSE(cloned->isPlaying());
  EXPECT_EQ(cloned->time(), 0.0);
}

TEST_F(AudioSourceTest, ThePlayLogKeepsTheLatestPlays) {
  AudioSource& source = makeSource("Click", 0.1);
  const std::size_t total = AudioPlayLog::kCapacity + 10;
  for (std::size_t i = 0; i < total; ++i) {
    source.setClip(AudioClip::create(std::to_string(i), 0.1));
    source.play();
  }
  ASSERT_EQ(plays().size(), AudioPlayLog::kCapacity);
  EXPECT_EQ(plays().front().clip, "10");
  EXPECT_EQ(plays().back().clip, std::to_string(total - 1));
}

}  // namespace
}  // namespace engine
