// A new player of the home region in the booted program, headless, against
// the local game server, from the sign-up through the tutorials as a player
// meets them: the first tutorial match, each step moved on by a tap on its
// ring (or anywhere, for a step without one), played to its end; the menu's
// rewards bar and play button; the second tutorial match to its turn 12 and
// its end, and its menu steps; the chests tab to the first chest's reveal;
// and the third tutorial match to the ring on the key-limiter card. Every
// passed flag is stored on the way, and the server played the words the
// rings spelt.

#include "app/BootScene.h"
#include "app/PlayerStores.h"
#include "app/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/testing/UiTesting.h"
#include "items/ChestUnlockedModal.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/inventory/ChestViewPanel.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "json/Tree.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/panels/GamePanel.h"
#include "menu/FooterButtonsController.h"
#include "menu/MainMenuPanel.h"
#include "menu/pages/RateUs.h"
#include "network/ServerAndData/UserData.h"
#include "network/dto/GameResult.h"
#include "powerups/PowerUpDeckController.h"
#include "platform/net/LoopModule.h"
#include "shop/SpecialOffersViews.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/support/GamePlayTutorialSteps.h"
#include "tutorials/ChestsTutorialStepPrefabs.h"
#include "tutorials/TutorialMasterManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using namespace tutorialtest;  // the passed flags

using engine::ui::testing::click;

