#pragma once
// Delayed jobs run as waiting routines of a host component (scaled game
// time); a job whose host is deactivated or destroyed first never runs.
//
//   WaitUtil::Wait(1, *this, [this] { close(); });                  // plain delay
//   WaitUtil::Wait(1, *this, job, "OpenShop");                      // dropped while one with this id waits
//   WaitUtil::WaitAndCancelPrev(3, *this, job, "IncreaseSubmitCountDown");  // replaces the pending one
//
// A named Wait holds the EventBus lock of its id until its delay ends, or
// until its routine ends early (host gone), so the id is never left locked.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Modules {

using WaitJob = std::function<void()>;

class WaitUtil {
 public:
  static void Wait(float seconds, engine::Behaviour& host, WaitJob job, std::string id = "");
  // Stops the pending job of the same id, whichever host started it, and
  // starts this one on `host`.
  static void WaitAndCancelPrev(float seconds, engine::Behaviour& host, WaitJob job, std::string id);
  // Stops the pending job of `id` started by WaitAndCancelPrev, if any.
  static void Cancel(const std::string& id);

  struct Started {
    engine::RoutineHandle routine;
    std::uint64_t serial = 0;
  };
  // The pending job of each id started by WaitAndCancelPrev.
  static std::map<std::string, Started>& StartedRoutineDic();
};

}  // namespace Modules
