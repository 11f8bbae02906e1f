/*
 * Starts the asset catalogue over real HTTP from a peer process and checks both the request that
 * leaves and how replies are judged. The fetcher gives back a task that completes only while the
 * event loop is polled. Engine frames do that polling through a hook, whereas the first test
 * bypasses the catalogue and polls the loop itself. Reply bodies travel inside the request's
 * query, so they are percent-encoded first.
 */
#include "platform/catalogue/HttpCatalogueFetcher.h"

#include "engine/core/Log.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/testing/TestEngine.h"
#include "tests/platform/http/PeerProcess.h"
#include "tests/platform/http/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <string>

namespace platform::catalogue {
namespace {

using engine::AssetCatalogue;
using engine::CatalogueRequest;
using engine::LogCapture;
using engine::LogLevel;
using engine::Task;
using http::test::PeerProcess;

constexpr const char* kCatalogue = R"({"entries": [{"key": "PanelStack", "template": "PanelStack"}]})";

std::string percentEncoded(const std::string& text) {
  std::string out;
  // Reading the bytes as unsigned keeps isalnum() defined above 127 and the hex at two digits:
  // `{"` becomes `%7B%22`.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

// The engine on a manual clock whose frames poll the network, waiting a
// little for the peer in each.
class HttpCatalogueTest : public ::testing::Test {
 protected:
  HttpCatalogueTest() {
    // Without this hook the frames run by runUntil() would never move the network, and the start
    // would not complete.
    t.engine().addHook(engine::FramePhase::Network, [this] { loop.pollFor(5); });
  }

  // Starts the catalogue from `url`; whether it started, once it answered.
  bool startFrom(const std::string& url) {
    AssetCatalogue& catalogue = AssetCatalogue::current();
    catalogue.setSource(std::make_shared<HttpCatalogueFetcher>(client), url);
    catalogue.setRequestHook([](CatalogueRequest& request) { request.setHeader("gameversion", "1.4.2"); });
    Task<bool> started = catalogue.initialize();
    EXPECT_TRUE(t.runUntil([&] { return started.isCompleted(); }, 1000)) << "no answer from " << url;
    // The result is read only from a completed task; a start that never answered counts as failed.
    return started.isCompleted() && started.result();
  }

  // Members are destroyed in reverse order: the engine, whose hook uses the loop, goes first, then
  // the client, then the loop it refers to.
  PeerProcess peer;
  net::EventLoop loop;
  http::Client client{loop};
  engine::testing::TestEngine t;
};

TEST_F(HttpCatalogueTest, TheRequestGoesOutWithTheHookHeaders) {
  HttpCatalogueFetcher fetcher(client);
  CatalogueRequest request{peer.url("/echo"), {}};
  request.setHeader("gameversion", "1.4.2");
  Task<std::string> fetched = fetcher.fetch(request);
  ASSERT_TRUE(http::test::pollUntil(loop, [&] { return fetched.isCompleted(); }));

  const auto echo = nlohmann::json::parse(fetched.result());
  EXPECT_EQ(echo["method"], "GET");
  const auto& raw = echo["rawHeaders"];
  bool found = false;
  // The peer lists headers flat, name then value, hence steps of two and the check on i + 1.
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
    found = found || (raw[i] == "gameversion" && raw[i + 1] == "1.4.2");
  }
  EXPECT_TRUE(found) << raw.dump();
}

TEST_F(HttpCatalogueTest, TheCatalogueStartsFromAnHttpReply) {
  ASSERT_TRUE(startFrom(peer.url("/status/200?body=" + percentEncoded(kCatalogue))));
  ASSERT_NE(AssetCatalogue::current().find("PanelStack"), nullptr);
  EXPECT_EQ(peer.requestsTo("/status/200?body=" + percentEncoded(kCatalogue)), 1);
}

TEST_F(HttpCatalogueTest, AFailedOrBadReplyFailsTheStart) {
  struct Case {
    std::string url;
    const char* logged;
  };
  // An error status, a good status with a body that isn't a catalogue, a reply cut off in its
  // body, and a port that refuses connections.
  const Case cases[] = {
      {peer.url("/status/404?body=gone"), "HTTP 404"},
      {peer.url("/status/200?body=" + percentEncoded("<html>maintenance</html>")), "not a valid catalogue"},
      {peer.url("/cut?stage=body"), "start failed: catalogue"},
      {"http://127.0.0.1:" + std::to_string(http::test::closedPort()) + "/catalogue.json", "start failed: catalogue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // A new capture for each case, so a message from an earlier case can't satisfy this one.
    LogCapture logs;
    EXPECT_FALSE(startFrom(c.url));
    EXPECT_TRUE(logs.contains(c.logged, LogLevel::Error));
  }
}

}  // namespace
}  // namespace platform::catalogue