class NewPlayerJourney : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;  // Asia/Tehran: the home region
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("tw-journey-" + std::to_string(::getpid()));
  std::unique_ptr<app::PlayerStores> stores;

  ~NewPlayerJourney() override {
    control.post("tutorials", {{"reset", true}});
    stores.reset();
    std::filesystem::remove_all(data);
  }

  // Matches made from now on: the turn's time (short where the player lets
  // its turns run out), and with `chosenWords` the hidden word and the bot's
  // three words, else the server's own (the second tutorial's bot plays all
  // its turns, and its match hides the word its last steps spell).
  void matchSettings(int turnMs, bool chosenWords) {
    json::Tree settings = json::Tree::parse(R"({"word": null, "botWords": null,
        "botDelayMs": 300, "matchDelayMs": 200, "graceMs": 300, "autoMatch": false})");
    if (chosenWords) {
      settings["word"] = "کلمه";
      settings["botWords"] = json::Tree::array({"دریا", "زمین", "خانه"});
    }
    settings["turnMs"] = turnMs;
    control.post("games", settings);
  }

  // A fresh install (an empty data folder) booted against the server.
  void boot() {
    std::filesystem::remove_all(data);
    app::AppSettings settings;
    settings.ClientVersionHandler.jsonURL = control.url() + "/environment.json";
    settings.ClientVersionHandler.buildEnvironment = BuildEnvironment::Local;
    settings.ClientVersionHandler.connectionType = ConnectionType::Socket;
    t.engine().application().version = settings.version;
    t.engine().application().dataPath = data;
    stores = std::make_unique<app::PlayerStores>(t.engine());
    app::buildBootScene(settings, stores->services());
  }

  void frames(int n) {
    auto& loop = platform::net::LoopModule::current().loop();
    for (int i = 0; i < n; ++i) {
      loop.pollFor(2);
      t.step();
    }
  }
  bool framesUntil(const std::function<bool()>& done, int maxMs = 30000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frames(1);
    }
    return true;
  }

  int stored(const char* key) { return stores->preferences.getInt(key, 0); }
  std::string me() { return ServerAndData::UserData::Instance()->UserId(); }

  // --- The match screen and its tutorial steps.
  Panels::GamePanel* panel() { return Panels::GamePanel::instance; }
  TutorialStepPrefab* shownStep() {
    switch (tutorial_) {
      case 1: return tutorialtest::shown(FirstGamePlayTutorialManager::Instance());
      case 2: return tutorialtest::shown(SecondGamePlayTutorialManager::Instance());
      default: return tutorialtest::shown(ThirdGamePlayTutorialManager::Instance());
    }
  }
  int currentStep() {
    switch (tutorial_) {
      case 1: return FirstGamePlayTutorialManager::Instance()->currentStepIndex;
      case 2: return SecondGamePlayTutorialManager::Instance()->currentStepIndex;
      default: return ThirdGamePlayTutorialManager::Instance()->currentStepIndex;
    }
  }
  bool showing(int step) { return shownStep() && currentStep() == step; }
  // A tap on the shown step's ring, or anywhere for a step without one,
  // moves step `step` on and types nothing.
  ::testing::AssertionResult tapStep(int step, bool ringed = false, int maxMs = 30000) {
    if (!framesUntil([&] { return showing(step) && (!ringed || shownStep()->targetCopy); }, maxMs)) {
      return ::testing::AssertionFailure() << "step " << step << " of tutorial " << tutorial_ << " was not shown"
                                           << (ringed ? " ringing its target" : "");
    }
    frames(20);  // the ring settles around its target
    engine::GameObject* where = tutorialtest::tapTarget(*shownStep());
    if (!where) return ::testing::AssertionFailure() << "step " << step << " takes no tap";
    if (auto tapped = click(t, *where); !tapped) return tapped;
    if (!framesUntil([&] { return !showing(step); }, 5000)) {
      return ::testing::AssertionFailure() << "the tap did not move step " << step << " on";
    }
    if (panel() && panel()->keyboard && !panel()->keyboard->CharacterPlaceholder->GetCharactersList().empty()) {
      return ::testing::AssertionFailure() << "the tap on step " << step << " typed on the keyboard";
    }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult tapRings(int firstStep, int count) {
    for (int step = firstStep; step < firstStep + count; ++step) {
      if (auto tapped = tapStep(step, true); !tapped) return tapped;
    }
    return ::testing::AssertionSuccess();
  }
  // The player's own word: each letter's key tapped, then the submit key.
  ::testing::AssertionResult typeWord(const std::vector<std::string>& word) {
    PhysicalKeyboard& keyboard = *panel()->keyboard;
    for (const auto& letter : word) {
      engine::GameObject* key = keyboard.GetKeyObject(letter);
      if (!key) return ::testing::AssertionFailure() << "no key " << letter;
      if (auto tapped = click(t, *key); !tapped) return tapped;
    }
    if (keyboard.CharacterPlaceholder->GetCharactersList().size() != word.size()) {
      return ::testing::AssertionFailure() << "the keys did not type the word";
    }
    return click(t, keyboard.submitWordButton->gameObject());
  }
  bool won() {
    const auto& result = *panel()->EndResult();
    return std::any_of(result.winners.begin(), result.winners.end(), [&](const auto& u) { return u.userId == me(); });
  }
  // The results panel's button back to the menu, once it takes taps.
  ::testing::AssertionResult backToMenu() {
    Panels::EndGameModalPanel* results = nullptr;
    if (!framesUntil([&] {
          results = t.engine().findObjectOfType<Panels::EndGameModalPanel>();
          return results && results->okButton && results->okButton->isActiveAndEnabled() &&
                 results->okButton->interactable();
        }, 20000)) {
      return ::testing::AssertionFailure() << "the results panel takes no tap";
    }
    frames(60);
    if (auto tapped = click(t, *results->okButton); !tapped) return tapped;
    if (!framesUntil([&] { return menu() != nullptr; }, 20000)) {
      return ::testing::AssertionFailure() << "the menu is not shown after the results";
    }
    return ::testing::AssertionSuccess();
  }

  // --- The menu and its chest tutorials.
  MainMenuPanel* menu() {
    MainMenuPanel* found = t.engine().findObjectOfType<MainMenuPanel>();
    return found && found->gameObject().activeInHierarchy() ? found : nullptr;
  }
  // The popups that open by themselves over the menu: the player closes them.
  void closePopups() {
    if (auto* offers = t.engine().findObjectOfType<SpecialOffersPopup>(); offers && offers->IsOpen()) {
      offers->DisablePopup();
      frames(60);
    }
    if (auto* rate = t.engine().findObjectOfType<Menu::Pages::RateUsView>(); rate && rate->PromptShown()) {
      rate->ClosePrompt(true);
      frames(60);
    }
  }
  engine::GameObject* overlay(const char* name) { return tutorialtest::shownOverlay(t.engine(), name); }
  engine::ui::Button* ring(const char* name) { return tutorialtest::overlayRing(t.engine(), name); }
  ::testing::AssertionResult tapRing(const char* name) {
    if (!framesUntil([&] { return ring(name) != nullptr; }, 30000)) {
      return ::testing::AssertionFailure() << "the overlay " << name << " rings nothing";
    }
    frames(40);
    if (auto tapped = click(t, *ring(name)); !tapped) return tapped;
    if (!framesUntil([&] { return overlay(name) == nullptr; }, 5000)) {
      return ::testing::AssertionFailure() << "the tap on the ring of " << name << " did not end its step";
    }
    return ::testing::AssertionSuccess();
  }
  // The play button, free of any step: the match it asks for is of `mode`.
  ::testing::AssertionResult play(int mode) {
    closePopups();
    MainMenuPanel* shown = menu();
    if (!shown || !shown->matchMakeBTN) return ::testing::AssertionFailure() << "no play button";
    const std::size_t before = matchRequests().size();
    if (auto tapped = click(t, *shown->matchMakeBTN); !tapped) return tapped;
    if (!framesUntil([&] { return matchRequests().size() > before; }, 20000)) {
      return ::testing::AssertionFailure() << "no match asked for";
    }
    const std::string request = matchRequests().back();
    if (request.find("\"GameMode\":" + std::to_string(mode)) == std::string::npos) {
      return ::testing::AssertionFailure() << "the play button asked for " << request;
    }
    return ::testing::AssertionSuccess();
  }

  // --- What the server holds.
  std::vector<std::string> operationBodies(const char* name) {
    const json::Tree reply = control.post("operations", json::Tree::parse("{\"userId\": \"" + me() + "\"}"));
    std::vector<std::string> out;
    for (const auto& op : reply["operations"]) {
      if (op["name"] == name && op["body"].is_string()) out.push_back(op["body"].get<std::string>());
    }
    return out;
  }
  std::vector<std::string> matchRequests() { return operationBodies("MatchMakeRequest"); }
  // The player's words in each of its matches, as the server played them.
  std::vector<std::vector<std::string>> wordsPlayed() {
    std::vector<std::vector<std::string>> out;
    const json::Tree reply = control.get("games");
    for (const auto& game : reply["games"]) {
      for (const auto& player : game["players"]) {
        if (player["userId"] != me()) continue;
        std::vector<std::string> words;
        for (const auto& word : player["words"]) words.push_back(word.get<std::string>());
        out.push_back(words);
      }
    }
    return out;
  }

  int tutorial_ = 1;
};

