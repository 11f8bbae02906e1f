// The gameplay tutorials' built-in configurer data: read at boot into the
// scene's configurer loader; a bad file leaves the tutorials their defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tests/support/ScreenLegibility.h"
#include "items/RewardsBarPrefabHandler.h"
#include "items/RewardsBarPresentation.h"
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/GamePlayTutorialConfigurers.h"
#include "tutorials/TutorialStepPresentation.h"
#include "tutorials/TutorialsMasterConfigurersAddressableLoader.h"

namespace {

// The constructor body runs after the members are initialised, so the engine `t` already exists
// when the game object is created. `loader` does not own anything: the component belongs to its
// game object in the scene, and the tests fill it through LoadGamePlayTutorialConfigurers.
struct GamePlayTutorialConfigurers : ::testing::Test {
  GamePlayTutorialConfigurers() {
    loader = &engine::GameObject::create("TutorialMasterManager").addComponent<TutorialsMasterConfigurersAddressableLoader>();
  }
  engine::testing::TestEngine t;
  TutorialsMasterConfigurersAddressableLoader* loader = nullptr;
};

TEST_F(GamePlayTutorialConfigurers, TheBuiltInDataFillsEachTutorialWithTheEntriesItsFactoryReads) {
  ASSERT_TRUE(LoadGamePlayTutorialConfigurers(*loader));
  const struct {
    const char* name;
    const TutorialsMasterConfigurersAddressableLoader::Service& service;
    // Expected length of both lists of a service. It is not the number of steps a tutorial has:
    // the second tutorial's data holds 16 entries while its factory builds 10 steps, so an entry's
    // index must not be taken for a step's index there.
    std::size_t entries;
  } tutorials[] = {{"first", loader->FirstGamePlayTutorialConfigurerService(), 18},
                   {"second", loader->SecondGamePlayTutorialConfigurerService(), 16},
                   {"third", loader->ThirdGamePlayTutorialConfigurerService(), 1}};
  // The prefab names in the data are looked up in this registry below, so the templates have to be
  // added before the loop asks for them.
  TutorialStepPrefab::AddTemplates(engine::Resources::current());
  for (const auto& tutorial : tutorials) {
    SCOPED_TRACE(tutorial.name);
    // An assertion that ends the test, because the lines after it dereference the service.
    ASSERT_TRUE(tutorial.service);
    EXPECT_EQ(tutorial.service->presentationConfigurers.size(), tutorial.entries);
    EXPECT_EQ(tutorial.service->stepConfigurers.size(), tutorial.entries);
    for (const auto& entry : tutorial.service->presentationConfigurers) {
      EXPECT_TRUE(engine::Resources::current().has(entry.prefabAsset)) << entry.prefabAsset;
    }
  }
  const auto& second = loader->SecondGamePlayTutorialConfigurerService()->presentationConfigurers;
  // Indices count from 0, so the fifteenth entry is 14. The overlay test below shows this same
  // entry with the Step15 controller. Entry 6 pins that a face written as a word in the file
  // arrives as the matching enum value.
  EXPECT_EQ(second[14].prefabAsset, "SecondGamePlayTutorialStep15Prefab");
  EXPECT_EQ(second[6].faceExpression, MessageImpressionType::Sad);
}

// Every step of the first tutorial, configured from the built-in data and
// shown without a target, finds its controller and puts a Persian text in
// front of the player: its configured message or its template's own.
TEST_F(GamePlayTutorialConfigurers, EveryFirstTutorialStepShowsItsControllerAndAText) {
  ASSERT_TRUE(LoadGamePlayTutorialConfigurers(*loader));
  TutorialStepPrefab::AddTemplates(engine::Resources::current());
  // Show is handed no parent below, so the root canvas has to stand before the first overlay is
  // made.
  engine::ui::Canvas::createRoot("Canvas");
  t.step();
  TarnwickTutorialConfigurerService& service = *loader->FirstGamePlayTutorialConfigurerService();
  for (int step = 0; step < FirstGamePlayTutorialStepCount; ++step) {
    SCOPED_TRACE(step);
    std::unique_ptr<TarnwickTutorialStepPresentationBase> presentation = MakeFirstGamePlayTutorialPresentation(step);
    ASSERT_NE(presentation, nullptr);
    // In the first tutorial, step number and entry index are the same, which is why `step` serves
    // both the presentation and the service.
    service.Configure(static_cast<std::size_t>(step), *presentation);
    // Made anew for each step and after Configure, so the count covers just this step's Show and
    // the waits that follow it.
    engine::LogCapture log(engine::LogLevel::Warning);
    presentation->Show({}, 0);
    // The controller tests give 2.5 s as the longest wait before a message appears. With a shorter
    // run the container of that step would still be hidden when it is checked.
    t.runFor(2.6);  // the longest of the controllers' own waits
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    ASSERT_TRUE(presentation->mainPresentaionPrefab);
    auto* controller = presentation->mainPresentaionPrefab->getComponent<TutorialStepPrefab>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->container->activeInHierarchy());
    const std::string& shown = controller->messageBoxManager->messageText->text();
    EXPECT_FALSE(shown.empty());
    // In UTF-8 the letters U+0600 to U+063F begin with the byte D8; alef, U+0627, is D8 A7, for
    // example. One such byte is enough to pass, while a text made solely of letters led by D9, DA
    // or DB would not pass.
    EXPECT_NE(shown.find("\xD8"), std::string::npos) << "Arabic-script letters: " << shown;
    // The overlay goes before the next one is shown, and the step lets the removal take effect, so
    // two steps' overlays never overlap.
    presentation->Destroy();
    t.step();
  }
}

