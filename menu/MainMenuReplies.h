#pragma once
// The main menu's requests and their paired reply handlers: one handler per
// transport, both handing the reply's response text to one routine.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/events/Connection.h"
#include "network/Rest/API/EndPointName.h"
#include "network/Socket/IO/EventName.h"

namespace MainMenuReplies {

struct Operation {
  Modules::Network::Socket::IO::EventName event;
  Modules::Network::Rest::API::EndPointName endpoint;
};

namespace Operations {
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
inline constexpr Operation UserShop{EventName::GetUserShop, EndPointName::get_user_shop};
inline constexpr Operation UserTournament{EventName::GetUserTournament, EndPointName::get_user_tournament};
inline constexpr Operation ActiveTournament{EventName::GetActiveTournament, EndPointName::get_active_tournament};
inline constexpr Operation PhoneVerified{EventName::IsPhoneVerified, EndPointName::is_phone_verified};
inline constexpr Operation WinStreak{EventName::GetWinStreak, EndPointName::get_win_streak};
inline constexpr Operation EntranceFee{EventName::MatchMakeEntranceFee, EndPointName::match_make_entrance_fee};
inline constexpr Operation EndgameRewards{EventName::GetEndgameRewards, EndPointName::get_endgame_rewards};
inline constexpr Operation MatchMake{EventName::MatchMakeRequest, EndPointName::match_make_request};
}  // namespace Operations

enum class Keep {
  // Until the screen detaches it.
  Attached,
  // Each handler detaches itself, from its own transport, on its reply.
  UntilReply,
  // The first reply of either transport detaches both: it alone is handled.
  FirstDecides,
};

using Handler = std::function<void(const std::string& response)>;

// Attaches the pair unless it is attached already (a handler already
// attached stays the only one). The connections are members of `owner`: a
// reply that comes once the owner is gone is dropped untouched.
void AttachPair(const engine::Object& owner, engine::Connection& socket, engine::Connection& rest, Operation operation,
                Keep keep, Handler handler);

// The read-only request: the socket event with no body and a REST GET.
void SendRead(Operation operation);

// "winStreak" read as an integer: 0 when missing, not an integer or the
// reply is not an object.
int ReadWinStreak(const std::string& json);

}  // namespace MainMenuReplies
