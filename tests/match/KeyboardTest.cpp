/*
 * Drives the in-game keyboard and the typed word through the shared fixture. Most cases build the
 * keys with CreateKeyboardKeys, then press keys or insert letters directly, and read back the
 * word's list, the tiles, the key faces and the sounds. Keyboard and word share state: a typed
 * letter closes its key, and deleting the letter opens it again. Turns run from Unlock to Lock,
 * and a new turn is what allows another word to be sent. One plain test checks LetterSet without a
 * keyboard.
 */
#include "KeyboardFixture.h"

#include "engine/core/Log.h"
#include "match/keyboard/LetterSet.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "tutorials/FTUEManager.h"

#include <algorithm>

using matchtest::KeyboardFixture;
using matchtest::letter;
using Strings = std::vector<std::string>;

namespace {

// A null key counts as not interactable, so the result of key() can be passed straight in. A false
// result therefore means either a closed key or no key at all.
bool interactable(KeyboardKey* key) { return key && key->KeyButton->interactable(); }

// The key must exist, since it is used without a null check. A key image without a sprite gives an
// empty name, which matches none of the tile names compared in these tests.
std::string faceOf(KeyboardKey* key) {
  const auto& sprite = key->charRepresent->BaseImage->sprite();
  return sprite ? sprite->name : "";
}

// Letters named in order, each preferring `row`.
std::vector<LetterData> lettersPreferring(int count, KeyboardRow row, int firstCode = 0x0628) {
  std::vector<LetterData> out;
  for (int i = 0; i < count; ++i) {
    // The two bytes built below are a valid UTF-8 letter only for code points 0x80 to 0x7FF. For
    // 0x0628 the upper bits give 0xC0 | 0x18 = 0xD8 and the low six give 0x80 | 0x28 = 0xA8, so
    // the text is D8 A8.
    char32_t cp = static_cast<char32_t>(firstCode + i);
    std::string utf8;
    utf8 += static_cast<char>(0xC0 | (cp >> 6));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    // Counting from 100 keeps the names equally long for up to 900 letters, so sorting them as
    // text gives the same order as the index: N102 comes before N110, where N2 would come after
    // N10.
    out.push_back(letter("N" + std::to_string(100 + i), utf8, row));
  }
  return out;
}

Strings charsOf(const std::vector<LetterData>& letters) {
  Strings out;
  for (const auto& l : letters) out.push_back(l.letterChar);
  return out;
}

}  // namespace

// One allocation case. The capacity and expectation lists are indexed by row, first row at 0, and
// need three entries.
struct RowCase {
  const char* name;
  std::vector<int> capacities;
  std::vector<KeyboardRow> preferred;  // per letter
  // Counts letter keys only; the spacer is added separately when the third row's children are
  // checked.
  std::vector<int> expectedKeysPerRow;
  bool spacerInThirdRow;
  // True when there are more letters than places, in which case the rows-full error must be
  // logged.
  bool overflow;
};

