// A new player's first tutorial match in a window larger than the phone's
// 540x960 (the X server is 1080x1920, the window about 972x1728), played
// with the mouse through the X server: each step's overlay covers the whole
// screen, a click on the ring around a copy of the step's key or submit key
// (or anywhere, for a step without one) moves the step on and presses
// nothing, the server plays the ringed words and the player's own word is
// clicked on the keys, and the match is played to the win with no turn of
// the player running out, as at the phone's size. The second tutorial match
// is played the same way to its turn 12 (each fixture runs in its own test).

#include "WindowSession.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "json/Tree.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/panels/GamePanel.h"
#include "menu/MainMenuPanel.h"
#include "shop/SpecialOffersViews.h"
#include "network/dto/GameResult.h"
#include "network/ServerAndData/UserData.h"
#include "tests/support/GamePlayTutorialSteps.h"
#include "tutorials/TutorialMasterManager.h"

#include <algorithm>
#include <vector>

#include <unistd.h>

namespace {

using engine::Vec2;

constexpr engine::Rect kScreen{0, 0, 1080, 1920};

class TutorialWindow : public apptest::WindowSession {
 protected:
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};

  void SetUp() override {
    control.post("games", json::Tree::parse(R"({"word": "کلمه", "botWords": ["دریا", "زمین", "خانه"],
        "turnMs": 30000, "graceMs": 1000, "botDelayMs": 300, "matchDelayMs": 200, "autoMatch": false})"));
    boot(control.url());
  }

  Panels::GamePanel& panel() { return *Panels::GamePanel::instance; }
  // The step shown now of the tutorial this match plays.
  TutorialStepPrefab* shown() { return tutorialtest::shownGamePlayStep(second_); }
  int currentStep() { return tutorialtest::currentGamePlayStep(second_); }
  bool won() {
    const auto& result = *panel().EndResult();
    const std::string me = ServerAndData::UserData::Instance()->UserId();
    return std::any_of(result.winners.begin(), result.winners.end(), [&](const auto& u) { return u.userId == me; });
  }
  bool second_ = false;

  bool reachStep(int step, int maxMs = 30000) {
    return framesUntil([&] { return shown() && currentStep() == step; }, maxMs);
  }
  // A click on the shown step's ring, or on the screen at `where` for a step
  // without one, moves step `step` on; it types nothing.
  ::testing::AssertionResult tapAt(int step, Vec2 where = {270, 480}) {
    if (!reachStep(step)) return ::testing::AssertionFailure() << "step " << step << " was not shown";
    TutorialStepPrefab& overlay = *shown();
    if (overlay.targetCopy) where = overlay.highlighter->transform().worldRect().center();
    click(where);
    if (!framesUntil([&] { return currentStep() != step || !shown(); }, 5000)) {
      return ::testing::AssertionFailure() << "the click did not move step " << step << " on";
    }
    if (!panel().keyboard->CharacterPlaceholder->GetCharactersList().empty()) {
      return ::testing::AssertionFailure() << "the click on step " << step << " typed on the keyboard";
    }
    return ::testing::AssertionSuccess();
  }
  // Step `step` is shown ringing its target, its ring's pulse under way.
  bool ringed(int step) {
    if (!framesUntil([&] { return shown() && currentStep() == step && shown()->targetCopy; })) return false;
    frames(30);
    return true;
  }
  // The steps from `firstStep` on that ring the keys and the submit key.
  ::testing::AssertionResult tapRings(int firstStep, int count) {
    for (int step = firstStep; step < firstStep + count; ++step) {
      if (!ringed(step)) return ::testing::AssertionFailure() << "step " << step << " was not shown ringing its target";
      if (auto tapped = tapAt(step); !tapped) return tapped;
    }
    return ::testing::AssertionSuccess();
  }
  // The player's own word: each letter's key clicked, then the submit key.
  ::testing::AssertionResult clickWord(const std::vector<std::string>& word) {
    PhysicalKeyboard& keyboard = *panel().keyboard;
    for (const auto& letter : word) {
      engine::GameObject* key = keyboard.GetKeyObject(letter);
      if (!key) return ::testing::AssertionFailure() << "no key " << letter;
      const std::size_t typed = keyboard.CharacterPlaceholder->GetCharactersList().size();
      click(key->transform().worldRect().center());
      if (!framesUntil([&] { return keyboard.CharacterPlaceholder->GetCharactersList().size() == typed + 1; }, 5000)) {
        return ::testing::AssertionFailure() << "the click on " << letter << " did not type it";
      }
    }
    click(keyboard.submitWordButton->gameObject().transform().worldRect().center());
    frames(2);
    return ::testing::AssertionSuccess();
  }
  std::vector<std::string> wordsSent() {
    const std::string me = ServerAndData::UserData::Instance()->UserId();
    const json::Tree reply = control.post("operations", json::Tree::parse("{\"userId\": \"" + me + "\"}"));
    std::vector<std::string> out;
    for (const auto& op : reply["operations"]) {
      if (op["name"] == "SubmitWord" && op["body"].is_string()) out.push_back(op["body"].get<std::string>());
    }
    return out;
  }
};

