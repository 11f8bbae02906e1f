#pragma once
// The fixture of the network tests: an engine on a manual clock, fakes in
// place of the game's other managers (transport choice, player id, popups,
// indicator, restart), and helpers that serve the network between frames.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/TestEngine.h"
#include "network/Common/GameLinks.h"
#include "platform/net/EventLoop.h"

namespace Modules::Network::Socket::IO {
class SocketIOHandler;
}
namespace Modules::Network::Rest::API {
class RestHandler;
}

namespace network::test {

// Records what the player would see.
struct FakeGameLinks {
  struct Popup {
    std::string key;
    Modules::Network::Common::GameLinks::PopupAction onOk;
    Modules::Network::Common::GameLinks::PopupAction onCancel;
    std::optional<std::int64_t> seconds;
    double shownAt = 0;  // the engine's real time
  };

  ConnectionType connectionType = ConnectionType::Socket;
  std::string userId;
  std::vector<Popup> shown;                // every popup actually shown
  std::map<std::string, Popup> open;       // by key
  std::vector<std::string> hidden;         // every hide request
  bool indicator = false;
  int indicatorShows = 0;
  int restarts = 0;
  int reports = 0;
  int quits = 0;

  void install();
  bool isOpen(const std::string& key) const { return open.count(key) > 0; }
  int shownCount(const std::string& key) const;
};

// "Socket", "Rest" or "RestAndSocket": the name of a test run once per
// connection type.
std::string connectionName(const testing::TestParamInfo<ConnectionType>& info);

class NetworkTest : public testing::Test {
 protected:
  NetworkTest();
  ~NetworkTest() override;

  platform::net::EventLoop& loop();
  // Runs frames of no game time, waiting on the network in between (real
  // time, bounded), until `done` holds.
  bool settle(const std::function<bool()>& done, int maxMs = 5000);
  // Serves the network for a short real time without game time passing.
  void drain(int ms = 50);
  // Advances game time by `seconds` in frames of 1/60 s (each frame serves
  // what the network has ready).
  void advance(double seconds);
  // A moment of real time for the network between frames.
  static void waitForNetwork();

  // The transports of `type` on the local game server at `port` (socket
  // first, as the manager boot does), each waited for until it is Complete;
  // stopTransports() quits and removes them.
  void bootTransports(ConnectionType type, const std::string& port);
  void stopTransports();
  Modules::Network::Socket::IO::SocketIOHandler* socketHandler = nullptr;
  Modules::Network::Rest::API::RestHandler* restHandler = nullptr;

  engine::testing::TestEngine t;
  FakeGameLinks links;
};

}  // namespace network::test
