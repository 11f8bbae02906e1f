#pragma once
// The boot object's manager: boots the long-lived managers on its own scene
// object once per process, in a fixed order, waits until every one reports
// Complete and then raises OnComplete (never in the frame Init() ran).
//
// Boot list by ConnectionType: Socket -> SocketIOHandler; Rest -> RestHandler;
// RestAndSocket -> SocketIOHandler, RestHandler; then GameManager,
// AtlasManager, LetterManager. A manager whose BootSequence() throws ends the
// boot there. When the managers have not all completed `bootTimeout`
// seconds after the boot started, "connectionError" is shown once (Ok
// restarts the app, Cancel opens the problem report).

#include "core/MonoSingleton.h"
#include "core/managers/BugReporter.h"
#include "core/managers/ConnectionType.h"
#include "core/managers/IManager.h"
#include "engine/events/Event.h"

#include <vector>

class AtlasManager;
namespace Modules::Network::Socket::IO {
class SocketIOHandler;
}
namespace Modules::Network::Rest::API {
class RestHandler;
}

namespace Managers {

class GameManager;
class LetterManager;

class MasterManager : public Packages::Singleton::MonoSingleton<MasterManager> {
 public:
  // Seconds the managers may take to complete before the player is told.
  double bootTimeout = 30;

  bool _isInitialized = false;
  std::vector<Code::Managers::IManager*> _managers;

  // The components of the boot object, filled by Init().
  static inline engine::Ref<Modules::Network::Socket::IO::SocketIOHandler> SocketIOHandler;
  static inline engine::Ref<Modules::Network::Rest::API::RestHandler> RestHandler;
  static inline engine::Ref<Managers::GameManager> GameManager;
  static inline engine::Ref<::AtlasManager> AtlasManager;
  static inline engine::Ref<Managers::LetterManager> LetterManager;
  static inline engine::Ref<BugReporter> bugReporter;

  // Raised once, when every manager is Complete.
  engine::Event<> OnComplete;

  // Boots the managers; later calls do nothing.
  void Init();

  // The boot list for a connection type, given the managers of the boot
  // object (the transports may be absent when they are not used). Throws
  // std::out_of_range for a value that is not a connection type.
  static std::vector<Code::Managers::IManager*> BootList(::ConnectionType type, Code::Managers::IManager* socket,
                                                          Code::Managers::IManager* rest,
                                                          Code::Managers::IManager* game,
                                                          Code::Managers::IManager* atlas,
                                                          Code::Managers::IManager* letter);
  // Starts the boot routine over `managers` and marks the boot as done.
  void StartBoot(std::vector<Code::Managers::IManager*> managers);

  bool booted() const { return booted_; }

 private:
  engine::Routine BootRoutine();
  engine::Routine BootWatchdog();
  bool allComplete() const;

  bool booted_ = false;
};

}  // namespace Managers
