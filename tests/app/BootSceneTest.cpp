// The whole boot road against the local game server, in each connection
// type: environment document, version check, manager boot over the chosen
// transports, asset catalogue, app-wide templates, first panel.

#include "app/BootScene.h"

#include "core/managers/MasterManager.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelStack.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "menu/LoadingPanel.h"
#include "platform/net/LoopModule.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

namespace fs = std::filesystem;

std::string serverUrl() {
  std::ifstream in(std::string(TW_DEVSERVER_STATE_DIR) + "/url");
  std::string url;
  std::getline(in, url);
  return url;
}

class BootRoad : public ::testing::TestWithParam<ConnectionType> {
 protected:
  engine::testing::TestEngine t;
  fs::path data = fs::temp_directory_path() / ("tw-boot-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(static_cast<int>(GetParam())));

  void TearDown() override { fs::remove_all(data); }

  engine::PanelStack* stack() { return t.engine().findObjectOfType<engine::PanelStack>(); }
  bool firstPanelPushed() {
    engine::PanelStack* s = stack();
    return s && s->top() && s->top()->templateName() == LoadingPanel::TemplateName;
  }
  bool runUntil(const std::function<bool()>& done, int maxMs = 15000) {
    auto& loop = platform::net::LoopModule::current().loop();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      loop.pollFor(2);
      t.step();
    }
    return true;
  }
};

TEST_P(BootRoad, ReachesTheFirstPanel) {
  const std::string url = serverUrl();
  ASSERT_FALSE(url.empty()) << "the local game server's fixture is not running";
  app::AppSettings settings;
  settings.ClientVersionHandler.jsonURL = url + "/environment.json";
  settings.ClientVersionHandler.buildEnvironment = BuildEnvironment::Local;
  settings.ClientVersionHandler.connectionType = GetParam();
  t.engine().application().version = settings.version;
  t.engine().application().dataPath = data;
  engine::PreferenceStore preferences(data);
  engine::SaveFile saveFile(data);
  engine::LogCapture log(engine::LogLevel::Warning);
  app::buildBootScene(settings, {.preferences = &preferences, .saveFile = &saveFile});

  ASSERT_TRUE(runUntil([&] { return firstPanelPushed(); })) << engine::testing::dumpScene(t.engine());
  Managers::MasterManager* master = Managers::MasterManager::Instance();
  ASSERT_NE(master, nullptr);
  EXPECT_TRUE(master->booted());
  EXPECT_EQ(master->_managers.size(), GetParam() == ConnectionType::RestAndSocket ? 5u : 4u);
  EXPECT_TRUE(NotificationSystem::ActiveNotifications().empty());
  EXPECT_FALSE(log.contains("Failed to load", engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, BootRoad,
                         ::testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("x")); });

}  // namespace
