// The chest information service lives in the process-wide service locator,
// which can outlive the engine whose reply slots it listens on.

#include "core/services/RewardsInfoManagerService.h"

#include "engine/events/Connection.h"
#include "engine/testing/TestEngine.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::Utilities::ServiceLocator::Scripts::RewardsInfoManagerService;

TEST(RewardsInfoManagerServiceTest, AServiceThatOutlivesItsEngineLetsGoWithoutTouchingTheNextEnginesSlots) {
  std::shared_ptr<RewardsInfoManagerService> afterAll, inNext;
  {
    engine::testing::TestEngine t;
    afterAll = std::make_shared<RewardsInfoManagerService>();
    afterAll->GetChestInformation([] {}, [](const std::exception&) {});
    inNext = std::make_shared<RewardsInfoManagerService>();
    inNext->GetChestInformation([] {}, [](const std::exception&) {});
  }
  {
    engine::testing::TestEngine next;
    int heard = 0;
    engine::ScopedConnection rest = RestHandler::GetChestInfo().add([&](const RestResponse&) { ++heard; });
    engine::ScopedConnection socket = SocketIOHandler::GetChestInfo().add([&](const SocketIO3Response&) { ++heard; });
    inNext.reset();
    RestHandler::GetChestInfo()(RestResponse(200, "get_chest_info", "{}"));
    SocketIOHandler::GetChestInfo()(SocketIO3Response{200, "GetChestInfo", "{}"});
    EXPECT_EQ(heard, 2) << "the old service's leaving took the next engine's listeners";
  }
  afterAll.reset();  // no engine at all: nothing to leave (ASan sees any reach into the dead one)
}

}  // namespace
