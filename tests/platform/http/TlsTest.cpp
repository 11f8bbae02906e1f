// The HTTP client against a local HTTPS peer whose certificate comes from a
// throw-away CA made for the test.

#include "engine/core/Log.h"
#include "platform/http/Client.h"
#include "platform/http/Request.h"
#include "tests/platform/http/PeerProcess.h"
#include "tests/platform/http/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace platform::http {
namespace {

using namespace std::chrono_literals;
using test::sendAndWait;

// The certificates are made once and shared by the whole suite, while each test gets its own event
// loop, client and peer process.
class TlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { certificates = test::makeTestCertificates(); }
  static void TearDownTestSuite() { std::filesystem::remove_all(certificates); }

  static std::unique_ptr<test::PeerProcess> startPeer(const std::string& name) {
    // "good" selects good.pem and good.key from the shared folder.
    return std::make_unique<test::PeerProcess>(std::vector<std::string>{
        "--cert", certificates + "/" + name + ".pem", "--key", certificates + "/" + name + ".key"});
  }
  Response get(Client& client, const std::string& url) {
    Request request(client, Method::Get, url);
    // Shorter than the 10 s that sendAndWait() allows by default, so a stuck connection ends as a
    // response with a state and not as "no completion".
    request.setConnectTimeout(5s);
    return sendAndWait(loop, request);
  }
  ClientSettings trustingTestCa() const { return {.extraCaFile = certificates + "/ca.pem"}; }

  static inline std::string certificates;
  net::EventLoop loop;
};

bool mentions(const Response& response, const std::string& text) {
  return response.errorText.find(text) != std::string::npos;
}

TEST_F(TlsTest, RefusesAServerSignedByAnUnknownCaByDefault) {
  auto peer = startPeer("good");
  // No settings are passed, so the test CA is unknown to this client.
  Client client(loop);
  auto response = get(client, peer->url("/status/200", "https://localhost"));
  EXPECT_EQ(response.state, State::Error);
  EXPECT_TRUE(mentions(response, "certificate verify failed")) << response.errorText;
  // No request was counted: the client gave up during the handshake, before sending any HTTP.
  EXPECT_TRUE(peer->stats()["requests"].empty());
}

TEST_F(TlsTest, AcceptsTheServerWhenItsCaIsConfigured) {
  auto peer = startPeer("good");
  Client client(loop, trustingTestCa());
  // One certificate has to match both as a DNS name and as an IP address.
  for (const std::string base : {"https://localhost", "https://127.0.0.1"}) {
    SCOPED_TRACE(base);
    // Three requests for each of two origins make six in all, yet only two connections are
    // expected below.
    for (int i = 0; i < 3; ++i) {
      auto response = get(client, peer->url("/status/200?body=secure", base));
      EXPECT_EQ(response.state, State::Finished) << response.errorText;
      EXPECT_EQ(response.body, "secure");
    }
  }
  // Kept alive over TLS too: one connection per origin.
  EXPECT_EQ(peer->connections(), 2);
}

TEST_F(TlsTest, RefusesACertificateForAnotherHost) {
  // The client trusts the CA here, so the refusal must come from the name in the certificate,
  // elsewhere.test, which fits neither address.
  auto peer = startPeer("other");
  Client client(loop, trustingTestCa());
  for (const std::string base : {"https://localhost", "https://127.0.0.1"}) {
    SCOPED_TRACE(base);
    auto response = get(client, peer->url("/status/200", base));
    EXPECT_EQ(response.state, State::Error);
    EXPECT_TRUE(mentions(response, "certificate verify failed")) << response.errorText;
  }
  EXPECT_TRUE(peer->stats()["requests"].empty());
}

TEST_F(TlsTest, AnUnreadableCaFileIsLoggedAndTrustsNothingExtra) {
  auto peer = startPeer("good");
  // Capturing starts before the client exists, so an error logged during its construction is seen
  // too.
  engine::LogCapture logs;
  Client client(loop, {.extraCaFile = certificates + "/missing.pem"});
  auto response = get(client, peer->url("/status/200", "https://localhost"));
  EXPECT_EQ(response.state, State::Error);
  EXPECT_TRUE(logs.contains("missing.pem", engine::LogLevel::Error));
}

TEST_F(TlsTest, AServerThatNeverCompletesTheHandshakeTimesOut) {
  // With room in the accept queue the kernel completes the TCP connect, and the client is left
  // waiting for a TLS reply that never comes.
  test::SilentListener silent(false);
  Client client(loop, trustingTestCa());
  Request request(client, Method::Get, "https://127.0.0.1:" + std::to_string(silent.port()) + "/");
  request.setConnectTimeout(200ms);
  // The connect timeout therefore has to cover the handshake as well as the TCP connect.
  EXPECT_EQ(sendAndWait(loop, request).state, State::ConnectionTimedOut);
}

}  // namespace
}  // namespace platform::http
