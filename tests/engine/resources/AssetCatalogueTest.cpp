/*
 * Runs the asset catalogue through starting, lookup by key, building templates and loading data
 * assets, on good and bad input. The fixture gives the catalogue a fake fetcher whose tasks stay
 * pending until the test answers them, so a test can look at the state between a request and its
 * result. Results are then awaited by stepping the engine, since the catalogue completes its work
 * in a later frame. Tests that need a ready catalogue call start() first.
 */
#include "engine/resources/AssetCatalogue.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/resources/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using test::Balance;
using test::TestAssetsRoot;
using testing::TestEngine;

// Records each request; the test answers each fetch when it wants.
class FakeFetcher final : public CatalogueFetcher {
 public:
  // Each call adds one request and one completion source at the same index. The returned task
  // stays pending until answer() or fail() completes that source.
  Task<std::string> fetch(const CatalogueRequest& request) override {
    requests.push_back(request);
    answers.emplace_back();
    return answers.back().task();
  }
  // Completes the newest fetch, so a fetch must have been made first and each one can be answered
  // once. Tests call this straight after initialize(), which relies on initialize() fetching
  // before it returns.
  void answer(std::string text) { answers.back().setResult(std::move(text)); }
  void fail(const std::string& why) { answers.back().setException(std::make_exception_ptr(CatalogueError(why))); }

  std::vector<CatalogueRequest> requests;
  std::vector<TaskCompletionSource<std::string>> answers;
};

// Turns a task's outcome into text, so one EXPECT_EQ checks both that it failed and why. A pending
// task is reported before result() is touched. Only CatalogueError is caught; another exception
// type leaves this function and fails the test.
template <typename T>
std::string failureOf(const Task<T>& task) {
  if (!task.isCompleted()) return "still pending";
  try {
    task.result();
  } catch (const CatalogueError& e) {
    return e.what();
  }
  return "succeeded";
}

// If the file can't be read, the error message is returned as the text.
std::string catalogueText() {
  std::string error;
  return readWholeFile(TestAssetsRoot::file("catalogue.json"), error).value_or(error);
}

class AssetCatalogueTest : public ::testing::Test {
 protected:
  AssetCatalogueTest() {
    // Registers the one template these tests build.
    Resources::current().add("PanelStack", [](GameObject* parent) -> GameObject& {
      return GameObject::create("PanelStack", parent);
    });
    // The default source for each test; those that read a real file, or want no source, replace it
    // before calling initialize().
    catalogue.setSource(fetcher, "https://cdn.test/catalogue.json");
  }

  // Starts the catalogue from the test data's catalogue file.
  void start() {
    // The fetch must still go to the fake fetcher, and the catalogue must not be ready yet: a
    // ready one makes no new fetch, so there would be nothing fresh to answer.
    Task<bool> started = catalogue.initialize();
    fetcher->answer(catalogueText());
    ASSERT_TRUE(t.runUntil([&] { return started.isCompleted(); }, 5));
    ASSERT_TRUE(started.result());
  }

  // Members are built in this order and destroyed in reverse: the assets root is there before the
  // engine and outlives it, and the current catalogue is looked up only once the engine exists.
  TestAssetsRoot root;
  TestEngine t;
  AssetCatalogue& catalogue = AssetCatalogue::current();
  std::shared_ptr<FakeFetcher> fetcher = std::make_shared<FakeFetcher>();
};

TEST_F(AssetCatalogueTest, StartsFromACatalogueFileInALaterFrame) {
  LogCapture logs;
  catalogue.setSource(std::make_shared<FileCatalogueFetcher>(), TestAssetsRoot::file("catalogue.json").string());
  Task<bool> started = catalogue.initialize();
  // Even a local file doesn't complete the start inside the call; the state is Starting until
  // frames have run.
  EXPECT_FALSE(started.isCompleted());
  EXPECT_EQ(catalogue.state(), AssetCatalogue::State::Starting);

  ASSERT_TRUE(t.runUntil([&] { return started.isCompleted(); }, 5));
  EXPECT_TRUE(started.result());
  EXPECT_EQ(catalogue.state(), AssetCatalogue::State::Ready);
  // An ASSERT, because the next line dereferences the entry.
  ASSERT_NE(catalogue.find("Balance"), nullptr);
  EXPECT_EQ(catalogue.find("Balance")->asset, "balance.json");
  EXPECT_EQ(catalogue.find("PanelStack")->templateName, "PanelStack");
  EXPECT_EQ(catalogue.find("Missing"), nullptr);
  EXPECT_EQ(logs.count(LogLevel::Error), 0u) << "a good start logs no error";
}

