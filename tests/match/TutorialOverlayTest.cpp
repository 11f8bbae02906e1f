// The three tutorial matches played as a player plays them: on the match
// screen's template, with the tutorials' overlay over it, every step moved on
// by a touch (a tap on the dimmed screen, or the highlighted key, submit key
// or card) and the statuses coming as the server sends them.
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
#include "engine/render/Renderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/testing/UiTesting.h"
#include "json/Tree.h"
#include "match/panels/GamePanel.h"
#include "network/Common/GameLinks.h"
#include "powerups/PowerUpDeckController.h"
#include "tests/support/ScreenLegibility.h"
#include "tutorials/GamePlayTutorialOverlay.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using engine::ui::testing::click;
using Modules::Network::Socket::IO::SocketIO3Response;
using Panels::GamePanel;
using Tutorial = GamePlayTutorialOverlay::Tutorial;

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
    TutorialMasterManager::Instance()->StartTutorials();
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    stack_ = &canvas.gameObject().addComponent<engine::PanelStack>();
    engine::GameObject::create("NotificationPusher", &canvas.gameObject()).addComponent<NotificationPusher>();
    highlighter = GamePlayTutorialOverlay::Build(nullptr).getComponent<GamePlayTutorialOverlay>();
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

  // The player's touches on the overlay, the keys and the submit key.
  ::testing::AssertionResult tap() { return click(t, *highlighter->tapArea); }
  ::testing::AssertionResult typeAndSend(const std::vector<std::string>& word) {
    for (const auto& letter : word) {
      if (auto pressed = click(t, key(letter)); !pressed) return pressed << " (letter " << letter << ")";
    }
    return click(t, submitKey());
  }
  // The brightness of two objects' centres on the screen, drawn with the
  // overlay and then without it.
  std::pair<std::pair<int, int>, std::pair<int, int>> centresWithAndWithoutOverlay(const engine::GameObject& a,
                                                                                   const engine::GameObject& b) {
    engine::render::Renderer renderer(540, 960);
    auto brightness = [&](const engine::GameObject& object) {
      const auto at = renderer.toPixels(object.transform().worldRect());
      const auto pixel = renderer.bitmap().pixel(static_cast<int>(at.x + at.width / 2), static_cast<int>(at.y + at.height / 2));
      return pixel.r + pixel.g + pixel.b;
    };
    renderer.renderScreen(t.engine());
    const int aWith = brightness(a), bWith = brightness(b);
    highlighter->gameObject().setActive(false);
    renderer.invalidate();
    renderer.renderScreen(t.engine());
    const int aWithout = brightness(a), bWithout = brightness(b);
    highlighter->gameObject().setActive(true);
    t.step();
    return {{aWith, aWithout}, {bWith, bWithout}};
  }
  bool shows(Tutorial tutorial, int step) const {
    return highlighter->shownTutorial() == tutorial && highlighter->shownStep() == step;
  }
  bool opponentRowDrawn(std::size_t row) const { return panel->OpponentVirtualKeyboards.at(row)->HasBeenFilled; }
  bool timerPaused() const { return panel->gameTimer->PauseState; }
  int passed(const char* key) const { return prefs_->getInt(key, 0); }

  engine::testing::TestEngine t;
  GamePlayTutorialOverlay* highlighter = nullptr;
  GamePanel* panel = nullptr;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  engine::PanelStack* stack_ = nullptr;
  std::function<std::string()> savedUserId_;
};

