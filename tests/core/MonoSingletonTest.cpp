/*
 * Exercises the life of a component singleton: registering itself on waking, being built on demand
 * from a template or an empty object, being destroyed and replaced, and staying absent after quit.
 * Two small managers count their create and destroy hooks in static counters, which the fixture
 * clears before each test. A third behaviour asks for a manager from its own quit handler. The
 * engine is a fixture member, so it is already built when SetUp runs, and singleton state is
 * expected to start afresh with each engine.
 */
#include "core/MonoSingleton.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using Packages::Singleton::MonoSingleton;

struct Counts {
  int created = 0;
  int destroyed = 0;
};

class SceneManager : public MonoSingleton<SceneManager> {
 public:
  // Static, because the hook counts must still be readable after the manager itself has been
  // destroyed.
  static inline Counts counts;
  int setting = 0;
  // Keeps what Instance() returned inside the create hook. It must be the object itself, which
  // proves that registration comes before the hook; otherwise a hook that asks for its own
  // singleton would not find it.
  SceneManager* seenFromCreate = nullptr;

 protected:
  void OnCreateSingleton() override {
    ++counts.created;
    seenFromCreate = Instance();
  }
  void OnDestroySingleton() override { ++counts.destroyed; }
};

class TemplatedManager : public MonoSingleton<TemplatedManager> {
 public:
  static inline Counts counts;
  int setting = 0;

 protected:
  void OnCreateSingleton() override { ++counts.created; }
};

// Reads another singleton from its own quit handler, as a manager does
// when it saves through a service at quit.
class QuitReader : public engine::Behaviour {
 public:
  // Quitting destroys the reader, so what it saw is kept here.
  static inline bool ranQuit = false;
  static inline SceneManager* seen = nullptr;
  void onApplicationQuit() override {
    ranQuit = true;
    seen = SceneManager::Instance();
  }
};

class MonoSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static counters and flags outlive each test's engine, so without this reset one test's hooks
    // would be counted in the next.
    SceneManager::counts = {};
    TemplatedManager::counts = {};
    QuitReader::ranQuit = false;
    QuitReader::seen = nullptr;
  }
  engine::testing::TestEngine t;
};

TEST_F(MonoSingletonTest, SceneObjectRegistersItselfWhenItWakes) {
  auto& go = GameObject::create("Managers");
  // Adding the component wakes it at once, so the create hook has already run and no Instance()
  // call is needed to register it.
  auto& placed = go.addComponent<SceneManager>();
  EXPECT_EQ(SceneManager::counts.created, 1);
  EXPECT_TRUE(placed.created());
  EXPECT_TRUE(go.keptAcrossSceneLoads());
  ASSERT_EQ(SceneManager::allMonoSingletons().size(), 1u);

  LogCapture log;
  EXPECT_EQ(SceneManager::Instance(), &placed);
  EXPECT_EQ(SceneManager::counts.created, 1);
  EXPECT_FALSE(log.contains("Created Right Now"));

  // The new scene is empty, so the manager is still found afterwards only because its object is
  // kept across loads.
  t.engine().loadScene([] {});
  t.step();
  EXPECT_EQ(SceneManager::Instance(), &placed);
}

TEST_F(MonoSingletonTest, SecondObjectOnlyTakesTheName) {
  auto& first = GameObject::create("First").addComponent<SceneManager>();
  auto& second = GameObject::create("Second").addComponent<SceneManager>();
  EXPECT_EQ(SceneManager::Instance(), &first);
  EXPECT_FALSE(second.created());
  // The later component is not destroyed. It stays unregistered, its create hook does not run, and
  // its object is renamed from "Second" to "First".
  EXPECT_EQ(second.gameObject().name(), "First");
  EXPECT_EQ(SceneManager::counts.created, 1);
}

TEST_F(MonoSingletonTest, CreatesAnEmptyObjectNamedAfterTheTypeOnce) {
  LogCapture log;
  SceneManager* made = SceneManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "SceneManager");
  EXPECT_EQ(SceneManager::counts.created, 1);
  EXPECT_EQ(made->seenFromCreate, made);
  // The log line carries the fully qualified type name, while the object above is named with the
  // bare "SceneManager".
  EXPECT_TRUE(log.contains("MonoSingleton (anonymous namespace)::SceneManager Created Right Now"));

  log.clear();
  EXPECT_EQ(SceneManager::Instance(), made);
  EXPECT_FALSE(log.contains("Created Right Now"));
  EXPECT_EQ(SceneManager::counts.created, 1);
}

