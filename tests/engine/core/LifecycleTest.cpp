#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/core/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;
using testing::TestEngine;

TEST(Lifecycle, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  auto& go = GameObject::create("A");
  auto& r = go.addComponent<Recorder>(&log);
  r.logUpdates = true;
  EXPECT_THAT(log, ElementsAre("awake", "onEnable"));
  t.step();
  t.step();
  EXPECT_THAT(log, ElementsAre("awake", "onEnable", "start", "update", "lateUpdate", "update", "lateUpdate"));
}

TEST(Lifecycle, InactiveObjectWaitsForActivationAndDisabledComponentStillAwakes) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  auto& parent = GameObject::create("Parent");
  parent.setActive(false);
  auto& child = GameObject::create("Child", &parent);
  auto& r = child.addComponent<Recorder>(&log);
  auto& disabled = child.addComponent<Recorder>(&log, "off");
  disabled.setEnabled(false);
  t.step();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.setActive(true);
  EXPECT_THAT(log, ElementsAre("awake", "onEnable", "off:awake"));
  t.step();
  EXPECT_EQ(r.updates, 1);
  EXPECT_EQ(disabled.updates, 0);

  parent.setActive(false);
  parent.setActive(true);
  t.step();
  EXPECT_THAT(log, ElementsAre("awake", "onEnable", "off:awake", "start", "onDisable", "onEnable"));
  EXPECT_EQ(r.updates, 2);
}

TEST(Lifecycle, CloneMadeInactiveWakesNothingUntilActivated) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  auto& original = GameObject::create("Tile");
  original.addComponent<Recorder>(&log, "tile");
  GameObject::create("Letter", &original).addComponent<Recorder>(&log, "letter");
  auto& row = GameObject::create("Row");
  t.step();
  log.clear();

  GameObject& copy = original.clone(&row, false);
  t.step();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_TRUE(copy.findChild("Letter")->activeSelf());
  EXPECT_TRUE(original.activeSelf());

  copy.setActive(true);
  EXPECT_THAT(log, ElementsAre("tile:awake", "tile:onEnable", "letter:awake", "letter:onEnable"));
}

TEST(Lifecycle, BatchHoldsAwakeUntilFieldsAreSet) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  {
    Engine::LifecycleBatch batch(t.engine());
    auto& a = GameObject::create("A");
    a.addComponent<Recorder>(&log, "a");
    auto& b = GameObject::create("B", &a);
    b.addComponent<Recorder>(&log, "b");
    EXPECT_TRUE(log.empty());
  }
  EXPECT_THAT(log, ElementsAre("a:awake", "a:onEnable", "b:awake", "b:onEnable"));
}

TEST(Lifecycle, DeferredDestroyKeepsObjectUntilEndOfFrameThenHandlesAreEmpty) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  auto& go = GameObject::create("Doomed");
  auto& child = GameObject::create("Child", &go);
  Ref<Recorder> r = child.addComponent<Recorder>(&log);
  Ref<GameObject> handle = go;
  t.step();
  destroy(go);
  EXPECT_TRUE(handle);  // still there during this frame
  EXPECT_TRUE(go.destroyPending());
  EXPECT_EQ(t.engine().find("Doomed"), nullptr);
  t.step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(r);
  EXPECT_THAT(log, ElementsAre("awake", "onEnable", "start", "onDisable", "onDestroy"));
  EXPECT_TRUE(t.engine().roots().empty());
}

// Behaviours that change the scene from inside their own callbacks.
class Spawner : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void update() override {
    if (spawned) return;
    spawned = true;
    auto& go = GameObject::create("Spawned");
    go.addComponent<testing::Recorder>(log, "spawned").logUpdates = true;
  }
  bool spawned = false;
};

class Killer : public Behaviour {
 public:
  Ref<GameObject> victim;
  bool immediate = false;
  void update() override {
    if (GameObject* v = victim.get()) {
      if (immediate) {
        engine().destroyImmediate(*v);
      } else {
        destroy(*v);
      }
    }
  }
};

TEST(Lifecycle, ObjectsAddedDuringUpdateStartNextFrame) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  GameObject::create("S").addComponent<Spawner>().log = &log;
  t.step();
  EXPECT_THAT(log, ElementsAre("spawned:awake", "spawned:onEnable"));
  t.step();
  EXPECT_THAT(log, ElementsAre("spawned:awake", "spawned:onEnable", "spawned:start", "spawned:update",
                               "spawned:lateUpdate"));
}

TEST(Lifecycle, DestroyImmediateOfALaterBehaviourDuringUpdateSkipsIt) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  auto& killer = GameObject::create("K").addComponent<Killer>();
  auto& victim = GameObject::create("V");
  auto& r = victim.addComponent<Recorder>(&log);
  r.logUpdates = true;
  t.step();  // both start; killer runs first and removes the victim at once
  killer.victim = victim;
  killer.immediate = true;
  log.clear();
  t.step();
  EXPECT_THAT(log, ElementsAre("onDisable", "onDestroy"));
}

class Thrower : public Behaviour {
 public:
  void update() override { throw std::runtime_error("boom"); }
};

TEST(Lifecycle, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> log;
  LogCapture logs;
  TestEngine t;
  GameObject::create("Bad").addComponent<Thrower>();
  auto& r = GameObject::create("Good").addComponent<Recorder>(&log);
  t.step();
  t.step();
  EXPECT_EQ(r.updates, 2);
  EXPECT_TRUE(logs.contains("update of 'Bad' threw: boom", LogLevel::Error));
}

TEST(Lifecycle, QuitReachesEveryBehaviourBeforeListenersAndTeardown) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  auto& a = GameObject::create("A");
  a.addComponent<Recorder>(&log, "a");
  GameObject::create("B", &a).addComponent<Recorder>(&log, "b");
  t.engine().addQuitListener([&] { log.push_back("listener"); });
  log.clear();
  t.engine().quit();
  EXPECT_THAT(log, ElementsAre("a:quit", "b:quit", "listener", "a:onDisable", "b:onDisable", "a:onDestroy",
                               "b:onDestroy"));
  EXPECT_TRUE(t.engine().application().quitRequested);
}

TEST(Lifecycle, PauseReachesBehaviours) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  TestEngine t;
  GameObject::create("A").addComponent<Recorder>(&log);
  log.clear();
  t.engine().setPaused(true);
  t.engine().setPaused(false);
  EXPECT_THAT(log, ElementsAre("pause", "resume"));
}

TEST(Lifecycle, SceneLoadKeepsMarkedRootsOnly) {
  TestEngine t;
  auto& kept = GameObject::create("Manager");
  GameObject::create("Child", &kept).keepAcrossSceneLoads();
  GameObject::create("Menu");
  t.engine().loadScene([] { GameObject::create("Match"); });
  ASSERT_EQ(t.engine().roots().size(), 2u);
  EXPECT_EQ(t.engine().roots()[0]->name(), "Manager");
  EXPECT_EQ(t.engine().roots()[1]->name(), "Match");
}

}  // namespace
}  // namespace engine
