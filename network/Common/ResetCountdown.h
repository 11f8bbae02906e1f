#pragma once
// Status 102 on any reply, either transport: the tournament is about to
// reset. One second of real time later (the game clock may be stopped) the
// popup "tournamentPrepareToReset" shows the reply's countdown; its OK quits
// the application and the popup restarts it when the countdown runs out.
// No handler sees such a reply.

#include <optional>
#include <string>

namespace Modules::Network::Common {

inline constexpr const char* kTournamentResetKey = "tournamentPrepareToReset";
inline constexpr double kResetPopupDelaySeconds = 1.0;

// `transport` names the transport in the log.
void ShowResetCountdownSoon(const char* transport, const std::optional<std::string>& response);

}  // namespace Modules::Network::Common
