/*
 * Checks how named templates are registered and built into game objects. Each test creates a
 * TestEngine before it takes Resources::current(), adds factories by name and calls instantiate.
 * That call passes the parent to the factory and returns the new root, or null when the name is
 * unknown or the factory throws. Lifecycle callbacks wait until the factory has finished, and
 * Labelled components record them in a list owned by the test.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::TestEngine;

// Records what it saw of its field when its lifecycle callbacks ran.
class Labelled : public Behaviour {
 public:
  explicit Labelled(std::vector<std::string>& seen) : seen_(&seen) {}
  std::string label;

  void awake() override { seen_->push_back("awake:" + label); }
  void onEnable() override { seen_->push_back("enable:" + label); }

 private:
  std::vector<std::string>* seen_;
};

TEST(Resources, FactoryFieldsAreSetBeforeAwakeAndTheRootIsPlacedUnderTheParent) {
  // Declared before the engine so that it is destroyed after it, because the components keep a
  // pointer to this list.
  std::vector<std::string> seen;
  TestEngine t;
  Resources& resources = Resources::current();
  resources.add("Panel", [&](GameObject* parent) -> GameObject& {
    auto& root = GameObject::create("Panel", parent);
    auto& body = GameObject::create("Body", &root);
    // The label is assigned after addComponent returns. A callback run inside addComponent would
    // record "awake:" instead of "awake:root".
    root.addComponent<Labelled>(seen).label = "root";
    body.addComponent<Labelled>(seen).label = "body";
    return root;
  });
  auto& canvas = GameObject::create("Canvas");

  GameObject* panel = resources.instantiate("Panel", &canvas);

  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), &canvas);
  EXPECT_EQ(panel->path(), "Canvas/Panel");
  EXPECT_NE(panel->findChild("Body"), nullptr);
  // The parent comes before the child, and each object gets both callbacks before the next one
  // starts.
  EXPECT_EQ(seen, (std::vector<std::string>{"awake:root", "enable:root", "awake:body", "enable:body"}));

  // Each instantiation is a new copy.
  GameObject* second = resources.instantiate("Panel", nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, panel);
  EXPECT_EQ(second->parent(), nullptr);
}

TEST(Resources, AnUnknownNameIsLoggedAndYieldsNothing) {
  TestEngine t;
  LogCapture logs;
  Resources& resources = Resources::current();
  resources.add("Known", [](GameObject* parent) -> GameObject& { return GameObject::create("Known", parent); });

  EXPECT_TRUE(resources.has("Known"));
  // Names are matched with their case.
  EXPECT_FALSE(resources.has("known"));
  EXPECT_EQ(resources.instantiate("Missing"), nullptr);
  EXPECT_TRUE(logs.contains("no template named 'Missing'", LogLevel::Error));
  EXPECT_EQ(t.engine().roots().size(), 0u);
}

TEST(Resources, AFactoryThatThrowsLeavesNothingBehindAndRunsNoCallbacks) {
  std::vector<std::string> seen;
  TestEngine t;
  LogCapture logs;
  Resources& resources = Resources::current();
  resources.add("Faulty", [&](GameObject* parent) -> GameObject& {
    auto& root = GameObject::create("Faulty", parent);
    root.addComponent<Labelled>(seen).label = "half";
    GameObject::create("Child", &root);
    // By now a root with a component and a child exists, so instantiate has to remove a partly
    // built tree.
    throw std::runtime_error("sprite sheet missing");
  });
  auto& overlay = GameObject::create("Overlay");
  GameObject::create("Existing", &overlay);

  EXPECT_EQ(resources.instantiate("Faulty", &overlay), nullptr);
  // Without a parent the partial object would remain as a scene root. The single root counted
  // below is the overlay.
  EXPECT_EQ(resources.instantiate("Faulty"), nullptr);

  EXPECT_TRUE(logs.contains("template 'Faulty' failed to build: sprite sheet missing", LogLevel::Error));
  ASSERT_EQ(overlay.childCount(), 1u);
  EXPECT_EQ(overlay.child(0)->name(), "Existing");
  EXPECT_EQ(t.engine().roots().size(), 1u);
  EXPECT_TRUE(seen.empty());
}

TEST(Resources, RegisteringANameAgainReplacesItsFactory) {
  TestEngine t;
  LogCapture logs;
  Resources& resources = Resources::current();
  // The objects are not named "Toast", so the name shows which factory ran.
  resources.add("Toast", [](GameObject* parent) -> GameObject& { return GameObject::create("Old", parent); });
  resources.add("Toast", [](GameObject* parent) -> GameObject& { return GameObject::create("New", parent); });
  GameObject* toast = resources.instantiate("Toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->name(), "New");
  EXPECT_TRUE(logs.contains("registered again", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
