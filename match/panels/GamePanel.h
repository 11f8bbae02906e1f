#pragma once
// The match screen. While shown it listens to the status, end and emoji
// replies of both transports, asks for the status once and then every 0.8 s
// (socket "GameCurrentStatus", REST game_play_massive_data), applies each new
// status (word rows, key colours, whose turn, the turn timer from the turn's
// start date), unlocks the keyboard on each own turn (the keyboard sends the
// word, once per turn; the timer asks it in the last 1.5 s of the turn), and
// hands the first valid end of the match to the results panel.
//
// Each player has six word rows (VirtualKeyboard), filled once each; a
// newest word is revealed by its animation (the player's flies out of the
// typed word and back, the opponent's fades in), and the turn banner follows
// the turn changes.
//
// Replies of another match (once its id is known) are ignored; a re-applied
// finished status redraws without repeating its sounds and analytics; hiding
// the screen stops the poll and every delayed call it started.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "items/InfoBuilder.h"
#include "match/effects/PlayerTurnJucifier.h"
#include "match/hud/WordOutlineHandler.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/status/StatusBook.h"
#include "match/status/StatusRules.h"
#include "match/tiles/VirtualKeyboard.h"
#include "match/timer/GameTimer.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"
#include "network/ServerAndData/CurrentMatch.h"
#include "network/dto/GameMode.h"
#include "network/dto/GameResult.h"
#include "network/content/PowerUpValue.h"
#include "network/dto/GameStatus.h"
#include "match/powerups/PowerUpEffectsPresenter.h"
#include "powerups/PowerUpDeckController.h"
#include "tutorials/IGamePlayTutorialHost.h"

namespace engine {
class Resources;
}

namespace Panels {

class GamePanel : public engine::Behaviour, public IGamePlayTutorialHost {
 public:
  using RestResponse = Modules::Network::Rest::API::RestResponse;
  using SocketIO3Response = Modules::Network::Socket::IO::SocketIO3Response;

  static constexpr const char* TemplateName = "GamePanel";
  static constexpr double PollSeconds = 0.8;
  // The notice shown when the server no longer has the match.
  static constexpr const char* MatchGoneNotice = "matchNoLongerExists";
  static constexpr int RowsPerPlayer = 6;

  static inline GamePanel* instance = nullptr;

  // Shared with the rest of the game (see the header comment of each reader).
  static inline GameMode CurrentGameType = GameMode::PVP_TURN_BASE;
  static inline std::optional<InGameUser> CurrentInGameMainUser;
  static inline std::string CurrentTurnInGameUserID;
  static inline std::string& CurrentGameID = Modules::Network::ServerAndData::CurrentMatch::GameID;
  static inline std::map<int, GameStatus> StatusRecord;
  static inline engine::Event<> OnGamePanelDisabled;
  static inline bool _isShowingError = false;
  // The first valid end of each match, once, when the results open (3 s
  // after the end arrived).
  static inline engine::Event<const GameResult&> OnMatchEnded;
  static constexpr double ResultsDelaySeconds = 3.0;
  // The power-up deck's use counts are reset this long after the end.
  static constexpr double DeckResetSeconds = 1.0;

  // Editor settings.
  engine::Ref<InfoBuilder> userInfoBuilder;
  engine::Ref<InfoBuilder> opponentInfoBuilder;
  engine::Ref<PhysicalKeyboard> keyboard;
  engine::Ref<::GameTimer> gameTimer;
  engine::Ref<engine::Transform> userSubmittedWordsSection;
  engine::Ref<VirtualKeyboard> virtualKeyboardUserTemplate;
  engine::Ref<engine::Transform> opponentSubmittedWordsSection;
  engine::Ref<VirtualKeyboard> virtualKeyboardOpponentTemplate;
  engine::Ref<engine::ui::Button> deleteLetterButton;
  engine::Ref<PlayerTurnJucifier> turnJuiceHandler;
  // Where the typed word's tiles stand, the transform that carries the typed
  // word, each row tile's horizontal home, and where the newest word's tiles fly.
  std::vector<engine::Ref<engine::Transform>> wordPlaceholderTransforms;
  engine::Ref<engine::Transform> wordPlaceholderTransform;
  std::vector<engine::Ref<engine::Transform>> userWordPlaceholderTransforms;
  std::vector<engine::Ref<engine::Transform>> wordJuiceScaledPositions;
  engine::Ref<WordOutlineHandler> wordOutlineHandler;

