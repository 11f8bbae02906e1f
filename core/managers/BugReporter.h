#pragma once
// The problem report on the boot object, as the boot sees it: the manager
// boot keeps it (MasterManager::bugReporter) and the boot popups open it
// when the player asks. The boot scene places the menu's ReportBug.

#include "engine/core/Behaviour.h"

namespace Managers {

class BugReporter : public engine::Behaviour {
 public:
  // Opens the problem report.
  virtual void ReportProblem() = 0;
};

}  // namespace Managers
