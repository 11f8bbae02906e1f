#include "NotificationFixture.h"

#include "engine/core/Log.h"
#include "engine/events/Connection.h"
#include "engine/panels/PanelEvents.h"
#include "tests/support/ScreenLegibility.h"

#include <filesystem>

namespace ui = engine::ui;
using ui::testing::click;
using ui::testing::pressBack;

namespace {

struct CardCase {
  const char* key;
  NotificationType type;
};

// Every key the game shows, with the buttons its callers need: a key whose
// callers pass a Cancel action has two buttons.
const CardCase kCards[] = {
    {"connectionError", NotificationType::OkCancel},   {"maintenanceError", NotificationType::OkCancel},
    {"newMinorUpdate", NotificationType::OkCancel},    {"newMajorUpdate", NotificationType::OkCancel},
    {"ExitTheGame", NotificationType::OkCancel},       {"tournamentPrepareToReset", NotificationType::Ok},
    {"VerificationSuccess", NotificationType::Ok},     {"shopBuySuccess", NotificationType::Ok},
    {"shopBuyFailed", NotificationType::Ok},           {"AdNotCompleted", NotificationType::Ok},
    {"GetPhysicalReward", NotificationType::Ok},       {"matchNoLongerExists", NotificationType::Ok},
};

}  // namespace

TEST(NotificationCards, EveryKeyHasAPersianCardWithTheButtonsItsCallersNeed) {
  engine::testing::TestEngine t;
  const NotificationSystemData data = loadNotificationSystemData();
  EXPECT_EQ(data.cards.size(), std::size(kCards));
  for (const CardCase& c : kCards) {
    SCOPED_TRACE(c.key);
    auto it = data.cards.find(c.key);
    ASSERT_NE(it, data.cards.end());
    const NotificationCard& card = it->second;
    EXPECT_EQ(card.Type(), c.type);
    EXPECT_FALSE(card.Title().empty());
    EXPECT_FALSE(card.Description().empty());
    EXPECT_FALSE(card.OkButtonText().empty());
    EXPECT_EQ(card.CancelButtonText().empty(), c.type == NotificationType::Ok);
  }
  EXPECT_NE(data.cards.at("tournamentPrepareToReset").Description().find("{time}"), std::string::npos);
}

TEST_F(NotificationFixture, ShowsTheCardWithOneOrTwoButtons) {
  show("newMajorUpdate");
  NotificationPanel* two = popup("newMajorUpdate");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->gameObject().parent(), &service->notificationStack->gameObject());
  EXPECT_EQ(two->title->text(), service->notificationsDictionary.at("newMajorUpdate").Title());
  EXPECT_EQ(two->buttonHandler->okButtonText->text(), "به‌روزرسانی");
  EXPECT_EQ(two->buttonHandler->cancelButtonText->text(), "خروج");
  EXPECT_TRUE(two->cancelButton->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(two->buttonHandler->TopInset(), 105);

  show("shopBuySuccess");
  NotificationPanel* one = popup("shopBuySuccess");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->gameObject().siblingIndex(), 1u);  // the latest on top
  EXPECT_FALSE(one->cancelButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(one->buttonHandler->okButtonText->gameObject().activeSelf());
  EXPECT_FALSE(one->buttonHandler->okButtonImage->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(one->buttonHandler->TopInset(), 0);
  EXPECT_EQ(service->notifPanels().size(), 2u);

  // The buttons are where a player can tap them.
  ASSERT_TRUE(click(t, *one->okButton));
  ASSERT_TRUE(click(t, *two->cancelButton));
  EXPECT_EQ(presses, (std::vector<std::string>{"ok:shopBuySuccess", "cancel:newMajorUpdate"}));
}

TEST_F(NotificationFixture, VisualTypesShowImagesAndAnUnknownTypeKeepsTheTemplateButtons) {
  NotificationCard visual = service->notificationsDictionary.at("ExitTheGame");
  visual.type = NotificationType::VisualOkCancel;
  service->notificationsDictionary["visual"] = visual;
  NotificationCard odd = visual;
  odd.type = static_cast<NotificationType>(7);
  service->notificationsDictionary["odd"] = odd;

  show("visual");
  NotificationPanel* shown = popup("visual");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->buttonHandler->okButtonImage->gameObject().activeSelf());
  EXPECT_TRUE(shown->buttonHandler->cancelButtonImage->gameObject().activeSelf());
  EXPECT_FALSE(shown->buttonHandler->okButtonText->gameObject().activeSelf());

  engine::LogCapture log;
  show("odd");
  EXPECT_TRUE(log.contains("Notification Type Not Implemented in NotificationButtonHandler!", engine::LogLevel::Error));
  EXPECT_NE(popup("odd"), nullptr);
}

