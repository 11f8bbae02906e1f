/*
 * Holds back transport closes during a quit, then runs them together and polls the network loop
 * while data is still being written. Callers add a close and a writer check to one engine module,
 * and the first of them registers the single quit listener that calls run().
 */
#include "network/Common/QuitFlush.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/net/LoopModule.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace Modules::Network::Common {

namespace {

struct QuitFlush final : engine::EngineModule {
  explicit QuitFlush(engine::Engine& engine) { engine.module<platform::net::LoopModule>(); }

  std::vector<std::function<void()>> closes;
  std::vector<std::function<bool()>> writers;
  bool listening = false;

  void run() {
    // The list is emptied before the closes run, so one that adds to it cannot disturb this loop.
    for (auto& close : std::exchange(closes, {})) engine::Engine::guarded("closing a transport at quit", nullptr, close);
    const auto writing = [this] {
      // An empty check counts as nothing left to write.
      return std::any_of(writers.begin(), writers.end(), [](const auto& w) { return w && w(); });
    };
    // The limit starts after the closes have run and is tested between polls, so a poll already
    // begun may run slightly past it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kQuitFlushSeconds);
    platform::net::EventLoop& loop = platform::net::LoopModule::current().loop();
    while (writing() && std::chrono::steady_clock::now() < until) loop.pollFor(10);
    if (writing()) {
      engine::Log::warning("Quit: the last requests were not all written within {} s", kQuitFlushSeconds);
    }
    writers.clear();
  }
};

}  // namespace

void CloseAfterQuitHandlers(std::function<void()> close, std::function<bool()> stillWriting) {
  engine::Engine& engine = engine::Engine::current();
  if (!engine.quitting()) {
    if (close) close();
    return;
  }
  QuitFlush& flush = engine.module<QuitFlush>();
  flush.closes.push_back(std::move(close));
  flush.writers.push_back(std::move(stillWriting));
  // A second transport joins the lists but adds no second listener.
  if (flush.listening) return;
  flush.listening = true;
  // Quit listeners run after every behaviour's quit handler.
  engine.addQuitListener([&flush] { flush.run(); });
}

}  // namespace Modules::Network::Common
