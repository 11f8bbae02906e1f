#pragma once
// The game's own analytics events. They go to no service in this build:
// every call is accepted and sends nothing.

#include <string>

class AnalyticsManager {
 public:
  static void SendAnalyticEvent(const std::string& eventName, const std::string& parameterName, int parameterValue);
  static void SendSingleAnalyticEvent(const std::string& eventName, const std::string& parameterName,
                                      int parameterValue);
  static void SendSingleAnalyticEvent(const std::string& eventName);
};
