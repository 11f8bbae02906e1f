#pragma once
// The start-up's vocabulary: which environment entry of the environment
// document the app reads and the server status it reports (the transports'
// choice, ConnectionType, is in core/managers).

#include "core/managers/ConnectionType.h"
#include "json/Enum.h"
#include "json/Record.h"

#include <string>

// The build environment. Its lower-case name is the key of its entry in the
// environment document ("dev", "prod", "local").
enum class BuildEnvironment { Dev = 0, Prod = 1, Local = 2 };
TW_JSON_ENUM(BuildEnvironment, Dev, Prod, Local)

// Only "maintenance" and "offline" (any letter case) are told apart; every
// other status text counts as online.
enum class ServerStatus { Maintenance = 0, Online = 1, Offline = 2 };
TW_JSON_ENUM(ServerStatus, Maintenance, Online, Offline)


// One environment's entry of the environment document; every member is text.
struct EnvInfo {
  std::string Version;      // the server's current app version, e.g. "1.4.2"
  std::string Status;       // "maintenance", "offline" or anything else
  std::string Address;      // scheme and host, for both transports
  std::string Port;         // decimal text; "-1": the address without a port
  std::string APIEndPoint;  // REST path prefix, after address and port

  static constexpr auto jsonMembers = json::members(
      json::member("version", &EnvInfo::Version), json::member("status", &EnvInfo::Status),
      json::member("address", &EnvInfo::Address), json::member("port", &EnvInfo::Port),
      json::member("api_end_point", &EnvInfo::APIEndPoint));

  friend bool operator==(const EnvInfo&, const EnvInfo&) = default;
};

// "dev", "prod" or "local".
std::string environmentKey(BuildEnvironment environment);