TEST_F(NotificationFixture, AKeyShowsOnceUntilASecondAfterItsPopupClosed) {
  show("shopBuyFailed");
  NotificationPanel* first = popup("shopBuyFailed");
  ASSERT_NE(first, nullptr);
  engine::Ref<engine::GameObject> firstObject = &first->gameObject();

  std::vector<std::string> dropped;
  service->ShowNotification("shopBuyFailed", [&](const auto&) { dropped.push_back("ok"); }, nullptr);
  t.step();
  EXPECT_EQ(popup("shopBuyFailed"), first);
  EXPECT_EQ(service->notificationStack->gameObject().childCount(), 1u);

  ASSERT_TRUE(click(t, *first->okButton));
  EXPECT_TRUE(dropped.empty());
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_TRUE(service->notifPanels().empty());  // closed popups leave the table
  EXPECT_TRUE(active("shopBuyFailed"));

  t.runFor(0.5);
  show("shopBuyFailed");  // still closing: ignored
  EXPECT_EQ(service->notificationStack->gameObject().childCount(), 1u);

  t.runFor(0.6);
  EXPECT_FALSE(active("shopBuyFailed"));
  EXPECT_FALSE(firstObject);  // the closed popup is gone, not kept hidden
  show("shopBuyFailed");
  ASSERT_NE(popup("shopBuyFailed"), nullptr);
  EXPECT_TRUE(popup("shopBuyFailed")->gameObject().activeInHierarchy());
}

// Each popup that appears is announced once, with its object and key, for
// the watchers of every screen (the screenshots); a key already showing or
// without a card shows nothing and announces nothing.
TEST_F(NotificationFixture, EachPopupThatAppearsIsAnnouncedWithItsKey) {
  std::vector<std::pair<engine::GameObject*, std::string>> announced;
  engine::ScopedConnection listening = t.engine().module<engine::PanelEvents>().popupShown +=
      [&](engine::GameObject& popupObject, const std::string& key) { announced.emplace_back(&popupObject, key); };
  show("shopBuyFailed");
  show("shopBuyFailed");
  show("noSuchKey");
  ASSERT_EQ(announced.size(), 1u);
  ASSERT_NE(popup("shopBuyFailed"), nullptr);
  EXPECT_EQ(announced[0].first, &popup("shopBuyFailed")->gameObject());
  EXPECT_EQ(announced[0].second, "shopBuyFailed");
}

TEST_F(NotificationFixture, AKeyWithoutACardLogsAndShowsNothing) {
  engine::LogCapture log;
  show("noSuchKey");
  EXPECT_TRUE(log.contains("noSuchKey", engine::LogLevel::Error));
  EXPECT_FALSE(active("noSuchKey"));
  EXPECT_EQ(service->notificationStack->gameObject().childCount(), 0u);
  EXPECT_EQ(back->BackActionCount(), 0u);
}

// Two popups above a screen, closed out of order: each button close takes
// away only its own popup's back action, so Back keeps meaning what is on
// screen.
TEST_F(NotificationFixture, ClosingOutOfOrderLeavesTheOtherBackActions) {
  std::vector<std::string> screen;
  back->AddBackAction([&] { screen.push_back("screen closed"); });
  show("shopBuySuccess");
  show("VerificationSuccess");
  EXPECT_EQ(back->BackActionCount(), 3u);

  // The lower one first (covered by the other, so its OK is pressed by code).
  popup("shopBuySuccess")->okButton->onClick();
  EXPECT_EQ(back->BackActionCount(), 2u);

  pressBack(t);  // closes the popup still shown
  EXPECT_FALSE(popup("VerificationSuccess")->gameObject().activeSelf());
  EXPECT_TRUE(screen.empty());
  pressBack(t);
  EXPECT_EQ(screen, std::vector<std::string>{"screen closed"});
  EXPECT_EQ(back->BackActionCount(), 0u);
  // Back on a one-button popup closes it without pressing OK.
  EXPECT_TRUE(presses == std::vector<std::string>{"ok:shopBuySuccess"});
}

