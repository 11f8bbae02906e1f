// The HTTP client against a real Node peer on loopback (peer.js).

#include "engine/core/Log.h"
#include "platform/http/Client.h"
#include "platform/http/Request.h"
#include "tests/platform/http/PeerProcess.h"
#include "tests/platform/http/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace platform::http {
namespace {

using namespace std::chrono_literals;
using test::pollUntil;
using test::sendAndWait;

// Gives each test its own loop, peer and client. Nothing moves on the network until the loop is
// polled, which sendAndWait(), pollUntil() and the direct poll calls do.
class HttpClientTest : public ::testing::Test {
 protected:
  Response get(const std::string& path, const std::function<void(Request&)>& configure = {}) {
    return fetch(Method::Get, path, configure);
  }
  // `configure` runs after the request is built and before it is sent, so it can change the
  // address as well as headers, body and limits. The request ends with this call; the response is
  // returned by value.
  Response fetch(Method method, const std::string& path, const std::function<void(Request&)>& configure = {}) {
    Request request(client, method, peer.url(path));
    if (configure) configure(request);
    return sendAndWait(loop, request);
  }
  // The request's fields as the peer received them.
  nlohmann::json echo(Method method, const std::function<void(Request&)>& configure) {
    auto response = fetch(method, "/echo", configure);
    EXPECT_EQ(response.statusCode, 200) << response.errorText;
    return nlohmann::json::parse(response.body);
  }

  // Declared before the client, which refers to it, so the loop is destroyed after the client.
  net::EventLoop loop;
  test::PeerProcess peer;
  Client client{loop};
};

// Turns the flat list of names and values into pairs: ["A", "1", "A", "2"] gives (A, 1) and (A,
// 2). A JSON object would have merged the duplicates that the header test looks for.
std::vector<std::pair<std::string, std::string>> headerPairs(const nlohmann::json& echoed) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const auto& raw = echoed["rawHeaders"];
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) pairs.emplace_back(raw[i], raw[i + 1]);
  return pairs;
}

