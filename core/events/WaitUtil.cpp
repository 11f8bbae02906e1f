/*
 * Runs a job after a delay, in a routine on the host. Wait goes through lockedDelay, where a named
 * lock turns away a second job while the first one waits. WaitAndCancelPrev goes through
 * replacingDelay, where a map from id to routine lets a new job stop the old one. The two keep
 * separate records, so Cancel does not reach a job started by Wait.
 */
#include "core/events/WaitUtil.h"

#include "core/EngineStatics.h"
#include "core/events/EventBus.h"
#include "engine/core/Engine.h"

namespace Modules {

namespace {

// Releases a Wait's named lock when its routine ends, however it ends.
class HeldLock {
 public:
  // Expects the lock to be taken already and only takes over its release.
  explicit HeldLock(std::string id) : id_(std::move(id)) {}
  // A copy would unlock the id a second time, perhaps after another Wait had taken it.
  HeldLock(const HeldLock&) = delete;
  ~HeldLock() { release(); }
  void release() {
    if (held_) EventBus::Unlock(id_);
    held_ = false;
  }

 private:
  std::string id_;
  bool held_ = true;
};

engine::Routine lockedDelay(float seconds, WaitJob job, std::string id) {
  // Taken inside the routine, so a routine that never starts holds nothing.
  if (!id.empty() && !EventBus::Lock(id)) co_return;
  HeldLock lock(id);
  co_await engine::waitSeconds(seconds);
  // Released before the job runs, so the job can start a new Wait under the same id.
  lock.release();
  if (job) job();
}

engine::Routine replacingDelay(float seconds, WaitJob job, std::string id, std::uint64_t serial) {
  co_await engine::waitSeconds(seconds);
  if (job) job();
  auto& started = WaitUtil::StartedRoutineDic();
  // The job may have started the next one under the same id: keep that.
  if (auto it = started.find(id); it != started.end() && it->second.serial == serial) started.erase(it);
}

}  // namespace

std::map<std::string, WaitUtil::Started>& WaitUtil::StartedRoutineDic() {
  static std::map<std::string, Started> started;
  static bool bound = false;
  if (!bound && engine::Engine::exists()) {
    bound = true;
    core::EngineStatics::onEngineEnd([] {
      started.clear();
      bound = false;
    });
  }
  return started;
}

void WaitUtil::Wait(float seconds, engine::Behaviour& host, WaitJob job, std::string id) {
  host.startRoutine(lockedDelay(seconds, std::move(job), std::move(id)));
}

void WaitUtil::Cancel(const std::string& id) {
  auto& started = StartedRoutineDic();
  if (auto it = started.find(id); it != started.end()) {
    // The handle is read from the entry, so the routine is stopped before the entry is erased.
    engine::Engine::current().routines().stop(it->second.routine);
    started.erase(it);
  }
}

void WaitUtil::WaitAndCancelPrev(float seconds, engine::Behaviour& host, WaitJob job, std::string id) {
  static std::uint64_t nextSerial = 0;
  Cancel(id);
  auto& started = StartedRoutineDic();
  const std::uint64_t serial = ++nextSerial;
  engine::RoutineHandle routine = host.startRoutine(replacingDelay(seconds, std::move(job), id, serial));
  // A routine that is not running after the start gets no entry, since nothing would be left to
  // cancel.
  if (routine.running()) started[id] = Started{routine, serial};
}

}  // namespace Modules
