/*
 * Tests small helper containers: a dictionary saved as two lists, padding for scroll lists, a data
 * cache, a resource list read from JSON, and a component that keeps the screen awake. The tests do
 * not depend on each other, and only the last one needs a running engine. The dictionary has to be
 * told before a save and after a load, because its entries and its two lists are separate copies.
 */
#include "core/containers/DataCacheBase.h"
#include "core/containers/KeepScreenOn.h"
#include "core/containers/ResourceContainer.h"
#include "core/containers/ScrollDataPadder.h"
#include "core/containers/SerializableDictionary.h"

#include "engine/testing/TestEngine.h"
#include "json/Json.h"

#include <gtest/gtest.h>

namespace {

using Icons = SerializableDictionary<int, std::string>;

TEST(SerializableDictionary, RoundTripsThroughItsTwoLists) {
  Icons saved;
  // Inserted as 2, then 1; the map orders by key, so the result is expected as 1, 2.
  saved[2] = "a";
  saved[1] = "b";
  // Copies the entries into the lists that are written; without it the text would lack them.
  saved.OnBeforeSerialize();
  const std::string text = json::write(saved);

  json::Result<Icons> loaded = json::read<Icons>(text);
  ASSERT_TRUE(loaded) << loaded.error().describe();
  loaded->OnAfterDeserialize();
  using Entries = std::map<int, std::string>;
  // Binds to the std::map base, so the comparison below is between plain maps.
  const Entries& entries = *loaded;
  EXPECT_EQ(entries, (Entries{{1, "b"}, {2, "a"}}));
}

TEST(SerializableDictionary, LoadFailsWhenTheListsDoNotPairUp) {
  Icons d = *json::read<Icons>(R"({"keys":[1,2,3],"values":["a","b"]})");
  try {
    d.OnAfterDeserialize();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "There are 3 keys and 2 values after deserialization. Make sure they match.");
  }
  // A failed load leaves no partial entries; the same holds for the repeated key below.
  EXPECT_TRUE(d.empty());

  Icons twice = *json::read<Icons>(R"({"keys":[1,1],"values":["a","b"]})");
  EXPECT_THROW(twice.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_TRUE(twice.empty());
}

TEST(ScrollDataPadder, RepeatsTheSourceUpToTheSlots) {
  const std::vector<char> abc{'a', 'b', 'c'};
  // Seven slots from three items: two full rounds make six, and one more 'a' fills the last.
  EXPECT_EQ(ScrollDataPadder::PadForVisibleSlots(abc, 7), (std::vector<char>{'a', 'b', 'c', 'a', 'b', 'c', 'a'}));
  // With fewer slots than items the source comes back whole, not cut to two.
  EXPECT_EQ(ScrollDataPadder::PadForVisibleSlots(abc, 2), abc);
  EXPECT_TRUE(ScrollDataPadder::PadForVisibleSlots(std::vector<char>{}, 5).empty());
}

struct Difficulty : DataCacheBase<int> {};

TEST(DataCacheBase, StoresAndNeverCallsTheCallback) {
  Difficulty cache;
  bool called = false;
  cache.SetData(4, [&] { called = true; });
  EXPECT_EQ(cache.GetData(), 4);
  EXPECT_FALSE(called);
}

struct Card {
  std::string id;
  static constexpr auto jsonMembers = json::members(json::member("id", &Card::id));
};
struct CardContainer : ResourceContainer<Card> {};

TEST(ResourceContainer, ReadsItsResources) {
  json::Result<ResourceContainer<Card>> c = json::read<ResourceContainer<Card>>(R"({"resources":[{"id":"x"},{"id":"y"}]})");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->resources.size(), 2u);
  EXPECT_EQ(c->resources[1].id, "y");
}

TEST(KeepScreenOn, NeverSleepsWhileInFront) {
  engine::testing::TestEngine t;
  auto& app = t.engine().application();
  auto& go = engine::GameObject::create("Screen");
  go.addComponent<KeepScreenOn>();
  t.step();
  EXPECT_EQ(app.sleepTimeout, engine::Application::kNeverSleep);
  // A pause hands the timeout back to the system and resuming claims it again; destroying the
  // object must release it too.
  t.engine().setPaused(true);
  EXPECT_EQ(app.sleepTimeout, engine::Application::kSystemSleepSetting);
  t.engine().setPaused(false);
  EXPECT_EQ(app.sleepTimeout, engine::Application::kNeverSleep);
  engine::destroy(go);
  t.step();
  EXPECT_EQ(app.sleepTimeout, engine::Application::kSystemSleepSetting);
}

}  // namespace
