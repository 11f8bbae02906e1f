// The match screen in the three tutorial matches, fed a scripted sequence
// of statuses: the start hooks, the held opponent word, the requests that
// tell the server the player is reading, the step jumps and the targets.
#include "MatchScreenFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "core/PlayerPrefsUtility.h"
#include "engine/storage/PreferenceStore.h"
#include "network/Rest/API/RestResponse.h"
#include "powerups/PowerUpDeckController.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;

struct TutorialMatch : matchtest::MatchScreenFixture {
  TutorialMatch()
      : dir_(std::filesystem::temp_directory_path() /
             ("tutorial-match-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    prefs_ = std::make_unique<engine::PreferenceStore>(dir_);
    PlayerPrefsUtility::SetStore(prefs_.get());
    auto& links = Modules::Network::Common::GameLinks::Get();
    savedConnection_ = links.connectionType;
    links.connectionType = [] { return ConnectionType::RestAndSocket; };
    TutorialMasterManager::Instance()->StartTutorials();
    for (const char* name : {"Emoji-BTN", "Ranks"}) {
      panel->tutorialExtraObjects.emplace_back(&engine::GameObject::create(name, screen));
    }
    auto& info = engine::ui::createButton(*screen, "Info");
    panel->InfoButton = &info;
  }
  ~TutorialMatch() override {
    Modules::Network::Common::GameLinks::Get().connectionType = savedConnection_;
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir_);
  }

  void start(GameMode mode) {
    Managers::GameManager::ChangeActiveGameMode(mode);
    show();
  }
  void socketStatus(const std::string& text) { panel->OnGameStatus(SocketIO3Response{200, "GameCurrentStatus", text}); }
  void restStatus(const std::string& text) { panel->OnGameStatus(RestResponse(200, "game_current_status", text)); }
  int logged(const std::string& fragment) const {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(), [&](const auto& entry) {
      return entry.message.find(fragment) != std::string::npos;
    }));
  }
  // The server heard that the player is reading, or may go on: both transports.
  int busySent() const { return std::min(logged("'TutorialBusy'"), logged("'tutorial_busy'")); }
  int proceedSent() const { return std::min(logged("'TutorialProceed'"), logged("'tutorial_proceed'")); }
  bool opponentRowDrawn() const { return panel->OpponentVirtualKeyboards.at(0)->HasBeenFilled; }
  bool timerPaused() const { return panel->gameTimer->PauseState; }

  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  std::function<ConnectionType()> savedConnection_;
  engine::LogCapture log;
};

TEST_F(TutorialMatch, FirstTutorialHoldsTheOpponentsFirstWordUntilItsNinthStep) {
  start(GameMode::First_GamePlay_TUTORIAL);
  socketStatus(status(1, "me"));
  auto* tutorial = FirstGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->currentStepIndex, 0);
  EXPECT_TRUE(log.contains("Design event: FTUE:1:Start:0 (1)"));
  for (const auto& extra : panel->tutorialExtraObjects) EXPECT_FALSE(extra->activeSelf()) << extra->name();
  EXPECT_FALSE(panel->InfoButton->interactable());

  for (int step = 0; step < 5; ++step) tutorial->CompleteCurrentStep();
  EXPECT_EQ(busySent(), 6) << "each step's start tells the server the player reads";
  socketStatus(status(2, "bot", 1, 0));
  // The opponent's first word while the tutorial explains: kept, not drawn,
  // the newest copy (here over REST) replacing the older.
  socketStatus(status(3, "me", 1, 1));
  restStatus(status(3, "me", 1, 1));
  EXPECT_EQ(panel->currentTurnCache, 2);
  EXPECT_FALSE(opponentRowDrawn());
  ASSERT_TRUE(panel->tutorialOponentResponse);
  EXPECT_EQ(panel->tutorialOponentResponse->EventName, "game_current_status");
  t.runFor(3);
  EXPECT_EQ(busySent(), 6);  // only the second tutorial tells the server of a held word

  tutorial->CompleteCurrentStep();  // to step 6: the legend pauses the timer
  EXPECT_TRUE(timerPaused());
  tutorial->CompleteCurrentStep();
  tutorial->CompleteCurrentStep();  // to step 8: the opponent's round, the timer runs again
  EXPECT_FALSE(timerPaused());
  EXPECT_FALSE(opponentRowDrawn());
  tutorial->CompleteCurrentStep();  // to step 9: the held word is drawn and the turn changes
  EXPECT_EQ(tutorial->currentStepIndex, 9);
  EXPECT_TRUE(opponentRowDrawn());
  EXPECT_EQ(panel->currentTurnCache, 3);
  EXPECT_TRUE(panel->IsPlayerTurn());
  EXPECT_FALSE(panel->tutorialOponentResponse);

  // Step 10 waits for the opponent's second word.
  tutorial->CompleteCurrentStep();
  tutorial->CompleteCurrentStep();
  EXPECT_EQ(tutorial->currentStepIndex, 10);
  socketStatus(status(4, "bot", 2, 1));
  EXPECT_EQ(tutorial->currentStepIndex, 10);
  socketStatus(status(5, "me", 2, 2));
  EXPECT_EQ(tutorial->currentStepIndex, 11);
}

