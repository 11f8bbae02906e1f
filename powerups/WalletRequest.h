#pragma once
// Asks for the player's wallet (socket "GetUserShop" and GET get_user_shop)
// and hears the first wallet reply that follows: it is stored
// (UserData::SetUserShop) and every follow-up runs. Follow-ups are named and
// attached once each; they stay for the later requests' replies. While a
// request waits, asking again sends again but hears one reply.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Connection.h"

class WalletRequest {
 public:
  WalletRequest() = default;
  WalletRequest(const WalletRequest&) = delete;
  WalletRequest& operator=(const WalletRequest&) = delete;
  ~WalletRequest() { Stop(); }

  void Ask(const std::string& key = {}, std::function<void()> followUp = {});
  // No reply is heard any more (the follow-ups stay).
  void Stop();
  bool Waiting() const { return !listening_.empty(); }

 private:
  void Heard(const std::optional<std::string>& response);

  std::vector<std::pair<std::string, std::function<void()>>> followUps_;
  std::vector<engine::Connection> listening_;
};
