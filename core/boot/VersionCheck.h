#pragma once
// The decisions of the version check, apart from the scene: reading the
// environment document, the app's and the server's version numbers, and what
// the check shows for an entry.

#include "core/boot/BootTypes.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace VersionCheck {

// (major, minor, patch), compared in that order.
struct VersionNumber {
  int Major = 0;
  int Minor = 0;
  int Patch = 0;

  friend auto operator<=>(const VersionNumber&, const VersionNumber&) = default;
};

// The last three dot-separated pieces of `version` as decimal numbers
// ("1.2.3.4" gives 2, 3, 4); nothing when there are fewer than three pieces
// or one of them is not a plain decimal number.
std::optional<VersionNumber> ExtractVersion(std::string_view version);

// The entry of `environment` in the document text; nothing (logged as an
// error) when the text is not a JSON object, has no such entry, or the entry
// is not an EnvInfo.
std::optional<EnvInfo> GetEnvironmentInfo(BuildEnvironment environment, std::string_view document);

// What the check does with the document's entry.
enum class Outcome {
  Boot,             // boot the managers
  NewMinorUpdate,   // only the patch number is behind: the player may go on
  NewMajorUpdate,   // the major or minor number is behind: the store page or quit
  Maintenance,      // "maintenanceError"
  ConnectionError,  // "connectionError"
};

struct Decision {
  Outcome outcome = Outcome::ConnectionError;
  // Why the check cannot go on, for the log (ConnectionError only).
  std::string reason;
};

// Status first ("maintenance", then "offline", any letter case), then the
// versions. A version that cannot be read is a connection error, like an
// unreadable document.
Decision Decide(const EnvInfo& info, std::string_view appVersion);

// Whether `url` may be used in `environment`: production talks to the server
// over TLS only (https, or wss for the socket address); the other
// environments may use plain http. `reason` says why not.
bool IsAllowedAddress(BuildEnvironment environment, std::string_view url, std::string& reason);

// The key of the popup shown for an outcome ("" for Boot).
std::string_view NotificationKey(Outcome outcome);

}  // namespace VersionCheck