TEST_F(NotificationFixture, BackActsAsCancelOnAPopupWithAChoice) {
  show("newMinorUpdate");
  pressBack(t);
  EXPECT_EQ(presses, std::vector<std::string>{"cancel:newMinorUpdate"});
  EXPECT_FALSE(popup("newMinorUpdate")->gameObject().activeSelf());
  EXPECT_EQ(back->BackActionCount(), 0u);

  // A Cancel that leaves its popup open (the problem report) keeps Back on it.
  show("connectionError", /*okCloses=*/false, /*cancelCloses=*/false);
  pressBack(t);
  pressBack(t);
  EXPECT_EQ(presses, (std::vector<std::string>{"cancel:newMinorUpdate", "cancel:connectionError",
                                               "cancel:connectionError"}));
  EXPECT_TRUE(popup("connectionError")->gameObject().activeSelf());
  EXPECT_EQ(back->BackActionCount(), 1u);
  // Its button close then leaves nothing behind.
  service->CloseNotification(popup("connectionError")->uniqueID, "connectionError");
  EXPECT_EQ(back->BackActionCount(), 0u);
}

TEST_F(NotificationFixture, AnExcludedKeyLocksBackUntilItsPopupClosesByAnyPath) {
  std::vector<std::string> screen;
  back->AddBackAction([&] { screen.push_back("screen closed"); });

  show("GetPhysicalReward");
  EXPECT_TRUE(back->lockBack());
  EXPECT_EQ(back->BackActionCount(), 1u);  // it pushed nothing
  pressBack(t);
  EXPECT_TRUE(screen.empty());
  EXPECT_TRUE(popup("GetPhysicalReward")->gameObject().activeSelf());

  // The button close leaves the screen's action in place and unlocks.
  ASSERT_TRUE(click(t, *popup("GetPhysicalReward")->okButton));
  EXPECT_FALSE(back->lockBack());
  EXPECT_EQ(back->BackActionCount(), 1u);

  // Hidden by code: the lock it took goes, a lock somebody else holds stays.
  t.runFor(1.1);
  back->Lock();
  show("tournamentPrepareToReset");
  service->HideNotification("tournamentPrepareToReset");
  EXPECT_TRUE(back->lockBack());
  back->Unlock();
  EXPECT_FALSE(back->lockBack());
  pressBack(t);
  EXPECT_EQ(screen, std::vector<std::string>{"screen closed"});
}

TEST_F(NotificationFixture, HideRemovesAPopupAtOnceAndItsBackAction) {
  service->HideNotification("connectionError");  // not shown: nothing happens
  show("connectionError", false, false);
  NotificationPanel* panel = popup("connectionError");
  engine::Ref<engine::GameObject> object = &panel->gameObject();
  service->HideNotification("connectionError");
  EXPECT_FALSE(active("connectionError"));
  EXPECT_EQ(back->BackActionCount(), 0u);
  EXPECT_TRUE(service->notifPanels().empty());
  t.step();
  EXPECT_FALSE(object);

  // Closed, then hidden during its closing second, then shown again: the
  // old popup's release does not take the new one's registration.
  show("connectionError");
  ASSERT_TRUE(click(t, *popup("connectionError")->okButton));
  t.runFor(0.3);
  service->HideNotification("connectionError");
  show("connectionError");
  t.runFor(1.0);
  EXPECT_TRUE(active("connectionError"));
  ASSERT_NE(popup("connectionError"), nullptr);
  EXPECT_TRUE(popup("connectionError")->gameObject().activeSelf());
}

TEST_F(NotificationFixture, ConnectionErrorReportsOneDesignEventPerPopupShown) {
  engine::LogCapture log;
  show("connectionError");
  show("connectionError");
  show("newMinorUpdate");
  int events = 0;
  for (const auto& entry : log.entries()) {
    if (entry.message.find("Design event: Sessions:Connection_Issues:Connection_Lost") != std::string::npos) ++events;
  }
  EXPECT_EQ(events, 1);
}

TEST(NotificationFormatTime, SecondsMinutesHours) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"}, {59, "59:00:00"}, {3725, "05:02:01"}, {3600, "00:00:01"}, {360000, "00:00:100"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(NotificationSystem::FormatTime(seconds), text) << seconds;
}

