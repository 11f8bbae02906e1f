#pragma once
// Boot-scene component: switches the engine's log off when the boot scene
// starts (the engine's switch still lets errors through), and offers the
// app's log wrappers.

#include "engine/core/Behaviour.h"

#include <exception>
#include <string_view>

class GameDebugLog : public engine::Behaviour {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& exception);

 protected:
  void awake() override;
};
