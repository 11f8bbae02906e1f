#include "items/AtlasManager.h"

void AtlasManager::BootSequence() {
  state_ = Code::Managers::ManagerState::Busy;
  lettersData = letterContainer.letters;
  state_ = Code::Managers::ManagerState::Complete;
}
