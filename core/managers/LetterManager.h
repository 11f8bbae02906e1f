#pragma once
// Publishes, per game language, the ordered letters the in-match keyboard is
// built from: the card catalogue's letter list sorted by asset name. It is
// the last manager of the boot and reads what AtlasManager, booted just
// before it, collected.

#include "core/managers/GameLanguage.h"
#include "core/managers/IManager.h"
#include "core/managers/LetterData.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Managers {

class LetterManager : public engine::Behaviour, public Code::Managers::IManager {
 public:
  // Every language maps to the same list object.
  static inline std::map<GameLanguage, std::shared_ptr<std::vector<LetterData>>> Letters;

  Code::Managers::ManagerState CurrentState() const override { return state_; }
  void BootSequence() override;

  // Whether a letter of the current game language is `character`.
  static bool IsValidCharacter(std::string_view character);

 private:
  Code::Managers::ManagerState state_ = Code::Managers::ManagerState::Offline;
};

}  // namespace Managers
