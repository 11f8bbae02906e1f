/*
 * Fills LetterManager with eight letters, then creates the keyboard under a canvas, and lets
 * derived tests press keys by their letter. The letters are shared static state: they go in before
 * the keyboard is made and are cleared when the fixture ends.
 */
#pragma once
// A keyboard, its typed word and the letters of a small Persian layout,
// built the way the match screen builds them.
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/testing/TestEngine.h"
#include "match/keyboard/KeyboardWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace matchtest {

inline LetterData letter(std::string name, std::string ch, KeyboardRow row) {
  LetterData d;
  d.name = std::move(name);
  d.letterChar = std::move(ch);
  d.keyboardRowPlacement = row;
  return d;
}

// Letters in a shuffled name order; LetterManager keeps them by name.
inline void setLetters(std::vector<LetterData> letters) {
  std::sort(letters.begin(), letters.end(), [](const LetterData& a, const LetterData& b) { return a.name < b.name; });
  // Both languages point to the same list, so a test that switches language keeps the same keys.
  auto shared = std::make_shared<std::vector<LetterData>>(std::move(letters));
  Managers::LetterManager::Letters[Managers::GameLanguage::Persian] = shared;
  Managers::LetterManager::Letters[Managers::GameLanguage::English] = shared;
}

inline const std::vector<std::string> kWordLetters{"س", "ل", "ا", "م", "ک", "ه", "ب", "ت"};

inline void setDefaultLetters() {
  std::vector<LetterData> letters;
  int i = 0;
  for (const std::string& c : kWordLetters) {
    // Starting at 10 keeps the numbers two digits long, so sorting by name keeps this order; "L10"
    // would otherwise sort before "L2". Rows go round by threes: the eighth letter, i = 7, is
    // "L17" in row 1.
    letters.push_back(letter("L" + std::to_string(10 + i), c, static_cast<KeyboardRow>(i % 3)));
    ++i;
  }
  setLetters(std::move(letters));
}

struct KeyboardFixture : ::testing::Test {
  KeyboardFixture() {
    Managers::GameManager::CurrentGameLanguage = Managers::GameLanguage::Persian;
    setDefaultLetters();
    // The batch lasts until the constructor ends, so the whole keyboard is created inside it.
    engine::Engine::LifecycleBatch batch(t.engine());
    widgets = createMatchKeyboard(root());
  }
  ~KeyboardFixture() override { Managers::LetterManager::Letters.clear(); }

  // Made on first use, because the constructor already needs it as the keyboard's parent.
  engine::GameObject& root() {
    if (!root_) root_ = &engine::GameObject::create("Canvas");
    return *root_;
  }
  PhysicalKeyboard& keyboard() { return *widgets.keyboard; }
  CharacterPlaceholder& word() { return *widgets.word; }
  KeyboardKey* key(std::string_view letter) {
    engine::GameObject* o = keyboard().GetKeyObject(letter);
    return o ? o->getComponent<KeyboardKey>() : nullptr;
  }
  void press(std::string_view letter) {
    KeyboardKey* k = key(letter);
    // A missing key ends only this call, so type() still goes on to its next letter.
    ASSERT_TRUE(k) << letter;
    k->KeyButton->onClick();
  }
  // One string per key, since a Persian letter takes more than one byte in UTF-8.
  void type(const std::vector<std::string>& letters) {
    for (const auto& l : letters) press(l);
  }
  std::vector<std::string> sounds() { return engine::AudioPlayLog::current().clipNames(); }

  engine::testing::TestEngine t;
  engine::GameObject* root_ = nullptr;
  MatchKeyboardWidgets widgets;
};

}  // namespace matchtest
