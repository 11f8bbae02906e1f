/*
 * Tests a static registry that maps a service type to one shared instance. Registration refuses
 * duplicates and null, lookup of an absent type throws, and GetOrCreate fills the gap by
 * registering a new instance. The registry outlives each test, so the fixture clears it
 * afterwards.
 */
#include "core/services/ServiceLocator.h"

#include <gtest/gtest.h>

namespace {

using Modules::Utilities::ServiceLocator::Scripts::ITarnwickService;
using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;

class RewardsInfoManagerService : public ITarnwickService {
 public:
  int id = 0;
  void Start() override {}
};

// Adds nothing to its base; it exists to show that a lookup does not follow inheritance.
class DerivedRewardsService : public RewardsInfoManagerService {};

class ServiceLocatorTest : public ::testing::Test {
 protected:
  void TearDown() override { ServiceLocator::Clear(); }
};

TEST_F(ServiceLocatorTest, SecondRegistrationThrowsAndTheFirstStays) {
  auto first = std::make_shared<RewardsInfoManagerService>();
  first->id = 1;
  ServiceLocator::Register<RewardsInfoManagerService>(first);
  try {
    ServiceLocator::Register<RewardsInfoManagerService>(std::make_shared<RewardsInfoManagerService>());
    // FAIL ends the test here, so a missing exception cannot slip through to the later checks.
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Service of type (anonymous namespace)::RewardsInfoManagerService is already registered.");
  }
  EXPECT_EQ(ServiceLocator::Get<RewardsInfoManagerService>(), first);
}

TEST_F(ServiceLocatorTest, GetOfAnAbsentTypeThrows) {
  ServiceLocator::Register<DerivedRewardsService>(std::make_shared<DerivedRewardsService>());
  // Keys are exact types: the derived registration is not found under its base.
  try {
    ServiceLocator::Get<RewardsInfoManagerService>();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Service of type (anonymous namespace)::RewardsInfoManagerService is not registered.");
  }
}

TEST_F(ServiceLocatorTest, GetOrCreateMakesOneAndClearEmpties) {
  auto made = ServiceLocator::GetOrCreate<RewardsInfoManagerService>();
  ASSERT_NE(made, nullptr);
  // The second call returns the instance made by the first, and Get finds it too, so creation also
  // registers it.
  EXPECT_EQ(ServiceLocator::GetOrCreate<RewardsInfoManagerService>(), made);
  EXPECT_EQ(ServiceLocator::Get<RewardsInfoManagerService>(), made);

  ServiceLocator::Clear();
  EXPECT_THROW(ServiceLocator::Get<RewardsInfoManagerService>(), std::runtime_error);
}

TEST_F(ServiceLocatorTest, NullServiceIsRefused) {
  EXPECT_THROW(ServiceLocator::Register<RewardsInfoManagerService>(nullptr), std::invalid_argument);
  // The refused null leaves no entry behind: the type still counts as not registered.
  EXPECT_THROW(ServiceLocator::Get<RewardsInfoManagerService>(), std::runtime_error);
}

}  // namespace
