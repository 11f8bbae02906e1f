// The REST requester: the query codec, what a request carries, the silent
// transport, and the repeat rule, against an in-process HTTP server.

#include "network/Rest/API/RestRequester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "network/Rest/API/RestHandler.h"
#include "tests/network/support/FakeHttpServer.h"
#include "tests/network/support/NetworkTest.h"

#include <gtest/gtest.h>

namespace network::test {
namespace {

using Code::Managers::ManagerState;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestConfig;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Rest::API::RestResponse;
using Method = platform::http::Method;
using Query = RestRequester::QueryParameters;

// A query is cut at each "&", and a piece counts only if it holds exactly one "=". From
// "?good=1&bare&two=e=q" only good survives: bare has no "=", and two has a second one. Leading
// question marks are skipped, even two of them, empty pieces vanish, and for a repeated key the
// last value wins, so "a=1&a=2" yields 2. A malformed escape such as %zz, or a cut-off %4, stays
// as literal text, and a plus sign is not turned into a space.
TEST(RestQuery, ParseKeepsOnlyWellFormedPieces) {
  struct Case {
    const char* query;
    Query parsed;
  };
  const Case cases[] = {
      {"", {}},
      {"?", {}},
      {"??a=1", {{"a", "1"}}},
      {"?good=1&bare&two=e=q", {{"good", "1"}}},
      {"a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
      {"a=1&a=2", {{"a", "2"}}},
      {"name=%D8%B9%D9%84%DB%8C&x=%zz%4", {{"name", "علی"}, {"x", "%zz%4"}}},
      {"k%20ey=v+1", {{"k ey", "v+1"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RestRequester::ParseQueryString(c.query), c.parsed) << c.query;
}

// An empty map gives an empty string rather than a bare "?", so the result can be appended to a
// URI as it is. Keys are escaped as well as values: "b c" becomes b%20c, with a space written as
// %20, which the parser decodes, and not as a plus sign, which it would keep.
TEST(RestQuery, BuildEscapesKeysAndValuesAsUriData) {
  EXPECT_EQ(RestRequester::BuildQueryString({}), "");
  EXPECT_EQ(RestRequester::BuildQueryString({{"Category", "2"}}), "?Category=2");
  EXPECT_EQ(RestRequester::BuildQueryString({{"a", "x&y=z#f"}, {"b c", "سلام"}}),
            "?a=x%26y%3Dz%23f&b%20c=%D8%B3%D9%84%D8%A7%D9%85");
  // The first value holds the codec's own separators (?, & and =) beside characters that need no
  // escape. Were any separator left raw, parsing would split or drop the piece and the round trip
  // would not return the same map.
  const Query round = {{"q", "a b/?&=~._-"}, {"TournamentId", "17"}};
  EXPECT_EQ(RestRequester::ParseQueryString(RestRequester::BuildQueryString(round)), round);
}

// The fixture picks a connection type that includes REST, so its tests start with a transport that
// really sends. A test that wants a configured address calls boot() first; the two refusal tests
// leave it out on purpose.
class RestRequesterTest : public NetworkTest {
 protected:
  RestRequesterTest() { links.connectionType = ConnectionType::RestAndSocket; }

  // The configuration has to be set before BootSequence(), because the boot already sends a ping
  // to the address built from it. The port comes from the running fake server, so it is never
  // hard-coded.
  void boot() {
    auto& handler = engine::GameObject::create("Boot").addComponent<RestHandler>();
    RestHandler::SetConfig(RestConfig("http://127.0.0.1", std::to_string(server.port()), "/api/v1/"));
    handler.BootSequence();
    ASSERT_TRUE(settle([&] { return handler.CurrentState() == ManagerState::Complete; }));
    // The boot ping has been recorded by now. Clearing it lets the tests count requests from zero
    // and read requests().back() as their own.
    server.clear();
  }

  // As a member of the derived class, the server is built after the NetworkTest base and destroyed
  // before it, so the loop it is given outlives it.
  FakeHttpServer server{loop()};
};

// There is no boot() here, so no base address has been established. Request() is then null, yet
// the whole builder chain must still be callable up to Send(), so that callers need no null check
// between the calls. The log capture is opened before Create() so that it sees the error whichever
// call reports it.
TEST_F(RestRequesterTest, ARequestMadeBeforeTheBaseAddressIsKnownIsRefusedNotSent) {
  engine::LogCapture log;
  auto requester = RestRequester::Create(EndPointName::get_user_shop, Method::Get);
  EXPECT_EQ(requester->Request(), nullptr);
  requester->SetBody("{}").SetQueryParam({{"a", "1"}}).AddHeader("x", "y").Send();
  EXPECT_TRUE(log.contains("has not connected", engine::LogLevel::Error));
  drain();
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(RestRequesterTest, WithTheSocketTransportOnlyEverythingIsSilent) {
  boot();
  // The switch comes after boot(), so the address is known and the silence can only come from the
  // transport. That sets this case apart from a missing address, which also yields a null
  // Request() but logs an error; here the log must stay empty.
  links.connectionType = ConnectionType::Socket;
  engine::LogCapture log(engine::LogLevel::Warning);
  auto requester = RestRequester::Create(EndPointName::get_user_shop, Method::Get);
  requester->SetBody("{}").SetQueryParam({{"a", "1"}}).AddHeader("x", "y").RepeatUntil(200, 1).Send();
  EXPECT_EQ(requester->Request(), nullptr);
  drain();
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(log.entries().empty());
}

// Setting the same query key twice keeps only the later value, so Category goes out as 5 and not
// 2. Headers behave differently: adding one name twice sends both values, in the order they were
// added.
TEST_F(RestRequesterTest, ARequestCarriesTheDefaultsItsBodyQueryAndHeaders) {
  boot();
  auto requester = RestRequester::Create(EndPointName::top_players, Method::Get);
  requester->SetBody("50")
      .SetQueryParam({{"Category", "2"}})
      .SetQueryParam({{"Category", "5"}})
      .AddHeader("firebaseDeviceToken", "tok-1")
      .AddHeader("firebaseDeviceToken", "tok-2");
  // The URI is complete before Send(), which allows it to be compared here without any traffic.
  EXPECT_EQ(requester->Request()->uri(), RestHandler::BaseUri() + "top_players?Category=5");
  EXPECT_EQ(requester->Request()->processingTimeout(), std::chrono::seconds(8));
  requester->Send();
  ASSERT_TRUE(settle([&] { return server.countOf("top_players") == 1; }));
  const ReceivedRequest& r = server.requests().back();
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.target, "/api/v1/top_players?Category=5");
  EXPECT_EQ(r.body, "50");  // a GET with a body
  EXPECT_EQ(r.header("Content-Type"), "application/json");
  EXPECT_EQ(r.header("gameversion"), t.engine().application().version);
  // With no user id set by the test, the header carries the placeholder NewUser. Comparing the
  // full list of values also proves that the header is sent once, which reading a single value
  // would not show.
  EXPECT_EQ(r.headersNamed("userId"), std::vector<std::string>{"NewUser"});
  EXPECT_EQ(r.headersNamed("firebaseDeviceToken"), (std::vector<std::string>{"tok-1", "tok-2"}));

  // The id is picked up by a requester created after the change, so a user who signs in needs no
  // new boot.
  links.userId = "65f1c2a9e4b0a1d2c3f4e5a6";
  RestRequester::Create(EndPointName::get_win_streak, Method::Get)->Send();
  ASSERT_TRUE(settle([&] { return server.countOf("get_win_streak") == 1; }));
  EXPECT_EQ(server.requests().back().header("userId"), "65f1c2a9e4b0a1d2c3f4e5a6");
}

// RepeatUntil(200, 1) compares the status inside the envelope, not the HTTP status, which is 200
// on every reply here. The envelopes say 201, 402 and 200, so the request is sent three times a
// second apart, and the slot hears each reply, including those that do not end the repeat.
TEST_F(RestRequesterTest, TheRepeatGoesOnUntilTheWantedStatus) {
  boot();
  std::vector<int> statuses = {201, 402, 200};
  std::size_t next = 0;
  server.respond([&](const ReceivedRequest&) {
    // The index stops at the last entry: 0, 1, 2, then 2 again. A fourth request would therefore
    // still be answered, and would show up as an extra 200 in seen instead of reading past the
    // vector.
    const int status = statuses[std::min(next++, statuses.size() - 1)];
    return FakeReply{200, FakeHttpServer::envelope(status, "match_make_request", "200")};
  });
  std::vector<int> seen;
  engine::ScopedConnection slot =
      RestHandler::MatchMakeRequest().add([&](const RestResponse& r) { seen.push_back(r.StatusCode()); });
  RestRequester::Create(EndPointName::match_make_request, Method::Post)
      ->SetBody(R"({"GameMode":1,"Difficulty":2})")
      .RepeatUntil(200, 1)
      .Send();
  ASSERT_TRUE(settle([&] { return seen.size() == 1; }));
  // 0.9 s is still short of the one-second interval, so the count stays at 1; the further 0.2 s
  // makes 1.1 s and lets the second send go out.
  advance(0.9);
  EXPECT_EQ(server.countOf("match_make_request"), 1);
  advance(0.2);
  ASSERT_TRUE(settle([&] { return seen.size() == 2; }));
  // Pending work runs before the clock moves again, so that the next one-second wait is already in
  // place when the time is advanced.
  drain();
  advance(1.1);
  ASSERT_TRUE(settle([&] { return seen.size() == 3; }));
  drain();
  // Three more seconds would fit three further sends if the wanted status had not ended the
  // repeat.
  advance(3);
  EXPECT_EQ(seen, (std::vector<int>{201, 402, 200}));
  EXPECT_EQ(server.requests().back().body, R"({"GameMode":1,"Difficulty":2})");
}

// Status 102 is not the wanted 200, yet it ends the repeat as well: after three seconds, enough
// for three re-sends, the server has still seen one request.
TEST_F(RestRequesterTest, StatusResetPendingStopsTheRepeat) {
  boot();
  server.respond([](const ReceivedRequest&) {
    return FakeReply{200, FakeHttpServer::envelope(102, "match_make_request", R"({"totalSecondsUntilFinish":5})")};
  });
  RestRequester::Create(EndPointName::match_make_request, Method::Post)->RepeatUntil(200, 1).Send();
  ASSERT_TRUE(settle([&] { return server.countOf("match_make_request") == 1; }));
  drain();
  advance(3);
  EXPECT_EQ(server.countOf("match_make_request"), 1);
}

// The envelope status stays 201, which never satisfies RepeatUntil(200, 1), so nothing but
// Cancel() can end these repeats. The two halves cancel at different moments: during the wait
// between sends, and while a request is still under way.
TEST_F(RestRequesterTest, CancellingStopsTheRepeatAndAReplyStillToCome) {
  boot();
  server.respond([](const ReceivedRequest&) {
    return FakeReply{200, FakeHttpServer::envelope(201, "match_make_request", "200")};
  });
  int seen = 0;
  engine::ScopedConnection slot = RestHandler::MatchMakeRequest().add([&](const RestResponse&) { ++seen; });

  // Cancelled while its re-send waits (match-making cancelled).
  auto waiting = RestRequester::Create(EndPointName::match_make_request, Method::Post);
  waiting->RepeatUntil(200, 1).Send();
  ASSERT_TRUE(settle([&] { return seen == 1; }));
  waiting->Cancel();
  advance(2.5);
  EXPECT_EQ(server.countOf("match_make_request"), 1);
  // Cancelling also clears the repeat flag itself, besides dropping the re-send that was waiting.
  EXPECT_FALSE(waiting->Repeat());

  // Cancelled while in flight (the screen is left): its reply reaches no one.
  auto inFlight = RestRequester::Create(EndPointName::match_make_request, Method::Post);
  inFlight->RepeatUntil(200, 1).Send();
  // Nothing runs the loop between Send() and Cancel(), so no reply can have been handled yet. Only
  // seen is checked afterwards, since the request itself may or may not have reached the server.
  inFlight->Cancel();
  drain(200);
  advance(2.5);
  EXPECT_EQ(seen, 1);
  inFlight->Send();  // a cancelled requester stays silent
  drain();
  EXPECT_EQ(seen, 1);
}

// The outcome callback is private to one requester, while the slot is shared by all requests to
// the endpoint. Both write into the same vector here, which makes their relative order visible. A
// null pointer passed to the outcome means that no reply will come.
TEST_F(RestRequesterTest, TheOutcomeHearsTheReplyOnceAfterTheSlotOrNullWhenNoReplyWillCome) {
  boot();
  std::vector<std::string> order;
  engine::ScopedConnection slot =
      RestHandler::GetChestInfo().add([&](const RestResponse& r) {
        order.push_back("slot " + std::to_string(r.StatusCode()));
      });
  auto record = [&](const RestResponse* reply) {
    order.push_back(reply ? "outcome " + std::to_string(reply->StatusCode()) : "outcome none");
  };

  // Any envelope is the outcome, whatever its status, after the slot.
  server.respond([](const ReceivedRequest& r) { return FakeReply{200, FakeHttpServer::envelope(404, r.path(), "1")}; });
  RestRequester::Create(EndPointName::get_chest_info, Method::Post)->OnOutcome(record).Send();
  ASSERT_TRUE(settle([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"slot 404", "outcome 404"}));

  // No reply will come: an HTTP error of a POST that is not resent, a body
  // that is no envelope, a request refused when it was made.
  struct Case {
    const char* name;
    FakeReply reply;
  };
  // The three failures are an HTTP error, a readable body that is not an envelope, and a
  // connection dropped before the reply. They are sent as POST without ResendFailures, so each is
  // final at its first attempt.
  const Case failures[] = {
      {"HTTP 500", {500, "down"}}, {"not an envelope", {200, "<html>"}}, {"dropped", {200, "", true}}};
  for (const Case& c : failures) {
    order.clear();
    server.respond([&](const ReceivedRequest&) { return c.reply; });
    RestRequester::Create(EndPointName::get_chest_info, Method::Post)->OnOutcome(record).Send();
    ASSERT_TRUE(settle([&] { return !order.empty(); })) << c.name;
    // The extra drain and two seconds would expose a late resend or a second call. The list must
    // still hold the single null outcome, and no slot entry.
    drain();
    advance(2);
    EXPECT_EQ(order, std::vector<std::string>{"outcome none"}) << c.name;
  }

  // Cancelled: never heard, even when its reply comes.
  order.clear();
  server.respond([](const ReceivedRequest& r) { return FakeReply{200, FakeHttpServer::envelope(200, r.path(), "1")}; });
  auto cancelled = RestRequester::Create(EndPointName::get_chest_info, Method::Post);
  cancelled->OnOutcome(record).Send();
  cancelled->Cancel();
  drain(200);
  advance(2);
  EXPECT_TRUE(order.empty());
}

// ResendFailures(2, 0.5) allows two resends after the first attempt, half a second apart, so a
// server that keeps failing sees three requests. The outcome stays quiet through the first two
// failures and hears null once, after the third.
TEST_F(RestRequesterTest, ResentFailuresAreBoundedThenTheOutcomeHearsNothingCame) {
  boot();
  server.respond([](const ReceivedRequest&) { return FakeReply{503, "busy"}; });
  std::vector<bool> outcomes;
  RestRequester::Create(EndPointName::claim_rating_reward, Method::Post)
      ->SetBody(R"({"a":1})")
      .ResendFailures(2, 0.5)
      .OnOutcome([&](const RestResponse* reply) { outcomes.push_back(reply != nullptr); })
      .Send();
  ASSERT_TRUE(settle([&] { return server.countOf("claim_rating_reward") == 1; }));
  drain();
  advance(0.4);
  EXPECT_EQ(server.countOf("claim_rating_reward"), 1);  // the delay is waited
  // The 0.4 s already waited plus 0.2 s passes the first half-second delay; in the next round 0.3
  // s plus 0.2 s completes the second one. With two requests sent the outcome must still be empty,
  // with three it must have been called.
  for (int sent = 2; sent <= 3; ++sent) {
    advance(0.2);
    ASSERT_TRUE(settle([&] { return server.countOf("claim_rating_reward") == sent; })) << sent;
    drain();
    EXPECT_EQ(outcomes.empty(), sent < 3) << sent;
    advance(0.3);
  }
  drain();
  advance(3);
  EXPECT_EQ(server.countOf("claim_rating_reward"), 3);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_EQ(server.requests().back().body, R"({"a":1})");

  // A resend that is answered ends with the reply.
  outcomes.clear();
  // The count starts again for the second half, so the final 2 means one failed attempt and one
  // answered resend, with the second permitted resend left unused.
  server.clear();
  int calls = 0;
  server.respond([&](const ReceivedRequest& r) {
    return ++calls == 1 ? FakeReply{500, ""} : FakeReply{200, FakeHttpServer::envelope(200, r.path(), "1")};
  });
  RestRequester::Create(EndPointName::claim_rating_reward, Method::Post)
      ->ResendFailures(2, 0.5)
      .OnOutcome([&](const RestResponse* reply) { outcomes.push_back(reply != nullptr); })
      .Send();
  ASSERT_TRUE(settle([&] { return server.countOf("claim_rating_reward") == 1; }));
  drain();
  advance(0.6);
  ASSERT_TRUE(settle([&] { return outcomes.size() == 1; }));
  drain();
  advance(2);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(server.countOf("claim_rating_reward"), 2);
}

// Without boot() the request is refused, but the outcome is not called from inside Send(). A
// caller can therefore finish its own statement before the callback runs; heard turns true only
// after drain(), and only for a null reply.
TEST_F(RestRequesterTest, ARefusedRequestsOutcomeHearsNothingCameInTheNextFrame) {
  bool heard = false;
  auto requester = RestRequester::Create(EndPointName::get_user_shop, Method::Get);
  requester->OnOutcome([&](const RestResponse* reply) { heard = reply == nullptr; }).Send();
  EXPECT_FALSE(heard);
  drain();
  EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace network::test
