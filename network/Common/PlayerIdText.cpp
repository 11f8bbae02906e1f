#include "network/Common/PlayerIdText.h"

#include <algorithm>
#include <cctype>

namespace Modules::Network::Common {

namespace {
constexpr std::string_view kNewUser = "NewUser";

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::string PlayerIdOrNewUser(std::string_view storedId) {
  return isBlank(storedId) ? std::string(kNewUser) : std::string(storedId);
}

std::string MaskedPlayerId(std::string_view id) {
  if (id == kNewUser) return std::string(id);
  // Walk back four characters, skipping UTF-8 continuation bytes.
  std::size_t start = id.size();
  for (int kept = 0; kept < 4 && start > 0; ++kept) {
    do {
      --start;
    } while (start > 0 && (static_cast<unsigned char>(id[start]) & 0xC0) == 0x80);
  }
  // An id of four characters or fewer is not shown at all.
  if (start == 0) return "****";
  return "\u2026" + std::string(id.substr(start));
}

}  // namespace Modules::Network::Common