  // The six rows of each player, index 0 the first word.
  std::vector<engine::Ref<VirtualKeyboard>> UserVirtualKeyboards;
  std::vector<engine::Ref<VirtualKeyboard>> OpponentVirtualKeyboards;
  // Set when the player's newest-word animation has ended; kept across matches.
  bool playTurnAnimation = false;
  // False until the first turn animation of the screen's life.
  bool gameStarted = false;
  // The row the player's newest-word animation ran on last.
  engine::Ref<VirtualKeyboard> _virtualKeyboardCacheForEndgame;

  // Registers the screen's template: its objects laid out for a portrait phone screen.
  static void AddTemplate(engine::Resources& resources);

  static int GetTurnNumberCache();
  static bool IsFirstGameStatus() { return StatusRecord.empty(); }
  static bool IsTutorialGame();
  // Whether `mode` is one of the three tutorial matches.
  static bool IsTutorialGame(GameMode mode);

  // Reply handlers (on the slots while shown).
  void OnGameStatus(const SocketIO3Response& reply);
  void OnGameStatus(const RestResponse& reply);
  void OnGamePlayMassiveData(const RestResponse& reply);
  void OnEndGame(const SocketIO3Response& reply);
  void OnEndGame(const RestResponse& reply);

  // The reply record of the transport that brought the status, when there
  // is one (a held tutorial status is kept as it came).
  void HandleGameStatus(const std::string& response, const RestResponse* restResult = nullptr,
                        const SocketIO3Response* socketResult = nullptr);
  // The letters the server exposed become the typed word, locked, and their
  // keys leave play; on a new own turn the last turn's typed word goes even
  // when none are exposed.
  void FillExposedWord(const CharList& exposedWord, bool newOwnTurn);
  // The two cards: name, avatar, hearts and the current-turn mark.
  void FillUserInfo(const InGameUser& mainUser, const std::optional<InGameUser>& currentTurnUser);
  void FillOpponentInfo(const InGameUser& opponent, const std::optional<InGameUser>& currentTurnUser);
  // The end of the match from a result text: freezes the match (outline,
  // timer, keyboard, sounds), marks a loss by health in the player's row and
  // 3 s later opens the results. A text that is no result of this match
  // changes nothing.
  void HandleEndGame(const std::string& result);
  void InitGameResultModalPanel(const GameResult& gameResult);

  // The match's design event: levels "Games", who moved first and against
  // whom ("P1VB"), `status`, the game mode's label and "Turn{n}". Without
  // `gameStatus` the last status recorded is used; a mode without a label,
  // or a status without the player or a turn, sends nothing (a warning).
  static void SendAnalytic(const GameStatus* gameStatus, const std::string& status);
  // The onboarding design event: "FTUE", the step, the event name, the coin
  // balance and the turn as its value. Errors are logged, never thrown.
  static void SendFTUEAnalytic(int step, const std::string& eventName, int turn);
  // "Remove", "Time", "Life" or "Hide"; std::out_of_range for another ability.
  static std::string GetPowerUpEventName(PowerUpAbility ability);
  // The same followed by "-" and the rarity's name ("Remove-COMMON").
  static std::string GetPowerUpEventName(const PowerUpValue& value);

  // Word rows and their animations.
  void CreateVirtualKeyboards();
  void ClearVirtualKeyboards();
  void FillUserSubmittedWords(const std::vector<SubmittedWord>& submittedWords,
                              const std::optional<CurrentTurn>& currentTurn, bool gameDone);
  void FillOpponentSubmittedWords(const std::vector<SubmittedWord>& submittedWords,
                                  const std::optional<CurrentTurn>& currentTurn, bool gameDone);
  void PlaySubmitedWordAnimation(VirtualKeyboard& virtualKeyboard, std::function<void()> onComplete = {});
  void PlayEnemySubmitedWordAnimation(VirtualKeyboard& virtualKeyboard);
  void MoveDownWordPlaceHolder(VirtualKeyboard& virtualKeyboard);
  void PlayUsersTurnAnimation();
  void PlayOpponentsTurnAnimation();
  // The empty-word flash of the outline: red for 0.3 s, whatever `time` says.
  static void ShowWordRedOutlineError(float time);
  // Puts the tiles of a newest-word animation still in flight back in their row.
  void DestroyExtraObjectsInWordPlaceHolder();

