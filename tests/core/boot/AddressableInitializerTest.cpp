#include "core/boot/AddressableInitializer.h"

#include "core/boot/ClientVersionHandler.h"
#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "platform/android/RecordingDevice.h"
#include "tutorials/TutorialMasterManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

struct Loader : ::testing::Test {
  engine::testing::TestEngine t;
  // The process id and the test name keep the folders of tests that run at the same time apart.
  fs::path dir = fs::temp_directory_path() / ("tw-loader-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  AddressableInitializer* loader = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* overlay = nullptr;
  engine::GameObject* back = nullptr;
  engine::ui::Text* status = nullptr;
  std::unique_ptr<engine::PreferenceStore> preferences;
  std::vector<std::string> built;

  void SetUp() override {
    fs::create_directories(dir);
    preferences = std::make_unique<engine::PreferenceStore>(dir);
    auto& resources = engine::Resources::current();
    for (const char* name : {"SaveStoreManager", "PoorInternetConnection", "Footer", "Highlighter", "Help",
                             "AlertSystem", "LogViewer", "LoadingPanel"}) {
      // The name is captured by value. It points to a string literal, so it stays valid after the
      // loop, when the loader calls the factory.
      resources.add(name, [this, name](engine::GameObject* parent) -> engine::GameObject& {
        built.emplace_back(name);
        return engine::GameObject::create(name, parent);
      });
    }
    resources.add("PanelStack", [](engine::GameObject* parent) -> engine::GameObject& {
      auto& root = engine::GameObject::create("PanelStack", parent);
      root.addComponent<engine::PanelStack>();
      root.addComponent<engine::PanelPusher>().panelTemplate = "LoadingPanel";
      return root;
    });
    addNotificationSystemTemplate(resources);
    writeCatalogue(true);

    canvas = &engine::ui::Canvas::createRoot("Canvas").gameObject();
    back = &engine::ui::createImage(*canvas, "Back").gameObject();
    overlay = &engine::GameObject::create("Overlay", canvas);
    // The service exists before the loader runs. The catalogue also lists "NotificationSystem",
    // and the loader must leave this one in place.
    buildNotificationSystem(overlay, loadNotificationSystemData());
    engine::GameObject::create("TutorialMasterManager").addComponent<TutorialMasterManager>().preferences =
        preferences.get();
    auto& object = engine::GameObject::create("AddressableInitializer");
    // Opened before the loader is added and kept until SetUp ends, so all of the loader's fields
    // are assigned within one batch.
    engine::Engine::LifecycleBatch batch(t.engine());
    loader = &object.addComponent<AddressableInitializer>();
    status = &engine::ui::createText(*canvas, "Status");
    loader->status = status;
    loader->progressBar = &engine::ui::createSlider(*canvas, "Progress");
    loader->loadingAlert = &engine::ui::createText(*canvas, "LoadingAlert").gameObject();
    loader->back = back;
    loader->overlay = overlay;
    loader->canvas = canvas;
    // The watchdog's limit in seconds. It is longer than the restart countdown, so the failure
    // test can see the relaunch at about 10 s before the popup at about 12 s.
    loader->waitTime = 12;
  }
  void TearDown() override { fs::remove_all(dir); }

  // The source is set in both cases. When the catalogue is absent its path names no file, so the
  // failure comes from the fetch itself.
  void writeCatalogue(bool present) {
    const fs::path file = dir / "catalogue.json";
    if (present) {
      std::ofstream out(file);
      out << R"({"entries": [)";
      bool first = true;
      for (const char* key : {"SaveStoreManager", "PoorInternetConnection", "Footer", "Highlighter",
                              "NotificationSystem", "Help", "AlertSystem", "PanelStack", "LogViewer", "LoadingPanel"}) {
        // The comma goes in front of each entry but the first, because JSON allows no trailing
        // comma.
        out << (first ? "" : ",") << R"({"key": ")" << key << R"(", "template": ")" << key << R"("})";
        first = false;
      }
      out << "]}";
    } else {
      fs::remove(file);
    }
    engine::AssetCatalogue::current().setSource(std::make_shared<engine::FileCatalogueFetcher>(), file.string());
  }
  bool popupShown(const std::string& key) const {
    const auto& active = NotificationSystem::ActiveNotifications();
    return std::find(active.begin(), active.end(), key) != active.end();
  }
};

TEST_F(Loader, LoadsTheAppWideTemplatesAndPushesTheFirstPanel) {
  // The log viewer is left out of production builds, so a non-production environment is needed to
  // find it under the overlay.
  ClientVersionHandler::CurrentBuildEnvironment = BuildEnvironment::Local;
  t.step();
  loader->StartOperation();
  t.runFor(3);
  EXPECT_TRUE(loader->isDownloading);
  engine::GameObject* stack = canvas->findChild("PanelStack");
  ASSERT_NE(stack, nullptr) << engine::testing::dumpScene(t.engine());
  // Back was created first and has index 0. The stack therefore sits directly after it and ahead
  // of the overlay, although the overlay was created earlier.
  EXPECT_EQ(stack->siblingIndex(), 1u);
  ASSERT_NE(stack->getComponent<engine::PanelStack>()->top(), nullptr);
  EXPECT_EQ(stack->getComponent<engine::PanelStack>()->top()->templateName(), "LoadingPanel");
  EXPECT_FALSE(back->activeSelf());
  for (const char* key : {"PoorInternetConnection", "Footer", "Highlighter", "Help", "AlertSystem", "LogViewer"}) {
    EXPECT_NE(overlay->findChild(key), nullptr) << key;
  }
  // The app-wide notification template does not replace the boot's service.
  EXPECT_EQ(t.engine().roots().front()->name(), "SaveStoreManager");
  EXPECT_TRUE(TutorialMasterManager::Instance()->started());
  EXPECT_FLOAT_EQ(loader->progressBar->value(), 1);
  // Brings the total to 23 s, well past the 12 s limit, to show that a successful start stops the
  // watchdog.
  t.runFor(20);
  EXPECT_FALSE(popupShown("connectionError"));
}

TEST_F(Loader, ProductionNeverLoadsTheLogViewer) {
  ClientVersionHandler::CurrentBuildEnvironment = BuildEnvironment::Prod;
  t.step();
  loader->StartOperation();
  t.runFor(1);
  // Checks the factory calls instead of the scene, so a viewer that was built and then removed
  // would be caught too. The Footer count shows that loading did take place.
  EXPECT_EQ(std::count(built.begin(), built.end(), "LogViewer"), 0);
  EXPECT_EQ(std::count(built.begin(), built.end(), "Footer"), 1);
  // The environment is static and outlives the engine, so it is cleared for the tests that follow.
  ClientVersionHandler::CurrentBuildEnvironment.reset();
}

TEST_F(Loader, AFailedStartCountsDownAndRestartsAndTheWatchdogTellsThePlayer) {
  // Replaces the good catalogue from SetUp before the loader has started.
  writeCatalogue(false);
  t.step();
  engine::LogCapture log;
  loader->StartOperation();
  t.runFor(0.5);
  EXPECT_FALSE(loader->isDownloading);
  EXPECT_NE(status->text().find(AddressableInitializer::FailureReason), std::string::npos) << status->text();
  EXPECT_NE(status->text().find("<color=red>9</color>"), std::string::npos) << status->text();
  auto* device = platform::android::Android::current().recorder();
  // At 0.5 s the countdown shows 9, and at 9.5 s it shows 0 with no relaunch yet. The next 0.6 s
  // takes it to 10.1 s, by which time the single relaunch has happened.
  t.runFor(9.0);
  EXPECT_NE(status->text().find("<color=red>0</color>"), std::string::npos) << status->text();
  EXPECT_EQ(device->relaunches, 0);
  t.runFor(0.6);
  EXPECT_EQ(device->relaunches, 1);
  EXPECT_FALSE(popupShown("connectionError"));
  // Reaches 12.1 s, just past the 12 s limit. The failed start did not stop the watchdog, so the
  // player is now told.
  t.runFor(2);
  EXPECT_TRUE(popupShown("connectionError"));
}

TEST_F(Loader, EveryCatalogueRequestCarriesTheGameVersion) {
  t.engine().application().version = "1.4.2";
  engine::CatalogueRequest request;
  // An old value is already present, so the check on the size proves that the header is replaced
  // and not added a second time.
  request.headers = {{"GameVersion", "old"}};
  AddressableInitializer::AddCustomHeader(request);
  ASSERT_EQ(request.headers.size(), 1u);
  EXPECT_EQ(request.headers[0].second, "1.4.2");
}

TEST_F(Loader, PlayersBeforeTheThirdTutorialSeeTheNoticeInsteadOfTheBar) {
  t.step();
  EXPECT_TRUE(loader->loadingAlert->activeSelf());
  EXPECT_FALSE(loader->progressBar->gameObject().activeSelf());
  preferences->setInt(TutorialMasterManager::ThirdGamePlayTutorialKey, 1);
  // The choice between notice and bar is made in start(), which has already run in the first
  // frame. It is called again so that it reads the changed preference.
  loader->start();
  EXPECT_FALSE(loader->loadingAlert->activeSelf());
  EXPECT_TRUE(loader->progressBar->gameObject().activeSelf());
}

}  // namespace
