/*
 * Turns each call to the three analytics services into a SentCall and passes it to
 * AnalyticsServices::record(), which appends it to an optional file as a JSON line and then keeps
 * it in a bounded queue in memory. The services hold no state of their own beyond the reference to
 * their owner. Only the Firebase dependency check has an answer: its continuation waits in
 * pendingChecks_ until the Update hook delivers it. File trouble is logged and never stops the
 * recording in memory.
 */
#include "platform/analytics/AnalyticsServices.h"

#include "engine/core/Log.h"

#include <utility>

namespace platform::analytics {

const char* name(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

void FirebaseAnalyticsService::checkAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
  owner_.record({"Firebase", "checkAndFixDependencies"});
  // The check answers on a later frame, as the service's own task does.
  owner_.pendingChecks_.push_back(std::move(continuation));
}

void FirebaseAnalyticsService::setAnalyticsCollectionEnabled(bool enabled) {
  owner_.record({"Firebase", "setAnalyticsCollectionEnabled", {{"enabled", enabled}}});
}

void FirebaseAnalyticsService::setSessionTimeoutMinutes(int minutes) {
  owner_.record({"Firebase", "setSessionTimeout", {{"minutes", minutes}}});
}

void FirebaseAnalyticsService::resetAnalyticsData() { owner_.record({"Firebase", "resetAnalyticsData"}); }

void AppMetricaService::activate(const std::string& apiKey, bool firstActivationAsUpdate) {
  // The key is configuration, not something to keep in a log or a file.
  owner_.record({"AppMetrica", "activate",
                 {{"apiKeySet", !apiKey.empty()}, {"firstActivationAsUpdate", firstActivationAsUpdate}}});
}

void AppMetricaService::reportEvent(const std::string& name) {
  owner_.record({"AppMetrica", "reportEvent", {{"name", name}}});
}

// The amount is recorded in millionths without conversion, so 2500000 stands for 2.5 units of the
// currency. reportAdRevenue() takes and records a plain decimal amount instead.
void AppMetricaService::reportRevenue(std::int64_t amountMicros, const std::string& currency,
                                      const std::string& productId) {
  owner_.record({"AppMetrica",
                 "reportRevenue",
                 {{"amountMicros", amountMicros}, {"currency", currency}, {"productId", productId}}});
}

void AppMetricaService::reportAdRevenue(double amount, const std::string& currency) {
  owner_.record({"AppMetrica", "reportAdRevenue", {{"amount", amount}, {"currency", currency}}});
}

void GameAnalyticsService::start() { owner_.record({"GameAnalytics", "start"}); }

void GameAnalyticsService::designEvent(const std::string& eventId, std::optional<float> value) {
  json::Tree arguments{{"eventId", eventId}};
  // Left out when absent, so a reader of the record can tell an event without a value from one
  // whose value is 0.
  if (value) arguments["value"] = *value;
  owner_.record({"GameAnalytics", "designEvent", std::move(arguments)});
}

void GameAnalyticsService::businessEvent(const std::string& currency, int amount, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType) {
  owner_.record({"GameAnalytics",
                 "businessEvent",
                 {{"currency", currency},
                  {"amount", amount},
                  {"itemType", itemType},
                  {"itemId", itemId},
                  {"cartType", cartType}}});
}

void GameAnalyticsService::resourceEvent(int flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId) {
  owner_.record({"GameAnalytics",
                 "resourceEvent",
                 {{"flow", flow}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}}});
}

void GameAnalyticsService::adEvent(int action, int adType, const std::string& sdkName, const std::string& placement,
                                   const std::optional<std::string>& errorReason) {
  json::Tree arguments{{"action", action}, {"adType", adType}, {"sdkName", sdkName}, {"placement", placement}};
  // The "error" member exists only when a reason was given; an empty reason is still recorded.
  if (errorReason) arguments["error"] = *errorReason;
  owner_.record({"GameAnalytics", "adEvent", std::move(arguments)});
}

void GameAnalyticsService::progressionEvent(int status, const std::string& progression01,
                                            const std::string& progression02, const std::string& progression03) {
  owner_.record({"GameAnalytics",
                 "progressionEvent",
                 {{"status", status}, {"progression01", progression01}, {"progression02", progression02},
                  {"progression03", progression03}}});
}

// Returns a reference to the module's own string, so it is valid only as long as the module, and
// later changes to gameAnalyticsUserId show through it.
const std::string& GameAnalyticsService::userId() const { return owner_.gameAnalyticsUserId; }

AnalyticsServices::AnalyticsServices(engine::Engine& engine) : engine_(engine) {
  hook_ = engine_.addHook(engine::FramePhase::Update, [this] { answerPendingChecks(); });
}

AnalyticsServices::~AnalyticsServices() {
  // The hook captures this and must be gone before the members it uses are destroyed.
  engine_.removeHook(hook_);
  if (file_.is_open()) file_.flush();
}

void AnalyticsServices::answerPendingChecks() {
  // With answers switched off the continuations stay queued, and the first update after switching
  // on delivers them all.
  if (!answerDependencyChecks || pendingChecks_.empty()) return;
  std::deque<std::function<void(DependencyStatus)>> due;
  // Emptying the queue first lets a continuation ask for another check without changing the deque
  // being walked; that new check is answered on a later update.
  due.swap(pendingChecks_);
  for (auto& continuation : due) {
    // The status is read afresh for each continuation, so one that changes dependencyStatus
    // affects those after it in the same pass.
    engine::Engine::guarded("Firebase dependency check", nullptr, [&] { continuation(dependencyStatus); });
  }
}

void AnalyticsServices::writeTo(const std::filesystem::path& file) {
  // Opening a stream that is already open fails, so switching to another file needs this close.
  if (file_.is_open()) file_.close();
  filePath_ = file;
  // A new file gets a fresh start even if writing to the previous one failed.
  fileFailed_ = false;
  std::error_code error;
  // The error code form keeps a failure from throwing. The code is not examined, because a missing
  // folder makes the open below fail and that is reported.
  std::filesystem::create_directories(file.parent_path(), error);
  file_.open(file, std::ios::app);
  if (!file_) {
    fileFailed_ = true;
    engine::Log::error("Analytics: cannot write {}; calls are kept in memory only", file.string());
  }
}

void AnalyticsServices::record(SentCall call) {
  // Once a write has failed the file is left alone until the next writeTo(), so the error is
  // logged once and not for every call.
  if (file_.is_open() && !fileFailed_) {
    // Buffered: the frame never waits for the disk; the stream is flushed
    // when it fills and when the module ends.
    // The service and operation names are plain identifiers; the arguments
    // are written straight from their tree, into a line buffer kept between
    // calls.
    line_.assign(R"({"service":")").append(call.service).append(R"(","operation":")").append(call.operation);
    // For GameAnalytics start() the finished line is
    // {"service":"GameAnalytics","operation":"start","arguments":{}}. Service and operation are
    // not escaped, so a new name must not contain quotes, backslashes or control characters.
    line_.append(R"(","arguments":)");
    json::dumpTo(line_, call.arguments);
    line_.append("}\n");
    file_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    // Because the stream is buffered, a disk error can surface several calls after the text that
    // met it.
    if (!file_) {
      fileFailed_ = true;
      engine::Log::error("Analytics: writing {} failed; calls are kept in memory only", filePath_.string());
    }
  }
  // Must follow the file write, since the move empties call.
  sent_.push_back(std::move(call));
  // Each call adds one entry, so dropping one is enough: the 1001st call pushes out the first.
  if (sent_.size() > KeptCalls) sent_.pop_front();
}

}  // namespace platform::analytics