TEST_F(AssetCatalogueTest, ABadOrMissingCatalogueFailsTheStartWithALoggedError) {
  struct Case {
    const char* label;
    std::string text;  // empty: the fetch itself fails
    const char* logged;
  };
  const Case cases[] = {
      {"fetch failed", "", "start failed: connection refused"},
      {"not JSON", R"({"entries": [)", "not a valid catalogue"},
      {"not a list", R"({"entries": 5})", "entries: expected array"},
      {"no key", R"({"entries": [{"template": "PanelStack"}]})", "has no key"},
      {"both kinds", R"({"entries": [{"key": "A", "template": "T", "asset": "a.json"}]})", "exactly one of"},
      {"neither kind", R"({"entries": [{"key": "A"}]})", "exactly one of"},
      {"escaping asset", R"({"entries": [{"key": "A", "asset": "../secret.json"}]})", "outside the assets folder"},
      {"repeated key",
       R"({"entries": [{"key": "A", "template": "T"}, {"key": "A", "asset": "a.json"}]})", "repeats the key 'A'"},
  };
  // All cases share one catalogue, so each pass also shows that a failed start leaves it able to
  // fetch again. The log capture is made anew each time, so a message from an earlier case can't
  // satisfy a later one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture logs;
    Task<bool> started = catalogue.initialize();
    if (c.text.empty()) {
      fetcher->fail("connection refused");
    } else {
      fetcher->answer(c.text);
    }
    // The fetch has already been answered here, yet the task must still be pending.
    EXPECT_FALSE(started.isCompleted()) << "a failure is reported in a later frame";
    ASSERT_TRUE(t.runUntil([&] { return started.isCompleted(); }, 5));
    EXPECT_FALSE(started.result());
    EXPECT_EQ(catalogue.state(), AssetCatalogue::State::Failed);
    // In the repeated-key case the first entry for A is valid by itself, so this shows that a
    // failed start keeps none of the entries it had read.
    EXPECT_EQ(catalogue.find("A"), nullptr);
    EXPECT_TRUE(logs.contains(c.logged, LogLevel::Error));
  }

  // A missing file, and no source at all.
  LogCapture logs;
  catalogue.setSource(std::make_shared<FileCatalogueFetcher>(), TestAssetsRoot::file("absent.json").string());
  Task<bool> fromFile = catalogue.initialize();
  ASSERT_TRUE(t.runUntil([&] { return fromFile.isCompleted(); }, 5));
  EXPECT_FALSE(fromFile.result());
  EXPECT_TRUE(logs.contains("no file at", LogLevel::Error));
  // With a null fetcher the start still returns a task that completes with false, not an
  // exception.
  catalogue.setSource(nullptr, "");
  Task<bool> unset = catalogue.initialize();
  ASSERT_TRUE(t.runUntil([&] { return unset.isCompleted(); }, 5));
  EXPECT_FALSE(unset.result());
  EXPECT_TRUE(logs.contains("no catalogue source is set", LogLevel::Error));
}

// Covers the three ways initialize() can answer: a first call fetches, a call during a pending
// start joins it, and a call after success returns a finished task.
TEST_F(AssetCatalogueTest, TheRequestHookAddsHeadersAndAPendingStartIsShared) {
  catalogue.setRequestHook([](CatalogueRequest& request) {
    request.setHeader("GameVersion", "1.0.0");
    request.setHeader("gameversion", "1.4.2");  // replaces, whatever the case
  });
  Task<bool> first = catalogue.initialize();
  Task<bool> second = catalogue.initialize();

  // Two calls, one fetch: a single answer below completes both tasks.
  ASSERT_EQ(fetcher->requests.size(), 1u);
  EXPECT_EQ(fetcher->requests[0].location, "https://cdn.test/catalogue.json");
  // One header is left out of the two that were set, with the name's spelling and the value both
  // taken from the later call.
  EXPECT_EQ(fetcher->requests[0].headers, (std::vector<CatalogueRequest::Header>{{"gameversion", "1.4.2"}}));

  fetcher->answer(catalogueText());
  ASSERT_TRUE(t.runUntil([&] { return second.isCompleted(); }, 5));
  EXPECT_TRUE(first.result());
  EXPECT_TRUE(second.result());

  // No step is needed here, as the catalogue is already Ready, and the request count stays at 1.
  Task<bool> again = catalogue.initialize();
  EXPECT_TRUE(again.isCompleted() && again.result());
  EXPECT_EQ(fetcher->requests.size(), 1u);
}