// Plays the first tutorial to its step 10 with the opponent's first word drawn.
FirstGamePlayTutorialManager* reachFirstTutorialStep10(TutorialMatch& match) {
  match.start(GameMode::First_GamePlay_TUTORIAL);
  match.socketStatus(TutorialMatch::status(1, "me"));
  auto* tutorial = FirstGamePlayTutorialManager::Instance();
  if (!tutorial) return nullptr;
  for (int step = 0; step < 5; ++step) tutorial->CompleteCurrentStep();
  match.socketStatus(TutorialMatch::status(3, "me", 1, 1));
  while (tutorial->currentStepIndex < 10) tutorial->CompleteCurrentStep();
  return tutorial;
}

TEST_F(TutorialMatch, FirstTutorialStartsStep11WhenTheOpponentsSecondWordCameWhileStep10WasShown) {
  auto* tutorial = reachFirstTutorialStep10(*this);
  ASSERT_NE(tutorial, nullptr);
  // The player's turn ran out, the opponent answered: that turn is handled
  // now and never again, while the player still reads step 10.
  socketStatus(status(5, "me", 1, 2));
  socketStatus(status(5, "me", 1, 2));
  EXPECT_EQ(tutorial->currentStepIndex, 10);
  tutorial->CompleteCurrentStep();
  EXPECT_EQ(tutorial->currentStepIndex, 11);
  EXPECT_NE(tutorial->tutorialSteps[11]->state, StepState::IsCompleted);
}

TEST_F(TutorialMatch, FirstTutorialStepsHighlightTheirKeysAndTheSubmitKey) {
  start(GameMode::First_GamePlay_TUTORIAL);
  socketStatus(status(1, "me"));
  engine::GameObject* submit = &keyboard().submitWordButton->gameObject();
  const std::vector<std::pair<int, engine::GameObject*>> targets{
      {0, nullptr},
      {1, keyboard().GetKeyObject("س")},
      {2, keyboard().GetKeyObject("ل")},
      {3, keyboard().GetKeyObject("ا")},
      {4, keyboard().GetKeyObject("م")},
      {5, submit},
      {6, nullptr},
      {11, nullptr},
      {12, keyboard().GetKeyObject("ک")},
      {13, keyboard().GetKeyObject("ل")},
      {14, keyboard().GetKeyObject("م")},
      {15, keyboard().GetKeyObject("ه")},
      {16, submit},
      {17, nullptr},
  };
  for (const auto& [state, target] : targets) {
    EXPECT_EQ(panel->GetFirstGamePlayTutorialTarget(state), target) << state;
  }
  auto* tutorial = FirstGamePlayTutorialManager::Instance();
  tutorial->CompleteCurrentStep();
  EXPECT_EQ(tutorial->CurrentStepTarget(), keyboard().GetKeyObject("س"));
}

