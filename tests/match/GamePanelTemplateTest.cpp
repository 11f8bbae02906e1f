// The match screen's template on a panel stack: it draws, a mouse plays it
// (keys type, the submit key sends), and the exit confirmation leaves the
// match running.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "KeyboardFixture.h"
#include "core/modals/ModalTemplates.h"
#include "core/modals/ModalViews.h"
#include "core/modals/NotificationPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/testing/UiTesting.h"
#include "match/hud/InGameSettings.h"
#include "match/panels/GamePanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/GameLinks.h"
#include "tests/support/ScreenLegibility.h"

namespace {

using engine::ui::testing::click;
using Panels::GamePanel;

// The match screen is already on the stack when a test starts, but it has received no status.
// Tests that need a running match call firstStatus() first.
class GamePanelTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Managers::GameManager::CurrentGameLanguage = Managers::GameLanguage::Persian;
    matchtest::setDefaultLetters();
    auto& links = Modules::Network::Common::GameLinks::Get();
    savedUserId_ = links.userId;
    links.userId = [] { return std::string("me"); };
    // The templates must be registered before the push, which finds a screen by its template name.
    // The modal ones are needed for the exit confirmation.
    addModalTemplates(engine::Resources::current());
    GamePanel::AddTemplate(engine::Resources::current());
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    stack = &canvas.gameObject().addComponent<engine::PanelStack>();
    engine::GameObject::create("NotificationPusher", &canvas.gameObject()).addComponent<NotificationPusher>();
    t.step();
    auto pushed = stack->push(GamePanel::TemplateName);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use panel
    // without checking it.
    ASSERT_TRUE(pushed);
    panel = pushed->getComponent<GamePanel>();
    ASSERT_NE(panel, nullptr);
    t.step();
  }
  // The user id function and the letters are static and would otherwise carry over into the next
  // test.
  void TearDown() override {
    Modules::Network::Common::GameLinks::Get().userId = savedUserId_;
    Managers::LetterManager::Letters.clear();
  }
  // The player's turn with one word of each player already played.
  void firstStatus() {
    std::string keys;
    // Builds the inside of a JSON array: the first letter gets no comma because keys is still
    // empty, and later ones are joined as "ک","ت". The list becomes activeKeys, so the letters the
    // tests type must be in kWordLetters.
    for (const auto& letter : matchtest::kWordLetters) keys += fmt::format("{}\"{}\"", keys.empty() ? "" : ",", letter);
    // It is turn 3, the player's, with 2 hearts for the player and 3 for the opponent. The heart
    // counts in the card test rest on these numbers.
    panel->HandleGameStatus(fmt::format(
        R"({{"gameId":"g1","turnTimer":30000,"users":[)"
        R"({{"userId":"me","username":"من","health":2,"submittedWords":[{{"word":["س","ل","ا","م"],"pos":["س"],"chars":["ا"]}}]}},)"
        R"({{"userId":"bot","username":"حریف","health":3,"submittedWords":[{{"word":["ک","ت","ا","ب"],"pos":[],"chars":["ک"]}}]}}],)"
        R"("currentTurn":{{"user":{{"userId":"me"}},"turnNumber":3,"startDate":"2024-01-01T00:00:00Z"}},)"
        R"("league":1,"hints":[],"activeKeys":[{}]}})",
        keys));
    // Two seconds let the effects started by the status play before a test looks at the screen or
    // clicks on it.
    t.runFor(2.0);
  }
  engine::GameObject* keyObject(std::string_view letter) { return panel->keyboard->GetKeyObject(letter); }

  engine::testing::TestEngine t;
  engine::PanelStack* stack = nullptr;
  GamePanel* panel = nullptr;
  std::function<std::string()> savedUserId_;
};

