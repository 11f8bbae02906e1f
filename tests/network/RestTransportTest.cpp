// The REST transport against an in-process HTTP server on the engine's loop.

#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestNetworkStatusMonitor.h"
#include "network/Rest/API/RestRequester.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "tests/network/support/FakeHttpServer.h"
#include "tests/network/support/NetworkTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace network::test {
namespace {

using Code::Managers::ManagerState;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestConfig;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestNetworkStatusMonitor;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Rest::API::RestResponse;
using Method = platform::http::Method;

// Collects the full text of each Error entry that contains the fragment, so a test can both count
// the matches and inspect a line. Entries of other levels are passed over even if their text
// matches.
std::vector<std::string> errorsWith(const engine::LogCapture& log, std::string_view fragment) {
  std::vector<std::string> found;
  for (const auto& entry : log.entries()) {
    if (entry.level == engine::LogLevel::Error && entry.message.find(fragment) != std::string::npos) {
      found.push_back(entry.message);
    }
  }
  return found;
}

// Runs with REST as the only transport, unlike the requester's fixture, which selects REST
// together with the socket.
class RestTransport : public NetworkTest {
 protected:
  RestTransport() { links.connectionType = ConnectionType::Rest; }

  // Brings the handler to Complete against the fake server and hands it back for tests that go on
  // to drive it. The check inside is an EXPECT because a fatal ASSERT cannot be used in a function
  // that returns a value; if the boot fails, the test carries on with that failure recorded.
  RestHandler& boot() {
    auto& object = engine::GameObject::create("Boot");
    RestHandler& handler = object.addComponent<RestHandler>();
    RestHandler::SetConfig(RestConfig("http://127.0.0.1", std::to_string(server.port()), "/api/v1/"));
    handler.BootSequence();
    EXPECT_TRUE(settle([&] { return handler.CurrentState() == ManagerState::Complete; }));
    // The ping from the boot is forgotten, so that requests().front() is the test's first request.
    server.clear();
    return handler;
  }

  // Sends and waits until the server has answered it and the reply was handled.
  void sendAndSettle(EndPointName endpoint, Method method, const std::string& body = {}) {
    // Request() is dereferenced below without a check, so this helper needs a configured address
    // and a REST transport; otherwise the pointer is null. An empty body means that SetBody() is
    // not called at all.
    auto requester = RestRequester::Create(endpoint, method);
    if (!body.empty()) requester->SetBody(body);
    requester->Send();
    // The result of settle() is not examined. A request that never finishes shows up in the
    // expectations of the calling test instead.
    settle([&] { return requester->Request()->state() != platform::http::State::Processing; });
  }

  FakeHttpServer server{loop()};
};

// Port "-1" means that no port is written into the address, while "3000" is appended after a
// colon. The API path already ends in a slash, so an endpoint name can be added directly. No boot
// is needed, because the configuration and the address builder are static.
TEST_F(RestTransport, BaseAddressJoinsAddressPortAndApiPath) {
  struct Case {
    const char* port;
    const char* base;
  };
  for (const Case& c : {Case{"-1", "https://game.example/api/v1/"}, Case{"3000", "https://game.example:3000/api/v1/"}}) {
    RestHandler::SetConfig(RestConfig("https://game.example", c.port, "/api/v1/"));
    EXPECT_EQ(RestHandler::BuildServerAddress(), c.base);
    EXPECT_EQ(RestHandler::BuildServerAddress() + "ping", std::string(c.base) + "ping");
  }
  // The port must be a number as a whole: "30x" is refused rather than read as 30. An address that
  // is no URI is refused in the same way, even with a valid port.
  RestHandler::SetConfig(RestConfig("https://game.example", "30x", "/api/v1/"));
  EXPECT_THROW(RestHandler::BuildServerAddress(), std::invalid_argument);
  RestHandler::SetConfig(RestConfig("not an address", "80", "/"));
  EXPECT_THROW(RestHandler::BuildServerAddress(), std::invalid_argument);

  RestHandler::SetConfig(std::nullopt);  // ignored: the last one stays
  EXPECT_TRUE(RestHandler::Config());
  RestHandler::SetConfig(RestConfig("", "80", "/"));
  // A try block is used in place of EXPECT_THROW because the message is compared too.
  try {
    RestHandler::ValidateConfig();
    FAIL() << "an empty address was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Server Address and Port must be provided");
  }
}

