#include "platform/http/Client.h"

#include "platform/http/ConnectionPool.h"

namespace platform::http {

Client::Client(net::EventLoop& loop, ClientSettings settings)
    : loop_(loop), pool_(std::make_shared<ConnectionPool>(loop.context(), std::move(settings))) {}

Client::~Client() { pool_->shutdown(); }

std::size_t Client::idleConnections() const { return pool_->idleCount(); }

std::size_t Client::requestsInFlight() const { return pool_->inFlight(); }

}  // namespace platform::http