TEST_F(AssetCatalogueTest, AStartThatFailedCanBeMadeAgain) {
  LogCapture logs;
  Task<bool> first = catalogue.initialize();
  fetcher->fail("HTTP 503");
  ASSERT_TRUE(t.runUntil([&] { return first.isCompleted(); }, 5));
  EXPECT_FALSE(first.result());

  // start() answers the newest fetch, which is the second one; the first source already holds its
  // exception.
  start();
  EXPECT_EQ(fetcher->requests.size(), 2u);
  EXPECT_EQ(catalogue.state(), AssetCatalogue::State::Ready);
}

TEST_F(AssetCatalogueTest, InstantiatingByKeyBuildsTheTemplateInALaterFrame) {
  start();
  auto& canvas = GameObject::create("Canvas");
  Task<Ref<GameObject>> loaded = catalogue.instantiateAsync("PanelStack", &canvas);
  // The request alone builds nothing: the canvas stays empty until the next step.
  EXPECT_FALSE(loaded.isCompleted());
  EXPECT_EQ(canvas.childCount(), 0u);

  t.step();
  // failureOf() puts the reason in the message if the load failed or is still pending.
  ASSERT_TRUE(loaded.isSucceeded()) << failureOf(loaded);
  const Ref<GameObject> stack = loaded.result();
  ASSERT_TRUE(stack);
  EXPECT_EQ(stack->path(), "Canvas/PanelStack");
}

TEST_F(AssetCatalogueTest, InstantiatingByKeyFailsWithTheReason) {
  struct Case {
    const char* key;
    const char* reason;
  };
  const Case cases[] = {
      {"Nope", "no catalogue entry 'Nope'"},
      {"Balance", "catalogue entry 'Balance' is a data asset, not a template"},
      {"Unregistered", "the template 'NoSuchTemplate' could not be built"},
  };
  LogCapture logs;
  // Asked for before start(), the load still returns a task, and its failure is read after one
  // step.
  Task<Ref<GameObject>> early = catalogue.instantiateAsync("PanelStack");
  t.step();
  EXPECT_EQ(failureOf(early), "the asset catalogue is not started");

  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Task<Ref<GameObject>> loaded = catalogue.instantiateAsync(c.key);
    t.step();
    EXPECT_EQ(failureOf(loaded), c.reason);
  }

  auto& overlay = GameObject::create("Overlay");
  Task<Ref<GameObject>> orphan = catalogue.instantiateAsync("PanelStack", &overlay);
  // The parent goes between the request and the step that would build the object, so the load has
  // to notice at build time that its parent is gone.
  t.engine().destroyImmediate(overlay);
  t.step();
  EXPECT_EQ(failureOf(orphan), "the parent of 'PanelStack' was destroyed");
  // Nor may the object turn up without a parent instead.
  EXPECT_EQ(t.engine().find("PanelStack"), nullptr);
}

TEST_F(AssetCatalogueTest, LoadingADataAssetByKeyBindsItsRecord) {
  start();
  LogCapture logs;
  // Three loads are requested together and one step settles them all, so the two failures don't
  // disturb the good one.
  Task<Balance> balance = catalogue.loadAssetAsync<Balance>("Balance");
  Task<Balance> broken = catalogue.loadAssetAsync<Balance>("Broken");
  Task<Balance> wrongKind = catalogue.loadAssetAsync<Balance>("PanelStack");
  EXPECT_FALSE(balance.isCompleted());
  t.step();
  ASSERT_TRUE(balance.isSucceeded()) << failureOf(balance);
  EXPECT_EQ(balance.result().startCoins, 250);
  EXPECT_EQ(failureOf(broken), "the data asset 'malformed.json' could not be read");
  EXPECT_EQ(failureOf(wrongKind), "catalogue entry 'PanelStack' is a template, not a data asset");
}

}  // namespace
}  // namespace engine