// The handler goes from Offline to Busy when the boot starts, stays Busy while pings fail, and
// reaches Complete with the first good reply. Here that is the third ping, after two 503 answers
// about one second apart.
TEST_F(RestTransport, BootCompletesOnTheFirstPingReplyAFailingPingIsResentEverySecond) {
  int failures = 2;
  server.respond([&](const ReceivedRequest&) {
    // The counter is tested before it drops: 2 and 1 give failures, 0 gives the pong. Further
    // pings take it below zero and also succeed.
    if (failures-- > 0) return FakeReply{503, "busy"};
    return FakeReply{200, FakeHttpServer::envelope(200, "ping", R"("pong")")};
  });
  auto& handler = engine::GameObject::create("Boot").addComponent<RestHandler>();
  EXPECT_EQ(handler.CurrentState(), ManagerState::Offline);
  RestHandler::SetConfig(RestConfig("http://127.0.0.1", std::to_string(server.port()), "/api/v1/"));
  handler.BootSequence();
  EXPECT_EQ(handler.CurrentState(), ManagerState::Busy);
  ASSERT_TRUE(settle([&] { return server.countOf("ping") == 1; }));
  drain();
  // 0.9 s must not bring the second ping, and 1.1 s in total must, which pins the interval to
  // about one second.
  advance(0.9);
  EXPECT_EQ(server.countOf("ping"), 1);
  advance(0.2);
  ASSERT_TRUE(settle([&] { return server.countOf("ping") == 2; }));
  EXPECT_EQ(handler.CurrentState(), ManagerState::Busy);
  drain();
  advance(1.1);
  ASSERT_TRUE(settle([&] { return handler.CurrentState() == ManagerState::Complete; }));
  EXPECT_EQ(server.requests().back().target, "/api/v1/ping");
  EXPECT_EQ(server.requests().back().header("userId"), "NewUser");
}

// The request goes to get_user_shop while the reply names get_shop_items. Only the shop slot may
// fire, which shows that routing follows the endpoint that was asked for. The server status
// callback hears one true for the successful reply.
TEST_F(RestTransport, AReplyReachesOnlyTheSlotOfTheRequestedEndpoint) {
  boot();
  std::vector<RestResponse> shop;
  int items = 0;
  std::vector<bool> health;
  engine::ScopedConnection a = RestHandler::GetUserShop().add([&](const RestResponse& r) {
    EXPECT_TRUE(engine::Engine::current().inFrame());  // on the main thread, inside the frame
    shop.push_back(r);
  });
  engine::ScopedConnection b = RestHandler::GetShopItems().add([&](const RestResponse&) { ++items; });
  engine::ScopedConnection c = RestHandler::ServerStatusCallback().add([&](bool ok) { health.push_back(ok); });
  // The server's own eventName is carried, never used for routing.
  server.respond([](const ReceivedRequest&) {
    return FakeReply{200, FakeHttpServer::envelope(200, "get_shop_items", R"({"coin":1200,"key":3})")};
  });
  sendAndSettle(EndPointName::get_user_shop, Method::Get);
  ASSERT_EQ(shop.size(), 1u);
  // Equality covers the status, the event name as the server sent it, and the data.
  EXPECT_EQ(shop[0], RestResponse(200, "get_shop_items", R"({"coin":1200,"key":3})"));
  EXPECT_EQ(items, 0);
  EXPECT_EQ(health, std::vector<bool>{true});
}

