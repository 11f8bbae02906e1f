/*
 * Runs push notifications from a frame hook: update() first answers waiting token requests, then
 * polls the gateway if a token has been issued and the interval has passed. poll() sends that
 * token, and heard() turns the reply into tray entries through deliver(). A gateway URL alone
 * starts nothing, since polling also waits for a non-empty issuedToken_, which is set while a
 * token request is being answered.
 */
#include "platform/push/PushServices.h"

#include "engine/core/Log.h"
#include "json/Tree.h"
#include "platform/http/ClientModule.h"
#include "platform/http/Request.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform::push {


PushServices::PushServices(engine::Engine& engine) : engine_(engine) {
  hook_ = engine_.addHook(engine::FramePhase::Update, [this] { update(); });
}

PushServices::~PushServices() { engine_.removeHook(hook_); }

void PushServices::requestToken(TokenAnswer answer) {
  ++tokenRequests_;
  pendingTokens_.push_back(std::move(answer));
}

void PushServices::cancelAll() { tray_.clear(); }

void PushServices::deleteChannel(const std::string& id) {
  std::erase_if(channels_, [&id](const Channel& channel) { return channel.id == id; });
}

// Ids stay unique in channels_: registering an existing id replaces the old entry and moves it to
// the end.
void PushServices::registerChannel(Channel channel) {
  deleteChannel(channel.id);
  channels_.push_back(std::move(channel));
}

bool PushServices::hasPermission(const std::string&) const { return permissionGranted; }

void PushServices::requestPermission(const std::string&, PermissionAnswer answer) {
  ++permissionRequests_;
  // Stored before the callback runs, so hasPermission() already gives the new state inside it.
  permissionGranted = permissionAnswer == PermissionOutcome::Granted;
  if (answer) answer(permissionAnswer);
}

void PushServices::deliver(ShownNotification notification) {
  engine::Log::info("Push shown: {} | {}", notification.title, notification.text);
  tray_.push_back(std::move(notification));
}

void PushServices::pollGateway(std::string url) {
  gateway_ = std::move(url);
  // Zero makes the next update() poll at once, provided a token has been issued.
  nextPoll_ = 0;
}

void PushServices::update() {
  if (!pendingTokens_.empty()) {
    std::vector<TokenAnswer> due;
    // The swap lets an answer call requestToken() without disturbing this loop; the new request
    // waits for the next frame.
    due.swap(pendingTokens_);
    for (auto& answer : due) {
      // An empty token is stored too and halts polling, while an absent token or an error keeps
      // the earlier one.
      if (token && tokenError.empty()) issuedToken_ = *token;
      engine::Engine::guarded("push token", nullptr, [&] { answer(tokenError.empty() ? token : std::nullopt, tokenError); });
    }
  }
  if (!gateway_.empty() && !issuedToken_.empty() && engine_.time().unscaledTime >= nextPoll_) {
    // Moved on before poll(), so a turn skipped for a busy request costs a full interval: due at
    // 10 s and busy, the next try is at 12 s.
    nextPoll_ = engine_.time().unscaledTime + GatewayPollSeconds;
    poll();
  }
}

void PushServices::poll() {
  if (request_ && request_->state() == http::State::Processing) return;
  request_ = std::make_unique<http::Request>(
      http::ClientModule::current().client(), http::Method::Post, gateway_,
      [this](http::Request&, http::Response& response) {
        if (!response.isSuccess()) {
          engine::Log::warning("Push gateway: {} {}", response.statusCode, response.errorText);
          return;
        }
        heard(response.body);
      });
  request_->setHeader("Content-Type", "application/json");
  request_->setBody(json::dump(json::Tree{{"token", issuedToken_}}));
  request_->setProcessingTimeout(std::chrono::seconds(5));
  ++gatewayPolls_;
  request_->send();
}

void PushServices::heard(const std::string& body) {
  auto parsed = json::parse(body);
  const json::Tree* pushes = parsed && parsed->is_object() && parsed->contains("pushes") ? &(*parsed)["pushes"] : nullptr;
  if (!pushes || !pushes->is_array()) {
    engine::Log::warning("Push gateway: the reply holds no list of pushes");
    return;
  }
  for (const json::Tree& push : *pushes) {
    if (!push.is_object()) continue;
    // A missing or non-string field becomes empty text, so the push is still shown.
    auto text = [&push](const char* key) {
      auto found = push.find(key);
      return found != push.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    deliver({text("title"), text("body")});
  }
}

}  // namespace platform::push