TEST_F(TutorialWindow, TheFirstTutorialIsPlayedWithTheMouseAsAtThePhonesSize) {
  ASSERT_TRUE(reachStep(0, 90000)) << engine::testing::dumpScene(t.engine());
  ASSERT_GT(window->picture().width(), 540) << "the window is the phone's size: the test shows nothing";
  // The step's overlay and its message lie on the screen as drawn.
  TutorialStepPrefab& overlay = *shown();
  const engine::Rect area = overlay.transform().worldRect();
  EXPECT_EQ(area, kScreen) << "the overlay is at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
  if (auto* box = overlay.messageBoxManager.get()) {
    const engine::Rect rect = box->transform().worldRect();
    EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.xMax() <= kScreen.width && rect.yMax() <= kScreen.height)
        << "the step's message lies off the screen";
  }
  frames(30);
  keepPicture("tutorial-window-first-step.png");

  // The first tap in the lower-left quarter of the screen.
  ASSERT_TRUE(tapAt(0, {200, 300}));
  ASSERT_TRUE(ringed(1));
  keepPicture("tutorial-window-key-ring.png");
  ASSERT_TRUE(tapRings(1, 4));
  ASSERT_TRUE(ringed(5));
  keepPicture("tutorial-window-submit-ring.png");
  ASSERT_TRUE(tapRings(5, 1));
  ASSERT_TRUE(framesUntil([&] { return panel().UserVirtualKeyboards.at(0)->HasBeenFilled; }))
      << "the server's word is not on the board";
  for (int step : {6, 7, 8, 9, 10}) ASSERT_TRUE(tapAt(step));
  ASSERT_TRUE(framesUntil([&] { return panel().currentTurnCache >= 3 && panel().IsPlayerTurn(); }));
  EXPECT_TRUE(panel().OpponentVirtualKeyboards.at(0)->HasBeenFilled) << "the bot's word is not on the board";
  ASSERT_TRUE(clickWord({"ب", "ت", "ک", "ه"}));
  ASSERT_TRUE(tapAt(11));
  ASSERT_TRUE(tapRings(12, 5));
  ASSERT_TRUE(tapAt(17));
  ASSERT_TRUE(framesUntil([&] { return panel().MatchEnded(); }));

  EXPECT_TRUE(won());
  EXPECT_EQ(panel().CurrentInGameMainUser->health, 3) << "a turn of the player ran out";
  EXPECT_EQ(wordsSent(), (std::vector<std::string>{R"(["ب","ت","ک","ه"])"}));
  EXPECT_TRUE(TutorialMasterManager::Instance()->IsFirstGamePlayTutorialPassed());
}

// A player who has passed the first tutorial and the menu's chests
// tutorial presses play: the second tutorial match, its turns left to run
// out (the player has no hearts from turn 4 on, and its warning is read),
// and at turn 12 the last word's keys and submit key ringed and clicked; the
// server plays the word and the player wins.
class SecondTutorialWindow : public TutorialWindow {
 protected:
  void SetUp() override {
    control.post("games", json::Tree::parse(R"({"word": null, "botWords": null, "turnMs": 5000, "graceMs": 500,
        "botDelayMs": 300, "matchDelayMs": 200, "autoMatch": false})"));
    const std::string userId = "5ec0d0" + std::to_string(::getpid());
    control.post("player", json::Tree::parse("{\"userId\": \"" + userId + "\", \"rating\": {\"claimed\": false, \"show\": false}}"));
    boot(control.url(), [&](const std::filesystem::path& folder) {
      engine::SaveFile save(folder);
      ASSERT_TRUE(save.set(ServerAndData::UserData::UserIdKey, userId));
      engine::PreferenceStore prefs(folder);
      for (const char* key : {TutorialMasterManager::FirstGamePlayTutorialKey, TutorialMasterManager::ChestsFirstTutorialKey}) {
        prefs.setInt(key, 1);
      }
      prefs.save();
    });
    second_ = true;
  }
};

TEST_F(SecondTutorialWindow, TheSecondTutorialIsPlayedToTurn12AndWonWithTheRingedWord) {
  ASSERT_TRUE(framesUntil([&] { return t.engine().findObjectOfType<MainMenuPanel>() != nullptr; }, 60000));
  frames(60);
  if (auto* offers = t.engine().findObjectOfType<SpecialOffersPopup>(); offers && offers->IsOpen()) {
    offers->DisablePopup();
    frames(60);
  }
  MainMenuPanel* menu = t.engine().findObjectOfType<MainMenuPanel>();
  ASSERT_TRUE(menu && menu->matchMakeBTN);
  click(menu->matchMakeBTN->transform().worldRect().center());
  ASSERT_TRUE(tapAt(0, {200, 300}));
  ASSERT_TRUE(tapAt(1, {200, 300}));
  // Turn 4 on: no hearts, and the warning once.
  ASSERT_TRUE(tapAt(2, {200, 300}));
  ASSERT_TRUE(framesUntil([&] { return panel().currentTurnCache >= 12 && panel().IsPlayerTurn(); }, 90000))
      << json::dump(control.get("games"));
  keepPicture("tutorial-window-second-turn-12.png");
  ASSERT_TRUE(tapRings(3, 5));
  ASSERT_TRUE(framesUntil([&] { return panel().MatchEnded(); }));
  EXPECT_TRUE(won());
  EXPECT_EQ(currentStep(), 7) << "the menu's steps are left for the menu";
  EXPECT_TRUE(wordsSent().empty()) << "the player's clicks sent a word";
}

}  // namespace
