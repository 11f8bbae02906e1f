// Push notifications without a server: the channel and the permission at
// start, the tray cleared at start and on every resume, the token fetched
// once and kept, an empty or failed fetch kept nowhere.
#include "services/push/NotificationController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "platform/push/PushServices.h"

namespace {

using Modules::Notification::NotificationController;
using platform::push::PushServices;

// Uses PushServices as both the input and the record: tests set its permission, token and error,
// then read back channels, requests and tray. controller() adds the component and steps the engine
// once, so whatever start-up should find has to be set before that call. After it, a test changes
// the pause state or the token outcome and steps again before checking.
class PushTest : public testing::Test {
 protected:
  NotificationController& controller() {
    auto& c = engine::GameObject::create("NotificationController").addComponent<NotificationController>();
    t.step();  // started
    return c;
  }
  engine::testing::TestEngine t;
  // Members are built in declaration order, so current() is asked for only once the engine above
  // exists.
  PushServices& push = PushServices::current();
};

TEST_F(PushTest, StartRegistersTheChannelAsksForAMissingPermissionAndClearsTheTray) {
  push.deliver({"old", "left from the last run"});
  controller();
  ASSERT_EQ(push.channels().size(), 1u);
  EXPECT_EQ(push.channels()[0].id, "tarnwick");
  EXPECT_EQ(push.channels()[0].name, "Tarnwick Game");
  EXPECT_EQ(push.channels()[0].description, "Generic notifications");
  EXPECT_EQ(push.permissionRequests(), 1);
  EXPECT_TRUE(push.tray().empty());
}

TEST_F(PushTest, NoPermissionRequestWhenItIsGrantedAlready) {
  push.permissionGranted = true;
  controller();
  EXPECT_EQ(push.permissionRequests(), 0);
}

TEST_F(PushTest, AResumeClearsTheTrayAndGoingToTheBackgroundDoesNot) {
  controller();
  push.deliver({"جایزه", "جایزه‌ی روزانه منتظر توست"});
  t.engine().setPaused(true);
  t.step();
  // Checked before the resume, so a tray cleared by the pause could not pass as one cleared by the
  // resume.
  EXPECT_EQ(push.tray().size(), 1u);
  t.engine().setPaused(false);
  t.step();
  EXPECT_TRUE(push.tray().empty());
}

TEST_F(PushTest, TheTokenIsFetchedOnceAndAnEmptyOrFailedFetchIsKeptNowhere) {
  NotificationController& c = controller();
  // A value that is present but empty, unlike the reset() further down, which leaves no value and
  // goes with an error.
  push.token = std::string();
  c.GetFirebaseTokenAndCreate();
  t.step();
  EXPECT_TRUE(c.FirebaseMessagingToken().empty());
  push.token.reset();
  push.tokenError = "SERVICE_NOT_AVAILABLE";
  c.GetFirebaseTokenAndCreate();
  t.step();
  EXPECT_TRUE(c.FirebaseMessagingToken().empty());
  push.tokenError.clear();
  push.token = "fcm-token-1";
  c.GetFirebaseTokenAndCreate();
  t.step();
  EXPECT_EQ(c.FirebaseMessagingToken(), "fcm-token-1");
  c.GetFirebaseTokenAndCreate();
  t.step();
  // Four calls make three requests: the empty, the failed and the successful fetch each count one,
  // and the fourth call finds the token kept.
  EXPECT_EQ(push.tokenRequests(), 3) << "a kept token is not fetched again";
}

}  // namespace
