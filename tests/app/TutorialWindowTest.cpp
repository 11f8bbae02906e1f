// A new player's first tutorial match in a window larger than the phone's
// 540x960 (the X server is 1080x1920, the window about 972x1728), played
// with the mouse through the X server: the tutorials' overlay covers the
// whole screen with each step's text on it, a click anywhere on the dimmed
// screen moves a step on, the highlighted keys and the submit key take the
// clicks, and the match is played to the win with no turn of the player
// running out, as at the phone's size.

#include "WindowSession.h"
#include "engine/render/Bitmap.h"
#include "json/Tree.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/panels/GamePanel.h"
#include "network/dto/GameResult.h"
#include "network/ServerAndData/UserData.h"
#include "tutorials/GamePlayTutorialOverlay.h"
#include "tutorials/TutorialMasterManager.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Vec2;
using Tutorial = GamePlayTutorialOverlay::Tutorial;

constexpr engine::Rect kScreen{0, 0, 1080, 1920};

class TutorialWindow : public apptest::WindowSession {
 protected:
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};

  void SetUp() override {
    control.post("games", json::Tree::parse(R"({"word": "کلمه", "botWords": ["دریا", "زمین", "خانه"],
        "turnMs": 30000, "graceMs": 1000, "botDelayMs": 300, "matchDelayMs": 200, "autoMatch": false})"));
    boot(control.url());
  }

  GamePlayTutorialOverlay* highlighter() {
    auto found = t.engine().findObjectsOfType<GamePlayTutorialOverlay>();
    return found.empty() ? nullptr : found.front();
  }
  Panels::GamePanel& panel() { return *Panels::GamePanel::instance; }

  bool reachStep(int step, int maxMs = 30000) {
    return framesUntil([&] {
      GamePlayTutorialOverlay* h = highlighter();
      return h && h->shownTutorial() == Tutorial::First && h->shownStep() == step;
    }, maxMs);
  }
  // A click on the dimmed screen, at `where`, moves step `step` on.
  ::testing::AssertionResult tapAt(int step, Vec2 where = {270, 480}) {
    if (!reachStep(step)) return ::testing::AssertionFailure() << "step " << step << " was not shown";
    click(where);
    if (!framesUntil([&] { return highlighter()->shownStep() != step; }, 5000)) {
      return ::testing::AssertionFailure() << "the click did not move step " << step << " on";
    }
    return ::testing::AssertionSuccess();
  }
  // Each letter's key clicked (each after its step when `firstStep` >= 0),
  // then the submit key.
  ::testing::AssertionResult pressWord(const std::vector<std::string>& word, int firstStep) {
    int step = firstStep;
    PhysicalKeyboard& keyboard = *panel().keyboard;
    for (const auto& letter : word) {
      if (step >= 0 && !reachStep(step++)) return ::testing::AssertionFailure() << "no step for " << letter;
      engine::GameObject* key = keyboard.GetKeyObject(letter);
      if (!key) return ::testing::AssertionFailure() << "no key " << letter;
      const std::size_t typed = keyboard.CharacterPlaceholder->GetCharactersList().size();
      click(key->transform().worldRect().center());
      if (!framesUntil([&] { return keyboard.CharacterPlaceholder->GetCharactersList().size() == typed + 1; }, 5000)) {
        return ::testing::AssertionFailure() << "the click on " << letter << " did not type it";
      }
    }
    if (step >= 0 && !reachStep(step)) return ::testing::AssertionFailure() << "no submit step";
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
  // The dimmed screen and the step's text lie on the screen as drawn.
  GamePlayTutorialOverlay& h = *highlighter();
  const engine::Rect area = h.tapArea->transform().worldRect();
  EXPECT_EQ(area, kScreen) << "the dimmed screen is at " << area.x << "," << area.y << " " << area.width << "x"
                           << area.height;
  const engine::Rect box = h.messageBox->transform().worldRect();
  EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.xMax() <= kScreen.width && box.yMax() <= kScreen.height)
      << "the step's text lies off the screen";
  EXPECT_FALSE(h.message->text().empty());
  frames(30);
  keepPicture("tutorial-window-first-step.png");

  // The first tap in the lower-left quarter of the screen.
  ASSERT_TRUE(tapAt(0, {200, 300}));
  ASSERT_TRUE(pressWord({"س", "ل", "ا", "م"}, 1));
  for (int step : {6, 7, 8, 9, 10}) ASSERT_TRUE(tapAt(step));
  ASSERT_TRUE(framesUntil([&] { return panel().currentTurnCache >= 3 && panel().IsPlayerTurn(); }));
  EXPECT_TRUE(panel().OpponentVirtualKeyboards.at(0)->HasBeenFilled) << "the bot's word is not on the board";
  ASSERT_TRUE(pressWord({"ب", "ت", "ا", "ک"}, -1));
  ASSERT_TRUE(tapAt(11));
  ASSERT_TRUE(pressWord({"ک", "ل", "م", "ه"}, 12));
  ASSERT_TRUE(tapAt(17));
  ASSERT_TRUE(framesUntil([&] { return panel().MatchEnded(); }));

  const auto& result = *panel().EndResult();
  const std::string me = ServerAndData::UserData::Instance()->UserId();
  EXPECT_TRUE(std::any_of(result.winners.begin(), result.winners.end(), [&](const auto& u) { return u.userId == me; }));
  EXPECT_EQ(panel().CurrentInGameMainUser->health, 3) << "a turn of the player ran out";
  EXPECT_EQ(wordsSent(), (std::vector<std::string>{R"(["س","ل","ا","م"])", R"(["ب","ت","ا","ک"])",
                                                   R"(["ک","ل","م","ه"])"}));
  EXPECT_TRUE(TutorialMasterManager::Instance()->IsFirstGamePlayTutorialPassed());
}

}  // namespace