// The bot's first word already in the match's first status, before the
// tutorial exists: nothing is ever held, and the hand-over still proceeds.
TEST_F(TutorialMatch, SecondTutorialHandsOverWhenTheOpponentsFirstWordCameBeforeIt) {
  start(GameMode::Second_GamePlay_TUTORIAL);
  restStatus(status(2, "me", 0, 1));
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(opponentRowDrawn());
  tutorial->CompleteCurrentStep();
  tutorial->CompleteCurrentStep();
  t.step();
  t.step();
  EXPECT_EQ(proceedSent(), 1) << "the server still waits for the player to read on";
  EXPECT_TRUE(panel->secondIsCompleted);
}

TEST_F(TutorialMatch, SecondTutorialTellsTheServerItIsReadingAndProceedsAfterItsSecondMessage) {
  start(GameMode::Second_GamePlay_TUTORIAL);
  restStatus(status(1, "me"));
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(log.contains("Design event: FTUE:4:Second Game Start:0 (1)"));
  EXPECT_TRUE(timerPaused());

  EXPECT_EQ(busySent(), 1) << "step 0's start";
  restStatus(status(2, "bot", 1, 0));
  restStatus(status(3, "me", 1, 1));
  t.runFor(1);
  restStatus(status(3, "me", 1, 1));  // the next poll holds it again
  EXPECT_FALSE(opponentRowDrawn());
  t.runFor(0.9);
  EXPECT_EQ(busySent(), 1);
  t.runFor(0.2);
  EXPECT_EQ(busySent(), 2);
  t.runFor(3);
  EXPECT_EQ(busySent(), 2);

  tutorial->CompleteCurrentStep();  // to step 1: the timer stays paused
  EXPECT_TRUE(timerPaused());
  EXPECT_EQ(busySent(), 3);
  EXPECT_EQ(proceedSent(), 0);
  tutorial->CompleteCurrentStep();  // step 1 done: the held word goes on
  t.step();
  t.step();
  EXPECT_EQ(proceedSent(), 1);
  EXPECT_TRUE(panel->secondIsCompleted);
  EXPECT_TRUE(opponentRowDrawn());
  EXPECT_EQ(panel->currentTurnCache, 3);
  EXPECT_NEAR(panel->gameTimer->elapsedTimeCache, 23, 0.1);

  // From now on the opponent's words are drawn as they come.
  restStatus(status(5, "me", 2, 1));
  EXPECT_EQ(panel->currentTurnCache, 5);
  t.runFor(3);
  EXPECT_EQ(busySent(), 3);
  EXPECT_EQ(proceedSent(), 1);
}

TEST_F(TutorialMatch, SecondTutorialSendsNoBusyOnceThePlayerHasReadOn) {
  start(GameMode::Second_GamePlay_TUTORIAL);
  restStatus(status(1, "me"));
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  restStatus(status(2, "bot", 1, 0));
  restStatus(status(3, "me", 1, 1));
  t.runFor(0.5);
  tutorial->CompleteCurrentStep();
  tutorial->CompleteCurrentStep();  // read on before the 2 s are over
  t.runFor(3);
  EXPECT_EQ(proceedSent(), 1);
  EXPECT_EQ(busySent(), 2);  // the two messages' starts, none for the held word
  EXPECT_TRUE(opponentRowDrawn());
}

TEST_F(TutorialMatch, SecondTutorialJumpsToTheLifeWarningAndOnceToTheLastWord) {
  start(GameMode::Second_GamePlay_TUTORIAL);
  socketStatus(status(1, "me"));
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  struct Case {
    int turn;
    const char* turnUser;
    int health;
    int step;
  };
  // No hearts left in turns 4 to 11 (with a player to move) is the warning;
  // turn 12 is the last word, once.
  for (const Case& c : {Case{3, "me", 0, 0}, Case{4, "bot", 1, 0}, Case{6, "bot", 0, 2}, Case{12, "bot", 0, 3}}) {
    socketStatus(status(c.turn, c.turnUser, c.turn / 2, 2, c.health));
    EXPECT_EQ(tutorial->currentStepIndex, c.step) << c.turn;
  }
  EXPECT_TRUE(panel->isSecondGPTutorialFinalStepProcessed);
  tutorial->GoToAndStartStep(1);
  socketStatus(status(13, nullptr, 6, 6, 0));
  EXPECT_EQ(tutorial->currentStepIndex, 1);
}

