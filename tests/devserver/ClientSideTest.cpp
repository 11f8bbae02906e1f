// The client's HTTP client and record layer against the local game server
// itself (devserver/server.js, started by the CTest fixture): the
// environment document and a REST reply envelope, read as the game reads them.

#include "json/Json.h"
#include "network/Common/Envelope.h"
#include "platform/http/Client.h"
#include "platform/http/Request.h"
#include "tests/platform/http/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <string_view>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

struct EnvironmentEntry {
  std::string version;
  std::string status;
  std::string address;
  std::string port;
  std::string apiEndPoint;
  static constexpr auto jsonMembers =
      json::members(json::member("version", &EnvironmentEntry::version), json::member("status", &EnvironmentEntry::status),
                    json::member("address", &EnvironmentEntry::address), json::member("port", &EnvironmentEntry::port),
                    json::member("api_end_point", &EnvironmentEntry::apiEndPoint));
};

std::string serverUrl() {
  std::ifstream file(TW_DEVSERVER_STATE_DIR "/url");
  std::string url;
  std::getline(file, url);
  return url;
}

class DevserverClientSide : public ::testing::Test {
 protected:
  platform::http::Response get(const std::string& url) {
    platform::http::Request request(client, platform::http::Method::Get, url);
    return platform::http::test::sendAndWait(loop, request);
  }
  platform::net::EventLoop loop;
  platform::http::Client client{loop};
};

TEST_F(DevserverClientSide, EnvironmentDocumentLeadsToTheRestApiAndItsEnvelope) {
  const std::string url = serverUrl();
  ASSERT_FALSE(url.empty()) << "no url in " << TW_DEVSERVER_STATE_DIR;
  const auto document = get(url + "/environment.json");
  ASSERT_EQ(document.statusCode, 200) << document.errorText;
  const auto environments = json::read<std::map<std::string, EnvironmentEntry>>(document.body);
  ASSERT_TRUE(environments) << environments.error().describe();
  ASSERT_TRUE(environments->contains("local"));
  const EnvironmentEntry& local = environments->at("local");
  EXPECT_EQ(local.status, "online");
  EXPECT_EQ(local.address + ":" + local.port, url);

  const auto pong = get(local.address + ":" + local.port + local.apiEndPoint + "ping");
  ASSERT_EQ(pong.statusCode, 200) << pong.errorText;
  const auto envelope = Modules::Network::Common::ReadEnvelope(std::string_view(pong.body));
  ASSERT_TRUE(envelope) << envelope.error().describe();
  EXPECT_EQ(envelope->StatusCode, 200);
  EXPECT_EQ(envelope->EventName, "ping");
  EXPECT_EQ(envelope->Response, "\"pong\"");

  // An unknown endpoint answers HTTP 404 with an error envelope.
  const auto missing = get(local.address + ":" + local.port + local.apiEndPoint + "no_such_endpoint");
  EXPECT_EQ(missing.statusCode, 404);
  const auto error = Modules::Network::Common::ReadEnvelope(std::string_view(missing.body));
  ASSERT_TRUE(error) << error.error().describe();
  EXPECT_EQ(error->StatusCode, 404);
  ASSERT_TRUE(error->Response);
  EXPECT_NE(error->Response->find("error"), std::string::npos);
}

}  // namespace
