#pragma once
// A test scene with the back-button handler and the keyed popups built from
// the real card assets, on a manual clock.

#include "core/backbutton/BackButtonHandler.h"
#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/testing/UiTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class NotificationFixture : public ::testing::Test {
 protected:
  NotificationFixture() {
    back = &engine::GameObject::create("BackButtonHandler").addComponent<BackButtonHandler>();
    engine::GameObject& root = buildNotificationSystem(nullptr, loadNotificationSystemData());
    service = root.getComponent<NotificationSystem>();
    NotificationSystem::restartApplication = [this] { ++restarts; };
    t.step();
  }
  ~NotificationFixture() override { NotificationSystem::restartApplication = nullptr; }

  // The popup now registered for `key`, or null.
  static NotificationPanel* popup(const std::string& key) {
    auto& objects = NotificationSystem::ActiveNotificationObjects();
    auto it = objects.find(key);
    return it == objects.end() ? nullptr : it->second.get();
  }
  static bool active(const std::string& key) {
    const auto& keys = NotificationSystem::ActiveNotifications();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  // Shows `key` with actions that record their presses ("ok:key",
  // "cancel:key") and close the popup when `closes` says so.
  void show(const std::string& key, bool okCloses = true, bool cancelCloses = true) {
    service->ShowNotification(
        key,
        [this, key, okCloses](const NotificationSystem::CloseAction& close) {
          presses.push_back("ok:" + key);
          if (okCloses) close();
        },
        [this, key, cancelCloses](const NotificationSystem::CloseAction& close) {
          presses.push_back("cancel:" + key);
          if (cancelCloses) close();
        });
    t.step();  // lays the popup out
  }

  engine::testing::TestEngine t;
  BackButtonHandler* back = nullptr;
  NotificationSystem* service = nullptr;
  std::vector<std::string> presses;
  int restarts = 0;
};
