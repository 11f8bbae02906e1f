// A person's first move, in the window: the program's boot scene against the
// local game server (which puts every player who signs in into a match with
// its bot), on a real X server. The test moves the mouse with the X server's
// test extension, like a person: it types a word on the match keyboard,
// submits it, sees the word in the player's first row, and keeps a picture
// of the match screen.

#include "WindowSession.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "json/Tree.h"
#include "match/hud/SubmitButton.h"
#include "match/keyboard/KeyboardKey.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/panels/GamePanel.h"
#include "match/tiles/VirtualKeyboard.h"

namespace {

// The hidden word and the word the test types: both from the server's list,
// with letters in common, so the row shows coloured tiles.
constexpr const char* kHiddenWord = "کتاب";
const std::vector<std::string> kTypedWord = {"ک", "ب", "و", "د"};  // "کبود"

class MatchWindow : public apptest::WindowSession {
 protected:
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};

  void SetUp() override {
    // The bot answers after a moment with a word that misses, so the match goes on.
    control.post("games", json::Tree::parse(R"({"word": "کتاب", "botWords": ["دریا", "سلام", "ماهی"],
                                                         "botDelayMs": 300, "turnMs": 60000})"));
    (void)kHiddenWord;
    boot(control.url());
  }

  KeyboardKey* key(const std::string& letter) {
    for (KeyboardKey* k : t.engine().findObjectsOfType<KeyboardKey>()) {
      if (k->KeyChar == letter) return k;
    }
    return nullptr;
  }
};

TEST_F(MatchWindow, APlayerTypesAndSubmitsAWordWithTheMouse) {
  // Boot, sign-in, match-making, and the match screen on the player's own turn.
  ASSERT_TRUE(framesUntil([] {
    auto* panel = Panels::GamePanel::instance;
    return panel != nullptr && panel->IsPlayerTurn() && !panel->KeyboardLocked();
  }, 60000)) << engine::testing::dumpScene(t.engine());
  Panels::GamePanel& panel = *Panels::GamePanel::instance;
  ASSERT_NE(panel.keyboard.get(), nullptr);
  CharacterPlaceholder* typed = panel.keyboard->CharacterPlaceholder.get();
  ASSERT_NE(typed, nullptr);

  for (std::size_t i = 0; i < kTypedWord.size(); ++i) {
    KeyboardKey* k = key(kTypedWord[i]);
    ASSERT_NE(k, nullptr) << "no key for " << kTypedWord[i];
    click(k->transform().worldRect().center());
    ASSERT_TRUE(framesUntil([&] { return typed->GetCharactersList().size() == i + 1; }, 5000))
        << "the click on " << kTypedWord[i] << " did not type it";
  }
  EXPECT_EQ(typed->GetCharactersList(), kTypedWord);

  SubmitButton* submit = panel.keyboard->submitWordButton.get();
  ASSERT_NE(submit, nullptr);
  click(submit->transform().worldRect().center());
  // The server's status shows the word in the player's first row.
  ASSERT_TRUE(framesUntil([&] {
    if (panel.UserVirtualKeyboards.empty() || !panel.UserVirtualKeyboards[0]) return false;
    const VirtualKeyboard& row = *panel.UserVirtualKeyboards[0];
    return row.HasBeenFilled && row.characterPlaceholder && row.characterPlaceholder->GetCharactersList() == kTypedWord;
  }, 10000));
  // The word's flight and its colours settle before the picture is taken.
  frames(180);

  keepPicture("match-window.png");
}

}  // namespace
