#pragma once
// The turn timer: a draining bar over the turn's remaining seconds, a
// warning pulse with a ticking sound near the end of the player's own turn,
// a last-seconds call (the match screen's auto-submit), pause and resume,
// and the frozen look of the extra-time power-up. It counts on the client
// only; the server decides when a turn ends.
//
// OnLastSeconds runs at most once per assignment, and only on the player's
// turn: the opponent's turn drops a call still pending.
#include "core/countdown/Counter.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/animation/GridAnimationLoader.h"
#include "match/effects/FreezeEffectFillHandler.h"
#include "match/effects/WarningPulser.h"

#include <functional>

enum class UserType { MainPlayer = 0, Opponent = 1 };

class GameTimer : public engine::Behaviour {
 public:
  static constexpr const char* kTimeRunsOut = "Sfx - TimeRunsOut";
  static constexpr float kLastSeconds = 1.5f;
  static constexpr const char* kExtraTimeHold = "IncreaseSubmitCountDown";

  float warningThreshold = 0.2f;
  engine::Ref<OtherClient::Counter> counter;
  engine::Ref<WarningPulser> warning;
  engine::Ref<engine::ui::Slider> timerSlider;
  engine::Ref<FreezeEffectFillHandler> freezeEffect;
  engine::Ref<GridAnimationLoader> normalHandle, freezeHandle;
  engine::Ref<engine::ui::Image> handle;
  engine::Color defaultColor = engine::Color::white();
  engine::Color freezeColor{0.55f, 0.85f, 1, 1};

  // The whole turn time of the current match in seconds (-1 before the first status).
  static inline float TotalTurnTime = -1;
  UserType currentUserType = UserType::MainPlayer;
  static inline bool shouldPlayWarningSound = true;
  bool PauseState = false;
  // The time left, as the countdown last reported it.
  float elapsedTimeCache = 0;
  std::function<void()> OnLastSeconds;

  // A new turn's countdown; it ends an extra-time hold still pending.
  void SetTimer(float timeLeft);
  void PlayerTurn() { currentUserType = UserType::MainPlayer; }
  void OpponentTurn();
  void PauseTimerProgress();
  void ResumeTimerProgress();
  void ChangeTimeLeft(float seconds);
  void IncreaseSubmitCountDown(int sec);
  void ApplyFreezeEffect(float delay);
  void KillFreezeEffect();
  static void ShouldPlayWarningSound(bool state) { shouldPlayWarningSound = state; }

  void onEnable() override;
  void start() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void OnCounterUpdated(float timeLeft);
  engine::Routine applyFreeze(float delay);
  engine::Connection updates_;
  engine::RoutineHandle applyFreezeCo_;
  // The extra-time power-up holds the countdown until its resume runs.
  bool holdPending_ = false;
};
