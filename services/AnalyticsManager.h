#pragma once
// The game's own analytics events. They go to no service in this build:
// every call is accepted and sends nothing. The calls are class-wide; the
// scene singleton (Instance()) is there for the callers that go through it.

#include <string>

#include "core/MonoSingleton.h"

class AnalyticsManager : public Packages::Singleton::MonoSingleton<AnalyticsManager> {
 public:
  static void SendAnalyticEvent(const std::string& eventName, const std::string& parameterName, int parameterValue);
  static void SendAnalyticEvent(const std::string& eventName, const std::string& parameterName,
                                const std::string& parameterValue);
  static void SendSingleAnalyticEvent(const std::string& eventName, const std::string& parameterName,
                                      int parameterValue);
  static void SendSingleAnalyticEvent(const std::string& eventName);
  // One named event for the AppMetrica provider, which is not configured in
  // this build: nothing is reported.
  static void SendAppmetricaDesignEvent(const std::string& eventName);
};