TEST_F(MonoSingletonTest, UsesTheTemplateNamedAfterTheTypeWithOneCreateCall) {
  // The template is looked up by the bare type name, and the setting of 7 later proves that the
  // instance came from it.
  engine::Resources::current().add("TemplatedManager", [](GameObject* parent) -> GameObject& {
    auto& root = GameObject::create("FromTemplate", parent);
    root.addComponent<TemplatedManager>().setting = 7;
    return root;
  });
  TemplatedManager* made = TemplatedManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->setting, 7);
  // Adding the component inside the template already runs the create hook, so Instance() must not
  // run it a second time.
  EXPECT_EQ(TemplatedManager::counts.created, 1);
  EXPECT_EQ(TemplatedManager::allMonoSingletons().size(), 1u);
  EXPECT_EQ(t.engine().roots().size(), 1u);
}

TEST_F(MonoSingletonTest, TemplateWithoutTheComponentFallsBackToAnEmptyObject) {
  engine::Resources::current().add("TemplatedManager", [](GameObject* parent) -> GameObject& {
    return GameObject::create("Wrong", parent);
  });
  LogCapture log;
  TemplatedManager* made = TemplatedManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->setting, 0);
  EXPECT_TRUE(log.contains("has no", LogLevel::Error));
  // One root means the object named "Wrong" was not left as a second root beside the fallback.
  EXPECT_EQ(t.engine().roots().size(), 1u);
}

TEST_F(MonoSingletonTest, DestroyedManagerEndsOnceAndIsReplaced) {
  SceneManager* first = SceneManager::Instance();
  engine::destroy(first->gameObject());
  // The destruction is complete only after a frame, so the hook count is read after the step.
  t.step();
  EXPECT_EQ(SceneManager::counts.destroyed, 1);

  SceneManager* second = SceneManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->created());
  EXPECT_EQ(SceneManager::counts.created, 2);
  // Building the replacement must not run the first manager's destroy hook again.
  EXPECT_EQ(SceneManager::counts.destroyed, 1);
}

TEST_F(MonoSingletonTest, AfterQuitInstanceIsAbsentAndQuittingNeverCrashes) {
  SceneManager::Instance();
  // Placed after the manager: its quit handler runs once the manager has quit.
  GameObject::create("Reader").addComponent<QuitReader>();
  LogCapture log;
  t.engine().quit();
  EXPECT_TRUE(QuitReader::ranQuit);
  EXPECT_EQ(QuitReader::seen, nullptr);
  EXPECT_EQ(SceneManager::counts.destroyed, 1);
  // This warning comes from the reader's Instance() call during quit, which got null.
  EXPECT_TRUE(log.contains("Already Destroyed", LogLevel::Warning));

  log.clear();
  EXPECT_EQ(SceneManager::Instance(), nullptr);
  EXPECT_EQ(SceneManager::Instance(), nullptr);
  // Each call after quit warns anew: two calls, two warnings.
  EXPECT_EQ(log.count(LogLevel::Warning), 2u);
  EXPECT_EQ(SceneManager::counts.destroyed, 1);
}

TEST_F(MonoSingletonTest, NothingIsCreatedWhileQuitting) {
  GameObject::create("Reader").addComponent<QuitReader>();
  // No manager exists before this quit, so the reader's request is the first one. It must get
  // nothing built, since an object made now would appear late in the shutdown.
  t.engine().quit();
  EXPECT_TRUE(QuitReader::ranQuit);
  EXPECT_EQ(SceneManager::counts.created, 0);
  EXPECT_TRUE(t.engine().roots().empty());
}

TEST(MonoSingletonEngines, EachEngineStartsWithoutSingletons) {
  SceneManager* first = nullptr;
  {
    engine::testing::TestEngine t;
    first = SceneManager::Instance();
    ASSERT_NE(first, nullptr);
    t.engine().quit();
    // The quit flag is set for this engine only; the next engine below must start with it cleared
    // and with an empty registry.
    EXPECT_TRUE(SceneManager::isQuiting());
  }
  engine::testing::TestEngine t;
  EXPECT_FALSE(SceneManager::isQuiting());
  EXPECT_TRUE(SceneManager::allMonoSingletons().empty());
  SceneManager* second = SceneManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->created());
}

}  // namespace