TEST_F(TutorialMatch, ThirdTutorialStartsOnceWithTheOpponentsFirstWordAndPointsAtTheKeyLimiter) {
  auto* deck = PowerUpDeckController::Instance();
  auto& card = engine::GameObject::create("Limiter", &deck->gameObject()).addComponent<PowerUpCardView>();
  card.config.ability = PowerUpAbility::KEY_LIMITER;
  deck->cards.emplace_back(card);
  deck->SetVisible(false);
  start(GameMode::Third_GamePlay_Tutorial);
  EXPECT_TRUE(deck->gameObject().activeSelf());
  for (const auto& extra : panel->tutorialExtraObjects) EXPECT_TRUE(extra->activeSelf()) << extra->name();

  socketStatus(status(1, "me"));
  socketStatus(status(2, "bot", 1, 0));
  EXPECT_EQ(ThirdGamePlayTutorialManager::Instance(), nullptr);
  socketStatus(status(3, "me", 1, 1));
  auto* tutorial = ThirdGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentStepTarget(), &card.gameObject());
  EXPECT_TRUE(timerPaused());
  socketStatus(status(4, "bot", 2, 1));
  EXPECT_EQ(logged("Third Game Start"), 1);

  // An emoji at another step moves nothing; completing the step runs the timer again.
  panel->OnEmojiCasted(SocketIO3Response{200, "CastEmoji", R"({"emojiId":1})"});
  EXPECT_EQ(tutorial->currentStepIndex, 0);
  tutorial->CompleteCurrentStep();
  EXPECT_FALSE(timerPaused());
}

TEST_F(TutorialMatch, APassedTutorialHoldsNothingBack) {
  prefs_->setInt("FirstGamePlayTutorialUniqueKey_IsPassed", 1);
  start(GameMode::First_GamePlay_TUTORIAL);
  socketStatus(status(1, "me"));
  ASSERT_NE(FirstGamePlayTutorialManager::Instance(), nullptr);
  socketStatus(status(2, "bot", 1, 0));
  socketStatus(status(3, "me", 1, 1));
  EXPECT_TRUE(opponentRowDrawn());
  EXPECT_FALSE(panel->tutorialOponentResponse);
}

TEST_F(TutorialMatch, HidingTheScreenDropsTheHeldWordAndTheBusyCall) {
  start(GameMode::Second_GamePlay_TUTORIAL);
  restStatus(status(1, "me"));
  restStatus(status(2, "bot", 1, 0));
  restStatus(status(3, "me", 1, 1));
  ASSERT_TRUE(panel->tutorialOponentResponse);
  hide();
  EXPECT_FALSE(panel->tutorialOponentResponse);
  t.runFor(3);
  EXPECT_EQ(busySent(), 1);  // step 0's start only
}

TEST_F(TutorialMatch, OutsideTheTutorialsTheInformationAndEmojiButtonsAreThere) {
  prefs_->setInt("SecondGamePlayTutorialUniqueKey_IsPassed", 1);
  panel->InfoButton->setInteractable(false);
  for (const auto& extra : panel->tutorialExtraObjects) extra->setActive(false);
  start(GameMode::PVP_TURN_BASE);
  EXPECT_TRUE(panel->InfoButton->interactable());
  EXPECT_TRUE(panel->tutorialExtraObjects[0]->activeSelf());   // "Emoji-BTN"
  EXPECT_FALSE(panel->tutorialExtraObjects[1]->activeSelf());
  socketStatus(status(1, "me"));
  EXPECT_EQ(FirstGamePlayTutorialManager::Instance(), nullptr);
  EXPECT_EQ(SecondGamePlayTutorialManager::Instance(), nullptr);
}

}  // namespace
