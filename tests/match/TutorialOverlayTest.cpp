// The three tutorial matches played as a player plays them: on the match
// screen's template, each step shown through its presentation's overlay and
// moved on by a tap on it (on the ring around a copy of the step's key,
// submit key or card, or anywhere for a step without one), which presses
// nothing underneath; the statuses come as the server sends them and draw
// the words in the rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "KeyboardFixture.h"
#include "MatchScreenFixture.h"
#include "core/PlayerPrefsUtility.h"
#include "core/modals/ModalTemplates.h"
#include "core/modals/NotificationPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/testing/UiTesting.h"
#include "json/Tree.h"
#include "match/panels/GamePanel.h"
#include "network/Common/GameLinks.h"
#include "powerups/PowerUpDeckController.h"
#include "tests/support/GamePlayTutorialSteps.h"
#include "tests/support/ScreenLegibility.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using engine::ui::testing::click;
using Modules::Network::Socket::IO::SocketIO3Response;
using Panels::GamePanel;
using tutorialtest::showsStep;

// The keyboard of these matches: the letters of the tutorials' words and a few more.
const std::vector<std::string> kLetters{"س", "ل", "ا", "م", "ک", "ه", "ب", "ت", "ش", "ر", "و", "ع"};

class TutorialOverlayTest : public ::testing::Test {
 public:
  TutorialOverlayTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("tutorial-overlay-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    prefs_ = std::make_unique<engine::PreferenceStore>(dir_);
    PlayerPrefsUtility::SetStore(prefs_.get());
    Managers::GameManager::CurrentGameLanguage = Managers::GameLanguage::Persian;
    std::vector<LetterData> letters;
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
      letters.push_back(matchtest::letter("L" + std::to_string(10 + i), kLetters[i], static_cast<KeyboardRow>(i % 3)));
    }
    matchtest::setLetters(std::move(letters));
    auto& links = Modules::Network::Common::GameLinks::Get();
    savedUserId_ = links.userId;
    links.userId = [] { return std::string("me"); };
    t.clock().setUtc(*json::parseDateTime(matchtest::MatchScreenFixture::kStart));
    addModalTemplates(engine::Resources::current());
    GamePanel::AddTemplate(engine::Resources::current());
    tutorialtest::addConfigurers();
    TutorialStepPrefab::AddTemplates(engine::Resources::current());
    TutorialMasterManager::Instance()->StartTutorials();
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    stack_ = &canvas.gameObject().addComponent<engine::PanelStack>();
    engine::GameObject::create("NotificationPusher", &canvas.gameObject()).addComponent<NotificationPusher>();
    t.step();
  }
  ~TutorialOverlayTest() override {
    Modules::Network::Common::GameLinks::Get().userId = savedUserId_;
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
    Managers::LetterManager::Letters.clear();
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir_);
  }

  void start(GameMode mode) {
    Managers::GameManager::ChangeActiveGameMode(mode);
    auto pushed = stack_->push(GamePanel::TemplateName);
    ASSERT_TRUE(pushed);
    panel = pushed->getComponent<GamePanel>();
    ASSERT_NE(panel, nullptr);
    t.step();
  }
  // A status as the server sends it (see MatchScreenFixture::status), with this keyboard.
  void status(int turn, const char* turnUser, int mine, int theirs, int myHealth = 3) {
    auto tree = json::parse(matchtest::MatchScreenFixture::status(turn, turnUser, mine, theirs, myHealth));
    ASSERT_TRUE(tree);
    json::Tree keys = json::Tree::array();
    for (const auto& letter : kLetters) keys.push_back(letter);
    (*tree)["activeKeys"] = keys;
    panel->OnGameStatus(SocketIO3Response{200, "GameCurrentStatus", json::dump(*tree)});
    t.step();
  }
  engine::GameObject& key(const std::string& letter) {
    engine::GameObject* found = panel->keyboard->GetKeyObject(letter);
    EXPECT_NE(found, nullptr) << letter;
    return found ? *found : panel->gameObject();
  }
  engine::GameObject& submitKey() { return panel->keyboard->submitWordButton->gameObject(); }

  // The player's touches on the shown step (its ring, or the screen), the keys and the submit key.
  template <typename Manager>
  ::testing::AssertionResult tap(const Manager* manager) {
    TutorialStepPrefab* shown = tutorialtest::shown(manager);
    if (!shown) return ::testing::AssertionFailure() << "no step is shown";
    engine::GameObject* where = tutorialtest::tapTarget(*shown);
    if (!where) return ::testing::AssertionFailure() << "the shown step takes no tap";
    return click(t, *where);
  }
  ::testing::AssertionResult typeAndSend(const std::vector<std::string>& word) {
    for (const auto& letter : word) {
      if (auto pressed = click(t, key(letter)); !pressed) return pressed << " (letter " << letter << ")";
    }
    return click(t, submitKey());
  }
  // Taps through the ringed keys or submit key of `steps`: each ring is
  // around a copy of its target, lies over the target, and its tap types nothing.
  template <typename Manager>
  void tapRings(const Manager* manager, int firstStep, const std::vector<engine::GameObject*>& targets) {
    int step = firstStep;
    for (engine::GameObject* target : targets) {
      ASSERT_TRUE(showsStep(manager, step)) << "step " << step;
      TutorialStepPrefab& shown = *tutorialtest::shown(manager);
      ASSERT_NE(shown.targetCopy.get(), nullptr) << "step " << step << " rings no copy of its target";
      EXPECT_EQ(shown.targetCopy->name(), target->name());
      const engine::Vec2 ring = shown.highlighter->transform().worldRect().center();
      const engine::Vec2 under = target->transform().worldRect().center();
      EXPECT_NEAR(ring.x, under.x, 1) << "step " << step;
      EXPECT_NEAR(ring.y, under.y, 1) << "step " << step;
      // Everything else is covered: the key beside it takes no touch.
      EXPECT_FALSE(click(t, key("ب"))) << "step " << step;
      ASSERT_TRUE(tap(manager)) << "step " << step;
      EXPECT_TRUE(typed().empty()) << "the ring of step " << step << " typed on the keyboard";
      EXPECT_FALSE(panel->keyboard->wordSent()) << "the ring of step " << step << " sent a word";
      ++step;
    }
  }
  std::vector<std::string> typed() const { return panel->keyboard->CharacterPlaceholder->GetCharactersList(); }
  // No step's overlay is left in the scene.
  bool noOverlayLeft() {
    t.step();
    return t.engine().findObjectsOfType<TutorialStepPrefab>(true).empty();
  }
  bool opponentRowDrawn(std::size_t row) const { return panel->OpponentVirtualKeyboards.at(row)->HasBeenFilled; }
  bool timerPaused() const { return panel->gameTimer->PauseState; }
  int passed(const char* key) const { return prefs_->getInt(key, 0); }

  engine::testing::TestEngine t;
  GamePanel* panel = nullptr;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  engine::PanelStack* stack_ = nullptr;
  std::function<std::string()> savedUserId_;
};

