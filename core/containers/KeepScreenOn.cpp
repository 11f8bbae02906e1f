/*
 * Overwrites the application-wide sleep timeout at start, on each pause or resume, and on
 * destruction, so a value set elsewhere lasts only until the next of these.
 */
#include "core/containers/KeepScreenOn.h"

#include "engine/core/Engine.h"

void KeepScreenOn::start() { engine().application().sleepTimeout = engine::Application::kNeverSleep; }

void KeepScreenOn::onApplicationPause(bool paused) {
  engine().application().sleepTimeout =
      paused ? engine::Application::kSystemSleepSetting : engine::Application::kNeverSleep;
}

void KeepScreenOn::onDestroy() { engine().application().sleepTimeout = engine::Application::kSystemSleepSetting; }