TEST_F(NotificationFixture, ACountdownRewritesTheDescriptionAndRestartsAtZero) {
  service->ShowNotification("tournamentPrepareToReset", [](const auto& close) { close(); }, nullptr, 3726);
  NotificationPanel* panel = popup("tournamentPrepareToReset");
  const std::string shown = service->notificationsDictionary.at("tournamentPrepareToReset").Description();
  const std::size_t at = shown.find("{time}");
  auto expected = [&](const char* time) { return std::string(shown).replace(at, 6, time); };

  t.runFor(0.5);  // 3725.5 s left
  EXPECT_EQ(panel->description->text(), expected("05:02:01"));

  // Closing the popup does not stop the countdown.
  panel->CloseNotifPanel();
  service->_counter->ElapsedTime = 0.4f + static_cast<float>(engine::testing::TestEngine::kFrame);
  t.step();  // 0.4 s left
  EXPECT_EQ(panel->description->text(), expected("00:00:00"));
  EXPECT_EQ(restarts, 0);
  t.runFor(0.5);
  EXPECT_EQ(restarts, 1);
  t.runFor(1);
  EXPECT_EQ(restarts, 1);
}

TEST_F(NotificationFixture, ALaterCountdownTakesTheCounterOver) {
  service->ShowNotification("tournamentPrepareToReset", nullptr, nullptr, 100);
  NotificationCard second = service->notificationsDictionary.at("tournamentPrepareToReset");
  service->notificationsDictionary["restartSoon"] = second;
  t.runFor(0.5);
  NotificationPanel* first = popup("tournamentPrepareToReset");
  const std::string frozen = first->description->text();

  service->ShowNotification("restartSoon", nullptr, nullptr, 2);
  t.runFor(1.0);
  EXPECT_EQ(first->description->text(), frozen);
  EXPECT_NE(popup("restartSoon")->description->text().find("01:00:00"), std::string::npos);
  t.runFor(1.1);
  EXPECT_EQ(restarts, 1);  // at the later countdown's end, not the first's
}

TEST_F(NotificationFixture, ALaterServiceKeepsTheFirstOnesPopupsAndRemovesItself) {
  show("connectionError");
  NotificationSystemData more = loadNotificationSystemData();
  more.cards.erase("connectionError");
  NotificationCard extra = more.cards.at("shopBuySuccess");
  more.cards["onlyInTheTemplate"] = extra;
  engine::GameObject& later = buildNotificationSystem(nullptr, more);
  engine::Ref<engine::GameObject> laterRef = &later;
  t.step();

  EXPECT_EQ(NotificationSystem::Instance(), service);
  EXPECT_FALSE(laterRef);
  EXPECT_TRUE(active("connectionError"));
  EXPECT_TRUE(popup("connectionError")->gameObject().activeInHierarchy());
  EXPECT_TRUE(service->notificationsDictionary.contains("onlyInTheTemplate"));
  EXPECT_TRUE(service->notificationsDictionary.contains("connectionError"));
}

TEST(NotificationTemplate, InstanceBuildsTheServiceFromTheBuiltInTemplate) {
  engine::testing::TestEngine t;
  addNotificationSystemTemplate(engine::Resources::current());
  NotificationSystem* service = NotificationSystem::Instance();
  ASSERT_NE(service, nullptr);
  // Shown in the frame the service was made: the service's start-up must not
  // wipe it.
  service->ShowNotification("maintenanceError", nullptr, nullptr);
  t.runFor(0.1);
  ASSERT_EQ(NotificationSystem::ActiveNotificationObjects().count("maintenanceError"), 1u);
  EXPECT_TRUE(NotificationSystem::ActiveNotificationObjects().at("maintenanceError")->gameObject().activeInHierarchy());
}

// The popup as a player sees it: its title, text and both buttons readable
// on their pictures, the buttons large enough to tap.
TEST_F(NotificationFixture, TheConnectionPopupCanBeReadAndTapped) {
  show("connectionError");
  NotificationPanel* shown = popup("connectionError");
  ASSERT_NE(shown, nullptr);
  const auto problems = screencheck::check(
      t.engine(), shown->gameObject(),
      {.picture = (std::filesystem::path(::testing::TempDir()) / "notification-popup.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}
