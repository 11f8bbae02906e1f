#pragma once
// The card catalogue: built at its boot step from the editor card
// containers. For now it holds the letter cards, which the letters manager
// publishes per language.

#include "core/managers/IManager.h"
#include "core/managers/LetterData.h"
#include "engine/core/Behaviour.h"

#include <vector>

class AtlasManager : public engine::Behaviour, public Code::Managers::IManager {
 public:
  // Editor data: the letter container (set by the boot scene).
  LetterDataResourceContainer letterContainer;

  // Every letter asset of the container, in container order; filled by the boot step.
  static inline std::vector<LetterData> lettersData;

  Code::Managers::ManagerState CurrentState() const override { return state_; }
  void BootSequence() override;

 private:
  Code::Managers::ManagerState state_ = Code::Managers::ManagerState::Offline;
};