TEST_F(TutorialOverlayTest, TheFirstTutorialIsPlayedToItsEndAndThePlayerLosesNoTurn) {
  start(GameMode::First_GamePlay_TUTORIAL);
  status(1, "me", 0, 0);
  auto* tutorial = FirstGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(shows(Tutorial::First, 0));
  EXPECT_FALSE(highlighter->waitsForTarget());
  EXPECT_FALSE(highlighter->message->text().empty());
  EXPECT_TRUE(highlighter->hint->gameObject().activeInHierarchy());
  // The message covers the keyboard: a touch on a key reaches the overlay.
  EXPECT_FALSE(click(t, key("س")));
  ASSERT_TRUE(tap());

  // Turn 1: only the highlighted key takes a touch, and each press moves on.
  ASSERT_TRUE(shows(Tutorial::First, 1));
  EXPECT_TRUE(highlighter->waitsForTarget());
  // The step's text from the string table, not its key.
  EXPECT_NE(highlighter->message->text(), GamePlayTutorialOverlay::StepTextKey(Tutorial::First, 1));
  EXPECT_FALSE(highlighter->message->text().empty());
  // Drawn on the screen: every key but the highlighted one is dimmed.
  const auto [target, other] = centresWithAndWithoutOverlay(key("س"), key("ب"));
  EXPECT_EQ(target.first, target.second);
  EXPECT_LT(other.first, other.second * 0.7);
  EXPECT_FALSE(click(t, key("ب")));
  EXPECT_FALSE(tap());
  ASSERT_TRUE(typeAndSend({"س", "ل", "ا", "م"}));
  EXPECT_TRUE(panel->keyboard->wordSent());

  // Turn 2: the legend is read while the opponent plays; its word is held.
  ASSERT_TRUE(shows(Tutorial::First, 6));
  EXPECT_TRUE(timerPaused());
  status(2, "bot", 1, 0);
  status(3, "me", 1, 1);
  EXPECT_FALSE(opponentRowDrawn(0));
  ASSERT_TRUE(tap());
  ASSERT_TRUE(tap());
  ASSERT_TRUE(shows(Tutorial::First, 8));
  EXPECT_FALSE(timerPaused());
  EXPECT_FALSE(opponentRowDrawn(0));
  ASSERT_TRUE(tap());

  // Turn 3: the held word is drawn and the turn is the player's.
  ASSERT_TRUE(shows(Tutorial::First, 9));
  EXPECT_TRUE(opponentRowDrawn(0));
  EXPECT_TRUE(panel->IsPlayerTurn());
  ASSERT_TRUE(tap());
  ASSERT_TRUE(shows(Tutorial::First, 10));
  ASSERT_TRUE(tap());
  // The tutorial waits for the opponent's answer; nothing covers the keyboard.
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
  ASSERT_TRUE(typeAndSend({"ب", "ت", "ا", "ک"}));
  EXPECT_TRUE(panel->keyboard->wordSent());

  // Turn 5: the opponent's second word brings the last word, typed key by key.
  status(4, "bot", 2, 1);
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
  status(5, "me", 2, 2);
  ASSERT_TRUE(shows(Tutorial::First, 11));
  ASSERT_TRUE(tap());
  ASSERT_TRUE(typeAndSend({"ک", "ل", "م", "ه"}));
  EXPECT_TRUE(panel->keyboard->wordSent());

  // The closing message; its tap passes the tutorial.
  ASSERT_TRUE(shows(Tutorial::First, 17));
  EXPECT_EQ(passed("FirstGamePlayTutorialUniqueKey_IsPassed"), 0);
  ASSERT_TRUE(tap());
  EXPECT_EQ(passed("FirstGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_TRUE(tutorial->isPassed);
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
  EXPECT_FALSE(highlighter->tapArea->activeSelf());
  for (const auto& shade : highlighter->shades) EXPECT_FALSE(shade->activeSelf());
}

TEST_F(TutorialOverlayTest, TheFirstTutorialsMessagesCanBeRead) {
  start(GameMode::First_GamePlay_TUTORIAL);
  status(1, "me", 0, 0);
  ASSERT_TRUE(shows(Tutorial::First, 0));
  t.runFor(1.0);
  auto problems = screencheck::check(t.engine(), highlighter->gameObject());
  EXPECT_TRUE(problems.empty()) << "the welcome:" << screencheck::join(problems);
  ASSERT_TRUE(tap());
  ASSERT_TRUE(shows(Tutorial::First, 1));
  t.runFor(1.0);
  problems = screencheck::check(t.engine(), highlighter->gameObject());
  EXPECT_TRUE(problems.empty()) << "the first key's step:" << screencheck::join(problems);
}

TEST_F(TutorialOverlayTest, TheSecondTutorialWaitsForTheMatchAfterItsMessagesAndTheWarning) {
  start(GameMode::Second_GamePlay_TUTORIAL);
  status(1, "me", 0, 0);
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(shows(Tutorial::Second, 0));
  status(2, "bot", 1, 0);
  status(3, "me", 1, 1);
  EXPECT_FALSE(opponentRowDrawn(0));
  ASSERT_TRUE(tap());
  ASSERT_TRUE(shows(Tutorial::Second, 1));
  ASSERT_TRUE(tap());
  t.step();
  // The held word goes on; the warning is not shown before a heart is lost.
  EXPECT_TRUE(opponentRowDrawn(0));
  EXPECT_EQ(tutorial->currentStepIndex, 1);
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);

  status(5, "me", 2, 2);
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
  status(6, "bot", 3, 2, 0);
  ASSERT_TRUE(shows(Tutorial::Second, 2));
  ASSERT_TRUE(tap());
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
  EXPECT_EQ(tutorial->currentStepIndex, 2);

  // Turn 12, the player's: the last word key by key; the tutorial then
  // waits for the rest of the match, and the main menu shows its two messages.
  status(12, "me", 5, 6, 0);
  ASSERT_TRUE(shows(Tutorial::Second, 3));
  ASSERT_TRUE(typeAndSend({"ش", "ر", "و", "ع"}));
  EXPECT_EQ(tutorial->currentStepIndex, 7);
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
  tutorial->GoToAndStartStep(static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage));
  t.step();
  ASSERT_TRUE(shows(Tutorial::Second, 8));
  ASSERT_TRUE(tap());
  ASSERT_TRUE(shows(Tutorial::Second, 9));
  ASSERT_TRUE(tap());
  EXPECT_EQ(passed("SecondGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
}

// With a key-limiter card in the deck, or without one (the step then
// waits for a tap).
class ThirdTutorialOverlayTest : public TutorialOverlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ThirdTutorialOverlayTest, TheThirdTutorialEndsWhenTheKeyLimiterIsPressedOrOnATapWithoutIt) {
  const bool pressable = GetParam();
  start(GameMode::Third_GamePlay_Tutorial);
  // The screen's own deck, with or without its key-limiter card.
  PowerUpDeckController* deck = panel->Deck();
  ASSERT_NE(deck, nullptr);
  engine::GameObject* limiter = deck->GetPowerUp(PowerUpAbility::KEY_LIMITER);
  ASSERT_NE(limiter, nullptr);
  engine::ui::Button& button = *limiter->getComponent<PowerUpCardView>()->button;
  if (!pressable) {
    std::erase_if(deck->cards, [](const auto& card) { return card->Ability() == PowerUpAbility::KEY_LIMITER; });
  }
  status(1, "me", 0, 0);
  status(2, "bot", 1, 0);
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
  status(3, "me", 1, 1);
  ASSERT_NE(ThirdGamePlayTutorialManager::Instance(), nullptr);
  ASSERT_TRUE(shows(Tutorial::Third, 0));
  EXPECT_TRUE(timerPaused());
  EXPECT_EQ(highlighter->waitsForTarget(), pressable);
  if (pressable) {
    EXPECT_FALSE(tap());
    button.onClick();
    t.step();
  } else {
    ASSERT_TRUE(tap());
  }
  EXPECT_EQ(passed("ThirdGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_FALSE(timerPaused());
  EXPECT_EQ(highlighter->shownTutorial(), Tutorial::None);
}

INSTANTIATE_TEST_SUITE_P(Card, ThirdTutorialOverlayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithTheCard" : "WithoutTheCard");
                         });

}  // namespace
