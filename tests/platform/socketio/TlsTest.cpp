// https and wss against a peer with a certificate from a throw-away CA:
// refused by default, accepted once the CA is configured, and refused when
// the certificate names another host.

#include "platform/socketio/Manager.h"
#include "tests/platform/socketio/Peer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace platform::socketio {
namespace {

using test::Peer;
using test::pollUntil;
using namespace std::chrono_literals;

// The certificates are made once for the whole suite, as they don't change; the loop is new for
// each test.
class SocketIoTls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs in parallel from sharing, or removing, each other's
    // directory.
    certificates_ = std::filesystem::temp_directory_path() / ("socketio-tls-" + std::to_string(::getpid()));
    std::string command = std::string(TW_MAKE_TEST_CERTS) + " " + certificates_.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(certificates_); }

  static std::string file(const char* name) { return (certificates_ / name).string(); }
  // The certificate and its key are found by the same base name, so "good" stands for good.pem and
  // good.key.
  static std::vector<std::string> serving(const char* name) {
    return {"--cert", file((std::string(name) + ".pem").c_str()), "--key", file((std::string(name) + ".key").c_str())};
  }

  Options options(TransportMode mode, bool trustCa) {
    Options o;
    o.transports = mode;
    // Shorter than the 5 s that outcome() polls, so a connection that hangs is reported as an
    // error within that time.
    o.timeout = 3s;
    o.reconnection = false;
    if (trustCa) o.extraCaFile = file("ca.pem");
    return o;
  }

  // Connected, or the first error reported.
  std::string outcome(Manager& manager) {
    std::string error;
    manager.socket().onError([&](const std::string& message) { error = message; });
    pollUntil(loop, [&] { return manager.socket().isOpen() || !error.empty(); }, 5s);
    // Empty if neither came in time. The tests then fail as well, since they look for "connected"
    // or for a text about the certificate.
    return manager.socket().isOpen() ? "connected" : error;
  }

  net::EventLoop loop;
  static inline std::filesystem::path certificates_;
};

TEST_F(SocketIoTls, UnknownCaIsRefusedByDefaultAndAcceptedWhenConfigured) {
  Peer peer(serving("good"));
  for (TransportMode mode : {TransportMode::WebSocketOnly, TransportMode::PollingThenWebSocket}) {
    SCOPED_TRACE(mode == TransportMode::WebSocketOnly ? "websocket only" : "polling first");
    {
      // The inner block destroys this manager before the trusting one connects to the same peer.
      Manager refusing(loop, peer.url("https"), options(mode, false));
      std::string result = outcome(refusing);
      EXPECT_NE(result, "connected");
      // A refused connection or a time-out would be an error too; the word shows that the
      // certificate check was the cause.
      EXPECT_NE(result.find("certificate"), std::string::npos) << result;
    }
    Manager trusting(loop, "https://localhost:" + std::to_string(peer.port()), options(mode, true));
    EXPECT_EQ(outcome(trusting), "connected");
    if (mode == TransportMode::PollingThenWebSocket) {
      // The upgrade goes over wss with the same checks.
      EXPECT_TRUE(pollUntil(loop, [&] { return trusting.transportName() == "websocket"; }));
    }
    std::optional<AckOutcome> answer;
    trusting.socket().emitWithAck("Echo", [&](const AckOutcome& outcome) { answer = outcome; }, "امن");
    // Polling the loop is what lets the answer arrive. The assertion guards the dereference below.
    ASSERT_TRUE(pollUntil(loop, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer->args, json::Tree::array({"امن"}));
  }
}

TEST_F(SocketIoTls, CertificateForAnotherHostIsRefused) {
  Peer peer(serving("other"));
  // The CA is configured here, so the host name is what is left for the check to refuse.
  Manager manager(loop, peer.url("https"), options(TransportMode::WebSocketOnly, true));
  std::string result = outcome(manager);
  EXPECT_NE(result, "connected");
  EXPECT_NE(result.find("certificate"), std::string::npos) << result;
}

}  // namespace
}  // namespace platform::socketio
