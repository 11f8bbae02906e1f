#pragma once
// The first panel, pushed when the start-up is done. It signs the player in
// on both transports, stores the player in UserData, applies the stored
// sound and vibration settings, settles the tutorial flags, creates the
// loading data cache and routes once: to match-making for an ongoing game
// or the first tutorial, otherwise to the main menu.
//
// A "SignUp" (a new account) wipes the save file and the preferences before
// the new player is stored, but only while this panel's own sign-in is
// waiting for its reply; a "SignUp" arriving later wipes nothing. "SignUp"
// comes on the socket only, so a sign-in reply that arrives before it (over
// REST) to a sign-in sent without a player id is handled the same way.
//
// The sign-in goes over SignInRoad (a new player with both transports signs
// in over one first). When every transport it went out on failed it (a
// status other than 200, no player in the reply, a POST that got no reply),
// or no answer came within SignInAnswerSeconds of real time, the
// "connectionError" popup shows: OK signs in again, Cancel opens the problem
// report. A success that comes while the popup shows still routes, and
// closes the popup.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Connection.h"
#include "network/dto/GameMode.h"
#include "network/dto/Users.h"

namespace engine::ui {
class Text;
class Slider;
class Button;
}  // namespace engine::ui
namespace engine {
class GameObject;
class Resources;
class PanelPusher;
}  // namespace engine

class LoadingPanel : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "LoadingPanel";
  static constexpr const char* LoadingTextKey = "Loading_Loading";
  static constexpr const char* MainMenuTemplate = "MainMenuPanel";
  static constexpr const char* MatchMakeTemplate = "MatchMakePanel";
  static constexpr int TotalLoadingSteps = 1;
  static constexpr double SignInAnswerSeconds = 10;
  // The hints' localisation keys: the prefix and 0 .. HintCount - 1.
  static constexpr const char* HintKeyPrefix = "Loading_Hint_";
  static constexpr int HintCount = 6;

  engine::Ref<engine::ui::Text> loadingText;
  engine::Ref<engine::ui::Slider> loadingSlider;
  engine::Ref<engine::PanelPusher> mainMenuPanelPusher;
  engine::Ref<engine::ui::Text> percentText;
  engine::Ref<engine::PanelPusher> matchMakePanelPusher;
  engine::Ref<engine::ui::Button> skipTutorialButton;

  bool OnGoingGame() const { return onGoingGame_; }
  ::GameMode OnGoingGameMode() const { return onGoingGameMode_; }
  int currentLoadingStep() const { return _currentLoadingStep; }

  // Marks the five tutorials passed and saves the preferences; no routing.
  void SkipTutorial();

  void HandleSignUp(const std::string& json);
  void HandleSignIn(const std::string& json);
  // A sign-in reply of a status other than 200.
  void HandleSignInRefused(std::int32_t statusCode);

  // Registers the template "LoadingPanel" (with its two pushers), and least
  // forms of "MainMenuPanel" and "MatchMakePanel" when none is registered.
  static void AddTemplate(engine::Resources& resources);

 protected:
  void start() override;
  void onDisable() override;

 private:
  void Initial();
  void SignIn();
  engine::Routine SignInWatchdog(int attempt);
  // One transport of the attempt gave no player; the popup once none can.
  void SignInFailed(const char* why);
  void ShowSignInError();
  void InitiateRewardsInfoManagerService();
  void UpdateMusicVolume(float value);
  void UpdateSfxVolume(float value);
  void ChangeVibrationState(int value);
  void SetTutorialsStateOfOldUsers();
  void IncrementLoadingStep();
  void Route();
  void Detach();
  // Wipes the save file and the preferences, then stores the new player.
  void WipeForNewAccount(const User& user);
  std::optional<User> NewAccountOfSignIn(const std::string& json) const;

  bool onGoingGame_ = false;
  ::GameMode onGoingGameMode_ = ::GameMode::PVP_TURN_BASE;
  int _currentLoadingStep = 0;
  bool signInPending_ = false;
  bool signedUp_ = false;
  bool signedInAsNewUser_ = false;
  int signInAttempt_ = 0;
  int signInsUnanswered_ = 0;
  bool errorShown_ = false;
  engine::Connection socketSignUp_, restSignUp_, socketSignIn_, restSignIn_;
};