// An exception from one subscriber must not escape the dispatch or keep the other subscriber of
// the same slot from running. It ends up as an Error entry that carries the exception's text.
TEST_F(RestTransport, AHandlerThatThrowsIsLoggedAndTheOthersRun) {
  boot();
  int after = 0;
  engine::ScopedConnection a = RestHandler::GetWinStreak().add([](const RestResponse&) {
    throw std::runtime_error("handler bug");
  });
  engine::ScopedConnection b = RestHandler::GetWinStreak().add([&](const RestResponse&) { ++after; });
  engine::LogCapture log;
  sendAndSettle(EndPointName::get_win_streak, Method::Get);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.contains("handler bug", engine::LogLevel::Error));
}

// Status 102 inside an HTTP 200 takes a path of its own: the endpoint's slot is not called and no
// server status is reported, neither true nor false. What follows is the countdown popup.
TEST_F(RestTransport, StatusResetPendingShowsTheCountdownOneRealSecondLaterAndNoHandlerRuns) {
  boot();
  int handled = 0;
  std::vector<bool> health;
  engine::ScopedConnection a = RestHandler::GetUserShop().add([&](const RestResponse&) { ++handled; });
  engine::ScopedConnection b = RestHandler::ServerStatusCallback().add([&](bool ok) { health.push_back(ok); });
  server.respond([](const ReceivedRequest&) {
    return FakeReply{200, FakeHttpServer::envelope(102, "get_user_shop", R"({"totalSecondsUntilFinish":30.8})")};
  });
  sendAndSettle(EndPointName::get_user_shop, Method::Get);
  // With the game clock stopped, a wait counted in game time would never end, so the popup can
  // only appear if its delay uses real time.
  t.engine().setTimeScale(0);  // the popup waits in real time
  const double replyAt = t.time().realtimeSinceStartup;
  advance(0.9);
  EXPECT_FALSE(links.isOpen("tournamentPrepareToReset"));
  advance(0.2);
  ASSERT_TRUE(links.isOpen("tournamentPrepareToReset"));
  const auto& popup = links.open.at("tournamentPrepareToReset");
  // The server's 30.8 seconds reach the popup as a whole number, with the fraction cut off and not
  // rounded up to 31.
  EXPECT_EQ(popup.seconds, 30);
  EXPECT_NEAR(popup.shownAt - replyAt, 1.0, 0.05);
  // The popup offers no way to cancel; its OK action quits the app, counted in links.quits.
  EXPECT_FALSE(popup.onCancel);
  popup.onOk([] {});
  EXPECT_EQ(links.quits, 1);
  EXPECT_EQ(handled, 0);
  EXPECT_TRUE(health.empty());
}

// Two separate questions are asked of each reply. The HTTP status alone decides whether a server
// error is logged, and the slot runs only if the status is a success and the body can be read as
// an envelope. So a 500 with a perfect envelope is still a failure, and a 200 with HTML reaches no
// slot but is not logged as a server error.
TEST_F(RestTransport, HttpStatusDecidesSuccessNotTheBody) {
  boot();
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool handled;
    bool failureLogged;
  };
  const std::string envelope = FakeHttpServer::envelope(200, "get_chest_info", "{}");
  const Case cases[] = {
      {"304 counts as success", 304, envelope, false, false},  // a 304 has no body: nothing to read
      {"204 with an envelope", 204, "", false, false},
      {"200 envelope", 200, envelope, true, false},
      {"500 with a valid envelope is a failure", 500, envelope, false, true},
      {"200 with a body that is no envelope", 200, "<html>", false, false},
  };
  for (const Case& c : cases) {
    int handled = 0;
    engine::ScopedConnection slot = RestHandler::GetChestInfo().add([&](const RestResponse&) { ++handled; });
    server.respond([&](const ReceivedRequest&) { return FakeReply{c.status, c.body}; });
    engine::LogCapture log;
    // POST is used because a failed GET would be sent again later and could mix into the next
    // case.
    sendAndSettle(EndPointName::get_chest_info, Method::Post);
    EXPECT_EQ(handled, c.handled ? 1 : 0) << c.name;
    // The expected text contains the code 500, so this checks for that one error line; it does not
    // claim that the other cases log nothing.
    EXPECT_EQ(log.contains("the server sent an error.Status Code: 500-Internal Server Error URI: ", engine::LogLevel::Error),
              c.failureLogged)
        << c.name;
  }
}

