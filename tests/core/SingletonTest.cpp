/*
 * Tests a singleton that is a plain object and needs no engine: creation on first use, replacement
 * after Destroy, and absence after quit.
 */
#include "core/Singleton.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::LogCapture;
using engine::LogLevel;

class Plain : public Packages::Singleton::Singleton<Plain> {
 public:
  static inline int createCalls = 0;

 protected:
  void OnCreateSingleton() override { ++createCalls; }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the static state, including the quit mark that the last test leaves; otherwise
    // Instance() could stay null in whichever test ran next.
    Plain::ResetForTests();
    Plain::createCalls = 0;
  }
};

TEST_F(SingletonTest, CreatesOnceAndAgainAfterDestroy) {
  LogCapture log;
  Plain* first = Plain::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Plain::Instance(), first);
  EXPECT_EQ(Plain::createCalls, 1);
  EXPECT_EQ(log.count(LogLevel::Info), 1u);

  // Destroy ends the singleton but does not free it. The object stays in allSingletons(), so first
  // can still be read and the replacement must have another address.
  first->Destroy();
  EXPECT_FALSE(first->created());
  Plain* second = Plain::Instance();
  EXPECT_NE(second, first);
  EXPECT_EQ(Plain::createCalls, 2);
  EXPECT_EQ(Plain::allSingletons().size(), 2u);
}

TEST_F(SingletonTest, QuitMakesInstanceAbsent) {
  Plain::Instance()->OnApplicationQuit();
  LogCapture log;
  EXPECT_EQ(Plain::Instance(), nullptr);
  EXPECT_TRUE(log.contains("Singleton (anonymous namespace)::Plain Already Destroyed", LogLevel::Warning));
}

}  // namespace
