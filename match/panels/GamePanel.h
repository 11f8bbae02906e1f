#pragma once
// The match screen. While shown it listens to the status, end and emoji
// replies of both transports, asks for the status once and then every 0.8 s
// (socket "GameCurrentStatus", REST game_play_massive_data), applies each new
// status (rows, key colours, whose turn, the turn timer from the turn's start
// date), unlocks the keyboard on each own turn (the keyboard sends the word,
// once per turn; the screen asks it in the last 1.5 s of the turn), and hands
// the first valid end of the match to the results panel.
//
// Replies of another match (once its id is known) are ignored; a re-applied
// finished status redraws without repeating its sounds and analytics; hiding
// the screen stops the poll and every delayed call it started.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/status/StatusRules.h"
#include "match/timer/GameTimer.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"
#include "network/dto/GameMode.h"
#include "network/dto/GameResult.h"
#include "network/dto/GameStatus.h"

namespace Panels {

class GamePanel : public engine::Behaviour {
 public:
  using RestResponse = Modules::Network::Rest::API::RestResponse;
  using SocketIO3Response = Modules::Network::Socket::IO::SocketIO3Response;

  static constexpr double PollSeconds = 0.8;
  static constexpr int RowsPerPlayer = 6;

  static inline GamePanel* instance = nullptr;

  // Shared with the rest of the game (see the header comment of each reader).
  static inline GameMode CurrentGameType = GameMode::PVP_TURN_BASE;
  static inline std::optional<InGameUser> CurrentInGameMainUser;
  static inline std::string CurrentTurnInGameUserID;
  static inline std::string CurrentGameID;
  static inline std::map<int, GameStatus> StatusRecord;
  static inline engine::Event<> OnGamePanelDisabled;
  static inline bool _isShowingError = false;
  // The first valid end of each match, once: the results panel opens on it.
  static inline engine::Event<const GameResult&> OnMatchEnded;

  // Editor settings.
  engine::Ref<PhysicalKeyboard> keyboard;
  engine::Ref<::GameTimer> gameTimer;

  static int GetTurnNumberCache();
  static bool IsFirstGameStatus() { return StatusRecord.empty(); }
  static bool IsTutorialGame();

  // Reply handlers (on the slots while shown).
  void OnGameStatus(const SocketIO3Response& reply);
  void OnGameStatus(const RestResponse& reply);
  void OnGamePlayMassiveData(const RestResponse& reply);
  void OnEndGame(const SocketIO3Response& reply);
  void OnEndGame(const RestResponse& reply);

  void HandleGameStatus(const std::string& response);

  // The match's design event: levels "Games", who moved first and against
  // whom ("P1VB"), `status`, the game mode's label and "Turn{n}". Without
  // `gameStatus` the last status recorded is used; a mode without a label,
  // or a status without the player or a turn, sends nothing (a warning).
  static void SendAnalytic(const GameStatus* gameStatus, const std::string& status);

  // What the screen shows.
  const std::vector<WordRow>& UserRows() const { return userRows_; }
  const std::vector<WordRow>& OpponentRows() const { return opponentRows_; }
  const std::map<std::string, LetterColor>& KeyColorsNow() const { return keyColors_; }
  bool IsPlayerTurn() const { return playerTurn_; }
  bool KeyboardLocked() const { return !playerTurn_ || wordSent(); }
  bool GameFinished() const { return finished_; }
  bool MatchEnded() const { return ended_.has_value(); }
  const std::optional<GameResult>& EndResult() const { return ended_; }
  int currentTurnCache = 0;
  int gameCurrentRound = 0;

  void StartCheckingStatus();
  void StopCheckingStatus();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;
  void onApplicationPause(bool paused) override;

 private:
  void subscribe();
  void unsubscribe();
  void sendStatusRequest(bool poll);
  engine::Routine CheckStatusRecord();
  void applyStatus(const GameStatus& status, bool finished, bool alreadyApplied);
  void handleCurrentTurnRule(const GameStatus& status, bool newTurn, bool finished);
  void redrawRows(const GameStatus& status);
  void acceptEnd(const std::optional<std::string>& response, int statusCode, bool rest);
  bool wordSent() const;
  void updateKeyboard(bool newTurn);

  bool subscribed_ = false;
  engine::RoutineHandle poll_;
  std::vector<WordRow> userRows_;
  std::vector<WordRow> opponentRows_;
  std::map<std::string, LetterColor> keyColors_;
  bool playerTurn_ = false;
  bool finished_ = false;
  // The status of the finished match last drawn, to tell a re-applied one.
  std::optional<std::string> finishedStatusText_;
  int mainUserHealth_ = -1;
  std::optional<GameResult> ended_;
  std::optional<std::pair<int, engine::UtcTime>> pauseCachedTimeAndTurn_;
};

}  // namespace Panels
