/*
 * Runs the client's version check against an environment document on the local server and looks at
 * what the player gets: a boot or a popup. A test first shapes the document, then creates a Check,
 * which builds a fresh engine and scene, and then calls outcome to run frames until something
 * happens. The document lives on the server and is shared by the tests, so it is reset before and
 * after use. The helpers that edit it use a short-lived engine of their own, which is gone before
 * the Check creates another.
 */
#include "core/boot/ClientVersionHandler.h"

#include "core/localization/LocalizationController.h"
#include "core/managers/MasterManager.h"
#include "core/notifications/NotificationPanel.h"
#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "engine/core/Log.h"
#include "engine/ui/testing/UiTesting.h"
#include "menu/ReportBug.h"
#include "platform/android/RecordingDevice.h"
#include "shop/MarketplaceManager.h"
#include "tests/core/boot/BootServer.h"

#include <gtest/gtest.h>

namespace {

using boot::test::settle;

// One check of the environment document against a fresh engine.
struct Check {
  // Declared first, so the engine exists before the initialiser of device asks for the current
  // Android instance, and is destroyed after the other members.
  engine::testing::TestEngine t;
  ClientVersionHandler* handler = nullptr;
  Managers::MasterManager* master = nullptr;
  platform::android::RecordingDevice* device = platform::android::Android::current().recorder();
  int versionOk = 0;

  // Puts together the services that the handler's results lead to: localised popups, the boot
  // manager, the support page and the store. The chosen environment is static, so the value left
  // by an earlier Check is cleared first. The handler comes last and gets its settings before
  // outcome runs a frame.
  explicit Check(const std::string& appVersion, BuildEnvironment environment = BuildEnvironment::Local,
                 std::string url = boot::test::serverUrl() + "/environment.json") {
    t.engine().application().version = appVersion;
    ClientVersionHandler::CurrentBuildEnvironment.reset();
    engine::GameObject::create("LocalizationController").addComponent<Modules::Notification::LocalizationController>();
    buildNotificationSystem(nullptr, loadNotificationSystemData());
    auto& boot = engine::GameObject::create("Boot");
    master = &boot.addComponent<Managers::MasterManager>();
    boot.addComponent<ReportBug>().supportUrl = "https://support.example/chat";
    auto& store = engine::GameObject::create("Marketplace");
    store.addComponent<CafeBazaar>().appPageUrl = "https://store.example/app";
    store.addComponent<MarketplaceManager>();
    auto& object = engine::GameObject::create("ClientVersionHandler");
    handler = &object.addComponent<ClientVersionHandler>();
    handler->jsonURL = std::move(url);
    handler->buildEnvironment = environment;
    handler->connectionType = ConnectionType::Rest;
    handler->onVersionOk += [this] { ++versionOk; };
  }