TEST_F(HttpClientTest, ReportsStatusReasonAndBodyOfEveryReply) {
  struct Case {
    std::string path;
    int status;
    std::string reason;
    std::string body;
    bool success;
  };
  // Success means a 2xx status or 304. A 404 or 500 is still a Finished request with no error
  // text, because a whole reply arrived; `state` tells of the exchange, not of the status.
  const Case cases[] = {
      {"/status/200?body=hello", 200, "OK", "hello", true},
      {"/status/201?body=made&reason=Made%20Here", 201, "Made Here", "made", true},
      {"/status/204", 204, "No Content", "", true},
      {"/status/304", 304, "Not Modified", "", true},
      {"/status/302?header=Location:/echo", 302, "Found", "", false},  // not followed unless asked
      {"/status/404?body=missing", 404, "Not Found", "missing", false},
      {"/status/500?body=boom", 500, "Internal Server Error", "boom", false},
      {"/status/503", 503, "Service Unavailable", "", false},
      {"/status/200?body=\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", 200, "OK", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto response = get(c.path);
    EXPECT_EQ(response.state, State::Finished) << response.errorText;
    EXPECT_EQ(response.statusCode, c.status);
    EXPECT_EQ(response.statusMessage, c.reason);
    EXPECT_EQ(response.body, c.body);
    EXPECT_EQ(response.isSuccess(), c.success);
    EXPECT_TRUE(response.errorText.empty());
  }
  auto withHeader = get("/status/200?header=X-Reply:yes");
  // Sent as X-Reply and looked up in lower case: header names match whatever their case.
  EXPECT_EQ(withHeader.headers.get("x-reply"), "yes");
  auto big = get("/big?bytes=1000000");
  EXPECT_EQ(big.body.size(), 1000000u);
}

TEST_F(HttpClientTest, SetHeaderReplacesAndAddHeaderKeepsDuplicates) {
  auto echoed = echo(Method::Get, [](Request& request) {
    request.setHeader("Content-Type", "text/plain");
    request.setHeader("content-type", "application/json");
    request.addHeader("userId", "first");
    request.addHeader("userId", "second");
    request.setHeader("gameversion", "1.4.2");
  });
  std::vector<std::string> contentTypes, userIds, hosts;
  // Names are compared without regard to case, so a leftover "Content-Type" beside "content-type"
  // would show up as a second value.
  for (const auto& [name, value] : headerPairs(echoed)) {
    if (equalsIgnoringCase(name, "content-type")) contentTypes.push_back(value);
    if (equalsIgnoringCase(name, "userid")) userIds.push_back(value);
    if (equalsIgnoringCase(name, "host")) hosts.push_back(value);
  }
  EXPECT_EQ(contentTypes, std::vector<std::string>{"application/json"});
  EXPECT_EQ(userIds, (std::vector<std::string>{"first", "second"}));
  // The client adds the Host header itself, once and with the port.
  EXPECT_EQ(hosts, std::vector<std::string>{"127.0.0.1:" + std::to_string(peer.port())});
}

TEST_F(HttpClientTest, SendsTheBodyWithEveryMethod) {
  const std::pair<Method, std::string> cases[] = {
      {Method::Get, "GET"}, {Method::Post, "POST"}};
  for (const auto& [method, name] : cases) {
    SCOPED_TRACE(name);
    // The body holds a two-byte UTF-8 character, so a length counted in characters instead of
    // bytes would cut it short. A GET carries its body too.
    auto echoed = echo(method, [](Request& request) { request.setBody("{\"top\":\"\xD9\x86\"}"); });
    EXPECT_EQ(echoed["method"], name);
    EXPECT_EQ(echoed["body"], "{\"top\":\"\xD9\x86\"}");
  }
  auto emptyPost = echo(Method::Post, [](Request&) {});
  EXPECT_EQ(emptyPost["body"], "");
}

TEST_F(HttpClientTest, ConnectionFailuresEndWithTheirOwnState) {
  // Accepts no connection within the time allowed, so the attempt hangs instead of being refused.
  test::SilentListener blackhole(true);
  auto refused = test::closedPort();

  Request toClosedPort(client, Method::Get, "http://127.0.0.1:" + std::to_string(refused) + "/");
  auto response = sendAndWait(loop, toClosedPort);
  EXPECT_EQ(response.state, State::Error);
  EXPECT_NE(response.errorText.find("cannot connect"), std::string::npos) << response.errorText;

  Request toBlackhole(client, Method::Get, "http://127.0.0.1:" + std::to_string(blackhole.port()) + "/");
  // Well below the 2 s bound checked further down, which leaves room for a slow machine and still
  // shows that this limit ended the wait.
  toBlackhole.setConnectTimeout(200ms);
  const auto started = std::chrono::steady_clock::now();
  response = sendAndWait(loop, toBlackhole);
  EXPECT_EQ(response.state, State::ConnectionTimedOut) << response.errorText;
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  EXPECT_FALSE(response.isSuccess());
}

TEST_F(HttpClientTest, ProcessingTimeOutCoversTheWholeRequest) {
  const auto started = std::chrono::steady_clock::now();
  // The connection succeeds here and the reply is what takes too long: 3 s against a limit of 200
  // ms.
  auto response = get("/delay/3000", [](Request& request) { request.setProcessingTimeout(200ms); });
  EXPECT_EQ(response.state, State::ProcessingTimedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  // The timed-out connection is not reused: the next request gets a fresh one.
  peer.reset();
  EXPECT_EQ(get("/status/200").statusCode, 200);
  // Counted from the reset above: a fresh connection makes this 1, a reused one would leave it at
  // 0.
  EXPECT_EQ(peer.connections(), 1);
}

TEST_F(HttpClientTest, RetriesAGetCutMidReplyUpToItsLimit) {
  struct Case {
    std::string path;
    int maxRetries;
    State state;
    int requests;
  };
  // Requests are one plus the retries used. With fail=2 and two retries, the third request
  // succeeds; with fail=5 all three are cut; with no retries a single cut ends it. The differing
  // paths keep the counts apart.
  const Case cases[] = {
      {"/flaky/a?fail=2", 2, State::Finished, 3},
      {"/flaky/b?fail=5", 2, State::Error, 3},
      {"/flaky/c?fail=1", 0, State::Error, 1},
      {"/cut?stage=headers", 0, State::Error, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto response = get(c.path, [&](Request& request) { request.setMaxRetries(c.maxRetries); });
    EXPECT_EQ(response.state, c.state) << response.errorText;
    EXPECT_EQ(peer.requestsTo(c.path), c.requests);
  }
  // The error text tells a reply cut in its body from a failure to connect.
  auto cut = get("/cut?stage=body", [](Request& request) { request.setMaxRetries(0); });
  EXPECT_NE(cut.errorText.find("middle of the reply"), std::string::npos) << cut.errorText;
}

TEST_F(HttpClientTest, NeverSendsAPostTwice) {
  // Five retries are allowed and none is used: a POST that may have reached the server could take
  // effect twice if it were repeated.
  auto response = fetch(Method::Post, "/flaky/post?fail=1", [](Request& request) { request.setMaxRetries(5); });
  EXPECT_EQ(response.state, State::Error);
  EXPECT_EQ(peer.requestsTo("/flaky/post?fail=1"), 1);

  // A kept-alive connection that the server drops on our POST: the POST
  // reached the server, so it is not repeated on a fresh connection either.
  EXPECT_EQ(get("/status/200").statusCode, 200);
  response = fetch(Method::Post, "/die-on-reuse", [](Request& request) { request.setMaxRetries(5); });
  EXPECT_EQ(response.state, State::Error);
  EXPECT_EQ(peer.requestsTo("/die-on-reuse"), 1);
}

TEST_F(HttpClientTest, ReusesKeptAliveConnections) {
  // Ten requests with alternating methods, one after another, go over one connection, which then
  // waits in the idle pool.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(get("/status/200").statusCode, 200);
    EXPECT_EQ(fetch(Method::Post, "/echo").statusCode, 200);
  }
  EXPECT_EQ(peer.connections(), 1);
  EXPECT_EQ(client.idleConnections(), 1u);
  // Another host name is another origin, with its own connection.
  Request other(client, Method::Get, peer.url("/status/200", "http://localhost"));
  // Both names lead to the same peer, yet connections are pooled by the name in the address and
  // not by the resolved machine.
  EXPECT_EQ(sendAndWait(loop, other).statusCode, 200);
  EXPECT_EQ(peer.connections(), 2);
}

TEST_F(HttpClientTest, RecoversWhenTheServerClosedAKeptAliveConnection) {
  // Closed while idle: noticed before the next request goes out, so even a
  // POST goes through, once.
  EXPECT_EQ(get("/close-after").statusCode, 200);
  // Lets the loop notice the server's close before the POST is sent. Without this wait the POST
  // could go out on the dying connection, where it must not be repeated.
  loop.pollFor(100);
  auto post = fetch(Method::Post, "/echo");
  EXPECT_EQ(post.statusCode, 200) << post.errorText;
  EXPECT_EQ(peer.requestsTo("/echo"), 1);
  // One connection for the GET and a new one for the POST.
  EXPECT_EQ(peer.connections(), 2);

  // Closed as the request arrives on the kept-alive connection of the POST:
  // a GET is sent again on a fresh connection, even without retries.
  auto again = get("/die-on-reuse", [](Request& request) { request.setMaxRetries(0); });
  EXPECT_EQ(again.state, State::Finished) << again.errorText;
  EXPECT_EQ(again.body, "first");
  // The first request was dropped on the old connection and the second was answered on a new one.
  // This resend isn't counted as a retry, since the limit is 0.
  EXPECT_EQ(peer.requestsTo("/die-on-reuse"), 2);
}

TEST_F(HttpClientTest, ClosesIdleConnectionsAfterTheIdleTimeOut) {
  // The short limit belongs to this client; the fixture's own client keeps its defaults.
  Client shortLived(loop, ClientSettings{.extraCaFile = {}, .idleTimeout = 100ms});
  Request request(shortLived, Method::Get, peer.url("/status/200"));
  EXPECT_EQ(sendAndWait(loop, request).statusCode, 200);
  EXPECT_EQ(shortLived.idleConnections(), 1u);
  // Idle connections are closed from within the loop, so it has to be polled for the count to
  // fall.
  EXPECT_TRUE(pollUntil(loop, [&] { return shortLived.idleConnections() == 0; }, 2s));
}

TEST_F(HttpClientTest, ClosesIdleConnectionsBeforeTheServerDoes) {
  // "Keep-Alive: timeout=N": kept one second less than the server keeps it.
  EXPECT_EQ(get("/status/200?header=Keep-Alive:timeout=1").statusCode, 200);
  // timeout=1 less one second leaves nothing, so the connection isn't kept at all.
  EXPECT_EQ(client.idleConnections(), 0u);
  EXPECT_EQ(get("/status/200?header=Keep-Alive:timeout=2").statusCode, 200);
  EXPECT_EQ(client.idleConnections(), 1u);
  const auto kept = std::chrono::steady_clock::now();
  EXPECT_TRUE(pollUntil(loop, [&] { return client.idleConnections() == 0; }, 3s));
  // timeout=2 is kept for about 1 s. The bound of 1.5 s lies between that and the server's 2 s, so
  // it shows which side closed first.
  EXPECT_LT(std::chrono::steady_clock::now() - kept, 1500ms);
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyWhenAskedAndWithinTheLimit) {
  // The limit has to be set: without it the 302 in the first test is handed back as the final
  // reply.
  auto followed = get("/redirect?to=/echo", [](Request& request) { request.setMaxRedirects(2); });
  ASSERT_EQ(followed.statusCode, 200) << followed.errorText;
  EXPECT_EQ(nlohmann::json::parse(followed.body)["url"], "/echo");

  struct Case {
    int code;
    std::string method;
    std::string body;
  };
  // A 303 turns the POST into a GET and drops the body, while a 307 repeats the method and body
  // unchanged.
  for (const Case& c : {Case{303, "GET", ""}, Case{307, "POST", "kept"}}) {
    SCOPED_TRACE(c.code);
    auto response = fetch(Method::Post, "/redirect?to=/echo&code=" + std::to_string(c.code), [](Request& request) {
      request.setMaxRedirects(1);
      request.setBody("kept");
    });
    ASSERT_EQ(response.statusCode, 200) << response.errorText;
    auto echoed = nlohmann::json::parse(response.body);
    EXPECT_EQ(echoed["method"], c.method);
    EXPECT_EQ(echoed["body"], c.body);
  }

  auto loopResponse = get("/redirect?code=302", [](Request& request) { request.setMaxRedirects(3); });
  EXPECT_EQ(loopResponse.state, State::Error);
  EXPECT_NE(loopResponse.errorText.find("redirects"), std::string::npos);
  // The first request plus three followed redirects make four; the redirect that comes next
  // exceeds the limit and ends in Error.
  EXPECT_EQ(peer.requestsTo("/redirect?code=302"), 4);
}

// abort() doesn't call back from inside itself. The completion waits for the next poll, so the
// code calling abort() isn't re-entered by its own callback.
TEST_F(HttpClientTest, AbortEndsTheSendInTheNextPollAndTheRequestCanBeSentAgain) {
  int calls = 0;
  Request request(client, Method::Get, peer.url("/delay/5000"), [&](Request&, Response&) { ++calls; });
  request.send();
  loop.pollFor(50);
  request.abort();
  // Still zero here, as the loop hasn't been polled since the abort.
  EXPECT_EQ(calls, 0);
  loop.poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request.state(), State::Aborted);
  request.abort();  // nothing in flight: no second completion
  loop.pollFor(20);
  EXPECT_EQ(calls, 1);

  // An aborted request can take a new address and be sent again, and a finished one can be sent
  // again as it is.
  request.setUri(peer.url("/status/200?body=again"));
  auto response = sendAndWait(loop, request);
  EXPECT_EQ(response.body, "again");
  response = sendAndWait(loop, request);
  EXPECT_EQ(response.body, "again");
  EXPECT_EQ(peer.requestsTo("/status/200?body=again"), 2);
}

TEST_F(HttpClientTest, ARequestDestroyedInFlightIsCancelledWithoutItsCallback) {
  test::SilentListener blackhole(true);
  const std::string targets[] = {
      peer.url("/delay/300"),                                  // waiting for the reply
      peer.url("/delay/300", "http://localhost"),              // resolving
      "http://127.0.0.1:" + std::to_string(blackhole.port()),  // connecting
  };
  for (const auto& target : targets) {
    // Zero destroys the request before the loop has run at all; one and three let it get further,
    // so the cancel meets different stages of the send.
    for (int pollsBeforeDestroy : {0, 1, 3}) {
      SCOPED_TRACE(target + " after " + std::to_string(pollsBeforeDestroy) + " polls");
      bool called = false;
      auto request = std::make_unique<Request>(client, Method::Get, target, [&](Request&, Response&) { called = true; });
      request->send();
      for (int i = 0; i < pollsBeforeDestroy; ++i) loop.pollFor(10);
      request.reset();
      // Polled while `called` still exists, so that a late callback would be seen in this round.
      loop.pollFor(50);
      EXPECT_FALSE(called);
    }
  }
  // Longer than the 300 ms delay, so replies to the destroyed requests have time to come in. The
  // GET after it shows that the client still works.
  loop.pollFor(400);
  EXPECT_EQ(get("/status/200").statusCode, 200);
}

// The program's quit waits until no request is in flight: every way a
// request ends must take it off the count.
TEST_F(HttpClientTest, ARequestIsInFlightUntilItEndsWhicheverWay) {
  using End = std::function<void(std::unique_ptr<Request>&)>;
  // Returns at once if the request has already ended during the 20 ms of polling in the loop
  // below.
  const End untilDone = [&](std::unique_ptr<Request>& r) {
    EXPECT_TRUE(pollUntil(loop, [&] { return r->state() != State::Processing; }));
  };
  struct Case {
    const char* name;
    std::string uri;
    End end;
  };
  const Case cases[] = {
      {"replied", peer.url("/status/200"), untilDone},
      {"refused", "http://127.0.0.1:" + std::to_string(test::closedPort()), untilDone},
      {"aborted", peer.url("/delay/5000"), [](std::unique_ptr<Request>& r) { r->abort(); }},
      {"destroyed", peer.url("/delay/5000"), [](std::unique_ptr<Request>& r) { r.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = std::make_unique<Request>(client, Method::Get, c.uri);
    request->send();
    // Counted from send() on, before the loop has run.
    EXPECT_EQ(client.requestsInFlight(), 1u);
    loop.pollFor(20);
    c.end(request);
    // Checked without another poll: abort() and destruction must lower the count themselves, even
    // though an abort's completion comes later. Otherwise a quit waiting for zero would be held
    // up.
    EXPECT_EQ(client.requestsInFlight(), 0u);
  }
}

TEST_F(HttpClientTest, RequestsOutliveTheirClient) {
  auto shortLived = std::make_unique<Client>(loop);
  Request inFlight(*shortLived, Method::Get, peer.url("/delay/100"));
  Request later(*shortLived, Method::Get, peer.url("/status/200"));
  int calls = 0;
  inFlight.setCallback([&](Request&, Response&) { ++calls; });
  inFlight.send();
  // Destroying the client doesn't cancel what is already under way: the request in flight still
  // gets its reply and its callback.
  shortLived.reset();
  EXPECT_TRUE(pollUntil(loop, [&] { return calls == 1; }));
  EXPECT_EQ(inFlight.response().statusCode, 200);
  // Sent after the client has gone, this one still completes, in Error, instead of leaving the
  // caller waiting.
  auto response = sendAndWait(loop, later);
  EXPECT_EQ(response.state, State::Error);
}

TEST_F(HttpClientTest, RefusesHeaderAndUriInjection) {
  engine::LogCapture logs;
  // Line breaks in a header's value or name, line breaks or spaces in the address, another scheme,
  // and an address with no scheme. The setters accept them all; the refusal shows up when the
  // request is sent.
  const std::function<void(Request&)> cases[] = {
      [](Request& r) { r.setHeader("X-A", "v\r\nX-Injected: 1"); },
      [](Request& r) { r.addHeader("X-A", "v\nX-Injected: 1"); },
      [](Request& r) { r.addHeader("X-A\r\nX-Injected", "1"); },
      [](Request& r) { r.setUri(r.uri() + "\r\nX-Injected: 1"); },
      [](Request& r) { r.setUri(r.uri() + " HTTP/1.1\r\n\r\nGET /"); },
      [](Request& r) { r.setUri("ftp://127.0.0.1/"); },
      [](Request& r) { r.setUri("ping"); },
  };
  for (const auto& configure : cases) {
    auto response = fetch(Method::Get, "/echo", configure);
    EXPECT_EQ(response.state, State::Error);
    EXPECT_NE(response.errorText.find("invalid request"), std::string::npos) << response.errorText;
  }
  // One logged error for each refused request, seven in all.
  EXPECT_EQ(logs.count(engine::LogLevel::Error), std::size(cases));
  // No connection was opened, so the checks come before any byte reaches the network.
  EXPECT_EQ(peer.connections(), 0);
  EXPECT_TRUE(peer.stats()["requests"].empty());
}

TEST_F(HttpClientTest, ManyRequestsInParallelShareFewConnections) {
  constexpr int kParallel = 8;
  constexpr int kTotal = 400;
  int started = 0;
  int finished = 0;
  int failures = 0;
  std::vector<std::unique_ptr<Request>> requests;
  // Eight requests, alternating GET and POST, each send themselves again from their own callback.
  // That needs a request to count as ended by the time its callback runs.
  for (int i = 0; i < kParallel; ++i) {
    requests.push_back(std::make_unique<Request>(client, i % 2 ? Method::Post : Method::Get, peer.url("/echo"),
                                                 [&](Request& request, Response& response) {
                                                   ++finished;
                                                   if (response.statusCode != 200) ++failures;
                                                   // Limits the sends, not the completions: 8 first
                                                   // sends and 392 repeats make 400. The last callbacks
                                                   // then find the total reached and send nothing.
                                                   if (started < kTotal) {
                                                     ++started;
                                                     request.send();
                                                   }
                                                 }));
    ++started;
    requests.back()->send();
  }
  EXPECT_TRUE(pollUntil(loop, [&] { return finished == kTotal; }, 30s));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(peer.requestsTo("/echo"), kTotal);
  // At most eight requests are in flight at a time, so more than eight connections would mean that
  // finished ones weren't being reused.
  EXPECT_LE(peer.connections(), kParallel);
}

}  // namespace
}  // namespace platform::http