  // What the screen shows.
  bool IsPlayerTurn() const { return playerTurn_; }
  bool KeyboardLocked() const { return !playerTurn_ || wordSent(); }
  bool GameFinished() const { return finished_; }
  bool MatchEnded() const { return ended_.has_value(); }
  // The server said the match no longer exists and the screen left for the main menu.
  bool LeftGoneMatch() const { return leftGoneMatch_; }
  const std::optional<GameResult>& EndResult() const { return ended_; }
  int currentTurnCache = 0;
  int gameCurrentRound = 0;
  // The turn and the time when the app went to the background; on return
  // within the same turn the time away comes off the turn timer.
  std::optional<std::pair<int, engine::UtcTime>> pauseCachedTimeAndTurn;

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
  bool isOwnTurn(const std::optional<CurrentTurn>& currentTurn) const;
  void colourKeyboard(const CharList& statusHints);
  void animateOnce(VirtualKeyboard& row, bool player);
  void runOpponentsTurnAnimation();
  void finishSubmittedWordAnimation(VirtualKeyboard& row, const std::function<void()>& onComplete);
  void acceptEnd(const std::optional<std::string>& response, int statusCode, bool rest);
  void removeTransportHandlers(bool rest);
  // HandleEndGame; a simulated end takes a result of any match and resets
  // the deck's use counts at once.
  void endMatch(const std::string& result, bool simulated);
  bool wordSent() const;
  void updateKeyboard(bool newTurn, const CharList& statusHints);
  // Once: the notice, the keyboard locked, the poll stopped, the main menu.
  void leaveGoneMatch(std::string_view why);

  bool subscribed_ = false;
  engine::RoutineHandle poll_;
  // The REST status request outstanding, if any.
  std::shared_ptr<Modules::Network::Rest::API::RestRequester> statusRequest_;
  // Rows whose newest-word animation has run: a status applied again does not repeat it.
  std::vector<const VirtualKeyboard*> animatedRows_;
  // Tiles of a player's newest word moved out of their row while it animates.
  std::vector<engine::Ref<CharRepresent>> flyingTiles_;
  // Opponent turn banners waiting for the player's newest-word animation to end.
  int pendingOpponentTurns_ = 0;
  engine::Connection emptyWord_;
  engine::Connection wordSubmitted_;
  bool playerTurn_ = false;
  bool finished_ = false;
  // The statuses shown so far: which match, which turn, the finished match as drawn.
  StatusBook statusBook_;
  // The server no longer had the match; the screen has been left.
  bool leftGoneMatch_ = false;
  int mainUserHealth_ = -1;
  std::optional<GameResult> ended_;
  // The keyboard's hint and correct letters, gathered anew for each status.
  LetterSet keyHints_, keyCorrects_;

  // ---- Power-up effects ---------------------------------------------------
  // A presenter of their own (match/powerups/PowerUpEffectsPresenter), which
  // the screen drives: shown, hidden, each status and turn, the newest word.
 public:
  // The presenter beside the screen on its object; none without one.
  PowerUpEffectsPresenter* PowerUps() const;
  // The screen's deck, through its presenter; the deck singleton without one.
  PowerUpDeckController* Deck() const;

 private:
  // ---- end of power-up effects -------------------------------------------

  // ---- Entrance animation and information page (GamePanelEntrance.cpp) ---
  // The header shrinks into place and the cards move apart, then the hearts
  // and the power-up border fade in. The information page opens from its
  // button and closes from its own button or with Back.
 public:
  static constexpr const char* GameResultAsWinnerAsset = "match/GameResultAsWinner.json";
  static constexpr const char* GameResultAsLooserAsset = "match/GameResultAsLooser.json";
  static constexpr double MockEndDelaySeconds = 5.0;

  engine::Ref<engine::GameObject> InfoPage;
  engine::Ref<engine::Transform> header;
  engine::Ref<engine::ui::HorizontalLayoutGroup> userInfosLayoutGroup;
  engine::Ref<engine::ui::CanvasGroup> opponentHearts;
  engine::Ref<engine::ui::CanvasGroup> powerUpBorder;
  // The development switch GameManager::isKnockoutMock as it was when the
  // screen was shown: no end replies are listened to, and a result from a
  // local file ends the match 5 s after showing (GamePanelMockEnd.cpp).
  bool isMock = false;