class KeyboardRows : public KeyboardFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(KeyboardRows, KeysGoToTheirRowOrTheFirstRowWithRoom) {
  const RowCase& c = GetParam();
  std::vector<LetterData> letters;
  for (std::size_t i = 0; i < c.preferred.size(); ++i) {
    // Letters are made one at a time so that each can have its own row. They differ by code point,
    // but all carry the name N100 because the index inside the helper starts at 0 on each call.
    auto one = lettersPreferring(1, c.preferred[i], 0x0628 + static_cast<int>(i));
    letters.push_back(one[0]);
  }
  matchtest::setLetters(letters);
  // Every league card gets the same capacities, so the result does not depend on which card the
  // keyboard picks for the league.
  for (auto& card : keyboard().LeagueKeyboardCards) {
    card.FirstRow = c.capacities[0];
    card.SecondRow = c.capacities[1];
    card.ThirdRow = c.capacities[2];
  }
  // The capture has to exist before the keys are built, because the error is logged during that
  // call.
  engine::LogCapture log;
  keyboard().CreateKeyboardKeys(League::GOLD, charsOf(letters));
  EXPECT_TRUE(keyboard().IsInitialized);
  EXPECT_EQ(log.contains(PhysicalKeyboard::kRowsFull, engine::LogLevel::Error), c.overflow);
  t.step();
  auto rowKeys = [&](engine::ui::HorizontalLayoutGroup& row) {
    return static_cast<int>(row.gameObject().childCount());
  };
  EXPECT_EQ(rowKeys(*keyboard().firstRow), c.expectedKeysPerRow[0]);
  EXPECT_EQ(rowKeys(*keyboard().secondRow), c.expectedKeysPerRow[1]);
  // The spacer is a child of the third row but is not listed in Keys. With 12 letters the row has
  // 13 children, while Keys still holds 32 entries.
  EXPECT_EQ(rowKeys(*keyboard().thirdRow), c.expectedKeysPerRow[2] + (c.spacerInThirdRow ? 1 : 0));
  const int letterKeys = c.expectedKeysPerRow[0] + c.expectedKeysPerRow[1] + c.expectedKeysPerRow[2];
  EXPECT_EQ(static_cast<int>(keyboard().Keys.size()), letterKeys);
  if (c.spacerInThirdRow) {
    // Index 10 makes the spacer the eleventh child, after ten letter keys. It has a KeyboardKey
    // like the others, but with no letter and a button that cannot be pressed.
    auto* spacer = keyboard().thirdRow->gameObject().child(10)->getComponent<KeyboardKey>();
    EXPECT_TRUE(spacer->KeyChar.empty());
    EXPECT_EQ(spacer->charRepresent->Character, " ");
    EXPECT_FALSE(spacer->KeyButton->interactable());
  }
  // Built once per showing.
  keyboard().CreateKeyboardKeys(League::GOLD, charsOf(letters));
  EXPECT_EQ(static_cast<int>(keyboard().Keys.size()), letterKeys);
}

