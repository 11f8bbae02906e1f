// The chest information service lives in the process-wide service locator,
// which can outlive the engine whose reply slots it listens on.

#include "core/services/RewardsInfoManagerService.h"

#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Modules::Utilities::ServiceLocator::Scripts::RewardsInfoManagerService;

TEST(RewardsInfoManagerServiceTest, AServiceThatOutlivesItsEngineLetsGoQuietly) {
  std::shared_ptr<RewardsInfoManagerService> service;
  {
    engine::testing::TestEngine t;
    service = std::make_shared<RewardsInfoManagerService>();
    service->GetChestInformation([] {}, [](const std::exception&) {});
  }
  EXPECT_NO_THROW(service.reset());
}

}  // namespace
