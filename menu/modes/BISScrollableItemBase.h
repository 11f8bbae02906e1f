#pragma once
// A card of the game-mode carousel: what the carousel asks of every card it
// clones, steps and highlights.

#include <memory>

#include "engine/core/Behaviour.h"
#include "menu/modes/GameModeData.h"

class BISScrollableItemBase : public engine::Behaviour {
 public:
  BISScrollableItemBase() = default;
  // A clone starts a step of its own: the halfway flag and index are its own.
  BISScrollableItemBase(const BISScrollableItemBase& other) : engine::Behaviour(other) {}

  // The current step's halfway callback has already run for this card.
  bool HasTriggeredMiddle = false;
  // Which template this clone shows.
  int LogicalIndex = 0;

  virtual void OnScrollDone() = 0;
  virtual void OnScrollStart() = 0;
  virtual void OnScrollMiddle() = 0;
  virtual void Lock(bool state) = 0;
  virtual ::GameMode GameMode() const = 0;
  virtual bool HasDifficulty() const = 0;
  virtual bool IsLocked() const = 0;
  virtual void SetStatus(bool value) { status = value; }
  virtual std::unique_ptr<IBISScrollableItemData> GetData() const = 0;
  virtual void Highlight(bool enable, float time) = 0;
  virtual bool GetStatus() const { return status; }

 protected:
  bool status = false;
};
