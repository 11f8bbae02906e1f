/*
 * Checks the decision made at boot from a server entry and the app's own version: enter the app,
 * offer a minor or major update, report maintenance or report a connection error. Decide looks at
 * the status first and turns to the versions when the status settles nothing. The other tests
 * cover the steps around it: cutting a version text into three numbers, picking one environment
 * out of the JSON reply, and refusing addresses whose scheme does not suit the environment. The
 * tests share no state, so their order does not matter.
 */
#include "core/boot/VersionCheck.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using VersionCheck::Outcome;

// Fixes the address, port and path so that a row varies just the version and status. The default
// status "online" lets Decide go on to compare versions.
EnvInfo entry(std::string version, std::string status = "online") {
  return EnvInfo{std::move(version), std::move(status), "http://127.0.0.1", "8080", "/api/v1/"};
}

TEST(VersionCheck, VersionTable) {
  struct Row {
    const char* server;
    const char* app;
    Outcome expected;
  };
  // A higher first or second number on the server is a major update, even when a later number is
  // lower: 1.5.0 against 1.4.9. A difference in just the last number is a minor one. Pieces
  // compare as numbers, so 1.10.0 is above 1.9.9, although it sorts below it as text.
  const Row rows[] = {
      {"1.4.2", "1.4.1", Outcome::NewMinorUpdate},
      {"1.5.0", "1.4.9", Outcome::NewMajorUpdate},
      {"2.0.0", "1.9.9", Outcome::NewMajorUpdate},
      {"1.4.2", "1.4.2", Outcome::Boot},
      {"1.4.2", "1.4.3", Outcome::Boot},
      {"1.4.2", "1.5.0", Outcome::Boot},
      // A newer app is never told to update.
      {"1.9.9", "2.0.0", Outcome::Boot},
      {"1.9.9", "2.0.9", Outcome::Boot},
      {"1.9.9", "1.10.0", Outcome::Boot},
      {"1.10.0", "1.9.9", Outcome::NewMajorUpdate},
      // The last three pieces count.
      {"0.1.4.2", "9.1.4.2", Outcome::Boot},
      {"1.4.2", "7.1.4.1", Outcome::NewMinorUpdate},
      // Versions that are not three numbers.
      {"1.4", "1.4.2", Outcome::ConnectionError},
      {"", "1.4.2", Outcome::ConnectionError},
      {"1.4.x", "1.4.2", Outcome::ConnectionError},
      {"1.4.-2", "1.4.2", Outcome::ConnectionError},
      {"1..2", "1.4.2", Outcome::ConnectionError},
      {"1.4.2 ", "1.4.2", Outcome::ConnectionError},
      {"1.4.99999999999", "1.4.2", Outcome::ConnectionError},
      {"1.4.2", "dev", Outcome::ConnectionError},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(VersionCheck::Decide(entry(r.server), r.app).outcome, r.expected) << "server " << r.server << ", app "
                                                                               << r.app;
  }
}

TEST(VersionCheck, StatusComesBeforeTheVersions) {
  // The status matches in any letter case and wins over the version, so even text that cannot be
  // parsed as a version gives Maintenance and not ConnectionError.
  for (const char* status : {"maintenance", "Maintenance", "MAINTENANCE", "mAiNtEnAnCe"}) {
    EXPECT_EQ(VersionCheck::Decide(entry("9.9.9", status), "1.0.0").outcome, Outcome::Maintenance) << status;
    EXPECT_EQ(VersionCheck::Decide(entry("not a version", status), "1.0.0").outcome, Outcome::Maintenance) << status;
  }
  // Equal versions would boot, so the error here can come only from the status.
  for (const char* status : {"offline", "Offline", "OFFLINE"}) {
    EXPECT_EQ(VersionCheck::Decide(entry("1.0.0", status), "1.0.0").outcome, Outcome::ConnectionError) << status;
  }
  // An unknown or empty status falls through to the versions. The text is not trimmed:
  // "maintenance " with its trailing space is not maintenance.
  for (const char* status : {"online", "", "busy", "maintenance "}) {
    EXPECT_EQ(VersionCheck::Decide(entry("1.0.0", status), "1.0.0").outcome, Outcome::Boot) << status;
  }
}

