// A person's first move, in the window: the program's boot scene against the
// local game server (which puts every player who signs in into a match with
// its bot), on a real X server. The test moves the mouse with the X server's
// test extension, like a person: it types a word on the match keyboard,
// submits it, sees the word in the player's first row, and keeps a picture
// of the match screen. Another player types the word on the computer's
// keyboard instead, with the X server's US layout. A third taps the exit
// button and is asked to confirm.

#include "WindowSession.h"
#include "core/modals/ModalViews.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/CanvasGroup.h"
#include "json/Tree.h"
#include "match/hud/SubmitButton.h"
#include "match/keyboard/KeyboardKey.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/panels/GamePanel.h"
#include "match/tiles/VirtualKeyboard.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/keysym.h>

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
  // The match screen fades in over match-making, as its panel says, and the
  // window shows it on its way in.
  engine::ui::CanvasGroup* fading = nullptr;
  ASSERT_TRUE(framesUntil([&] {
    auto* screen = Panels::GamePanel::instance;
    auto* own = screen ? screen->getComponent<engine::Panel>() : nullptr;
    if (own == nullptr || own->stack() == nullptr || !own->stack()->inTransition()) return false;
    fading = screen->getComponent<engine::ui::CanvasGroup>();
    return fading != nullptr && fading->alpha() > 0.3f && fading->alpha() < 0.7f;
  }, 60000)) << engine::testing::dumpScene(t.engine());
  auto keyboardPixel = [&] {
    const engine::render::Bitmap& p = window->picture();
    return p.pixel(p.width() / 2, p.height() * 95 / 100);  // the keyboard's bed, low on the screen
  };
  const engine::render::Rgba halfWay = keyboardPixel();
  keepPicture("match-fading-in.png");
  ASSERT_TRUE(framesUntil([&] { return !Panels::GamePanel::instance->getComponent<engine::Panel>()->stack()->inTransition(); }));
  frames(1);
  const engine::render::Rgba inPlace = keyboardPixel();
  EXPECT_NE(halfWay, inPlace) << "the window showed the match screen at once";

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

TEST_F(MatchWindow, APlayerTypesAndSubmitsAWordOnTheComputersKeyboard) {
  // The player's turn, with the match screen faded in (no key takes a touch
  // while a screen comes in).
  ASSERT_TRUE(framesUntil([] {
    auto* panel = Panels::GamePanel::instance;
    return panel != nullptr && panel->IsPlayerTurn() && !panel->KeyboardLocked() &&
           !panel->getComponent<engine::Panel>()->stack()->inTransition();
  }, 60000)) << engine::testing::dumpScene(t.engine());
  Panels::GamePanel& panel = *Panels::GamePanel::instance;
  CharacterPlaceholder* typed = panel.keyboard->CharacterPlaceholder.get();
  ASSERT_NE(typed, nullptr);
  auto typedCount = [&] { return typed->GetCharactersList().size(); };

  // The keys at the places of ک, ب, و and د on the standard Persian layout.
  typeKey(XK_semicolon);
  ASSERT_TRUE(framesUntil([&] { return typedCount() == 1; }, 5000));
  typeKey(XK_semicolon);  // its key is locked while ک is in the word
  frames(10);
  EXPECT_EQ(typedCount(), 1u);
  for (unsigned long keysym : {XK_f, XK_comma, XK_m}) {
    const std::size_t before = typedCount();
    typeKey(keysym);
    ASSERT_TRUE(framesUntil([&] { return typedCount() == before + 1; }, 5000)) << "keysym " << keysym;
  }
  typeKey(XK_BackSpace);  // takes back پ
  ASSERT_TRUE(framesUntil([&] { return typedCount() == 3; }, 5000));
  typeKey(XK_n);
  ASSERT_TRUE(framesUntil([&] { return typedCount() == 4; }, 5000));
  EXPECT_EQ(typed->GetCharactersList(), kTypedWord);

  typeKey(XK_Return);
  ASSERT_TRUE(framesUntil([&] {
    if (panel.UserVirtualKeyboards.empty() || !panel.UserVirtualKeyboards[0]) return false;
    const VirtualKeyboard& row = *panel.UserVirtualKeyboards[0];
    return row.HasBeenFilled && row.characterPlaceholder && row.characterPlaceholder->GetCharactersList() == kTypedWord;
  }, 10000));
}

TEST_F(MatchWindow, TheExitButtonAsksToConfirmAndGoingBackKeepsTheMatch) {
  ASSERT_TRUE(framesUntil([] {
    auto* panel = Panels::GamePanel::instance;
    return panel != nullptr && panel->IsPlayerTurn() && !panel->KeyboardLocked() &&
           !panel->getComponent<engine::Panel>()->stack()->inTransition();
  }, 60000)) << engine::testing::dumpScene(t.engine());
  engine::GameObject* exit = t.engine().find("ExitButton");
  ASSERT_NE(exit, nullptr);
  click(exit->transform().worldRect().center());

  OKCancleModal* modal = nullptr;
  ASSERT_TRUE(framesUntil([&] {
    modal = t.engine().findObjectOfType<OKCancleModal>();
    return modal != nullptr && modal->TileText && modal->TileText->text() == "خروج از بازی" &&
           !modal->getComponent<engine::Panel>()->stack()->inTransition();
  }, 5000)) << "no exit confirmation";
  ASSERT_NE(modal->CancelBtnText.get(), nullptr);
  EXPECT_EQ(modal->CancelBtnText->text(), "بازگشت");
  click(modal->CancelBtnText->transform().parent()->worldRect().center());

  // Going back closes the confirmation; the match goes on.
  ASSERT_TRUE(framesUntil([&] { return t.engine().findObjectOfType<OKCancleModal>() == nullptr; }, 5000));
  ASSERT_NE(Panels::GamePanel::instance, nullptr);
  EXPECT_TRUE(Panels::GamePanel::instance->gameObject().activeInHierarchy());
}

}  // namespace