TEST_F(GamePanelTemplateTest, TheScreenDrawsWithItsRowsTimerAndKeyboard) {
  firstStatus();
  ASSERT_EQ(panel->UserVirtualKeyboards.size(), 6u);
  engine::render::Renderer renderer(540, 960);
  // Draws the panel's own subtree and nothing else of the canvas, so the pixels read below come
  // from the match screen alone.
  renderer.renderSubtree(panel->gameObject());
  const auto png = std::filesystem::path(::testing::TempDir()) / "GamePanel.png";
  EXPECT_TRUE(renderer.bitmap().writePng(png));
  EXPECT_GT(std::filesystem::file_size(png), 0u);
  // Opaque pixels where the rows, the timer and the keyboard are; the two
  // columns of rows stand apart.
  auto alphaAt = [&](const engine::Transform& at) {
    // The pixel lies two in from the rectangle's corner, because one on the edge itself may be
    // only partly covered. An alpha of 255 means fully opaque.
    const auto r = renderer.toPixels(at.worldRect());
    return renderer.bitmap().pixel(static_cast<int>(r.x + 2), static_cast<int>(r.y + 2)).a;
  };
  EXPECT_EQ(alphaAt(panel->UserVirtualKeyboards[0]->characterPlaceholder->KeyCaps[0]->transform()), 255);
  EXPECT_EQ(alphaAt(panel->OpponentVirtualKeyboards[0]->characterPlaceholder->KeyCaps[0]->transform()), 255);
  EXPECT_EQ(alphaAt(panel->gameTimer->transform()), 255);
  EXPECT_EQ(alphaAt(keyObject("س")->transform()), 255);
  // The player's column is the right one: its left edge must lie beyond the opponent's left edge
  // plus width, so the two can neither touch nor overlap.
  EXPECT_GT(panel->UserVirtualKeyboards[0]->transform().worldRect().x,
            panel->OpponentVirtualKeyboards[0]->transform().worldRect().x +
                panel->OpponentVirtualKeyboards[0]->transform().worldRect().width);
  // The dark banner that announces a power-up use is not drawn at rest.
  int shownBanners = 0;
  // A std::function, because the lambda has to call itself by name to walk the whole tree.
  std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
    if (object.name() == "PowerUpTitle") {
      // What counts is the banner's children, not the PowerUpTitle object itself, which may stay
      // active while nothing beneath it is shown.
      for (const auto& child : object.children()) shownBanners += child->activeInHierarchy() ? 1 : 0;
    }
    for (const auto& child : object.children()) visit(*child);
  };
  visit(panel->gameObject());
  EXPECT_EQ(shownBanners, 0);
}