TEST_F(NewPlayerJourney, SignsUpAndPlaysTheTutorialsToTheThirdMatchsKeyLimiterCard) {
  matchSettings(30000, true);
  boot();

  // The first tutorial match, straight from the sign-up.
  ASSERT_TRUE(framesUntil([&] { return showing(0); }, 60000)) << engine::testing::dumpScene(t.engine());
  ASSERT_TRUE(tapStep(0));
  ASSERT_TRUE(tapRings(1, 5));
  ASSERT_TRUE(framesUntil([&] { return panel()->UserVirtualKeyboards.at(0)->HasBeenFilled; }))
      << "the server's word is not on the board";
  for (int step : {6, 7, 8, 9, 10}) ASSERT_TRUE(tapStep(step));
  ASSERT_TRUE(framesUntil([&] { return panel()->currentTurnCache >= 3 && panel()->IsPlayerTurn(); }));
  ASSERT_TRUE(typeWord({"ب", "ت", "ک", "ه"}));
  ASSERT_TRUE(tapStep(11));
  ASSERT_TRUE(tapRings(12, 5));
  ASSERT_TRUE(tapStep(17));
  ASSERT_TRUE(framesUntil([&] { return panel()->MatchEnded(); }));
  EXPECT_TRUE(won());
  EXPECT_EQ(stored(kFirstGame), 1);
  ASSERT_TRUE(backToMenu());

  // The menu: the rewards bar's first reward, then the play button.
  ASSERT_TRUE(tapRing(ChestsFirstTutorialStep0Prefab::TemplateName)) << engine::testing::dumpScene(t.engine());
  EXPECT_EQ(stored(kChestsBarStep), 1);
  ASSERT_TRUE(tapRing(ChestsFirstTutorialStepPrefab::TemplateName));
  EXPECT_EQ(stored(kChestsFirst), 1);

  // The second tutorial match: its turns left to run out up to turn 12,
  // where the last word's keys and submit key are ringed.
  matchSettings(1500, false);
  tutorial_ = 2;
  ASSERT_TRUE(play(3));
  for (int step : {0, 1, 2}) ASSERT_TRUE(tapStep(step, false, 60000));
  ASSERT_TRUE(framesUntil([&] { return panel()->currentTurnCache >= 12 && panel()->IsPlayerTurn(); }, 60000))
      << json::dump(control.get("games"));
  ASSERT_TRUE(tapRings(3, 5));
  ASSERT_TRUE(framesUntil([&] { return panel()->MatchEnded(); }));
  EXPECT_TRUE(won());
  EXPECT_EQ(stored(kSecondGame), 0) << "passed before its menu steps";
  ASSERT_TRUE(backToMenu());
  closePopups();
  // The chests message (ringing the rewards bar's second reward once the bar
  // has it), then the avatar's ring.
  ASSERT_TRUE(tapStep(static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage)))
      << engine::testing::dumpScene(t.engine());
  ASSERT_TRUE(tapStep(static_cast<int>(SecondGamePlayTutorialState::ForceUsernameChangeMessage), true))
      << engine::testing::dumpScene(t.engine());
  EXPECT_EQ(stored(kSecondGame), 1);

  // The chests tab: the unlock button's ring, then the first chest opened.
  const auto pageShown = [&] { return CosmeticsPanel::Instance && CosmeticsPanel::Instance->Shown(); };
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Cosmetic));
  ASSERT_TRUE(framesUntil(pageShown, 20000)) << "the Cosmetic page opens";
  frames(60);
  closePopups();
  ASSERT_TRUE(click(t, *CosmeticsPanel::Instance->ChestTabButton));
  ASSERT_TRUE(framesUntil([&] {
    ChestViewPanel* view = ChestViewPanel::Instance();
    return view && view->gameObject().activeInHierarchy();
  }, 20000)) << "the chests tab opens";
  ASSERT_TRUE(tapRing(ChestsSecondTutorialStepPrefab::TemplateName));
  EXPECT_EQ(stored(kChestsSecond), 1);
  ChestViewPanel& view = *ChestViewPanel::Instance();
  closePopups();
  ASSERT_TRUE(click(t, *view.inventoryDetailHandler->singleUnlockButton->thisButton));
  ASSERT_TRUE(framesUntil([&] { return view.chestUnlockedModal->gameObject().activeInHierarchy(); }, 20000))
      << "the first chest opens";
  engine::ui::Button& confirm = *view.chestUnlockedModal->confirmButton;
  ASSERT_TRUE(framesUntil([&] { return confirm.interactable(); }, 10000));
  frames(30);
  ASSERT_TRUE(click(t, confirm));
  ASSERT_TRUE(framesUntil([&] { return !view.chestUnlockedModal->gameObject().activeSelf(); }, 5000));

  // The third tutorial match: after the opponent's first word, the ring on
  // the key-limiter card.
  matchSettings(30000, true);
  tutorial_ = 3;
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Home));
  ASSERT_TRUE(framesUntil([&] { return menu() != nullptr; }, 20000));
  frames(60);
  ASSERT_TRUE(play(5));
  ASSERT_TRUE(framesUntil([&] { return panel() && panel()->IsPlayerTurn() && panel()->keyboard; }, 30000));
  frames(60);
  ASSERT_TRUE(typeWord({"ب", "ت", "ک", "ه"}));
  ASSERT_TRUE(framesUntil([&] { return showing(0) && shownStep()->targetCopy; }, 30000))
      << "the key-limiter card is not ringed";
  EXPECT_EQ(shownStep()->targetCopy->name(), panel()->Deck()->GetPowerUp(PowerUpAbility::KEY_LIMITER)->name());
  ASSERT_TRUE(tapStep(0, true));
  EXPECT_EQ(stored(kThirdGame), 1);

  // The server played the words the rings spelt, and only the typed ones
  // came from the player's keys.
  const auto words = wordsPlayed();
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0], (std::vector<std::string>{"سلام", "بتکه", "کلمه"}));
  EXPECT_EQ(words[1], (std::vector<std::string>{"شروع"}));
  EXPECT_EQ(operationBodies("SubmitWord"),
            (std::vector<std::string>{R"(["ب","ت","ک","ه"])", R"(["ب","ت","ک","ه"])"}));
}

}  // namespace