TEST(VersionCheck, ExtractVersionTakesTheLastThreePieces) {
  const auto v = VersionCheck::ExtractVersion("1.2.3.4");
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, (VersionCheck::VersionNumber{2, 3, 4}));
  // Comparing the optional directly also covers failure, since an empty optional is unequal to a
  // value.
  EXPECT_EQ(VersionCheck::ExtractVersion("10.20.30"), (VersionCheck::VersionNumber{10, 20, 30}));
  EXPECT_FALSE(VersionCheck::ExtractVersion("1.2"));
  // The last three pieces are 2, 3 and x, and x is not a number.
  EXPECT_FALSE(VersionCheck::ExtractVersion("a.1.2.3.x"));
}

TEST(VersionCheck, EnvironmentDocument) {
  // The port may be a JSON number or a string, and the non-object "other" must not spoil the
  // lookup of its neighbours.
  const std::string document = R"({"dev": {"version": "1.0.0", "status": "online", "address": "http://dev.example",
                                           "port": 8080, "api_end_point": "/api/"},
                                   "prod": {"version": "2.1.0", "status": "online", "address": "https://prod.example",
                                            "port": "-1", "api_end_point": "/v1/"},
                                   "other": 5})";
  const auto dev = VersionCheck::GetEnvironmentInfo(BuildEnvironment::Dev, document);
  ASSERT_TRUE(dev);
  EXPECT_EQ(dev->Port, "8080");
  EXPECT_EQ(dev->Address, "http://dev.example");
  const auto prod = VersionCheck::GetEnvironmentInfo(BuildEnvironment::Prod, document);
  ASSERT_TRUE(prod);
  EXPECT_EQ(prod->Version, "2.1.0");
  EXPECT_EQ(prod->APIEndPoint, "/v1/");

  engine::LogCapture log;
  EXPECT_FALSE(VersionCheck::GetEnvironmentInfo(BuildEnvironment::Local, document));
  EXPECT_TRUE(log.contains("Build server 'local' not found in response.", engine::LogLevel::Error));
  // Covers text that is not JSON, JSON whose root is not an object, and entries of the wrong
  // shape, such as a version that is an object.
  const char* broken[] = {"", "not json", "[]", "\"text\"", "42", "null", R"({"local": 5})",
                          R"({"local": {"version": {"a": 1}}})", R"({"local": ["1.0.0"]})", R"({"Local": {}})"};
  for (const char* text : broken) {
    EXPECT_FALSE(VersionCheck::GetEnvironmentInfo(BuildEnvironment::Local, text)) << text;
  }
  EXPECT_TRUE(log.contains("Failed to parse EnvInfo: ", engine::LogLevel::Error));
}

TEST(VersionCheck, ProductionNeedsTls) {
  struct Row {
    BuildEnvironment environment;
    const char* url;
    bool allowed;
  };
  // Prod accepts https and wss in any letter case and refuses an address without a scheme. Dev and
  // Local also accept plain http, but not ftp or an empty address.
  const Row rows[] = {
      {BuildEnvironment::Prod, "https://prod.example/environment.json", true},
      {BuildEnvironment::Prod, "wss://prod.example", true},
      {BuildEnvironment::Prod, "HTTPS://prod.example", true},
      {BuildEnvironment::Prod, "http://prod.example/environment.json", false},
      {BuildEnvironment::Prod, "ws://prod.example", false},
      {BuildEnvironment::Prod, "prod.example", false},
      {BuildEnvironment::Dev, "http://127.0.0.1:8080", true},
      {BuildEnvironment::Local, "http://127.0.0.1:8080", true},
      {BuildEnvironment::Local, "https://127.0.0.1:8080", true},
      {BuildEnvironment::Dev, "ftp://127.0.0.1", false},
      {BuildEnvironment::Dev, "", false},
  };
  for (const Row& r : rows) {
    // Declared inside the loop so that a refusal text from one row cannot leak into the next.
    std::string reason;
    EXPECT_EQ(VersionCheck::IsAllowedAddress(r.environment, r.url, reason), r.allowed) << r.url;
    // A refusal must give a reason, and an allowed address must leave it empty.
    EXPECT_EQ(reason.empty(), r.allowed) << r.url;
  }
}

}  // namespace