  // Returns null when no popup with that key is open, so a caller that goes on to use its buttons
  // should have checked the outcome first.
  static NotificationPanel* popup(const std::string& key) {
    const auto& open = NotificationSystem::ActiveNotificationObjects();
    const auto it = open.find(key);
    return it == open.end() ? nullptr : it->second.get();
  }
  // Runs until a popup shows or the boot starts; the popup's key, "boot", or "" (nothing).
  std::string outcome() {
    // Passes a real frame length, because the default of 0 would leave game time standing still. A
    // timeout is not reported here: it comes out as an empty string and fails the caller's
    // comparison.
    settle(t, [&] { return master->_isInitialized || !NotificationSystem::ActiveNotifications().empty(); }, 5000,
           engine::testing::TestEngine::kFrame);
    // A started boot takes precedence over a popup that is open at the same time.
    if (master->_isInitialized) return "boot";
    const auto& active = NotificationSystem::ActiveNotifications();
    return active.empty() ? "" : active.front();
  }
};

struct VersionCheckAgainstServer : ::testing::Test {
  void TearDown() override {
    engine::testing::TestEngine t;
    boot::test::resetEnvironment(t);
  }
  // Resets before patching, so that patches from successive rows do not add up. An empty patch
  // leaves the document in its reset state.
  static void serve(const std::string& patch) {
    engine::testing::TestEngine t;
    boot::test::resetEnvironment(t);
    if (!patch.empty()) boot::test::patchEnvironment(t, patch);
  }
};

TEST_F(VersionCheckAgainstServer, VersionTable) {
  struct Row {
    const char* server;
    const char* app;
    const char* expected;
  };
  // Parts are compared from the left. A newer first or second number is a major update, and a
  // newer third number alone is a minor one. An app ahead of the server boots: with 1.9.9 against
  // 2.0.0 the first number decides, although 9 is greater than 0 further on. A version with two
  // parts or with a letter counts as a broken document.
  const Row rows[] = {
      {"1.4.2", "1.4.1", "newMinorUpdate"}, {"1.5.0", "1.4.9", "newMajorUpdate"}, {"1.9.9", "2.0.0", "boot"},
      {"1.9.9", "2.0.9", "boot"},           {"1.4.2", "1.4.2", "boot"},           {"2.0.0", "1.9.9", "newMajorUpdate"},
      {"1.4", "1.4.2", "connectionError"},  {"1.4.x", "1.4.2", "connectionError"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("server ") + row.server + ", app " + row.app);
    serve(std::string(R"({"local": {"version": ")") + row.server + R"("}})");
    Check check(row.app);
    EXPECT_EQ(check.outcome(), row.expected);
  }
}

TEST_F(VersionCheckAgainstServer, StatusInAnyCaseComesFirst) {
  const std::pair<const char*, const char*> rows[] = {{"maintenance", "maintenanceError"},
                                                      {"MAINTENANCE", "maintenanceError"},
                                                      {"Maintenance", "maintenanceError"},
                                                      {"offline", "connectionError"},
                                                      {"OffLine", "connectionError"}};
  for (const auto& [status, expected] : rows) {
    SCOPED_TRACE(status);
    // Version 9.9.9 would on its own ask app 1.0.0 for a major update. Seeing the status popup
    // instead shows that the status is looked at first.
    serve(std::string(R"({"local": {"version": "9.9.9", "status": ")") + status + R"("}})");
    Check check("1.0.0");
    engine::LogCapture log;
    EXPECT_EQ(check.outcome(), expected);
    if (std::string(expected) == "maintenanceError") {
      EXPECT_TRUE(log.contains("Server under maintenance. Showing popup..."));
    }
  }
}

TEST_F(VersionCheckAgainstServer, BrokenDocumentsShowConnectionError) {
  // In order: text that does not parse, an array where an object is needed, a document without the
  // local entry, and a local entry that is a string instead of an object.
  const char* documents[] = {"not json", "[1, 2]", R"({"dev": {}, "prod": {}})", R"({"local": "1.0.0"})"};
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    {
      // Given its own scope so that this engine is destroyed before Check creates the next one.
      engine::testing::TestEngine t;
      boot::test::replaceEnvironment(t, document);
    }
    Check check("1.0.0");
    EXPECT_EQ(check.outcome(), "connectionError");
  }
}

TEST_F(VersionCheckAgainstServer, AnHttpErrorLogsStatusMessageAndBody) {
  serve("");
  {
    engine::testing::TestEngine t;
    boot::test::control(t, "faults",
                        R"({"transport": "environment", "action": "http-status", "httpStatus": 500, "body": "down for now", "count": 1})");
  }
  Check check("1.0.0");
  // The capture starts after the Check is built but before outcome runs the frames in which the
  // reply is handled.
  engine::LogCapture log;
  EXPECT_EQ(check.outcome(), "connectionError");
  EXPECT_TRUE(log.contains("Request finished Successfully, but the server sent an error.", engine::LogLevel::Warning));
  EXPECT_TRUE(log.contains("500", engine::LogLevel::Warning));
  EXPECT_TRUE(log.contains("down for now", engine::LogLevel::Warning));
}

TEST_F(VersionCheckAgainstServer, ADeadServerShowsConnectionError) {
  Check check("1.0.0", BuildEnvironment::Local, "http://127.0.0.1:1/environment.json");
  EXPECT_EQ(check.outcome(), "connectionError");
}

TEST_F(VersionCheckAgainstServer, ProductionRefusesPlainAddresses) {
  serve("");
  {
    // Opened before the Check, so that messages logged while it is being built are captured too.
    engine::LogCapture log;
    Check check("1.0.0", BuildEnvironment::Prod);  // the fixture serves http
    EXPECT_EQ(check.outcome(), "connectionError");
    EXPECT_TRUE(log.contains("not a TLS address", engine::LogLevel::Error));
  }
  // A TLS document URL that names a plain server address is refused too;
  // Dev may use plain http.
  serve(R"({"dev": {"address": "http://127.0.0.1"}})");
  // Paired with the production case: the same kind of plain address is accepted in Dev, and the
  // check goes on to boot.
  Check dev("1.0.0", BuildEnvironment::Dev);
  EXPECT_EQ(dev.outcome(), "boot");
}

TEST_F(VersionCheckAgainstServer, MinorUpdateCancelBootsAndOkOpensTheStore) {
  serve(R"({"local": {"version": "1.4.2"}})");
  {
    Check check("1.4.1");
    ASSERT_EQ(check.outcome(), "newMinorUpdate");
    ASSERT_TRUE(engine::ui::testing::click(check.t, *Check::popup("newMinorUpdate")->cancelButton));
    // Declining a minor update lets the player continue with the installed version.
    EXPECT_TRUE(check.master->_isInitialized);
  }
  Check check("1.4.1");
  ASSERT_EQ(check.outcome(), "newMinorUpdate");
  NotificationPanel* popup = Check::popup("newMinorUpdate");
  // Accepting leads to the store page set in the Check, and the boot must not start behind it.
  ASSERT_TRUE(engine::ui::testing::click(check.t, *popup->okButton));
  EXPECT_EQ(check.device->storePages, std::vector<std::string>{"https://store.example/app"});
  EXPECT_FALSE(check.master->_isInitialized);
}

TEST_F(VersionCheckAgainstServer, ConnectionErrorRestartsOrReports) {
  Check check("1.0.0", BuildEnvironment::Local, "http://127.0.0.1:1/environment.json");
  ASSERT_EQ(check.outcome(), "connectionError");
  // One pointer serves both clicks, because cancel only opens the support page and leaves the
  // popup up. OK then relaunches the app.
  NotificationPanel* popup = Check::popup("connectionError");
  ASSERT_TRUE(engine::ui::testing::click(check.t, *popup->cancelButton));
  ASSERT_EQ(check.device->openedUrls.size(), 1u);
  EXPECT_TRUE(check.device->openedUrls[0].starts_with("https://support.example/chat/?name="));
  EXPECT_NE(Check::popup("connectionError"), nullptr);  // the popup stays
  ASSERT_TRUE(engine::ui::testing::click(check.t, *popup->okButton));
  EXPECT_EQ(check.device->relaunches, 1);
}

TEST_F(VersionCheckAgainstServer, OverrideBuildEnvWins) {
  serve(R"({"local": {"version": "7.0.0"}})");
  Check check("1.0.0", BuildEnvironment::Dev);
  // Has to come after the Check is built, since its constructor clears the current environment,
  // and before outcome runs a frame. The major update comes from the local entry's 7.0.0 against
  // app 1.0.0, although the handler was set to Dev.
  ClientVersionHandler::OverrideBuildEnv(BuildEnvironment::Local);
  EXPECT_EQ(check.outcome(), "newMajorUpdate");
}

}  // namespace