TEST_F(TutorialOverlayTest, TheFirstTutorialsRingsPressNothingAndTheStatusesDrawTheWords) {
  start(GameMode::First_GamePlay_TUTORIAL);
  status(1, "me", 0, 0);
  auto* tutorial = FirstGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(showsStep(tutorial, 0));
  // The welcome covers the keyboard: a touch on a key reaches the overlay.
  EXPECT_FALSE(click(t, key("س")));
  ASSERT_TRUE(tap(tutorial));

  // Turn 1: the four keys and the submit key, each ringed in turn.
  tapRings(tutorial, 1, {&key("س"), &key("ل"), &key("ا"), &key("م"), &submitKey()});
  if (HasFatalFailure()) return;
  // The server plays the word: its status draws it in the player's row.
  EXPECT_FALSE(panel->UserVirtualKeyboards.at(0)->HasBeenFilled);
  status(2, "bot", 1, 0);
  EXPECT_TRUE(panel->UserVirtualKeyboards.at(0)->HasBeenFilled);

  // Turn 2: the legend is read while the opponent plays; its word is held.
  ASSERT_TRUE(showsStep(tutorial, 6));
  EXPECT_TRUE(timerPaused());
  status(3, "me", 1, 1);
  EXPECT_FALSE(opponentRowDrawn(0));
  ASSERT_TRUE(tap(tutorial));
  ASSERT_TRUE(tap(tutorial));
  ASSERT_TRUE(showsStep(tutorial, 8));
  EXPECT_FALSE(timerPaused());
  EXPECT_FALSE(opponentRowDrawn(0));
  ASSERT_TRUE(tap(tutorial));

  // Turn 3: the held word is drawn and the turn is the player's, who types
  // the second word on the keyboard once step 10 is read.
  ASSERT_TRUE(showsStep(tutorial, 9));
  EXPECT_TRUE(opponentRowDrawn(0));
  EXPECT_TRUE(panel->IsPlayerTurn());
  ASSERT_TRUE(tap(tutorial));
  ASSERT_TRUE(showsStep(tutorial, 10));
  ASSERT_TRUE(tap(tutorial));
  EXPECT_EQ(tutorialtest::shown(tutorial), nullptr);
  ASSERT_TRUE(typeAndSend({"ب", "ت", "ک", "ه"}));
  EXPECT_TRUE(panel->keyboard->wordSent());

  // Turn 5: the opponent's second word brings the last word, ringed key by key.
  status(4, "bot", 2, 1);
  EXPECT_EQ(tutorialtest::shown(tutorial), nullptr);
  status(5, "me", 2, 2);
  ASSERT_TRUE(showsStep(tutorial, 11));
  ASSERT_TRUE(tap(tutorial));
  tapRings(tutorial, 12, {&key("ک"), &key("ل"), &key("م"), &key("ه"), &submitKey()});
  if (HasFatalFailure()) return;

  // The closing message; its tap passes the tutorial and leaves no overlay.
  ASSERT_TRUE(showsStep(tutorial, 17));
  EXPECT_EQ(passed("FirstGamePlayTutorialUniqueKey_IsPassed"), 0);
  ASSERT_TRUE(tap(tutorial));
  EXPECT_EQ(passed("FirstGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_TRUE(tutorial->isPassed);
  EXPECT_TRUE(noOverlayLeft());
}

TEST_F(TutorialOverlayTest, TheFirstTutorialsMessagesCanBeRead) {
  start(GameMode::First_GamePlay_TUTORIAL);
  status(1, "me", 0, 0);
  auto* tutorial = FirstGamePlayTutorialManager::Instance();
  ASSERT_TRUE(showsStep(tutorial, 0));
  t.runFor(1.0);
  auto problems = screencheck::check(t.engine(), tutorialtest::shown(tutorial)->gameObject());
  EXPECT_TRUE(problems.empty()) << "the welcome:" << screencheck::join(problems);
  ASSERT_TRUE(tap(tutorial));
  ASSERT_TRUE(showsStep(tutorial, 1));
  t.runFor(1.0);
  problems = screencheck::check(t.engine(), tutorialtest::shown(tutorial)->gameObject());
  EXPECT_TRUE(problems.empty()) << "the first key's step:" << screencheck::join(problems);
}

TEST_F(TutorialOverlayTest, TheSecondTutorialWaitsForTheMatchAfterItsMessagesAndTheWarning) {
  start(GameMode::Second_GamePlay_TUTORIAL);
  status(1, "me", 0, 0);
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(showsStep(tutorial, 0));
  status(2, "bot", 1, 0);
  status(3, "me", 1, 1);
  EXPECT_FALSE(opponentRowDrawn(0));
  ASSERT_TRUE(tap(tutorial));
  ASSERT_TRUE(showsStep(tutorial, 1));
  ASSERT_TRUE(tap(tutorial));
  t.step();
  // The held word goes on; the warning is not shown before a heart is lost.
  EXPECT_TRUE(opponentRowDrawn(0));
  EXPECT_EQ(tutorial->currentStepIndex, 1);
  EXPECT_EQ(tutorialtest::shown(tutorial), nullptr);

  status(5, "me", 2, 2);
  EXPECT_EQ(tutorialtest::shown(tutorial), nullptr);
  status(6, "bot", 3, 2, 0);
  ASSERT_TRUE(showsStep(tutorial, 2));
  ASSERT_TRUE(tap(tutorial));
  EXPECT_EQ(tutorialtest::shown(tutorial), nullptr);
  EXPECT_EQ(tutorial->currentStepIndex, 2);

  // Turn 12, the player's: the last word's keys and submit key ringed in
  // turn; the tutorial then waits for the rest of the match, and the main
  // menu shows its two messages.
  status(12, "me", 5, 6, 0);
  tapRings(tutorial, 3, {&key("ش"), &key("ر"), &key("و"), &key("ع"), &submitKey()});
  if (HasFatalFailure()) return;
  EXPECT_EQ(tutorial->currentStepIndex, 7);
  EXPECT_EQ(tutorialtest::shown(tutorial), nullptr);
  tutorial->GoToAndStartStep(static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage));
  t.step();
  ASSERT_TRUE(showsStep(tutorial, 8));
  ASSERT_TRUE(tap(tutorial));
  ASSERT_TRUE(showsStep(tutorial, 9));
  ASSERT_TRUE(tap(tutorial));
  EXPECT_EQ(passed("SecondGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_TRUE(noOverlayLeft());
}

// With a key-limiter card in the deck (ringed, its copy inert), or without
// one (the step then takes a tap anywhere).
class ThirdTutorialOverlayTest : public TutorialOverlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ThirdTutorialOverlayTest, TheThirdTutorialEndsOnATapOnTheKeyLimitersRingOrAnywhereWithoutIt) {
  const bool withCard = GetParam();
  start(GameMode::Third_GamePlay_Tutorial);
  PowerUpDeckController* deck = panel->Deck();
  ASSERT_NE(deck, nullptr);
  engine::GameObject* limiter = deck->GetPowerUp(PowerUpAbility::KEY_LIMITER);
  ASSERT_NE(limiter, nullptr);
  int cardPressed = 0;
  limiter->getComponent<PowerUpCardView>()->button->onClick.add([&] { ++cardPressed; });
  if (!withCard) {
    std::erase_if(deck->cards, [](const auto& card) { return card->Ability() == PowerUpAbility::KEY_LIMITER; });
  }
  status(1, "me", 0, 0);
  status(2, "bot", 1, 0);
  EXPECT_EQ(ThirdGamePlayTutorialManager::Instance(), nullptr);
  status(3, "me", 1, 1);
  auto* tutorial = ThirdGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(showsStep(tutorial, 0));
  EXPECT_TRUE(timerPaused());
  TutorialStepPrefab& shown = *tutorialtest::shown(tutorial);
  EXPECT_EQ(shown.targetCopy.get() != nullptr, withCard);
  if (withCard) {
    auto* copyButton = shown.targetCopy->getComponent<engine::ui::Button>();
    ASSERT_NE(copyButton, nullptr);
    EXPECT_FALSE(copyButton->isInteractable()) << "the card's copy takes taps";
  }
  if (withCard) {
    // The ring's rim, beside the card's copy laid over it.
    const engine::Rect ring = shown.highlighter->transform().worldRect();
    const engine::Rect copy = shown.targetCopy->transform().worldRect();
    ASSERT_GT(ring.xMax(), copy.xMax());
    t.engine().module<engine::ui::Input>().queueClick({(ring.xMax() + copy.xMax()) / 2, ring.y + ring.height / 2});
    t.step();
  } else {
    ASSERT_TRUE(tap(tutorial));
  }
  EXPECT_EQ(cardPressed, 0) << "the tap pressed the card under the ring";
  EXPECT_EQ(passed("ThirdGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_FALSE(timerPaused());
  EXPECT_TRUE(noOverlayLeft());
}

INSTANTIATE_TEST_SUITE_P(Card, ThirdTutorialOverlayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithTheCard" : "WithoutTheCard");
                         });

}  // namespace
