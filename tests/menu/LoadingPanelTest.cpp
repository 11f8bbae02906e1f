// The loading panel's sign-in handling against in-process stores: the
// SignUp wipe only for its own pending sign-in, one routing per process
// pass, and the tutorial flags outside the home region.

#include <gtest/gtest.h>

#include <algorithm>


#include "app/PlayerStores.h"
#include "core/PlayerPrefsUtility.h"
#include "core/services/ServiceLocator.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "menu/HintTextHandler.h"
#include "menu/LoadingPanel.h"
#include "network/ServerAndData/UserData.h"

namespace {

using ServerAndData::UserData;

// A bare user object. HandleSignUp takes it as it is, while the sign-in tests wrap it as
// {"user":...} and add the closing brace themselves, so further fields can follow it.
constexpr const char* kUser = R"({"userId":"u-new-0001","username":"مهمان","cosmetic":[]})";

class LoadingPanelTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the locator is emptied while stores_ and
  // the engine still exist.
  ~LoadingPanelTest() override { Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Clear(); }

  // Creates a new object on each call. The panel has not started when this returns; the tests run
  // t.step() before they hand it replies.
  LoadingPanel& panel() {
    auto& go = engine::GameObject::create("LoadingPanel");
    return go.addComponent<LoadingPanel>();
  }

  // Order matters: stores_ is built from the engine and save_ points into stores_. Destruction
  // runs in reverse, so the engine goes last.
  engine::testing::TestEngine t;
  app::PlayerStores stores_{t.engine()};
  engine::SaveFile* save_ = &stores_.saveFile;
};

TEST_F(LoadingPanelTest, OnlyTheSignUpOfItsOwnPendingSignInWipesTheStores) {
  save_->set("phoneNumber", std::string("09121234567"));
  PlayerPrefsUtility::SetString("firstGame", "DONE");
  LoadingPanel& p = panel();
  t.step();  // start: handlers attached, sign-in sent (no transport answers)
  p.HandleSignUp(kUser);
  EXPECT_FALSE(save_->hasKey("phoneNumber"));
  EXPECT_FALSE(PlayerPrefsUtility::HasKey("firstGame"));
  EXPECT_EQ(UserData::LoadUserId(), "u-new-0001");

  p.HandleSignIn(std::string(R"({"user":)") + kUser + "}");
  EXPECT_EQ(p.currentLoadingStep(), 1);
  save_->set("phoneNumber", std::string("09121234567"));
  // The sign-in has been answered by now, so this SignUp must neither wipe the refilled store nor
  // replace the stored id.
  p.HandleSignUp(R"({"userId":"u-other","username":"x"})");  // a later push
  EXPECT_TRUE(save_->hasKey("phoneNumber"));
  EXPECT_EQ(UserData::LoadUserId(), "u-new-0001");
}

TEST_F(LoadingPanelTest, RoutesOnceAndReadsTheOngoingGame) {
  LoadingPanel& p = panel();
  t.step();
  const int before = Managers::GameManager::MatchMakeRequestCount();
  p.HandleSignIn(std::string(R"({"user":)") + kUser + R"(,"onGoingGame":6})");
  // This answer carries no onGoingGame. If it were handled like the first, it could clear the mode
  // read from 6 or raise the request count by two.
  p.HandleSignIn(std::string(R"({"user":)") + kUser + "}");  // the other transport's answer
  EXPECT_TRUE(p.OnGoingGame());
  EXPECT_EQ(p.OnGoingGameMode(), GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_EQ(Managers::GameManager::ActiveGameMode, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_EQ(Managers::GameManager::MatchMakeRequestCount(), before + 1);
  EXPECT_EQ(Managers::GameManager::SessionNumber(), 2);
  // The fallback passed here is 0, so 1.0 can only come from a stored value.
  EXPECT_EQ(PlayerPrefsUtility::GetFloat("MusicVolume", 0), 1.0f);
}

TEST_F(LoadingPanelTest, TutorialFlagsFollowTheDeviceTimeZone) {
  for (const char* zone : {"Asia/Tehran", "Europe/Paris"}) {
    // Flags written for one zone would otherwise still be there when the next zone is checked.
    PlayerPrefsUtility::DeleteAll();
    ASSERT_TRUE(t.clock().setTimeZone(zone));
    LoadingPanel& p = panel();
    t.step();
    p.HandleSignIn(std::string(R"({"user":)") + kUser + "}");
    const int expected = std::string(zone) == "Asia/Tehran" ? 0 : 1;
    EXPECT_EQ(PlayerPrefsUtility::GetInt("FirstGamePlayTutorialUniqueKey_IsPassed", 0), expected) << zone;
    EXPECT_EQ(PlayerPrefsUtility::GetInt("ChestsSecondTutorialUniqueKey_IsPassed", 0), expected) << zone;
    // The panel is removed and a frame run, so the next zone starts with its own panel.
    engine::destroy(p.gameObject());
    t.step();
  }
}

TEST_F(LoadingPanelTest, HintsFollowOneAnotherFromARandomOneWhileShown) {
  engine::LogCapture log;
  auto& object = engine::GameObject::create("Hint");
  auto& text = object.addComponent<engine::ui::Text>();
  // Kept inactive while the component is added and its fields are set, because the hint is picked
  // on activation.
  object.setActive(false);
  auto& hints = object.addComponent<HintTextHandler>();
  hints.HintTextUI = &text;
  object.setActive(true);  // no hints: a warning, nothing shown
  t.step();
  EXPECT_TRUE(log.contains("HintTexts array is empty!", engine::LogLevel::Warning));
  EXPECT_EQ(text.text(), "");

  object.setActive(false);
  hints.HintTexts = {"Hint_A", "Hint_B", "Hint_C"};
  object.setActive(true);
  t.step();
  const std::vector<std::string>& keys = hints.HintTexts;
  const auto first = std::find(keys.begin(), keys.end(), text.text());
  ASSERT_NE(first, keys.end()) << text.text();
  const auto r = static_cast<std::size_t>(first - keys.begin());
  // With r = 2 the text goes from keys[2] to keys[0], then keys[1], then keys[2]. Each round runs
  // Delay + 0.1 seconds, so the early check drifts from 0.5 to 0.3 seconds before the switch and
  // still falls ahead of it.
  for (std::size_t i = 1; i <= 3; ++i) {
    t.runFor(hints.Delay - 0.5);
    EXPECT_EQ(text.text(), keys[(r + i - 1) % 3]) << "not before the delay";
    t.runFor(0.6);
    EXPECT_EQ(text.text(), keys[(r + i) % 3]) << i;
  }
  object.setActive(false);  // hidden: the cycle stops
  const std::string shown = text.text();
  t.runFor(3 * hints.Delay);
  EXPECT_EQ(text.text(), shown);
}

}  // namespace