// Only the GET is repeated by default. The POST gets the same 500 at the start and its count is
// checked again at the very end, when all of the GET's resends are over.
TEST_F(RestTransport, AFailedGetIsResentEverySecondOfGameTimeAFewTimesAPostNever) {
  boot();
  server.respond([](const ReceivedRequest&) { return FakeReply{500, "down"}; });
  engine::LogCapture log;
  sendAndSettle(EndPointName::get_user_shop, Method::Get);
  sendAndSettle(EndPointName::submit_word, Method::Post, R"(["س","ل","ا","م"])");
  EXPECT_EQ(server.countOf("get_user_shop"), 1);

  // The wait is game time: nothing while the game clock stands still.
  t.engine().setTimeScale(0);
  advance(3);
  EXPECT_EQ(server.countOf("get_user_shop"), 1);
  t.engine().setTimeScale(1);
  // The three seconds with a stopped clock must not count towards the wait. The second begins to
  // run only once the scale is back at 1, so 0.9 s is still too early.
  advance(0.9);
  EXPECT_EQ(server.countOf("get_user_shop"), 1);
  advance(0.2);
  ASSERT_TRUE(settle([&] { return server.countOf("get_user_shop") == 2; }));
  // The same request again: same URI, headers and body.
  const auto& first = server.requests().front();
  const auto& again = server.requests().back();
  EXPECT_EQ(again.target, first.target);
  EXPECT_EQ(again.headersNamed("userId"), first.headersNamed("userId"));

  // It keeps failing: a second apart, up to its bound, then given up once.
  for (int sent = 3; sent <= 1 + RestRequester::DefaultGetResends; ++sent) {
    drain();
    advance(1.05);
    ASSERT_TRUE(settle([&] { return server.countOf("get_user_shop") == sent; })) << sent;
  }
  // Ten more seconds leave room for resends beyond the bound. None may come, and giving up is
  // logged a single time.
  for (int i = 0; i < 10; ++i) {
    drain();
    advance(1.0);
  }
  EXPECT_EQ(server.countOf("get_user_shop"), 1 + RestRequester::DefaultGetResends);
  EXPECT_EQ(errorsWith(log, "given up").size(), 1u);
  EXPECT_EQ(server.countOf("submit_word"), 1);
}

// A dropped connection must wait its second like any other failed GET. If it were resent at once,
// a server that closes each connection would be hit in a tight loop.
TEST_F(RestTransport, AConnectionLostMidReplyWaitsItsSecondAndALongErrorBodyIsLoggedByItsStart) {
  boot();
  server.respond([](const ReceivedRequest&) { return FakeReply{200, "", true}; });
  sendAndSettle(EndPointName::get_user_shop, Method::Get);
  drain(200);
  // Not repeated at once (beyond the one fresh connection the HTTP client
  // tries when a kept-alive one fails before any reply).
  const int atOnce = server.countOf("get_user_shop");
  EXPECT_LE(atOnce, 2);
  advance(1.05);
  ASSERT_TRUE(settle([&] { return server.countOf("get_user_shop") == atOnce + 1; }));
  drain(200);
  EXPECT_EQ(server.countOf("get_user_shop"), atOnce + 1);

  // The page has 6 + 20000 + 7 = 20013 bytes, the size the log line must state. The line itself
  // has to stay below 400 characters, so a large error page cannot flood the log.
  const std::string page = "<html>" + std::string(20000, 'x') + "</html>";
  server.respond([&](const ReceivedRequest&) { return FakeReply{502, page}; });
  engine::LogCapture log;
  sendAndSettle(EndPointName::claim_rating_reward, Method::Post);
  const auto lines = errorsWith(log, "the server sent an error.");
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines.front();
  EXPECT_NE(line.find("Message: <html>xxx"), std::string::npos) << line;
  EXPECT_NE(line.find("(20013 bytes)"), std::string::npos) << line;
  EXPECT_LT(line.size(), 400u);
}