TEST_F(GamePanelTemplateTest, TheCardsComeFromTheOpponentFoundThenFromEachStatus) {
  firstStatus();
  InfoBuilder& mine = *panel->userInfoBuilder;
  InfoBuilder& theirs = *panel->opponentInfoBuilder;
  EXPECT_EQ(mine.usernameText->text(), "من");
  EXPECT_EQ(theirs.usernameText->text(), "حریف");
  auto healthy = [](const InfoBuilder& card) {
    int n = 0;
    // A heart counts as healthy when it shows the card's own healthy sprite, so the result is the
    // number of full hearts on screen and not the health value behind them.
    for (const auto& heart : card.healthIndicator->hearts) {
      n += heart->sprite() == card.healthIndicator->healthyHeartSprite ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(healthy(mine), 2);
  EXPECT_EQ(healthy(theirs), 3);

  // The next match: match-making leaves the opponent it found in the bag.
  stack->pop();
  t.step();
  User found;
  found.userId = "bot2";
  found.username = "رقیب";
  // The opponent has to be in the bag before the push. No frame or status comes between the push
  // and the check, so the name must be on the card as soon as the screen is shown.
  MenuDataHolder::AddObject("opponentInfo", found);
  auto next = stack->push(GamePanel::TemplateName);
  ASSERT_TRUE(next);
  panel = next->getComponent<GamePanel>();
  EXPECT_EQ(panel->opponentInfoBuilder->usernameText->text(), "رقیب");
  // The screen takes the entry out when it reads it, so a later match cannot start with this
  // opponent.
  EXPECT_FALSE(MenuDataHolder::Contains("opponentInfo"));
}

TEST_F(GamePanelTemplateTest, AMousePlaysAWord) {
  firstStatus();
  for (const char* letter : {"ک", "ت", "ا", "ب"}) ASSERT_TRUE(click(t, *keyObject(letter))) << letter;
  auto* word = panel->keyboard->CharacterPlaceholder.get();
  EXPECT_EQ(word->GetCharactersList(), (std::vector<std::string>{"ک", "ت", "ا", "ب"}));
  // Takes the last letter, "ب", off the word. Its key can be pressed again below only because
  // removing a letter also frees its key.
  ASSERT_TRUE(click(t, *panel->deleteLetterButton));
  EXPECT_EQ(word->GetCharactersList().size(), 3u);
  ASSERT_TRUE(click(t, *keyObject("ب")));
  ASSERT_TRUE(click(t, panel->keyboard->submitWordButton->gameObject()));
  EXPECT_TRUE(panel->keyboard->wordSent());
}

TEST_F(GamePanelTemplateTest, AComputerKeyboardPressesTheKeysAsTapsDo) {
  firstStatus();
  auto& input = engine::ui::Input::current();
  auto* word = panel->keyboard->CharacterPlaceholder.get();
  using Strings = std::vector<std::string>;
  // Each key's tap is queued for the frame after the key.
  auto type = [&](std::initializer_list<const char*> letters) {
    // One frame takes the queued text and the next one delivers the tap. With a single step the
    // following letter would arrive before the first had been placed.
    for (const char* letter : letters) {
      input.queueText(letter);
      t.step();
      t.step();
    }
  };
  auto press = [&](engine::ui::Key key) {
    input.queueKeyPress(key);
    t.step();
    t.step();
  };
  panel->keyboard->ProminentlyLockKeys({"ت"});
  // A letter in the word locks its key; a prominently locked key and a
  // letter with no key type nothing.
  type({"ک", "ک", "ت", "ژ", "ا"});
  EXPECT_EQ(word->GetCharactersList(), (Strings{"ک", "ا"}));
  // Removes the "ا", so the three letters that follow make a word of four.
  press(engine::ui::Key::Backspace);
  type({"ب", "م", "س"});
  EXPECT_EQ(word->GetCharactersList(), (Strings{"ک", "ب", "م", "س"}));
  // Checked before Return, so that the send can only come from that key and not from the word
  // reaching its full length.
  EXPECT_FALSE(panel->keyboard->wordSent());
  press(engine::ui::Key::Return);
  EXPECT_TRUE(panel->keyboard->wordSent());

  // Covered by a dialog, the keys take no touch, typed or tapped.
  panel->keyboard->Unlock();
  word->Clear();
  // The cover is created as the panel's newest child, stretched over all of it and given an image,
  // so a ray at a key's position meets it first. The typed letter is stopped as well, because
  // typing goes through the same touch as a tap.
  engine::GameObject& cover = engine::GameObject::create("Cover", &panel->gameObject());
  cover.transform().stretch();
  cover.addComponent<engine::ui::Image>();
  type({"ک"});
  EXPECT_TRUE(word->GetCharactersList().empty());
}

TEST_F(GamePanelTemplateTest, TheKeysFillTheirRowsClearOfTheSubmitAndDeleteKeys) {
  // A full Persian keyboard: 32 letters, as many as the rows take.
  std::vector<LetterData> letters;
  std::vector<std::string> chars;
  for (int i = 0; i < 32; ++i) {
    // The rows get 11, 11 and 10 letters: 0 to 10, 11 to 21 and 22 to 31. That is why at least 10
    // keys are asked of each row below.
    const auto row = static_cast<KeyboardRow>(i < 11 ? 0 : i < 22 ? 1 : 2);
    const char32_t cp = 0x0621 + i;
    // Encodes the code point as two bytes of UTF-8, which is enough for 0x80 to 0x7FF. The first
    // one, 0x0621, gives 0xC0 | 0x18 = 0xD8 and 0x80 | 0x21 = 0xA1, and the last is 0x0640.
    std::string ch{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    letters.push_back(matchtest::letter("L" + std::to_string(10 + i), ch, row));
    chars.push_back(ch);
  }
  // The letters must be known before the keys are created, since the keyboard is given only the
  // characters.
  matchtest::setLetters(letters);
  panel->keyboard->CreateKeyboardKeys(League::WOOD, chars);
  t.step();
  t.step();
  const engine::Rect submit = panel->keyboard->submitWordButton->transform().worldRect();
  const engine::Rect del = panel->deleteLetterButton->transform().worldRect();
  auto overlaps = [](engine::Rect a, engine::Rect b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
    // ending at x = 100 and another starting there are clear of each other.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  auto keyAt = [&](engine::Vec2 p) -> KeyboardKey* {
    // Takes the graphic that a tap at this point would hit and climbs its parents to the key it
    // belongs to. Null means that nothing was hit or that something other than a key lies on top.
    engine::ui::Graphic* hit = engine::ui::raycast(t.engine(), p);
    for (engine::GameObject* o = hit ? &hit->gameObject() : nullptr; o != nullptr; o = o->parent()) {
      if (auto* key = o->getComponent<KeyboardKey>()) return key;
    }
    return nullptr;
  };
  // 40 units of the 540-wide screen are 80 of the 1080-wide canvas.
  constexpr float kMinKeyWidth = 80;
  for (auto* row : {panel->keyboard->firstRow.get(), panel->keyboard->secondRow.get(), panel->keyboard->thirdRow.get()}) {
    std::vector<engine::Rect> keys;
    for (const auto& key : panel->keyboard->Keys) {
      // Keys holds the whole keyboard, so a row's own keys are picked out by their parent.
      if (key && key->gameObject().parent() == &row->gameObject()) keys.push_back(key->transform().worldRect());
    }
    ASSERT_GE(keys.size(), 10u) << row->gameObject().name();
    // The list need not follow the order on the screen. Both the checks at the row's ends and the
    // gaps between neighbours need the keys from left to right.
    std::sort(keys.begin(), keys.end(), [](engine::Rect a, engine::Rect b) { return a.x < b.x; });
    const engine::Rect band = row->transform().worldRect();
    // Together with the check of the right end, this makes the keys span the row to within 12
    // units on either side. Keys bunched in the middle would fail even if each were wide enough.
    EXPECT_NEAR(keys.front().x, band.x, 12) << row->gameObject().name() << ": the row's left end is empty";
    EXPECT_NEAR(keys.back().xMax(), band.xMax(), 12) << row->gameObject().name() << ": the row's right end is empty";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const engine::Rect k = keys[i];
      EXPECT_GE(k.width, kMinKeyWidth) << row->gameObject().name() << " key " << i;
      EXPECT_FALSE(overlaps(k, submit) || overlaps(k, del)) << row->gameObject().name() << " key " << i;
      EXPECT_NE(keyAt(k.center()), nullptr) << row->gameObject().name() << " key " << i << " is behind something";
      if (i + 1 < keys.size()) {
        // A tap in the gap between two keys presses one of them.
        const engine::Vec2 gap{(k.xMax() + keys[i + 1].x) / 2, k.center().y};
        EXPECT_NE(keyAt(gap), nullptr) << row->gameObject().name() << " gap after key " << i;
      }
    }
  }
}

TEST_F(GamePanelTemplateTest, TheMatchScreenCanBeReadAndTapped) {
  firstStatus();
  // Keyboard keys are pointed out to the check through isKey, and it is given a path in the test's
  // temporary folder for its picture. An empty list means that nothing was found, and a failure
  // prints all the entries joined.
  const auto problems = screencheck::check(
      t.engine(), panel->gameObject(),
      {.isKey = [](const engine::GameObject& o) { return o.getComponent<KeyboardKey>() != nullptr; },
       .picture = (std::filesystem::path(::testing::TempDir()) / "match-legibility.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

TEST_F(GamePanelTemplateTest, TheExitConfirmationLeavesTheMatchRunning) {
  firstStatus();
  ASSERT_TRUE(click(t, "Canvas/GamePanel/ExitButton"));
  t.step();
  // The dialog is pushed onto the same stack, so it is found at the top, with the match screen one
  // below it.
  auto* modal = stack->top()->getComponent<OKCancleModal>();
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(modal->TileText->text(), InGameSettings::kTitle);
  EXPECT_EQ(modal->BodyText->text(), InGameSettings::kBody);
  EXPECT_EQ(modal->OKBtnText->text(), "خروج");
  EXPECT_EQ(modal->CancelBtnText->text(), "بازگشت");
  // The match screen stays enabled under the dialog, so it is covered but not hidden. Hiding it
  // would run the same steps as leaving the screen.
  EXPECT_TRUE(panel->isActiveAndEnabled());  // the match shows beneath
  ASSERT_TRUE(click(t, *modal->okCancelPanelView->okButton()));
  t.step();
  // The same panel instance is on top again, so the dialog was closed and the match screen was not
  // built anew.
  EXPECT_EQ(stack->top()->getComponent<GamePanel>(), panel);
  EXPECT_TRUE(panel->isActiveAndEnabled());
  EXPECT_FALSE(panel->MatchEnded());
}

TEST_F(GamePanelTemplateTest, AMatchTheServerForgotLeavesForTheMainMenuOnce) {
  // Leaving opens the main menu by its template name, so this must be registered before the
  // replies arrive.
  MainMenuPanel::AddTemplate(engine::Resources::current());
  firstStatus();
  const std::size_t below = stack->size() - 1;
  // The screen may be destroyed on leaving, after which the plain pointer could not be tested. The
  // reference can be asked first whether its object is still there.
  const engine::Ref<GamePanel> match(panel);
  std::vector<std::string> notices;
  auto& links = Modules::Network::Common::GameLinks::Get();
  const auto savedNotice = links.showNotification;
  // The replacement captures a local by reference, so the saved function has to be put back before
  // the test returns. An ASSERT between here and that line would skip it.
  links.showNotification = [&](const std::string& key, auto, auto, auto) { notices.push_back(key); };
  using Modules::Network::Socket::IO::SocketIO3Response;
  // The replies come with no frame between them, and the second and third still call the panel.
  // The first must therefore not destroy it on the spot, and the later ones must notice that
  // leaving has already begun.
  for (int i = 0; i < 3; ++i) {
    panel->OnGameStatus(SocketIO3Response{404, "GameCurrentStatus", R"({"error":"no match"})"});
  }
  t.runFor(2.0);
  links.showNotification = savedNotice;
  ASSERT_NE(stack->top(), nullptr);
  EXPECT_EQ(stack->top()->templateName(), MainMenuPanel::TemplateName);
  // The menu is alone on the stack: the match and whatever lay below it are gone, so Back cannot
  // return to the lost match.
  EXPECT_EQ(stack->size(), 1u) << below << " screens were below the match";
  EXPECT_TRUE(!match || !match->isActiveAndEnabled()) << "the match screen is still shown";
  // Comparing the whole list checks both the key of the notice and that the three replies raised
  // it once.
  EXPECT_EQ(notices, std::vector<std::string>{GamePanel::MatchGoneNotice});
}

}  // namespace
