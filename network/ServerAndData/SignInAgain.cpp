/*
 * Watches reply statuses and, on a 401 for the current player, runs one sign-in attempt at a time.
 * Heard opens the attempt: it marks it under way, listens to both transports' SignIn events,
 * starts a timer and then sends. The attempt ends through finish, whether by a reply, a lost REST
 * request or the timer. Its state lives in an engine module and is reached through again().
 */
#include "network/ServerAndData/SignInAgain.h"

#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/Connection.h"
#include "network/Common/GameLinks.h"
#include "network/Common/PlayerIdText.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/SignInRoad.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"

namespace ServerAndData {

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

// Per engine, like the transports whose replies it hears.
struct AgainState final : engine::EngineModule {
  explicit AgainState(engine::Engine&) {}
  ~AgainState() override {
    socketReply.disconnect();
    restReply.disconnect();
  }

  // Nothing here sets this back, so one successful start-up sign-in is enough for the rest of the
  // module's life.
  bool signedIn = false;
  bool underWay = false;
  engine::Connection socketReply, restReply;
  std::uint64_t giveUpTimer = 0;
};

AgainState& again() { return engine::Engine::current().module<AgainState>(); }

// Leaves the state ready for a new attempt; a giveUpTimer of zero means that no timer is pending.
void finish() {
  AgainState& state = again();
  state.underWay = false;
  state.socketReply.disconnect();
  state.restReply.disconnect();
  if (state.giveUpTimer != 0) engine::TaskScheduler::current().cancelTimer(state.giveUpTimer);
  state.giveUpTimer = 0;
}

void answered(std::int32_t statusCode, const std::string& json) {
  AgainState& state = again();
  if (!state.underWay) return;
  if (statusCode != 200) {
    engine::Log::error("Signing in again was refused (status {}); a later 401 tries again", statusCode);
    finish();
    return;
  }
  std::optional<::User> user = SignInRoad::PlayerOfReply(json);
  if (!user || user->userId.empty()) {
    engine::Log::error("Signing in again: the reply names no player; a later 401 tries again");
    finish();
    return;
  }
  // The attempt is closed before the player is stored: PlayerStored may send the other transport's
  // sign-in, and its reply must not be taken here as a second answer.
  finish();
  engine::Log::info("Signed in again as {}", Modules::Network::Common::MaskedPlayerId(user->userId));
  UserData::SetUserData(*user);
  UserData::User = *user;
  SignInRoad::PlayerStored(user->userId);
}

}  // namespace

void SignInAgain::SignedIn() { again().signedIn = true; }

bool SignInAgain::UnderWay() { return again().underWay; }

void SignInAgain::Heard(std::int32_t statusCode, std::string_view requestPlayerId) {
  if (statusCode != kStatusUnknownPlayer) return;
  AgainState& state = again();
  if (!state.signedIn || state.underWay) return;
  // Compared with the id held now, so a late 401 for old id A is ignored once B has replaced it.
  const std::string playerId =
      Modules::Network::Common::PlayerIdOrNewUser(Modules::Network::Common::GameLinks::Get().userId());
  if (playerId == "NewUser" || requestPlayerId != playerId) return;
  engine::Log::warning("The server does not know the player {} (401); signing in again",
                       Modules::Network::Common::MaskedPlayerId(playerId));
  state.underWay = true;
  // Both slots are connected before sending, so the reply is heard whichever transport carries it.
  state.socketReply = SocketIOHandler::SignIn().add(
      [](const SocketIO3Response& reply) { answered(reply.StatusCode, reply.Response.value_or("")); });
  state.restReply = RestHandler::SignIn().add(
      [](const RestResponse& reply) { answered(reply.StatusCode(), reply.Response().value_or("")); });
  // A sign-in sent over the socket does not use the restLost callback, so there the timer is what
  // ends an unanswered attempt.
  state.giveUpTimer = engine::TaskScheduler::current().after(AnswerSeconds, false, [] {
    AgainState& current = again();
    // This timer has already fired, so its id is cleared first and finish does not try to cancel
    // it.
    current.giveUpTimer = 0;
    if (!current.underWay) return;
    engine::Log::error("Signing in again got no answer within {} s; a later 401 tries again", AnswerSeconds);
    finish();
  });
  SignInRoad::Send(true, [] {
    if (!again().underWay) return;
    engine::Log::error("Signing in again got no reply over REST; a later 401 tries again");
    finish();
  });
}

}  // namespace ServerAndData
