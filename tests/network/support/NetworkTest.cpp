/*
 * Swaps the shared table of game callbacks for a recording fake and drives the engine by hand
 * while real sockets do their work. The fixture's constructor installs the fake and its destructor
 * puts the defaults back. settle() and drain() alternate a short real sleep with a frame of zero
 * game time, so network completions run without moving the game clock; advance() does the opposite
 * and moves game time without sleeping. Transports are booted one after another and taken down by
 * stopTransports().
 */
#include "tests/network/support/NetworkTest.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/net/LoopModule.h"

namespace network::test {

using Modules::Network::Common::GameLinks;

void FakeGameLinks::install() {
  GameLinks& l = GameLinks::Get();
  l.connectionType = [this] { return connectionType; };
  l.userId = [this] { return userId; };
  l.showNotification = [this](const std::string& key, GameLinks::PopupAction onOk, GameLinks::PopupAction onCancel,
                              std::optional<std::int64_t> seconds) {
    // Returning before the callbacks are moved keeps a repeated key out of both lists: showing "a"
    // twice in a row leaves shownCount("a") at 1 until a hide erases it.
    if (open.count(key)) return;  // the notification system ignores an open key
    Popup popup{key, std::move(onOk), std::move(onCancel), seconds,
                engine::Engine::current().time().realtimeSinceStartup};
    // The history takes a copy first because the next line moves the popup away.
    shown.push_back(popup);
    open.emplace(key, std::move(popup));
  };
  l.hideNotification = [this](const std::string& key) {
    // Recorded even if the key isn't open; erasing an absent key does nothing.
    hidden.push_back(key);
    open.erase(key);
  };
  l.setPoorConnection = [this](bool active) {
    // Counts calls that switch it on, also when it is already on.
    if (active) ++indicatorShows;
    indicator = active;
  };
  l.poorConnectionActive = [this] { return indicator; };
  l.restartApp = [this] { ++restarts; };
  l.reportProblem = [this] { ++reports; };
  l.quitApp = [this] { ++quits; };
}

int FakeGameLinks::shownCount(const std::string& key) const {
  int count = 0;
  for (const auto& popup : shown) count += popup.key == key;
  return count;
}

std::string connectionName(const testing::TestParamInfo<ConnectionType>& info) {
  switch (info.param) {
    case ConnectionType::Socket: return "Socket";
    case ConnectionType::Rest: return "Rest";
    default: return "RestAndSocket";
  }
}

NetworkTest::NetworkTest() { links.install(); }

// The installed lambdas point into `links`. A destructor's body runs before the members are
// destroyed, so they are replaced while `links` still exists.
NetworkTest::~NetworkTest() { GameLinks::Get() = GameLinks::Defaults(); }

platform::net::EventLoop& NetworkTest::loop() { return platform::net::LoopModule::current().loop(); }

bool NetworkTest::settle(const std::function<bool()>& done, int maxMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  // The condition is tested before the deadline, so one met by the last frame still counts, and
  // one that already holds runs no frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    waitForNetwork();
    t.step(0);
  }
  return true;
}

void NetworkTest::drain(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    waitForNetwork();
    t.step(0);
  }
}

void NetworkTest::advance(double seconds) {
  // Rounds to the nearest frame: 0.33 s gives 19.8, plus 0.5 is 20.3, cut to 20 frames.
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) t.step(engine::testing::TestEngine::kFrame);
}

void NetworkTest::bootTransports(ConnectionType type, const std::string& port) {
  using Modules::Network::Rest::API::RestConfig;
  using Modules::Network::Rest::API::RestHandler;
  using Modules::Network::Socket::IO::SocketConfig;
  using Modules::Network::Socket::IO::SocketIOHandler;
  // RestAndSocket passes this test and the one below, so both boot. A time-out fails the test but
  // doesn't stop the boot.
  if (type != ConnectionType::Rest) {
    socketHandler = &engine::GameObject::create("Socket").addComponent<SocketIOHandler>();
    SocketIOHandler::SetConfig(SocketConfig("http://127.0.0.1", port));
    socketHandler->BootSequence();
    EXPECT_TRUE(settle([&] { return socketHandler->CurrentState() == Code::Managers::ManagerState::Complete; }, 10000));
  }
  if (type != ConnectionType::Socket) {
    restHandler = &engine::GameObject::create("Rest").addComponent<RestHandler>();
    RestHandler::SetConfig(RestConfig("http://127.0.0.1", port, "/api/v1/"));
    restHandler->BootSequence();
    EXPECT_TRUE(settle([&] { return restHandler->CurrentState() == Code::Managers::ManagerState::Complete; }));
  }
}

void NetworkTest::stopTransports() {
  if (socketHandler) {
    socketHandler->onApplicationQuit();
    engine::destroy(socketHandler->gameObject());
  }
  if (restHandler) engine::destroy(restHandler->gameObject());
  // Cleared so that a second call finds nothing to destroy.
  socketHandler = nullptr;
  restHandler = nullptr;
  t.step(0);
}

void NetworkTest::waitForNetwork() {
  // Completions run in the next frame's poll, as in the game, never here.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace network::test
