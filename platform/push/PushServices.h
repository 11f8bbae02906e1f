#pragma once
// What the phone offers for push notifications, as a stand-in: the push
// token (answered on a later frame, as Firebase Cloud Messaging does), the
// notification channels and the tray of shown notifications, and the
// runtime permission. Pushes arrive from a gateway: with `pollGateway` the
// stand-in POSTs {"token"} (the last token it handed out) to the gateway's
// URL every few seconds, one request at a time, and shows in the tray each
// push of the reply {"pushes": [{"title", "body"}]}, as the phone would show
// what the game server sent (the local game server's gateway is POST
// /control/notifications/take). Tests set the token, the
// permission and its answer, and read the tray.
//
//   auto& push = platform::push::PushServices::current();
//   push.token = "";   // the next token request answers an empty token

#include "engine/core/Engine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::http {
class Request;
}

namespace platform::push {

enum class PermissionOutcome { Granted, Denied, DeniedAndDontAskAgain };

struct Channel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct ShownNotification {
  std::string title;
  std::string text;
  friend bool operator==(const ShownNotification&, const ShownNotification&) = default;
};

class PushServices final : public engine::EngineModule {
 public:
  using TokenAnswer = std::function<void(const std::optional<std::string>& token, const std::string& error)>;
  using PermissionAnswer = std::function<void(PermissionOutcome)>;
  static constexpr double GatewayPollSeconds = 2;

  explicit PushServices(engine::Engine& engine);
  ~PushServices() override;
  static PushServices& current() { return engine::Engine::current().module<PushServices>(); }

  // The next token request's answer: the token (none: absent), or, when
  // `tokenError` is set, that error.
  std::optional<std::string> token = std::string("fcm-local-device");
  std::string tokenError;
  void requestToken(TokenAnswer answer);
  int tokenRequests() const { return tokenRequests_; }

  void cancelAll();
  void deleteChannel(const std::string& id);
  void registerChannel(Channel channel);
  const std::vector<Channel>& channels() const { return channels_; }

  bool permissionGranted = false;
  PermissionOutcome permissionAnswer = PermissionOutcome::Granted;
  bool hasPermission(const std::string& permission) const;
  void requestPermission(const std::string& permission, PermissionAnswer answer);
  int permissionRequests() const { return permissionRequests_; }

  // Shows a push in the tray (logged).
  void deliver(ShownNotification notification);
  const std::vector<ShownNotification>& tray() const { return tray_; }

  // Starts asking the gateway at `url` for the pushes of the token.
  void pollGateway(std::string url);
  int gatewayPolls() const { return gatewayPolls_; }

 private:
  void update();
  void poll();
  void heard(const std::string& body);

  engine::Engine& engine_;
  engine::Engine::HookId hook_ = 0;
  std::vector<TokenAnswer> pendingTokens_;
  std::vector<Channel> channels_;
  std::vector<ShownNotification> tray_;
  int tokenRequests_ = 0;
  int permissionRequests_ = 0;
  std::string issuedToken_;
  std::string gateway_;
  double nextPoll_ = 0;
  int gatewayPolls_ = 0;
  std::unique_ptr<http::Request> request_;
};

}  // namespace platform::push
