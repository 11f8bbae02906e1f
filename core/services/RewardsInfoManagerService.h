#pragma once
// The server's chest information (what each chest kind holds), fetched once
// after sign-in and kept for the run of the app:
//
//   auto service = std::make_shared<RewardsInfoManagerService>();
//   ServiceLocator::Register<RewardsInfoManagerService>(service);
//   service->GetChestInformation(nullptr, nullptr);
//   ... later: ServiceLocator::Get<RewardsInfoManagerService>()->ChestInformation
//
// An empty ChestInformation means "not known yet". A reply that cannot be
// read is logged and leaves the information as it was.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/services/ITarnwickService.h"
#include "engine/events/Connection.h"
#include "network/dto/ChestInformation.h"

namespace Modules::Utilities::ServiceLocator::Scripts {

class RewardsInfoManagerService : public ITarnwickService, public std::enable_shared_from_this<RewardsInfoManagerService> {
 public:
  ~RewardsInfoManagerService() override;

  ::ChestInformation ChestInformation;

  void Start() override {}

  // Adds one-shot handlers to the GetChestInfo slots of both transports and
  // sends socket "GetChestInfo" and GET get_chest_info. The arguments are
  // not kept: callers read ChestInformation later.
  void GetChestInformation(const std::function<void()>& onSuccess,
                           const std::function<void(const std::exception&)>& onError);

  // Parses a reply's response text into ChestInformation; false (logged) when it cannot be read.
  bool HandleChestInfo(const std::optional<std::string>& response);

 private:
  std::function<void()> _onChesInfoSuccess;
  std::function<void()> _onChesInfofailed;
  engine::Connection socketReply_, restReply_;
};

}  // namespace Modules::Utilities::ServiceLocator::Scripts
