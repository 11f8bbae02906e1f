/*
 * Boots the player's session: it listens for a forced log-out, requests the league tables, and
 * relaunches the app after too long a pause. Requests and replies can use the socket, REST or
 * both, so listeners are connected on the two handlers side by side. Pause events run through a
 * counted listener list, and the check after a resume waits until the manager's own listener is
 * the last one. Matchmaking keeps its REST requester in a static member so that it can be
 * cancelled later.
 */
#include "core/managers/GameManager.h"

#include "core/EngineStatics.h"
#include "core/SaveFileUtility.h"
#include "engine/core/Engine.h"
#include "engine/storage/SaveFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/android/Device.h"

#include <chrono>

namespace Managers {

void GameManager::BootSequence() {
  // The listener must be added once only: a second copy would raise the subscriber count to 2, and
  // CheckRestartAfterResume waits for exactly 1.
  if (!listening_) {
    SubscribeToGamePause(PauseListener(this, &GameManager::OnGamePause));
    listening_ = true;
  }
  state_ = Code::Managers::ManagerState::Busy;
  ListenForLogOut();
  RequestUserTournament();
  // Complete means the request has been handed over, not that the league tables have arrived.
  // onApplicationQuit also depends on this state.
  state_ = Code::Managers::ManagerState::Complete;
}

void GameManager::ListenForLogOut() {
  using Modules::Network::Rest::API::RestHandler;
  using Modules::Network::Socket::IO::SocketIOHandler;
  // The message's content is not looked at: the server logged the player out.
  socketLogOut_ = SocketIOHandler::LogOut() += [this](const auto&) {
    // Disconnected first, so a repeated log-out message on this transport does not ask for a
    // second relaunch.
    socketLogOut_.disconnect();
    RestartAndroid();
  };
  restLogOut_ = RestHandler::LogOut() += [this](const auto&) {
    restLogOut_.disconnect();
    RestartAndroid();
  };
}

void GameManager::RequestUserTournament() {
  using namespace Modules::Network;
  // Both listeners are connected before the request is sent, so a fast reply finds them. Each one
  // drops only its own connection; when both transports answer, both replies are applied and the
  // later one stands.
  socketTournament_ = Socket::IO::SocketIOHandler::GetUserTournament() += [this](const auto& reply) {
    socketTournament_.disconnect();
    ApplyUserTournament(reply.Response);
  };
  restTournament_ = Rest::API::RestHandler::GetUserTournament() += [this](const auto& reply) {
    restTournament_.disconnect();
    ApplyUserTournament(reply.Response());
  };
  Common::ServerCall::Create(Socket::IO::EventName::GetUserTournament, Rest::API::EndPointName::get_user_tournament,
                             platform::http::Method::Get)
      ->Send();
}

void GameManager::ApplyUserTournament(const std::optional<std::string>& response) {
  // A reply without a body is parsed as empty text, which is not valid JSON, so it takes the error
  // path below.
  json::Result<json::Tree> tree = json::parse(response.value_or(""));
  if (!tree || !tree->is_object()) {
    engine::Log::error("The user-tournament reply is not a JSON object; the league tables stay as they were");
    return;
  }
  const auto score = tree->find("leagueScoreArena");
  const auto rank = tree->find("leagueRankArena");
  if (score == tree->end() || rank == tree->end()) {
    // The server refuses the request of a player it does not know yet (a
    // fresh install asks before its sign-in): not a fault of the reply.
    if (const auto refusal = tree->find("error"); refusal != tree->end()) {
      engine::Log::info("The user-tournament request was refused ({}); the league tables stay as they were",
                        json::excerpt(*refusal, 120));
      return;
    }
    engine::Log::error("The user-tournament reply lacks its league tables; they stay as they were");
    return;
  }
  // The tables travel as JSON objects or as JSON text holding one.
  const auto text = [](const json::Tree& t) { return t.is_string() ? t.get<std::string>() : json::dump(t); };
  // The leading :: names the type, since inside this class the plain name means the member. Scores
  // and ranks are parsed with the same type.
  auto scores = ::LeagueScoreArena::FromJson(text(*score));
  auto ranks = ::LeagueScoreArena::FromJson(text(*rank));
  // Both tables are parsed before either is stored, so a reply with one bad table changes neither
  // and the two stay in step.
  if (!scores || !ranks) return;
  LeagueScoreArena = std::move(*scores);
  LeagueRankArena = std::move(*ranks);
}

void GameManager::onApplicationQuit() {
  // Quitting before the boot sequence has finished sends no log-out.
  if (state_ != Code::Managers::ManagerState::Complete) return;
  using namespace Modules::Network;
  // Each sender stays silent when its transport is not in use.
  Socket::IO::SocketEmitter(Socket::IO::EventName::LogOut).Emit();
  Rest::API::RestRequester::Create(Rest::API::EndPointName::log_out, platform::http::Method::Post)->Send();
}

void GameManager::DropConnections() {
  // These listeners capture this, so onDestroy has to cut them before the manager goes away.
  for (engine::Connection* c : {&socketLogOut_, &restLogOut_, &socketTournament_, &restTournament_}) c->disconnect();
}

// The count must follow the listener list exactly, because the restart check reads it. Listeners
// should therefore be added and removed only through this pair of methods.
void GameManager::SubscribeToGamePause(PauseListener listener) {
  _gamePaused.add(std::move(listener));
  ++_gamePausedSubscriberCount;
}

void GameManager::UnSubscribeFromGamePause(PauseListener listener) {
  // Lowered only when a listener was really removed, so an unknown listener cannot push the count
  // out of step.
  if (_gamePaused.remove(listener)) --_gamePausedSubscriberCount;
}

void GameManager::onApplicationPause(bool paused) { _gamePaused(paused); }

void GameManager::onDestroy() {
  DropConnections();
  if (listening_) {
    // Removal works by equality: a listener built from the same object and method matches the one
    // added in BootSequence.
    UnSubscribeFromGamePause(PauseListener(this, &GameManager::OnGamePause));
    listening_ = false;
  }
}

// Pausing only notes the time. The check runs as a routine on resume, because it may have to wait
// for other listeners.
void GameManager::OnGamePause(bool paused) {
  if (paused) {
    lastApplicationPause = engine::Engine::current().clock().utcNow();
    return;
  }
  startRoutine(CheckRestartAfterResume());
}

engine::Routine GameManager::CheckRestartAfterResume() {
  // Measured at once when no other listener holds the check back.
  if (_gamePausedSubscriberCount != 1) co_await engine::waitUntil([] { return _gamePausedSubscriberCount == 1; });
  engine::Log::info("Game Un-Paused!");
  // Taken after the wait, so time spent waiting for other listeners counts as time away too.
  const auto away = engine::Engine::current().clock().utcNow() - lastApplicationPause;
  const double seconds = std::chrono::duration<double>(away).count();
  // The limit itself is still allowed: with timeOut at 30, exactly 30 seconds away does nothing
  // and 30.5 relaunches.
  if (seconds > timeOut) {
    engine::Log::info("Restarting Android");
    RestartAndroid();
  }
}

void GameManager::SendMatchMakeRequest() {
  using Modules::Network::Rest::API::EndPointName;
  using Modules::Network::Rest::API::RestRequester;
  using Modules::Network::Socket::IO::EventName;
  using Modules::Network::Socket::IO::SocketEmitter;
  static bool resetBound = false;
  if (!resetBound && engine::Engine::exists()) {
    resetBound = true;
    // The requester and the counter are static and would outlive the engine, so they are cleared
    // when it ends. Clearing resetBound lets the next engine register again.
    core::EngineStatics::onEngineEnd([] {
      _matchMakeRequester.reset();
      _matchMakeRequests = 0;
      resetBound = false;
    });
  }
  // The enums travel as numbers: mode 0 with difficulty 1 gives {"GameMode":0,"Difficulty":1}.
  const std::string body = "{\"GameMode\":" + std::to_string(static_cast<int>(ActiveGameMode)) +
                           ",\"Difficulty\":" + std::to_string(static_cast<int>(ActiveDifficulty)) + "}";
  engine::Log::info("game mode is : {} difficulty is : {}", json::enumName(ActiveGameMode).value_or("?"),
                    json::enumName(ActiveDifficulty).value_or("?"));
  ++_matchMakeRequests;
  SocketEmitter(EventName::MatchMakeRequest).SetBody(body).Emit();
  // The previous REST request may still be repeating; it is stopped first so that only the newest
  // one goes on.
  CancelMatchMakeRequest();
  // Kept in the static member so that CancelMatchMakeRequest can reach the repeating request.
  _matchMakeRequester = RestRequester::Create(EndPointName::match_make_request, RestRequester::Method::Post);
  _matchMakeRequester->SetBody(body).RepeatUntil(200, 1.0f).Send();
}

// Can be called with no request pending, and a second call does nothing.
void GameManager::CancelMatchMakeRequest() {
  if (_matchMakeRequester) _matchMakeRequester->Cancel();
  _matchMakeRequester.reset();
}

int GameManager::SessionNumber() {
  engine::SaveFile* file = SaveFileUtility::File();
  // The count starts at 1, both without an open save file and when the key has not been stored
  // yet.
  return file ? file->get<std::int32_t>(kTotalSessionNumberKey, 1) : 1;
}

void GameManager::IncreaseSessionNumber() {
  engine::SaveFile* file = SaveFileUtility::File();
  if (!file) {
    engine::Log::warning("IncreaseSessionNumber: no save file is open");
    return;
  }
  // The first increase therefore stores 2. If storing fails, the failure is only logged and the
  // boot or caller carries on.
  if (auto status = file->set(kTotalSessionNumberKey, std::int32_t{SessionNumber() + 1}); !status) {
    engine::Log::warning("Error while saving {}: {}", kTotalSessionNumberKey, status.message());
  }
}

void GameManager::RestartAndroid() {
  engine::Log::info("Restart Android !!!");
  platform::android::device().relaunch();
}

// Returns at once; the old timeOut applies until the delay is over. Overlapping calls do not
// cancel each other, so the one that ends last sets the value.
void GameManager::ChangeTimeoutWithDelay(int value, float delay) { startRoutine(SetTimeoutLater(value, delay)); }

engine::Routine GameManager::SetTimeoutLater(int value, float delay) {
  co_await engine::waitSeconds(delay);
  timeOut = value;
}

void GameManager::DisableEarlyBackground() {
  // The background is optional; without one there is nothing to hide.
  if (earlyBackground) earlyBackground->setActive(false);
}

}  // namespace Managers
