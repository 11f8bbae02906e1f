#pragma once
// The process-wide game choices and the application's pause rule. A
// component on the boot object, booted by MasterManager; other code reaches
// it as MasterManager::GameManager or through its statics.
//
// Pause rule: on resume it waits until no pause listener but its own is
// left (the match-making screen listens while it is shown), then restarts
// the app when strictly more than `timeOut` seconds have passed since the
// pause, the wait included.

#include "core/managers/GameLanguage.h"
#include "core/managers/IManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "network/dto/GameMode.h"
#include "tournaments/LeagueScoreArena.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}
namespace Modules::Network::Rest::API {
class RestRequester;
}

namespace Managers {

class GameManager : public engine::Behaviour, public Code::Managers::IManager {
 public:
  using GameLanguage = Managers::GameLanguage;
  using PauseListener = engine::Delegate<bool>;

  static inline GameLanguage CurrentGameLanguage = GameLanguage::Persian;
  // Score and rank ranges per league, from the user-tournament reply.
  static inline ::LeagueScoreArena LeagueScoreArena;
  static inline ::LeagueScoreArena LeagueRankArena;

  // Seconds in the background that do not restart the app (editor value;
  // the ad and store flows change it while they are away).
  int timeOut = 120;
  // Shown during start-up; hidden by DisableEarlyBackground().
  engine::Ref<engine::GameObject> earlyBackground;
  // When the app last went to the background.
  engine::UtcTime lastApplicationPause{};
  bool isGameModeMock = false;
  bool isKnockoutMock = false;
  bool isDailyRewardMock = false;

  Code::Managers::ManagerState CurrentState() const override { return state_; }
  void BootSequence() override;

  // The application-pause bus (true: paused). Removing a listener that was
  // never added changes nothing.
  static void SubscribeToGamePause(PauseListener listener);
  static void UnSubscribeFromGamePause(PauseListener listener);
  static int GamePausedSubscriberCount() { return _gamePausedSubscriberCount; }

  // Builds both league tables from a user-tournament reply's "response";
  // tables that cannot be read stay as they were (logged).
  static void ApplyUserTournament(const std::optional<std::string>& response);

  // The mode and difficulty the next match-making request asks for.
  static constexpr const char* kTotalSessionNumberKey = "TotalSessionNumber";
  static inline ::GameMode ActiveGameMode = ::GameMode::PVP_TURN_BASE;
  static inline ::Difficulty ActiveDifficulty = ::Difficulty::VERY_EASY;
  static void ChangeActiveGameMode(::GameMode mode) { ActiveGameMode = mode; }
  static void ChangeDifficulty(::Difficulty difficulty) { ActiveDifficulty = difficulty; }
  // Asks for a match in the active mode and difficulty: the socket event
  // "MatchMakeRequest" and POST match_make_request, repeated every second
  // until the server answers 200. The repeat stops with
  // CancelMatchMakeRequest (match-making cancelled or its screen left) or
  // with the next request.
  static void SendMatchMakeRequest();
  static void CancelMatchMakeRequest();
  // Match-making requests sent in this process (for tests and logs).
  static int MatchMakeRequestCount() { return _matchMakeRequests; }

  // Sign-ins of this installation: the save file's "TotalSessionNumber"
  // (1 when absent); the loading panel adds one per sign-in.
  static int SessionNumber();
  static void IncreaseSessionNumber();

  // Relaunches the app and ends this process (see platform/android).
  static void RestartAndroid();

  void ChangeTimeoutImmidiate(int value) { timeOut = value; }
  // After `delay` seconds of game time, timeOut = value.
  void ChangeTimeoutWithDelay(int value, float delay);
  void DisableEarlyBackground();

  bool IsGameModeMock() const { return isGameModeMock; }
  bool IsKnockoutMock() const { return isKnockoutMock; }
  bool IsDailyRewardMock() const { return isDailyRewardMock; }

 protected:
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  void onDestroy() override;

 private:
  void OnGamePause(bool paused);
  void ListenForLogOut();
  void RequestUserTournament();
  void DropConnections();
  engine::Routine CheckRestartAfterResume();
  engine::Routine SetTimeoutLater(int value, float delay);

  static inline std::shared_ptr<Modules::Network::Rest::API::RestRequester> _matchMakeRequester;
  static inline int _matchMakeRequests = 0;
  static inline engine::Event<bool> _gamePaused;
  static inline int _gamePausedSubscriberCount = 0;

  Code::Managers::ManagerState state_ = Code::Managers::ManagerState::Offline;
  bool listening_ = false;
  engine::Connection socketLogOut_, restLogOut_, socketTournament_, restTournament_;
};

}  // namespace Managers