// In AllFirst32 the letters fill 10 + 10 + 12 places exactly; a 33rd finds none and logs the
// error. In ThirdFullGoesUp the first letter takes the only third-row place, the second finds that
// row full and goes to the first row, and the third gets its preferred second row, giving 1, 1, 1.
INSTANTIATE_TEST_SUITE_P(
    Allocation, KeyboardRows,
    ::testing::Values(
        RowCase{"AllFirst32", {10, 10, 12}, std::vector<KeyboardRow>(32, KeyboardRow::First), {10, 10, 12}, true, false},
        RowCase{"AllFirst33", {10, 10, 12}, std::vector<KeyboardRow>(33, KeyboardRow::First), {10, 10, 12}, true, true},
        RowCase{"ThirdFullGoesUp",
                {2, 2, 1},
                {KeyboardRow::Third, KeyboardRow::Third, KeyboardRow::Second},
                {1, 1, 1},
                false,
                false},
        RowCase{"Preferred", {3, 3, 3}, {KeyboardRow::Second, KeyboardRow::Third, KeyboardRow::First}, {1, 1, 1}, false,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardFixture, RowsOfTenOrMoreSizeTheirKeysAndTheLayoutKeepsNameOrderWithinARow) {
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  EXPECT_TRUE(keyboard().firstRow->childControlWidth());
  // Letters preferring the first row, in name order.
  Strings first;
  for (auto& key : keyboard().Keys) {
    // Keys holds the keys of all rows, so the parent object tells which row a key landed in. The
    // order compared is the order within Keys.
    if (key->gameObject().parent() == &keyboard().firstRow->gameObject()) first.push_back(key->KeyChar);
  }
  EXPECT_EQ(first, (Strings{"س", "م", "ب"}));
  EXPECT_FALSE(key("ز"));  // not an active letter
}

TEST_F(KeyboardFixture, ATypedLetterLocksItsKeyAndTheWordRefusesIt) {
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  press("س");
  EXPECT_EQ(word().GetCharactersList(), Strings{"س"});
  EXPECT_FALSE(interactable(key("س")));
  EXPECT_TRUE(interactable(key("ل")));
  // A press that reaches the word anyway (two taps in one frame) adds nothing.
  key("س")->OnClick();
  EXPECT_EQ(word().GetCharactersList(), Strings{"س"});
  // The word itself refuses a repeated letter, so the rule holds even when no key is involved.
  word().Insert("س");
  EXPECT_EQ(word().GetCharactersList(), Strings{"س"});

  press("ل");
  // Delete takes the last letter only and reopens its key; the key of the letter before it stays
  // closed.
  word().Delete();
  EXPECT_EQ(word().GetCharactersList(), Strings{"س"});
  EXPECT_TRUE(interactable(key("ل")));
  EXPECT_FALSE(interactable(key("س")));
}

TEST_F(KeyboardFixture, TheFirstLetterSitsOnTheRightMostTile) {
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  t.step();
  type({"س", "ل"});
  t.step();
  auto& caps = word().KeyCaps;
  // The word has four tiles however many letters are typed; unused ones are inactive. Index 0 is
  // the first letter and, as the text runs right to left, has the largest x.
  ASSERT_EQ(caps.size(), 4u);
  EXPECT_GT(caps[0]->transform().worldRect().x, caps[1]->transform().worldRect().x);
  EXPECT_EQ(caps[0]->charText->text(), "س");
  EXPECT_TRUE(caps[1]->gameObject().activeSelf());
  EXPECT_FALSE(caps[2]->gameObject().activeSelf());
  // The typed letters sit on the raised typed tile, their keys on the plain face.
  EXPECT_EQ(caps[0]->BaseImage->sprite()->name, "Tile-Typed");
  EXPECT_EQ(faceOf(key("ل")), "Tile-Default");
}

// Counts the times its object is hidden.
struct HideCounter : engine::Behaviour {
  int hidden = 0;
  void onDisable() override { ++hidden; }
};

TEST_F(KeyboardFixture, AWholeWordIsHeardStepByStepAndDrawnOnce) {
  word().Insert(Strings{"س", "ل"});
  t.step();
  // The counter is attached after the first word is on show, so it counts only what the later
  // inserts do to this tile.
  auto& kept = word().KeyCaps[0]->gameObject().addComponent<HideCounter>();
  int events = 0, clears = 0;
  word().Characters->OnModified.add([&](bool cleared) { ++(cleared ? clears : events); });
  word().Insert(Strings{"س", "ل", "ا"});
  // Replacing a word notifies listeners with one clear and then one event per letter, here three,
  // even though the new word begins with the letters already shown.
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(events, 3);
  // The first tile shows 'س' throughout: it is not hidden and shown again.
  EXPECT_EQ(kept.hidden, 0);
  std::vector<std::string> shown;
  for (const auto& cap : word().KeyCaps) {
    if (cap->gameObject().activeSelf()) shown.push_back(cap->charText->text());
  }
  EXPECT_EQ(shown, (Strings{"س", "ل", "ا"}));
  word().Insert(Strings{"ک"});
  EXPECT_EQ(kept.hidden, 0);
  EXPECT_FALSE(word().KeyCaps[1]->gameObject().activeSelf());
}

TEST_F(KeyboardFixture, TypedWordEdits) {
  int events = 0, clears = 0;
  word().Characters->OnModified.add([&](bool cleared) { ++(cleared ? clears : events); });
  // An empty list still reports the clear, but no letter event follows it.
  word().Insert(Strings{});
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(events, 0);
  for (const char* c : {"س", "ل", "ا", "م", "ک"}) word().Insert(c);
  EXPECT_EQ(word().GetCharactersList(), (Strings{"س", "ل", "ا", "م"}));  // a fifth is ignored
  EXPECT_EQ(events, 4);
  EXPECT_TRUE(word().IsFilled());

  // Locked letters cannot be deleted.
  word().Insert(Strings{"ک", "ه"});
  // The earlier count is kept so that the check below can tell that exactly one sound was added by
  // Delete.
  auto before = sounds().size();
  // Letters placed as a list stay in the word, unlike letters typed singly, which Delete removes.
  // The backspace sound plays in both situations only as far as this case shows: here it plays
  // although nothing is removed.
  word().Delete();
  EXPECT_EQ(word().GetCharactersList(), (Strings{"ک", "ه"}));
  EXPECT_EQ(sounds().size(), before + 1);
  EXPECT_EQ(sounds().back(), "sfx_backspace");
  // A list that does not fit is refused whole and the word before it stays, whereas the single
  // inserts above kept the first four letters.
  word().Insert(Strings{"1", "2", "3", "4", "5"});  // too long: ignored
  EXPECT_EQ(word().GetCharactersList(), (Strings{"ک", "ه"}));
  word().Clear();
  word().Delete();
  EXPECT_EQ(sounds().back(), "sfx_failed_click");

  // Four entries are not enough to count as filled: a space, a mark or a digit in the last place
  // keeps IsFilled false.
  for (Strings w : {Strings{"س", "ل", "ا", " "}, Strings{"س", "ل", "ا", "!"}, Strings{"س", "ل", "ا", "2"}}) {
    word().Insert(w);
    EXPECT_FALSE(word().IsFilled()) << w[3];
  }
}

TEST_F(KeyboardFixture, KeyColoursEndGreenOverYellowAndNeverGoBack) {
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  // The first list gives the hint face and the second the correct face. The letter in both lists
  // ends up correct, so the second list has the last word.
  keyboard().SetKeyColors({"س", "ل"}, {"ل"});
  EXPECT_EQ(faceOf(key("س")), "Tile-Hint");
  EXPECT_EQ(faceOf(key("ل")), "Tile-Correct");
  // The next status lists every letter found so far; a green key stays green.
  keyboard().SetKeyColors({"س", "ل", "ا"}, {"ل", "س"});
  EXPECT_EQ(faceOf(key("س")), "Tile-Correct");
  EXPECT_EQ(faceOf(key("ا")), "Tile-Hint");
  keyboard().SetKeyColors({"س"}, {});
  EXPECT_EQ(faceOf(key("س")), "Tile-Hint");  // only if the caller drops it from corrects

  // A key whose face was changed since is coloured again by the same letters.
  key("س")->BecomeInvisible();
  key("ا")->BecomeDeactivate();
  EXPECT_EQ(faceOf(key("س")), "Tile-Default");
  keyboard().SetKeyColors({"س", "ا"}, {});
  EXPECT_EQ(faceOf(key("س")), "Tile-Hint");
  EXPECT_EQ(faceOf(key("ا")), "Tile-Hint");
}

// The letters of a set are told apart by every byte and by length, short
// or long: "ا" and a text that begins with it are different letters, and
// two bytes that are not a letter are not "ا" though their low bits match.
TEST(LetterSet, HoldsExactlyTheLettersAdded) {
  // The explicit length keeps the trailing zero byte, which a plain literal would lose. The text
  // is the three bytes D8 A7 00, one longer than "ا".
  const std::string withNul("\xD8\xA7\0", 3);
  // Joining only the payload bits gives 0x18 << 6 | 0x27 = 0x627, the code point of "ا". The
  // second byte is 0x27 instead of 0xA7, so a lookup that skips the marker bits would wrongly
  // match.
  const std::string notALetter("\xD8\x27", 2);
  LetterSet set({"ا", "ب", "ا", "ی", "é", withNul, "longer than seven"});
  struct Case {
    std::string letter;
    bool held;
  };
  for (const Case& c : std::vector<Case>{{"ا", true},
                                         {"ب", true},
                                         {withNul, true},
                                         {"longer than seven", true},
                                         {"ی", true},
                                         {"é", true},
                                         {"پ", false},
                                         {"ک", false},
                                         {notALetter, false},
                                         {"\xD8", false},
                                         {"اا", false},
                                         {"", false},
                                         {"longer than seve", false},
                                         {"longer than seven!", false}}) {
    EXPECT_EQ(set.contains(c.letter), c.held) << c.letter;
  }
  // Clearing has to drop short and long texts alike, and the letter that was added twice must go
  // in one call.
  set.clear();
  EXPECT_FALSE(set.contains("ا"));
  EXPECT_FALSE(set.contains("ی"));
  EXPECT_FALSE(set.contains("é"));
  EXPECT_FALSE(set.contains("longer than seven"));
  set.add("");
  EXPECT_TRUE(set.contains(""));
}

TEST_F(KeyboardFixture, KeyLimiterAndExposedLettersTakeKeysOutForGood) {
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  keyboard().MakeKeysNonIntractable({"س"});
  // A second call adds to the first: both letters are checked as removed below, after a Lock and
  // Unlock that would reopen ordinary keys.
  keyboard().MakeKeysNonIntractable({"ل"});
  keyboard().Lock();
  keyboard().Unlock();
  for (const char* c : {"س", "ل"}) {
    EXPECT_TRUE(key(c)->IsDeactivated) << c;
    EXPECT_FALSE(interactable(key(c))) << c;
    EXPECT_EQ(faceOf(key(c)), "Tile-Removed");
  }
  key("س")->OnClick();
  EXPECT_TRUE(word().GetCharactersList().empty());

  word().Insert(Strings{"ا"});
  // This lock outlasts both clearing the word and the next Unlock, while the key pressed
  // afterwards is open again once Unlock has run.
  keyboard().ProminentlyLockKeys({"ا"});
  word().Clear();
  press("م");
  keyboard().Unlock();
  EXPECT_FALSE(interactable(key("ا")));
  EXPECT_TRUE(interactable(key("م")));
}

TEST_F(KeyboardFixture, OneWordPerTurnWhateverSendsIt) {
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  int sent = 0, empty = 0;
  keyboard().OnWordSubmitted.add([&] { ++sent; });
  keyboard().OnEmptyWordSubmitted.add([&] { ++empty; });
  keyboard().Unlock();  // the player's turn

  type({"س", "ل", "ا"});
  keyboard().SubmitWordDirectly();  // incomplete: silent
  EXPECT_EQ(empty, 0);
  // With three of four letters, the button reports an empty word and shows the error, while the
  // direct call above does neither.
  keyboard().submitWordButton->button->onClick();
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(sent, 0);
  t.step();
  EXPECT_TRUE(keyboard().wordEmptyErrorAnimators[0]->gameObject().activeSelf());
  EXPECT_NE(std::find(sounds().begin(), sounds().end(), "sfx_failed_submit_button"), sounds().end());

  press("م");
  keyboard().submitWordButton->button->onClick();
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(keyboard().wordSent());
  keyboard().submitWordButton->button->onClick();  // pressed again before the status
  keyboard().SubmitWordDirectly();                 // the timer's last seconds
  EXPECT_EQ(sent, 1);

  // Lock followed by Unlock is what allows sending again. The four letters are still in the word,
  // so the same word goes out a second time.
  keyboard().Lock();  // the opponent's turn
  keyboard().Unlock();  // a new turn of the player
  keyboard().SubmitWordDirectly();
  EXPECT_EQ(sent, 2);
}

TEST_F(KeyboardFixture, SubmissionsLeaveNoHandlerOnTheTransportsSlots) {
  using Modules::Network::Rest::API::RestHandler;
  using Modules::Network::Socket::IO::SocketIOHandler;
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  // Both slots must be empty at the start, or the final checks would say nothing about the
  // submissions made here.
  ASSERT_TRUE(RestHandler::SubmitWord().empty());
  ASSERT_TRUE(SocketIOHandler::SubmitWord().empty());
  for (int turn = 0; turn < 10; ++turn) {
    keyboard().Unlock();
    // The last turn's four letters are still in the word and would leave no room for typing.
    keyboard().CharacterPlaceholder->Clear();
    type({"س", "ل", "ا", "م"});
    keyboard().SubmitWordDirectly();
    ASSERT_TRUE(keyboard().wordSent()) << "turn " << turn;
    t.step();
    keyboard().Lock();
  }
  // A later turn's reply reaches no handler of an earlier submission.
  EXPECT_TRUE(RestHandler::SubmitWord().empty());
  EXPECT_TRUE(SocketIOHandler::SubmitWord().empty());
}

TEST_F(KeyboardFixture, TheBodyIsTheWordsLettersInTypedOrder) {
  EXPECT_EQ(PhysicalKeyboard::SubmitBody({"س", "ل", "ا", "م"}), R"(["س","ل","ا","م"])");
}

TEST_F(KeyboardFixture, TutorialLettersRegisterTheirKeysWhenTheManagerExists) {
  // The manager has to exist before the keys are built, because the letters register as tutorial
  // targets during that call.
  auto& ftue = engine::GameObject::create("FTUE").addComponent<FTUEManager>();
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  EXPECT_EQ(ftue.Target(FTUEStep::InGameSelectFirstWord), &key("س")->transform());
  EXPECT_EQ(ftue.Target(FTUEStep::InGameSelectSecondCorrectChar), &key("ل")->transform());
  EXPECT_EQ(ftue.Target(FTUEStep::InGameSelectThirdCorrectChar), &key("م")->transform());
  EXPECT_EQ(ftue.Target(FTUEStep::InGameSendWord1), nullptr);
}

TEST_F(KeyboardFixture, HidingTheKeyboardDropsItsKeysAndShowingBuildsAnew) {
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  keyboard().gameObject().setActive(false);
  word().gameObject().setActive(false);
  t.step();
  EXPECT_TRUE(keyboard().Keys.empty());
  EXPECT_EQ(keyboard().firstRow->gameObject().childCount(), 0u);
  word().gameObject().setActive(true);
  keyboard().gameObject().setActive(true);
  // Keys are built once per showing, so this flag has to fall when the keyboard is hidden;
  // otherwise the next call would leave the rows empty.
  EXPECT_FALSE(keyboard().IsInitialized);
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  press("س");
  EXPECT_FALSE(interactable(key("س")));
}