  void ApplyEarlyJuice();
  void ShowInfoPage();
  void InfoBackButtonAction();
  void HideInfoPageBackButton();
  void HideInfoPage();
  // The simulated end: the same as HandleEndGame, the deck's use counts reset at once.
  void MockOnEndGame(const SocketIO3Response& reply);

 private:
  void resolveEntranceReferences(const engine::CloneMap& map);
  // Stores the test knockout-cup settings and schedules the simulated end.
  void startMockEnd();
  // The simulated end's reply: the result file for the outcome, the player's id put in.
  static std::optional<SocketIO3Response> mockEndReply(int outcome);
  engine::tween::Sequence earlyJuice_;
  engine::tween::Tween mockEnd_;
  // The Back action pushed for the open information page; 0 when none.
  std::uint64_t infoBackAction_ = 0;
  // ---- end of entrance animation and information page --------------------

  // ---- Tutorial hooks (GamePanelTutorial.cpp) -----------------------------
  // The three tutorial matches (modes 2, 3 and 5): the screen starts each
  // tutorial on the event bus, answers its steps with set-up, highlight
  // targets, timer pauses and onboarding events, holds back the opponent's
  // first word until the tutorial is ready to show it, and tells the server
  // when the player is busy reading.
 public:
  // Screen elements hidden in the first two tutorials; "Emoji-BTN" among them.
  std::vector<engine::Ref<engine::GameObject>> tutorialExtraObjects;
  engine::Ref<engine::ui::Button> InfoButton;
  engine::Ref<engine::ui::CanvasGroup> userHearts;
  // An opponent status held back for the tutorial, as a socket record.
  std::optional<SocketIO3Response> tutorialOponentResponse;
  bool secondIsCompleted = false;
  bool isSecondGPTutorialFinalStepProcessed = false;

  void HandleFirstGamePlayTutorialStepChanged(int stepIndex) override;
  void HandleFirstGamePlayTutorialStepCompleted(int stepIndex) override;
  void HandleFirstGamePlayTutorialFinished() override {}
  void HandleSecondGamePLayTutorialStepChanged(int stepIndex) override;
  void HandleSecondGamePlayTutorialStepCompleted(int stepIndex) override;
  void HandleSecondGamePlayTutorialFinished() override {}
  void HandleThirdGamePLayTutorialStepChanged(int stepIndex) override;
  void HandleThirdGamePlayTutorialStepCompleted(int stepIndex) override;
  void HandleThirdGamePlayTutorialFinished() override {}
  bool IsMainUserOutOfHealth() const override { return CurrentInGameMainUser && CurrentInGameMainUser->health <= 0; }

  engine::GameObject* GetFirstGamePlayTutorialTarget(int state) const;
  engine::GameObject* GetSecondGamePlayTutorialTarget(int state) const;
  engine::GameObject* GetThirdGamePlayTutorialTarget(int state) const;
  void SetupFirstGameplayTutorial();
  void SetupSecondGameplayTutorial();
  void SetupThirdGameplayTutorial();

  void OnEmojiCasted(const SocketIO3Response& reply);
  void OnEmojiCasted(const RestResponse& reply);
  void OnTutorialBusy(const RestResponse&) {}
  void OnTutorialProceed(const RestResponse&) {}

 private:
  void subscribeTutorial();
  void resolveTutorialReferences(const engine::CloneMap& map);
  void unsubscribeTutorial();
  void setTutorialSlots(bool on);
  // The first status of a tutorial match announces the tutorial.
  void raiseTutorialStartHook();
  // True when the status is held back for the tutorial (and not drawn).
  bool holdTutorialOpponentStatus(const GameStatus& status, const std::string& response, const RestResponse* rest,
                                  const SocketIO3Response* socket);
  // Each applied status moves the second and third tutorials on.
  void progressTutorials(const GameStatus& status);
  void releaseHeldStatus();
  void onSecondTutorialStepCompleted(int stepIndex);
  engine::Routine proceedWithHeldStatus();
  void setTutorialExtrasActive(bool active);
  void hideTutorialOnlyExtras();
  bool tutorialSubscribed_ = false;
  engine::Connection secondStepWatcher_;
  engine::RoutineHandle proceedRoutine_;
  engine::tween::Tween busyCall_;
  // The opponent's second word came while the first tutorial's step 10 showed.
  bool firstTutorialAnswerSeen_ = false;
  // ---- end of tutorial hooks ---------------------------------------------
};

}  // namespace Panels