// The monitor is initialized before the boot, so that it is in place when the first pings fail.
// The responder reads the flag down by reference; flipping it later brings the server back without
// installing a new responder.
TEST_F(RestTransport, AServerThatNeverAnswersTheBootPingShowsTheConnectionPopupWithinThreeSeconds) {
  RestNetworkStatusMonitor::Initialize();
  bool down = true;
  server.respond([&](const ReceivedRequest&) {
    return down ? FakeReply{503, "busy"} : FakeReply{200, FakeHttpServer::envelope(200, "ping", R"("pong")")};
  });
  auto& handler = engine::GameObject::create("Boot").addComponent<RestHandler>();
  RestHandler::SetConfig(RestConfig("http://127.0.0.1", std::to_string(server.port()), "/api/v1/"));
  handler.BootSequence();
  double waited = 0;
  // Time moves in steps of 0.25 s until the popup shows, with 10 s as a stop so that a missing
  // popup fails the test instead of hanging it.
  while (!links.isOpen("connectionError") && waited < 10) {
    drain();
    advance(0.25);
    waited += 0.25;
  }
  // The limit is the three seconds plus one step, because the popup is only looked for between
  // steps.
  EXPECT_LE(waited, 3.25);
  EXPECT_TRUE(links.isOpen("connectionError"));

  // The ping goes on while the popup is up; the server's return connects.
  down = false;
  // Each round passes the one-second ping interval, and eight rounds leave slack for a ping that
  // was already waiting when the server came back. The popup has to close by itself once the boot
  // is Complete.
  for (int i = 0; i < 8 && handler.CurrentState() != ManagerState::Complete; ++i) {
    drain();
    advance(1.05);
  }
  ASSERT_TRUE(settle([&] { return handler.CurrentState() == ManagerState::Complete; }));
  EXPECT_FALSE(links.isOpen("connectionError"));
}

// Failures are reported to the status callback as false, but no more than one in two seconds, so a
// burst of failing requests gives a single report. POST requests keep the count exact, as no
// resend adds failures of its own.
TEST_F(RestTransport, FailureReportsComeAtMostEveryTwoSeconds) {
  std::vector<bool> health;
  engine::ScopedConnection c = RestHandler::ServerStatusCallback().add([&](bool ok) { health.push_back(ok); });
  boot();  // the class is first used here: its last report time is now
  // Drops whatever the boot reported, so that from here on the list holds only reports from the
  // failing requests.
  health.clear();
  server.respond([](const ReceivedRequest&) { return FakeReply{500, ""}; });
  // A failure within 2 s of the first use: no report.
  sendAndSettle(EndPointName::claim_rating_reward, Method::Post);
  advance(1.05);
  EXPECT_TRUE(health.empty());
  // Three failures within 2 s: one report.
  advance(1.0);
  // By now 1.05 s + 1.0 s have passed since the boot, just over the two-second limit. The first of
  // these failures may be reported and the other two fall within its window.
  for (int i = 0; i < 3; ++i) sendAndSettle(EndPointName::claim_rating_reward, Method::Post);
  advance(1.05);
  EXPECT_EQ(health, std::vector<bool>{false});
  // Together with the 1.05 s before, this is well past two seconds from the last report, so the
  // next failure is heard again.
  advance(2.0);
  sendAndSettle(EndPointName::claim_rating_reward, Method::Post);
  advance(1.05);
  EXPECT_EQ(health, (std::vector<bool>{false, false}));
}

// Quitting stops the handler from listening and freezes the game clock. A request can still be
// made and finished afterwards, but its reply must not reach a slot, whose subscribers may be on
// their way out.
TEST_F(RestTransport, RepliesAreIgnoredOnceTheAppQuits) {
  RestHandler& handler = boot();
  int handled = 0;
  engine::ScopedConnection a = RestHandler::GetUserShop().add([&](const RestResponse&) { ++handled; });
  handler.onApplicationQuit();
  EXPECT_FALSE(RestHandler::Listening());
  EXPECT_EQ(t.engine().time().timeScale, 0);
  sendAndSettle(EndPointName::get_user_shop, Method::Get);
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace network::test