// Each overlay of the three tutorials, as configured, over a screen with a
// key to ring: its text and its taps fit where the player reads and taps them.
TEST_F(GamePlayTutorialConfigurers, EveryGamePlayTutorialOverlayCanBeRead) {
  ASSERT_TRUE(LoadGamePlayTutorialConfigurers(*loader));
  TutorialStepPrefab::AddTemplates(engine::Resources::current());
  engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
  engine::ui::Button& key = engine::ui::createButton(canvas, "Key", "س");
  // Both anchors are the same point, so the key keeps the size set below instead of stretching
  // with the canvas.
  key.transform().setAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
  key.transform().setSize({110, 150});
  t.step();
  // One overlay to check. `service` refers to the loader's service and `entry` is the index in
  // that service's data. The unique_ptr makes the struct move-only, so the list is filled from
  // temporaries and walked by reference.
  struct Shown {
    std::string name;
    std::unique_ptr<TarnwickTutorialStepPresentationBase> presentation;
    TarnwickTutorialConfigurerService& service;
    std::size_t entry;
    bool target;
    engine::GameObject* ringed = nullptr;  // none: the key
  };
  std::vector<Shown> overlays;
  TarnwickTutorialConfigurerService& first = *loader->FirstGamePlayTutorialConfigurerService();
  // First-tutorial steps that are shown with a target. Step 12 gets a ring around the key, for
  // example, while step 6 is checked as a plain message.
  const std::set<int> keySteps = {1, 2, 3, 4, 5, 12, 13, 14, 15, 16};
  for (int step = 0; step < FirstGamePlayTutorialStepCount; ++step) {
    overlays.push_back({"first-" + std::to_string(step), MakeFirstGamePlayTutorialPresentation(step), first,
                        static_cast<std::size_t>(step), keySteps.contains(step)});
  }
  TarnwickTutorialConfigurerService& second = *loader->SecondGamePlayTutorialConfigurerService();
  // Entry 14 is left out here because it has another controller and rings a reward; it is added
  // further down. Of these six, 0, 1 and 6 have no target and 7, 11 and 15 ring the key.
  for (std::size_t entry : {0u, 1u, 6u, 7u, 11u, 15u}) {
    overlays.push_back({"second-" + std::to_string(entry),
                        std::make_unique<TutorialStepPresentation<SecondGamePlayTutorialStepPrefab>>(), second, entry,
                        entry >= 7});
  }
  // The menu's rewards bar, for the step that rings one of its rewards.
  Modules::GameProgress::Rewards::RewardsBarPrefabHandler::AddTemplate(engine::Resources::current());
  engine::GameObject* bar =
      engine::Resources::current().instantiate(Modules::GameProgress::Rewards::RewardsBarPresentation::TemplateName, &canvas);
  ASSERT_NE(bar, nullptr);
  bar->transform().setAnchors({0.5f, 0.75f}, {0.5f, 0.75f});
  t.step();
  engine::GameObject* reward =
      bar->getComponent<Modules::GameProgress::Rewards::RewardsBarPrefabHandler>()->GetRewardsBarTutorialObjetcs(1);
  // Checked here because a null `ringed` means "ring the key": without this, a missing reward
  // would quietly turn the check into one of the wrong target.
  ASSERT_NE(reward, nullptr);
  overlays.push_back({"second-14", std::make_unique<TutorialStepPresentation<SecondGamePlayTutorialStep15Prefab>>(),
                      second, 14, true, reward});
  overlays.push_back({"third-0", std::make_unique<TutorialStepPresentation<ThirdGamePlayTutorialStepPrefab>>(),
                      *loader->ThirdGamePlayTutorialConfigurerService(), 0, true});
  for (Shown& shown : overlays) {
    SCOPED_TRACE(shown.name);
    shown.service.Configure(shown.entry, *shown.presentation);
    // The target has to be in place when Show runs. Overlays without one leave the field as it is.
    if (shown.target) shown.presentation->TargetHighlightObject = shown.ringed ? shown.ringed : &key.gameObject();
    shown.presentation->Show({}, 0);
    t.runFor(3);  // past every wait and every tween
    ASSERT_TRUE(shown.presentation->mainPresentaionPrefab);
    // The picture's name holds the overlay's name, as in tutorial-first-0.png, so the overlays do
    // not overwrite each other's pictures.
    const auto problems = screencheck::check(
        t.engine(), *shown.presentation->mainPresentaionPrefab,
        {.picture = (std::filesystem::path(::testing::TempDir()) / ("tutorial-" + shown.name + ".png")).string()});
    EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
    shown.presentation->Destroy();
    t.step();
  }
}

