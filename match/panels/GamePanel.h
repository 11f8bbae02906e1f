#pragma once
// The match screen. While shown it listens to the status, end and emoji
// replies of both transports, asks for the status once and then every 0.8 s
// (socket "GameCurrentStatus", REST game_play_massive_data), applies each new
// status (rows, key colours, whose turn, the turn timer from the turn's start
// date), sends the typed word once per turn (also automatically in the last
// 1.5 s), and hands the first valid end of the match to the results panel.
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
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "match/status/StatusRules.h"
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
  static constexpr double AutoSubmitSeconds = 1.5;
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
  // The analytics hook of the match (Part of the analytics facade): event
  // name and the status it is about.
  static inline std::function<void(const std::string&, const GameStatus&)> SendMatchAnalytic;
  // The sounds the screen plays, by name (the audio manager in the program).
  static inline std::function<void(const std::string&)> PlaySound;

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

  // The typed word of this turn (letters in order; a letter already in it is refused).
  bool TypeLetter(const std::string& letter);
  void DeleteLetter();
  // Sends the typed word when it has 4 letters, once per turn.
  bool SubmitWord();
  void SubmitWordDirectly();

  // What the screen shows.
  const std::vector<WordRow>& UserRows() const { return userRows_; }
  const std::vector<WordRow>& OpponentRows() const { return opponentRows_; }
  const std::map<std::string, LetterColor>& KeyColorsNow() const { return keyColors_; }
  const std::vector<std::string>& TypedWord() const { return typed_; }
  bool IsPlayerTurn() const { return playerTurn_; }
  bool KeyboardLocked() const { return !playerTurn_ || submittedThisTurn_; }
  bool GameFinished() const { return finished_; }
  bool MatchEnded() const { return ended_.has_value(); }
  const std::optional<GameResult>& EndResult() const { return ended_; }
  // Whole seconds left of the running turn.
  double TimeLeft() const { return timeLeft_; }
  double TotalTurnTime() const { return totalTurnTime_; }
  int currentTurnCache = 0;
  int gameCurrentRound = 0;

  void StartCheckingStatus();
  void StopCheckingStatus();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update() override;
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
  void play(const std::string& sound);
  void analytic(const std::string& name, const GameStatus& status);

  bool subscribed_ = false;
  engine::RoutineHandle poll_;
  std::vector<WordRow> userRows_;
  std::vector<WordRow> opponentRows_;
  std::map<std::string, LetterColor> keyColors_;
  std::vector<std::string> typed_;
  bool playerTurn_ = false;
  bool submittedThisTurn_ = false;
  bool finished_ = false;
  // The status of the finished match last drawn, to tell a re-applied one.
  std::optional<std::string> finishedStatusText_;
  int mainUserHealth_ = -1;
  std::optional<GameResult> ended_;
  double timeLeft_ = 0;
  double totalTurnTime_ = 0;
  std::optional<std::pair<int, double>> pauseCachedTimeAndTurn_;
};

}  // namespace Panels
