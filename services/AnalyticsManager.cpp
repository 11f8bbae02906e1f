/*
 * Gives each event call an empty body: arguments are neither read nor stored, so calling these has
 * no effect on game state.
 */
#include "services/AnalyticsManager.h"

void AnalyticsManager::SendAnalyticEvent(const std::string&, const std::string&, int) {}
void AnalyticsManager::SendAnalyticEvent(const std::string&, const std::string&, const std::string&) {}
void AnalyticsManager::SendSingleAnalyticEvent(const std::string&, const std::string&, int) {}
void AnalyticsManager::SendSingleAnalyticEvent(const std::string&) {}
void AnalyticsManager::SendAppmetricaDesignEvent(const std::string&) {}
