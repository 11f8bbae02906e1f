#pragma once
// Gives the Back key one meaning at a time. Screens and popups push a back
// action when they open and remove it when they close; a Back press runs the
// action on top. Moments that must not be left by Back lock the handler.
// With nothing on the stack, Back outside a match asks whether to leave the
// game ("ExitTheGame"), at most once per double-press interval; inside a
// match it does nothing.
//
// One handler exists for the whole process: the first one created. A later
// one destroys its own object.

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <functional>
#include <vector>

class BackButtonHandler : public engine::Behaviour {
 public:
  using BackAction = std::function<void()>;
  // Names one pushed action, so that its owner can remove exactly it.
  using BackActionId = std::uint64_t;

  // The first handler created; null when there is none.
  static BackButtonHandler* Instance();

  // Seconds within which a second Back on an empty stack does not ask again.
  float doublePressInterval = 2.0f;

  BackActionId AddBackAction(BackAction action);
  // Pops the top action without running it; nothing on an empty stack.
  void RemoveBackAction();
  // Removes the action pushed as `id` wherever it is on the stack; false when
  // it is no longer there.
  bool RemoveBackAction(BackActionId id);
  void ClearBackActions();
  std::size_t BackActionCount() const { return backActions.size(); }

  // Locks are counted: each Unlock() releases one Lock().
  void Lock();
  void Unlock();
  bool lockBack() const { return lockCount_ > 0; }

  void SetInGame(bool isInGamePanel) { inGame = isInGamePanel; }
  bool InGame() const { return inGame; }

  // What one Back press does.
  void HandleBackButtonPress();
  void ShowExitPrompt();

  void awake() override;
  void update() override;
  void lateUpdate() override;

 private:
  struct Entry {
    BackActionId id;
    BackAction action;
  };
  std::vector<Entry> backActions;  // top last
  BackActionId nextId_ = 1;
  double lastBackPressedTime = 0;
  bool isWaitingForSecondPress = false;
  bool inGame = false;
  int lockCount_ = 0;
};
