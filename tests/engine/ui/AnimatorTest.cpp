/*
 * Checks that the animator and particle components keep a history of the requests made to them
 * along with the state those requests leave behind. Each test issues calls and then compares that
 * state and the history text.
 */
#include "engine/testing/TestEngine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using ::testing::ElementsAre;

// The trigger stays set through advance(0) until resetTrigger() clears it. Setting the default
// state leaves no history entry, and play() lists a layer and time only when they were passed.
TEST(AnimatorTest, RecordsRequestsInOrderAndKeepsState) {
  engine::testing::TestEngine t;
  Animator& animator = GameObject::create("Card").addComponent<Animator>();
  animator.setDefaultState("Idle");
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.stopPlayback();
  animator.setTrigger("Exit");
  animator.play("HeartBeat", 0, 0);
  animator.play("EmptyState");
  animator.advance(0);
  animator.setBool("Open", true);
  animator.setInteger("Step", 3);
  animator.setFloat("Blend", 0.5f);
  animator.setSpeed(2);
  EXPECT_EQ(animator.currentState(), "EmptyState");
  EXPECT_TRUE(animator.isTriggerSet("Exit"));
  EXPECT_TRUE(animator.getBool("Open"));
  EXPECT_EQ(animator.getInteger("Step"), 3);
  EXPECT_EQ(animator.getFloat("Blend"), 0.5f);
  animator.resetTrigger("Exit");
  EXPECT_FALSE(animator.isTriggerSet("Exit"));
  EXPECT_THAT(animator.history(), ElementsAre("stopPlayback", "trigger Exit", "play HeartBeat layer=0 time=0", "play EmptyState",
                                              "advance 0", "bool Open=true", "int Step=3", "float Blend=0.5", "speed 2",
                                              "resetTrigger Exit"));
}

// rebind() undoes every kind of change made here: the state, the trigger, the bool and the stopped
// playback.
TEST(AnimatorTest, RebindReturnsToTheDefaultState) {
  engine::testing::TestEngine t;
  Animator& animator = GameObject::create("Card").addComponent<Animator>();
  animator.setDefaultState("Idle");
  animator.play("Claim");
  animator.setTrigger("Enter");
  animator.setBool("Open", true);
  animator.stopPlayback();
  EXPECT_FALSE(animator.isPlaying());
  animator.rebind();
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_TRUE(animator.isPlaying());
  EXPECT_FALSE(animator.isTriggerSet("Enter"));
  EXPECT_FALSE(animator.getBool("Open"));
  EXPECT_EQ(animator.history().back(), "rebind");
}

// Hiding the object ends the effect without a "stop" entry, so the history holds two plays and
// only the explicit stop.
TEST(ParticleSystemTest, RecordsPlayAndStop) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::create("Confetti");
  ParticleSystem& particles = go.addComponent<ParticleSystem>();
  particles.play();
  EXPECT_TRUE(particles.isPlaying());
  go.setActive(false);
  EXPECT_FALSE(particles.isPlaying()) << "hiding the object ends the effect";
  particles.play();
  particles.stop();
  EXPECT_THAT(particles.history(), ElementsAre("play", "play", "stop"));
}

}  // namespace
}  // namespace engine::ui
