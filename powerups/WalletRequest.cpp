/*
 * Sends the wallet request over both transports and handles whichever reply comes first. Ask
 * attaches the follow-up, listens and then sends; Heard stops listening, stores the wallet and
 * runs the follow-ups in the order they were attached.
 */
#include "powerups/WalletRequest.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/converters/RewardConverter.h"
#include "powerups/BothSlots.h"

using Modules::Network::Common::ServerCall;

void WalletRequest::Ask(const std::string& key, std::function<void()> followUp) {
  if (followUp) {
    // An empty key never counts as attached, so each unnamed follow-up is added again.
    const bool attached = !key.empty() && std::any_of(followUps_.begin(), followUps_.end(),
                                                      [&](const auto& entry) { return entry.first == key; });
    if (!attached) followUps_.emplace_back(key, std::move(followUp));
  }
  if (listening_.empty()) {
    ConnectBothSlots(listening_, Modules::Network::Socket::IO::SocketIOHandler::GetUserShop(),
                     Modules::Network::Rest::API::RestHandler::GetUserShop(),
                     [this](const std::optional<std::string>& response) { Heard(response); });
  }
  ServerCall::Create(Modules::Network::Socket::IO::EventName::GetUserShop,
                     Modules::Network::Rest::API::EndPointName::get_user_shop, ServerCall::Method::Get)
      ->Send();
}

void WalletRequest::Stop() { DisconnectAll(listening_); }

void WalletRequest::Heard(const std::optional<std::string>& response) {
  // Done first, so the other transport's reply is ignored and a follow-up that calls Ask can
  // listen anew. A missing or unreadable reply also ends the wait, without follow-ups.
  Stop();
  if (!response) return;
  auto shop = json::read<::UserShop>(*response, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!shop) {
    engine::Log::error("The wallet reply is not a wallet: {}", shop.error().describe());
    return;
  }
  ServerAndData::UserData::SetUserShop(*shop);
  // Iterates over a copy, since a follow-up may call Ask and grow the list.
  const auto followUps = followUps_;
  for (const auto& [key, followUp] : followUps) {
    if (followUp) followUp();
  }
}