TEST_F(GamePlayTutorialConfigurers, ABadFileIsLoggedAndLeavesTheTutorialsTheirDefaults) {
  engine::testing::ScratchFolder folder;
  const std::filesystem::path root = engine::assetsRoot();
  // Read while the assets root still points at the real assets; after the switch below the same
  // relative path leads into the scratch folder.
  std::ifstream builtIn(root / GamePlayTutorialConfigurersAsset);
  const std::string good((std::istreambuf_iterator<char>(builtIn)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(good.empty());
  // Replaces the first occurrence of `cut`. If it is not found the good text comes back unchanged,
  // loads, and fails the EXPECT_FALSE below, so a change in the data file's wording or layout
  // shows up here.
  auto without = [&good](const std::string& cut, const std::string& put) {
    std::string text = good;
    const std::size_t at = text.find(cut);
    if (at != std::string::npos) text.replace(at, cut.size(), put);
    return text;
  };
  const struct {
    const char* name;
    std::string text;  // none: no file at all
    bool written;
  } cases[] = {
      {"missing", "", false},
      {"cut short", good.substr(0, good.size() / 2), true},
      {"not JSON", "\x01garbage", true},
      {"an unknown face", without("\"Sad\"", "\"Angry\""), true},
      {"a delay that is not a number", without("\"showDelay\": 500", "\"showDelay\": \"soon\""), true},
  };
  // Puts the assets root back however the test ends, including an ASSERT that returns early, so
  // tests run later in the same process find the real assets.
  struct RootRestored {
    std::filesystem::path root;
    ~RootRestored() { engine::setAssetsRoot(root); }
  } restored{root};
  engine::setAssetsRoot(folder.path());
  // std::ofstream creates no folders, so this one is made before the cases write into it.
  std::filesystem::create_directories(folder.path() / "tutorials");
  // Shared pointers compare by address, so a service replaced by another with equal contents would
  // be noticed too.
  const auto kept = std::make_shared<TarnwickTutorialConfigurerService>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the file of the previous case; removing one that is not there is no error.
    std::filesystem::remove(folder.path() / GamePlayTutorialConfigurersAsset);
    if (c.written) std::ofstream(folder.path() / GamePlayTutorialConfigurersAsset) << c.text;
    // The first tutorial starts with a service and the second without, so each case shows that a
    // failed load neither replaces a service nor fills in a missing one.
    loader->firstGamePlayTutorialConfigurerService = kept;
    loader->secondGamePlayTutorialConfigurerService = nullptr;
    engine::LogCapture log;
    EXPECT_FALSE(LoadGamePlayTutorialConfigurers(*loader));
    EXPECT_GE(log.count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(loader->firstGamePlayTutorialConfigurerService, kept);
    EXPECT_EQ(loader->secondGamePlayTutorialConfigurerService, nullptr);
    EXPECT_EQ(loader->thirdGamePlayTutorialConfigurerService, nullptr);
  }
  // Too few entries for a tutorial's factory.
  {
    // The text stays valid JSON, but a one-entry list becomes empty. The match includes line
    // breaks and indentation exactly. The temporary stream closes at the end of the statement, so
    // the file is complete before the load below reads it.
    std::ofstream(folder.path() / GamePlayTutorialConfigurersAsset)
        << without("\"configurers\": [\n        {\n          \"autoProceedDelay\": 0,\n          \"showDelay\": 500\n        }\n      ]",
                   "\"configurers\": []");
    engine::LogCapture log;
    EXPECT_FALSE(LoadGamePlayTutorialConfigurers(*loader));
    EXPECT_TRUE(log.contains("needs 1 of each", engine::LogLevel::Error));
    EXPECT_EQ(loader->thirdGamePlayTutorialConfigurerService, nullptr);
  }
}

}  // namespace
