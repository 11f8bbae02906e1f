/*
 * Tests a service that fills settings objects by finding the configurer for their type.
 * Configurers sit in containers, and containers in a master config, which is given to the service
 * before Start() makes it ready. Configure() then passes the target to the configurer chosen for
 * its type. The last test follows the same path through the initializer component and the service
 * locator.
 */
#include "core/configs/TarnwickConfigurerService.h"

#include "core/services/ServiceInitializer.h"
#include "core/services/ServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using Base::Configs::ConfigContainer;
using Base::Configs::ITarnwickConfigureable;
using Base::Configs::MasterConfig;
using Base::Configs::TarnwickConfigurerBase;
using engine::LogCapture;
using engine::LogLevel;
using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;
using Modules::Utilities::TarnwickServices::Scripts::ConfigService::TarnwickConfigurerService;

struct BarSettings : ITarnwickConfigureable {
  int slots = 0;
};
// No configurer here handles this type, so it serves for the case where the lookup fails.
struct StepTimings : ITarnwickConfigureable {
  double delay = 0;
};

class BarConfigurer : public TarnwickConfigurerBase<BarSettings> {
 public:
  explicit BarConfigurer(int slots) : slots_(slots) {}
  void Configure(BarSettings& target) override { target.slots = slots_; }

 private:
  int slots_;
};

std::shared_ptr<ConfigContainer> container(std::vector<int> slots) {
  auto c = std::make_shared<ConfigContainer>();
  // One configurer per number, in the given order, so the number that ends up in slots tells which
  // configurer was used.
  for (int s : slots) c->configurers.push_back(std::make_shared<BarConfigurer>(s));
  return c;
}

TEST(TarnwickConfigurerService, FirstConfigurerInListOrderWins) {
  auto master = std::make_shared<MasterConfig>();
  // All three configurers handle BarSettings. The first one, with 3, must win over 4 in the same
  // container and 5 in a later one, and the null container between them must be passed over.
  master->configContainers = {container({3, 4}), nullptr, container({5})};
  TarnwickConfigurerService service;
  service.setMasterConfig(master);
  LogCapture log;
  service.Start();
  EXPECT_TRUE(log.contains("TarnwickConfigurerService initialized"));

  BarSettings a, b;
  service.Configure(a);
  // A second target gets 3 as well: the choice belongs to the type and does not move on to the
  // next configurer.
  service.Configure(b);
  EXPECT_EQ(a.slots, 3);
  EXPECT_EQ(b.slots, 3);
}

TEST(TarnwickConfigurerService, TypeWithoutConfigurerIsLeftAsItIs) {
  auto master = std::make_shared<MasterConfig>();
  master->configContainers = {container({3})};
  TarnwickConfigurerService service;
  service.setMasterConfig(master);
  service.Start();

  LogCapture log;
  StepTimings timings;
  timings.delay = 1.5;
  service.Configure(timings);
  // The target keeps the value it came with, and the failure shows up as a logged error and not as
  // an exception.
  EXPECT_EQ(timings.delay, 1.5);
  EXPECT_TRUE(log.contains("No configurer registered", LogLevel::Error));
}

TEST(TarnwickConfigurerService, InitializerRegistersTheServiceOnTheFirstFrame) {
  engine::testing::TestEngine t;
  auto& init = engine::GameObject::create("Boot").addComponent<ServiceInitializer>();
  auto master = std::make_shared<MasterConfig>();
  master->configContainers = {container({9})};
  // Setting the config after the component was added is still in time, because registration waits
  // for the first frame, as the failing lookup below confirms.
  init.configurerServiceMasterConfig = master;
  EXPECT_THROW(ServiceLocator::Get<TarnwickConfigurerService>(), std::runtime_error);

  t.step();
  auto service = ServiceLocator::Get<TarnwickConfigurerService>();
  EXPECT_EQ(service->MasterConfig(), master);
  BarSettings settings;
  service->Configure(settings);
  EXPECT_EQ(settings.slots, 9);
  // The registry is static and there is no fixture to clear it, so the service would otherwise
  // stay registered for later tests.
  ServiceLocator::Clear();
}

}  // namespace
