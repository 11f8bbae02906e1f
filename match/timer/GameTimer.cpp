/*
 * Drives the turn bar, the warning and the last-seconds call from the reports of a Counter.
 * SetTimer starts a countdown, and each report then passes through OnCounterUpdated, which
 * refreshes the cached time left that the freeze effect and ChangeTimeLeft build on. Pausing acts
 * on the counter and is mirrored in PauseState. TotalTurnTime must hold the match's turn length
 * for the bar and warning to be in proportion.
 */
#include "match/timer/GameTimer.h"

#include "core/audio/AudioManager.h"
#include "core/events/WaitUtil.h"
#include "engine/core/GameObject.h"
#include "match/panels/GamePanel.h"

void GameTimer::onCloned(const engine::CloneMap& map) {
  counter = map.resolve(counter);
  warning = map.resolve(warning);
  timerSlider = map.resolve(timerSlider);
  freezeEffect = map.resolve(freezeEffect);
  normalHandle = map.resolve(normalHandle);
  freezeHandle = map.resolve(freezeHandle);
  handle = map.resolve(handle);
}

void GameTimer::onEnable() {
  if (auto* slider = timerSlider.get()) slider->setValue(1);
}

void GameTimer::start() {
  // The counter has to be assigned before start runs, since this is the only place that subscribes
  // to it.
  if (auto* c = counter.get()) updates_ = c->OnCounterUpdated.add([this](float left) { OnCounterUpdated(left); });
}

// The subscription captures this, so it must not outlive the timer.
void GameTimer::onDestroy() { updates_.disconnect(); }

void GameTimer::SetTimer(float timeLeft) {
  if (auto* slider = timerSlider.get()) slider->setValue(1);
  // The hold belonged to the last turn; its resume would find the new countdown running and leave
  // the pause flag on.
  if (holdPending_) {
    Modules::WaitUtil::Cancel(kExtraTimeHold);
    holdPending_ = false;
    PauseState = false;
  }
  OtherClient::Counter* c = counter.get();
  if (!c) return;
  c->StartCountDown(timeLeft);
  // In a tutorial a pause carries over to the new turn: the countdown is loaded with the new time
  // and held at once.
  if (PauseState && Panels::GamePanel::IsTutorialGame()) c->Pause();
}

void GameTimer::OpponentTurn() {
  currentUserType = UserType::Opponent;
  // The player's last-seconds call belongs to the player's turn.
  OnLastSeconds = nullptr;
  auto* audio = Managers::AudioManager::Instance();
  // Silences the ticking now instead of waiting for the next counter report.
  if (audio && audio->IsSoundPlaying(kTimeRunsOut)) audio->StopSound(kTimeRunsOut);
}

void GameTimer::PauseTimerProgress() {
  OtherClient::Counter* c = counter.get();
  if (!c || c->CounterCurrentState == OtherClient::CounterState::Pause) return;
  c->Pause();
  PauseState = true;
}

void GameTimer::ResumeTimerProgress() {
  OtherClient::Counter* c = counter.get();
  if (!c) return;
  if (c->CounterCurrentState == OtherClient::CounterState::Pause ||
      c->CounterCurrentState == OtherClient::CounterState::Stop) {
    c->Resume();
    PauseState = false;
  }
}

void GameTimer::ChangeTimeLeft(float seconds) {
  // Works from the last reported time: with 12 seconds left, a change of 10 restarts the countdown
  // at 22. During a pause only the cache is changed.
  elapsedTimeCache += seconds;
  if (!PauseState) {
    if (auto* c = counter.get()) c->StartCountDown(elapsedTimeCache);
  }
}

void GameTimer::IncreaseSubmitCountDown(int sec) {
  PauseTimerProgress();
  // Marks the pause as belonging to the extra time, which lets SetTimer tell it from other pauses
  // and cancel it.
  holdPending_ = true;
  Modules::WaitUtil::WaitAndCancelPrev(
      static_cast<float>(sec), *this,
      [this] {
        holdPending_ = false;
        ResumeTimerProgress();
      },
      kExtraTimeHold);
}

engine::Routine GameTimer::applyFreeze(float delay) {
  co_await engine::waitSeconds(delay);
  FreezeEffectFillHandler* frost = freezeEffect.get();
  if (!frost) co_return;
  frost->gameObject().setActive(true);
  // Read after the delay, so the frost covers the share left at that moment: 12 of 30 seconds
  // gives 0.4. Before the first status the total is -1 and the share is 0.
  const float amount = TotalTurnTime > 0 ? elapsedTimeCache / TotalTurnTime : 0.0f;
  frost->FadeIn(amount, {}, [this] {
    if (auto* h = handle.get()) h->setColor(freezeColor);
    if (auto* f = freezeHandle.get()) f->PlayAnimationLooped(false, {});
    if (auto* n = normalHandle.get()) n->StopPlaying();
  });
}

void GameTimer::ApplyFreezeEffect(float delay) { applyFreezeCo_ = startRoutine(applyFreeze(delay)); }

void GameTimer::KillFreezeEffect() {
  // Comes first, because a routine still waiting out its delay would otherwise bring the frost up
  // after it was removed.
  stopRoutine(applyFreezeCo_);
  if (auto* h = handle.get()) h->setColor(defaultColor);
  if (auto* n = normalHandle.get()) n->PlayAnimationLooped(false, {});
  if (auto* f = freezeHandle.get()) f->StopPlaying();
  if (FreezeEffectFillHandler* frost = freezeEffect.get()) {
    // The fade ends later, so its callback holds a Ref and checks it in case the frost object is
    // gone by then.
    engine::Ref<FreezeEffectFillHandler> ref(frost);
    frost->FadeOut([ref] {
      if (ref) ref->gameObject().setActive(false);
    });
  }
}

void GameTimer::OnCounterUpdated(float t) {
  elapsedTimeCache = t;
  if (auto* slider = timerSlider.get(); slider && slider->isActiveAndEnabled()) {
    // The bar is scaled to two seconds less than the turn: for a turn of 30, 14 seconds left gives
    // 14 / 28 = 0.5. A total of exactly 2 would divide by zero and shows an empty bar.
    slider->setValue(TotalTurnTime - 2 != 0 ? t / (TotalTurnTime - 2) : 0.0f);
  }
  if (Panels::GamePanel::CurrentGameType != GameMode::First_GamePlay_TUTORIAL) {
    // The warning uses the full turn time, so with a threshold of 0.2 and a turn of 30 it starts
    // below 6 seconds.
    const bool on = TotalTurnTime > 0 && t / TotalTurnTime < warningThreshold &&
                    currentUserType != UserType::Opponent && shouldPlayWarningSound;
    auto* audio = Managers::AudioManager::Instance();
    if (on) {
      if (auto* w = warning.get()) w->StartPulsing();
      if (audio && !audio->IsSoundPlaying(kTimeRunsOut)) audio->PlaySound(kTimeRunsOut);
    } else {
      // Runs on each report outside the warning range, which also ends a warning when time is
      // added or the turn changes.
      if (auto* w = warning.get()) w->StopPulsing();
      if (audio && audio->IsSoundPlaying(kTimeRunsOut)) audio->StopSound(kTimeRunsOut);
    }
  }
  if (t <= kLastSeconds && OnLastSeconds && currentUserType == UserType::MainPlayer) {
    // The member is emptied before the call, so the next report cannot run it twice and a callback
    // that assigns a new OnLastSeconds keeps it.
    auto call = std::move(OnLastSeconds);
    OnLastSeconds = nullptr;
    call();
  }
}
