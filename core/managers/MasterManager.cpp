/*
 * Boots the managers found on this object and reports the outcome. Init() gathers the components,
 * BootList() puts those the connection type needs in order, and StartBoot() starts two routines.
 * BootRoutine() starts each manager and then polls until all are Complete, while BootWatchdog()
 * waits out the time limit beside it. The two meet only in booted_, which the first sets and the
 * second reads.
 */
#include "core/managers/MasterManager.h"

#include "core/boot/ClientVersionHandler.h"
#include "core/managers/GameDebugLog.h"
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "core/managers/MainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"

#include <stdexcept>

namespace Managers {

void MasterManager::Init() {
  if (_isInitialized) return;
  engine::GameObject& self = gameObject();
  SocketIOHandler = self.getComponent<Modules::Network::Socket::IO::SocketIOHandler>();
  RestHandler = self.getComponent<Modules::Network::Rest::API::RestHandler>();
  GameManager = self.getComponent<Managers::GameManager>();
  AtlasManager = self.getComponent<::AtlasManager>();
  LetterManager = self.getComponent<Managers::LetterManager>();
  bugReporter = self.getComponent<BugReporter>();
  std::vector<Code::Managers::IManager*> list;
  // An unknown connection type leaves _isInitialized false, so a later Init() starts afresh.
  try {
    list = BootList(ClientVersionHandler::ConnectionType, SocketIOHandler.get(), RestHandler.get(), GameManager.get(),
                    AtlasManager.get(), LetterManager.get());
  } catch (const std::out_of_range& e) {
    engine::Log::error("The managers are not booted: {}", e.what());
    return;
  }
  MainThreadDispatcher::Instance();
  StartBoot(std::move(list));
}

std::vector<Code::Managers::IManager*> MasterManager::BootList(::ConnectionType type, Code::Managers::IManager* socket,
                                                                Code::Managers::IManager* rest,
                                                                Code::Managers::IManager* game,
                                                                Code::Managers::IManager* atlas,
                                                                Code::Managers::IManager* letter) {
  std::vector<Code::Managers::IManager*> list;
  switch (type) {
    case ::ConnectionType::Socket:
      list = {socket};
      break;
    case ::ConnectionType::Rest:
      list = {rest};
      break;
    case ::ConnectionType::RestAndSocket:
      list = {socket, rest};
      break;
    default:
      throw std::out_of_range("ConnectionType " + std::to_string(static_cast<int>(type)) + " is not a connection type");
  }
  // For RestAndSocket the result is socket, rest, game, atlas, letter. A component missing from
  // the object stays in the list as null, and BootRoutine() stops when it reaches it.
  list.insert(list.end(), {game, atlas, letter});
  return list;
}

void MasterManager::StartBoot(std::vector<Code::Managers::IManager*> managers) {
  _managers = std::move(managers);
  startRoutine(BootWatchdog());
  startRoutine(BootRoutine());
  _isInitialized = true;
}

bool MasterManager::allComplete() const {
  // A null entry counts as not complete; an empty list counts as complete.
  for (const Code::Managers::IManager* manager : _managers) {
    if (!manager || manager->CurrentState() != Code::Managers::ManagerState::Complete) return false;
  }
  return true;
}

engine::Routine MasterManager::BootRoutine() {
  for (Code::Managers::IManager* manager : _managers) {
    if (!manager) {
      engine::Log::error("The boot object lacks a manager of the boot list; the boot stops");
      co_return;
    }
    try {
      // A manager may return from here still Busy. The next one is started without waiting for it,
      // and the loop below does the waiting.
      manager->BootSequence();
    } catch (const std::exception& e) {
      engine::Log::error("A manager failed to boot ({}); the boot stops", e.what());
      co_return;
    }
  }
  // Checked once a frame from the next frame on, so that OnComplete never
  // runs before the caller of Init() has added its handler.
  do {
    co_await engine::nextFrame();
  } while (!allComplete());
  // Set before the handlers run, so they see booted() as true.
  booted_ = true;
  GameDebugLog::Log("All Managers Are Booted");
  OnComplete();
}

engine::Routine MasterManager::BootWatchdog() {
  co_await engine::waitRealSeconds(bootTimeout);
  if (booted_) co_return;
  engine::Log::error("The managers did not all complete within {} s of the boot", bootTimeout);
  // Showing the error does not end BootRoutine(), so managers that complete later still raise
  // OnComplete.
  ClientVersionHandler::ShowConnectionError();
}

}  // namespace Managers
