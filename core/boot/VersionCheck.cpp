/*
 * Turns the text of an environment document into one boot decision. GetEnvironmentInfo picks one
 * environment's entry out of the JSON, Decide weighs that entry's status and version against the
 * app's version, and NotificationKey maps the outcome to a popup key. IsAllowedAddress is a
 * separate gate for addresses. No state is kept between calls; unusable input comes back as an
 * empty optional, a ConnectionError or false with a reason.
 */
#include "core/boot/VersionCheck.h"

#include "engine/core/Log.h"
#include "json/Json.h"
#include "json/Text.h"

#include <charconv>
#include <vector>

namespace VersionCheck {
namespace {

std::optional<int> parsePiece(std::string_view piece) {
  if (piece.empty()) return std::nullopt;
  for (char c : piece) {
    // std::from_chars takes a leading minus sign, so "-1" has to be turned away here. Leading
    // zeros pass: "007" reads as 7.
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // Digits alone can still exceed an int: "2147483648" sets the error and gives nothing instead of
  // a wrong number.
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

std::string_view schemeOf(std::string_view url) {
  const auto colon = url.find("://");
  return colon == std::string_view::npos ? std::string_view() : url.substr(0, colon);
}

}  // namespace

std::optional<VersionNumber> ExtractVersion(std::string_view version) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    // The last piece runs to the end of the text. A trailing dot leaves an empty piece ("1.2."
    // gives "1", "2" and ""), which parsePiece refuses.
    pieces.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (pieces.size() < 3) return std::nullopt;
  // Counted from the back, so pieces before the last three are never parsed: "beta.1.2.3" still
  // gives 1, 2, 3.
  const auto major = parsePiece(pieces[pieces.size() - 3]);
  const auto minor = parsePiece(pieces[pieces.size() - 2]);
  const auto patch = parsePiece(pieces[pieces.size() - 1]);
  if (!major || !minor || !patch) return std::nullopt;
  return VersionNumber{*major, *minor, *patch};
}

std::optional<EnvInfo> GetEnvironmentInfo(BuildEnvironment environment, std::string_view document) {
  json::Result<json::Tree> tree = json::parse(document);
  if (!tree) {
    engine::Log::error("The environment document is not JSON: {}", tree.error().describe());
    return std::nullopt;
  }
  if (!tree->is_object()) {
    engine::Log::error("The environment document is not a JSON object: {}", json::excerpt(*tree, 80));
    return std::nullopt;
  }
  const std::string key = environmentKey(environment);
  const auto entry = tree->find(key);
  if (entry == tree->end()) {
    engine::Log::error("Build server '{}' not found in response.", key);
    return std::nullopt;
  }
  json::Result<EnvInfo> info = json::fromTree<EnvInfo>(*entry);
  if (!info) {
    engine::Log::error("Failed to parse EnvInfo: {}", info.error().describe());
    return std::nullopt;
  }
  return std::move(*info);
}

Decision Decide(const EnvInfo& info, std::string_view appVersion) {
  // The status is settled before any version is read, so a server in maintenance is reported as
  // such even when its version is unreadable.
  if (json::equalsIgnoreCase(info.Status, "maintenance")) return {Outcome::Maintenance, {}};
  if (json::equalsIgnoreCase(info.Status, "offline")) return {Outcome::ConnectionError, "the server is offline"};
  const auto server = ExtractVersion(info.Version);
  if (!server) return {Outcome::ConnectionError, "the server's version '" + info.Version + "' is not three numbers"};
  const auto app = ExtractVersion(appVersion);
  if (!app) {
    return {Outcome::ConnectionError, "the app's version '" + std::string(appVersion) + "' is not three numbers"};
  }
  // The pair compares major first: app 1.9.5 against server 2.0.0 is (1, 9) < (2, 0), a major
  // update, whatever the patch numbers are.
  if (std::pair(app->Major, app->Minor) < std::pair(server->Major, server->Minor)) return {Outcome::NewMajorUpdate, {}};
  // Patch numbers count only within the same major and minor: 1.2.3 against 1.2.5 is a minor
  // update, while 1.3.0 against 1.2.9 falls through to Boot.
  if (app->Major == server->Major && app->Minor == server->Minor && app->Patch < server->Patch) {
    return {Outcome::NewMinorUpdate, {}};
  }
  return {Outcome::Boot, {}};
}

// Writes `reason` only when refusing; on true the caller's string keeps its earlier content.
bool IsAllowedAddress(BuildEnvironment environment, std::string_view url, std::string& reason) {
  const std::string_view scheme = schemeOf(url);
  const bool secure = json::equalsIgnoreCase(scheme, "https") || json::equalsIgnoreCase(scheme, "wss");
  const bool plain = json::equalsIgnoreCase(scheme, "http") || json::equalsIgnoreCase(scheme, "ws");
  if (!secure && !plain) {
    reason = "'" + std::string(url) + "' is not an http(s) or ws(s) address";
    return false;
  }
  if (environment == BuildEnvironment::Prod && !secure) {
    reason = "'" + std::string(url) + "' is not a TLS address (https or wss), which production requires";
    return false;
  }
  return true;
}

std::string_view NotificationKey(Outcome outcome) {
  switch (outcome) {
    case Outcome::Boot:
      return "";
    case Outcome::NewMinorUpdate:
      return "newMinorUpdate";
    case Outcome::NewMajorUpdate:
      return "newMajorUpdate";
    case Outcome::Maintenance:
      return "maintenanceError";
    case Outcome::ConnectionError:
      return "connectionError";
  }
  // Reached only by a value outside the enumerators, which is then shown as a connection error.
  return "connectionError";
}

}  // namespace VersionCheck
