#pragma once
// The program's HTTP client, on the engine's event loop (LoopModule):
//
//   platform::http::Client& client = platform::http::ClientModule::current().client();
//
// Created on first use and destroyed with the engine, before its loop.

#include "engine/core/Engine.h"
#include "platform/http/Client.h"
#include "platform/net/LoopModule.h"

namespace platform::http {

class ClientModule final : public engine::EngineModule {
 public:
  explicit ClientModule(engine::Engine& engine) : client_(engine.module<net::LoopModule>().loop()) {}
  static ClientModule& current() { return engine::Engine::current().module<ClientModule>(); }

  Client& client() { return client_; }

 private:
  Client client_;
};

}  // namespace platform::http
