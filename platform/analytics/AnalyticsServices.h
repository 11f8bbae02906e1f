#pragma once
// The analytics services the game reports to (Firebase Analytics, AppMetrica,
// GameAnalytics), as stand-ins that record every call they are sent. Each
// engine has one set (the module below). Tests read what was sent from
// `sent()`; the desktop program also writes each call as one JSON line to a
// file in its data folder (`writeTo`), so a run can be inspected afterwards.
//
//   auto& services = platform::analytics::AnalyticsServices::current();
//   services.gameAnalytics().designEvent("Report:Open", std::nullopt);
//   services.sent().back().operation == "designEvent"

#include "engine/core/Engine.h"
#include "json/Tree.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace platform::analytics {

// One call made to a service: which service, which operation and its
// arguments by name.
struct SentCall {
  std::string service;
  std::string operation;
  json::Tree arguments = json::Tree::object();

  friend bool operator==(const SentCall&, const SentCall&) = default;
};

// The result of Firebase's dependency check.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* name(DependencyStatus status);

class AnalyticsServices;

class FirebaseAnalyticsService {
 public:
  explicit FirebaseAnalyticsService(AnalyticsServices& owner) : owner_(owner) {}
  // Answers on a later frame, on the main thread.
  void checkAndFixDependencies(std::function<void(DependencyStatus)> continuation);
  void setAnalyticsCollectionEnabled(bool enabled);
  void setSessionTimeoutMinutes(int minutes);
  void resetAnalyticsData();

 private:
  AnalyticsServices& owner_;
};

class AppMetricaService {
 public:
  explicit AppMetricaService(AnalyticsServices& owner) : owner_(owner) {}
  void activate(const std::string& apiKey, bool firstActivationAsUpdate);
  void reportEvent(const std::string& name);
  // `amountMicros`: millionths of the currency.
  void reportRevenue(std::int64_t amountMicros, const std::string& currency, const std::string& productId);
  void reportAdRevenue(double amount, const std::string& currency);

 private:
  AnalyticsServices& owner_;
};

class GameAnalyticsService {
 public:
  explicit GameAnalyticsService(AnalyticsServices& owner) : owner_(owner) {}
  void start();
  void designEvent(const std::string& eventId, std::optional<float> value);
  void businessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                     const std::string& cartType);
  void resourceEvent(int flow, const std::string& currency, float amount, const std::string& itemType,
                     const std::string& itemId);
  void adEvent(int action, int adType, const std::string& sdkName, const std::string& placement,
               const std::optional<std::string>& errorReason);
  void progressionEvent(int status, const std::string& progression01, const std::string& progression02,
                        const std::string& progression03);
  // The service's id of this installation's user.
  const std::string& userId() const;

 private:
  AnalyticsServices& owner_;
};

class AnalyticsServices final : public engine::EngineModule {
 public:
  // How many calls `sent()` keeps (the oldest are dropped; the file keeps all).
  static constexpr std::size_t KeptCalls = 1000;

  explicit AnalyticsServices(engine::Engine& engine);
  ~AnalyticsServices() override;
  static AnalyticsServices& current() { return engine::Engine::current().module<AnalyticsServices>(); }

  FirebaseAnalyticsService& firebase() { return firebase_; }
  AppMetricaService& appMetrica() { return appMetrica_; }
  GameAnalyticsService& gameAnalytics() { return gameAnalytics_; }

  // What Firebase's dependency check answers (tests change it), and whether
  // it answers at all (false: the check stays pending).
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool answerDependencyChecks = true;
  std::string gameAnalyticsUserId = "ga-user-local";

  const std::deque<SentCall>& sent() const { return sent_; }
  void clear() { sent_.clear(); }
  // Also appends every later call to `file`, one JSON object a line.
  void writeTo(const std::filesystem::path& file);

  void record(SentCall call);

 private:
  friend class FirebaseAnalyticsService;
  void answerPendingChecks();

  engine::Engine& engine_;
  FirebaseAnalyticsService firebase_{*this};
  AppMetricaService appMetrica_{*this};
  GameAnalyticsService gameAnalytics_{*this};
  std::deque<SentCall> sent_;
  std::ofstream file_;
  std::filesystem::path filePath_;
  std::string line_;
  bool fileFailed_ = false;
  std::deque<std::function<void(DependencyStatus)>> pendingChecks_;
  engine::Engine::HookId hook_ = 0;
};

}  // namespace platform::analytics
