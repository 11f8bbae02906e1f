/*
 * Requests the chest information through one ServerCall that names both the socket event and the
 * REST endpoint, and keeps the parsed result. Each transport's slot gets its own handler and both
 * end in HandleChestInfo, so the later readable reply overwrites the earlier one. The stored
 * connections let a new request or the destructor take the handlers off again.
 */
#include "core/services/RewardsInfoManagerService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketIOHandler.h"

namespace Modules::Utilities::ServiceLocator::Scripts {

using Network::Rest::API::EndPointName;
using Network::Rest::API::RestHandler;
using Network::Rest::API::RestRequester;
using Network::Rest::API::RestResponse;
using Network::Socket::IO::EventName;
using Network::Socket::IO::SocketIO3Response;
using Network::Socket::IO::SocketIOHandler;

RewardsInfoManagerService::~RewardsInfoManagerService() {
  // The service locator can outlive the engine (it is emptied at exit); the
  // reply slots went with the engine, so there is nothing left to leave.
  if (!engine::Engine::exists()) return;
  SocketIOHandler::GetChestInfo().remove(socketReply_);
  RestHandler::GetChestInfo().remove(restReply_);
}

void RewardsInfoManagerService::GetChestInformation(const std::function<void()>&,
                                                    const std::function<void(const std::exception&)>&) {
  // The handlers hold a weak pointer, so a pending reply does not keep the service alive. It locks
  // only while a shared_ptr owns the service; otherwise the replies are dropped.
  std::weak_ptr<RewardsInfoManagerService> weak = weak_from_this();
  // Takes off handlers left by an earlier call, so a repeated request does not handle one reply
  // twice.
  SocketIOHandler::GetChestInfo().remove(socketReply_);
  RestHandler::GetChestInfo().remove(restReply_);
  socketReply_ = SocketIOHandler::GetChestInfo() += [weak](const SocketIO3Response& reply) {
    auto self = weak.lock();
    if (!self) return;
    // Only the socket handler leaves here; the REST one waits for its own reply, the next request
    // or destruction.
    SocketIOHandler::GetChestInfo().remove(self->socketReply_);
    self->HandleChestInfo(reply.Response);
  };
  restReply_ = RestHandler::GetChestInfo() += [weak](const RestResponse& reply) {
    auto self = weak.lock();
    if (!self) return;
    RestHandler::GetChestInfo().remove(self->restReply_);
    self->HandleChestInfo(reply.Response());
  };
  Modules::Network::Common::ServerCall::Create(EventName::GetChestInfo, EndPointName::get_chest_info,
                                               RestRequester::Method::Get)
      ->Send();
}

bool RewardsInfoManagerService::HandleChestInfo(const std::optional<std::string>& response) {
  auto parsed = json::read<::ChestInformation>(response.value_or(""));
  if (!parsed) {
    if (_onChesInfofailed) _onChesInfofailed();
    engine::Log::error("Chest information could not be read: {}", parsed.error().describe());
    return false;
  }
  ChestInformation = std::move(parsed).value();
  if (_onChesInfoSuccess) _onChesInfoSuccess();
  return true;
}

}  // namespace Modules::Utilities::ServiceLocator::Scripts
