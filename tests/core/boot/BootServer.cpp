/*
 * Talks to the local game server for the boot tests and keeps both the network and the engine
 * moving while it waits. The environment helpers build a small JSON body and pass it to control,
 * which posts it and blocks in settle until the reply arrives. Failures are recorded without
 * stopping the test, so callers still get a value back.
 */
#include "tests/core/boot/BootServer.h"

#include "json/Json.h"
#include "platform/http/ClientModule.h"
#include "platform/http/Request.h"
#include "platform/net/LoopModule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace boot::test {

// A missing file and an empty first line both leave url empty. The test is then marked as failed,
// but the empty string is still returned.
std::string serverUrl() {
  std::ifstream in(std::string(TW_DEVSERVER_STATE_DIR) + "/url");
  std::string url;
  std::getline(in, url);
  if (url.empty()) ADD_FAILURE() << "the local game server's fixture is not running";
  return url;
}

// The limit is measured on the real clock, while dt is game time. With dt at 0 the network is
// served without moving game timers. A condition that already holds returns true before a frame is
// run.
bool settle(engine::testing::TestEngine& t, const std::function<bool()>& done, int maxMs, double dt) {
  auto& loop = platform::net::LoopModule::current().loop();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    loop.pollFor(2);
    t.step(dt);
  }
  return true;
}

std::string control(engine::testing::TestEngine& t, const std::string& path, const std::string& body) {
  bool finished = false;
  std::string reply;
  // The callback writes to locals by reference, which is why this function waits for the answer
  // before it returns.
  platform::http::Request request(platform::http::ClientModule::current().client(), platform::http::Method::Post,
                                  serverUrl() + "/control/" + path,
                                  [&](platform::http::Request&, platform::http::Response& response) {
                                    // Set before the status is checked, so an error reply ends the
                                    // wait as well and does not run into the time limit.
                                    finished = true;
                                    if (!response.isSuccess()) {
                                      ADD_FAILURE() << "control " << path << ": " << response.statusCode << " "
                                                    << response.body << response.errorText;
                                    }
                                    reply = response.body;
                                  });
  request.setHeader("Content-Type", "application/json");
  request.setBody(body);
  request.send();
  if (!settle(t, [&] { return finished; })) ADD_FAILURE() << "control " << path << " had no answer";
  return reply;
}

void patchEnvironment(engine::testing::TestEngine& t, const std::string& entryJson) {
  // The entry is inserted as it is, so it must be valid JSON itself.
  control(t, "environment", R"({"patch": )" + entryJson + "}");
}

void replaceEnvironment(engine::testing::TestEngine& t, const std::string& text) {
  // The text is encoded as a JSON string, so even a broken document reaches the server intact: not
  // json is sent as {"text": "not json"}.
  control(t, "environment", R"({"text": )" + json::dump(json::Tree(text)) + "}");
}

void resetEnvironment(engine::testing::TestEngine& t) {
  control(t, "environment", R"({"reset": true})");
}

}  // namespace boot::test
