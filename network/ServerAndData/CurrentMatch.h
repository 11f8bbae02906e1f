#pragma once
// The id of the match now played, or of the last one played since the
// application started (empty before any). The match screen writes it as
// GamePanel::CurrentGameID; the screens that claim something for a match
// outside the match screen (the rewards bar's ad) read it here.

#include <string>

namespace Modules::Network::ServerAndData {

struct CurrentMatch {
  static inline std::string GameID;
};

}  // namespace Modules::Network::ServerAndData
