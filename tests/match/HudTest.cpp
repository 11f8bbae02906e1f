/*
 * Checks small match HUD widgets one at a time, without a match screen around them. Each test
 * declares a TestEngine before anything else, so it outlives the test's other locals, then builds
 * bare objects and assigns by hand the fields its widget needs. It then calls the widget's
 * methods, or shows its page, and reads the outcome back from sprites, colours, active flags,
 * callbacks or the sound log. Fades and delays are stepped with runFor, mostly a little past their
 * length so that rounding in the frame steps cannot decide the result.
 */
#include "core/managers/GameManager.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widgets.h"
#include "items/HealthIndicator.h"
#include "match/hud/SubmitButton.h"
#include "match/hud/TurnDedicator.h"
#include "match/hud/WordOutlineHandler.h"
#include "match/widgets/SmallEffectWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// The images stand in the same order as the indicator's own hearts, so index 0 is the heart that
// stays healthy longest. The pointers are plain views of components that belong to the scene
// objects.
struct Hearts {
  HealthIndicator* indicator;
  std::vector<ui::Image*> images;
};

// Sprites and images are assigned only after the component is added, so a test calls onEnable
// itself to get the first drawing with everything in place.
Hearts makeHearts(int count) {
  GameObject& go = GameObject::create("Hearts");
  auto& h = go.addComponent<HealthIndicator>();
  h.healthyHeartSprite = ui::Sprite{"Heart", "Hud", {}, {}, {}};
  h.damagedHeartSprite = ui::Sprite{"HeartBroken", "Hud", {}, {}, {}};
  Hearts out{&h, {}};
  for (int i = 0; i < count; ++i) {
    ui::Image& image = ui::createImage(go, "Heart" + std::to_string(i));
    h.hearts.emplace_back(image);
    out.images.push_back(&image);
  }
  return out;
}

// Sprite names from first heart to last, with an empty string for an image that has no sprite, so
// one comparison covers the whole row.
std::vector<std::string> faces(const Hearts& h) {
  std::vector<std::string> out;
  for (auto* image : h.images) out.push_back(image->sprite() ? image->sprite()->name : "");
  return out;
}

// Counts over the whole sound log, so the expected numbers add up within a test: 2 after the first
// loss, and still 2 when nothing new is lost.
int loseHeartSounds() {
  auto names = engine::AudioPlayLog::current().clipNames();
  return static_cast<int>(std::count(names.begin(), names.end(), "sfx_lose_heart"));
}

}  // namespace

// Losses are judged against the health drawn before, not against full health. From 3 to 1 the
// callback and the sound each come twice, once per heart; repeating 1 adds nothing; healing to 2
// and falling to 1 again adds one more, giving 3.
TEST(HealthIndicator, DrawsHealthAndMournsOnlyHeartsNewlyLost) {
  engine::testing::TestEngine t;
  Hearts h = makeHearts(3);
  h.indicator->onEnable();  // shown: all damaged
  EXPECT_EQ(faces(h), (std::vector<std::string>{"HeartBroken", "HeartBroken", "HeartBroken"}));
  InGameUser user;
  user.userId = "me";
  int lost = 0;
  h.indicator->OnHeartLost.add([&](const InGameUser& u) {
    EXPECT_EQ(u.userId, "me");
    ++lost;
  });
  h.indicator->UpdateHealthStatus(3, user, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(lost, 0);
  h.indicator->UpdateHealthStatus(1, user, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(faces(h), (std::vector<std::string>{"Heart", "HeartBroken", "HeartBroken"}));
  EXPECT_EQ(lost, 2);
  EXPECT_EQ(loseHeartSounds(), 2);
  h.indicator->UpdateHealthStatus(1, user, GameMode::PVP_TURN_BASE);  // the same status again
  EXPECT_EQ(lost, 2);
  EXPECT_EQ(loseHeartSounds(), 2);
  h.indicator->UpdateHealthStatus(2, user, GameMode::PVP_TURN_BASE);  // healed
  h.indicator->UpdateHealthStatus(1, user, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(lost, 3);

  // Health above the number of hearts fills the row and must not index past its end.
  h.indicator->UpdateHealthStatus(5, user, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(faces(h), (std::vector<std::string>{"Heart", "Heart", "Heart"}));
  // In the second tutorial zero health still leaves the first heart drawn healthy.
  h.indicator->UpdateHealthStatus(0, user, GameMode::Second_GamePlay_TUTORIAL);
  EXPECT_EQ(faces(h), (std::vector<std::string>{"Heart", "HeartBroken", "HeartBroken"}));
}

TEST(WordOutlineHandler, ColoursTheOutlineAndFadesIt) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::create("Outline");
  auto& group = go.addComponent<ui::CanvasGroup>();
  auto& outline = go.addComponent<WordOutlineHandler>();
  outline.canvasGroup = group;
  outline.coloringMap[OutlineColors::Red] = {1, 0, 0, 1};
  outline.coloringMap[OutlineColors::Green] = {0, 1, 0, 1};
  outline.ShowOutline(OutlineColors::Red, 0.5f);
  // The glow takes the mapped red but an alpha of 0.2, not the map's 1. It is set at once, while
  // the group's alpha still starts from 0 for the fade.
  EXPECT_EQ(outline.outlineMaterial->getColor("_GlowColor"), (engine::Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(group.alpha(), 0.0f);
  t.runFor(0.55);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  outline.ChangeColor(OutlineColors::Green, 0.3f);
  EXPECT_EQ(outline.GetCurrentOutlineColor(), OutlineColors::Green);
  t.runFor(0.35);
  EXPECT_EQ(outline.outlineMaterial->getColor("_OutlineColor"), (engine::Color{0, 1, 0, 1}));
  outline.ChangeColor(OutlineColors::Magenta, 0);  // not in the map: transparent black
  EXPECT_EQ(outline.outlineMaterial->getColor("_OutlineColor"), (engine::Color{0, 0, 0, 0}));
  outline.HideOutlines(0.2f);
  // The object must stay active while it fades, and is switched off only when the 0.2 s are over.
  EXPECT_TRUE(go.activeSelf());
  t.runFor(0.25);
  EXPECT_FALSE(go.activeSelf());
}

TEST(SubmitButton, StatesSwapTheSprites) {
  engine::testing::TestEngine t;
  GameObject& canvas = GameObject::create("Canvas");
  ui::Button& b = ui::createButton(canvas, "Submit");
  auto& submit = b.gameObject().addComponent<SubmitButton>();
  submit.button = b;
  submit.buttonImage = b.getComponent<ui::Image>();
  submit.defaultState = {ui::Sprite{"Mine", "", {}, {}, {}}, ui::Sprite{"MinePressed", "", {}, {}, {}}, {}};
  // This set has only a normal sprite. Switching to it must therefore clear the pressed sprite, or
  // MinePressed would show up on the opponent's look.
  submit.buttonStates[SubmitButtonState::Opponent] = {ui::Sprite{"Theirs", "", {}, {}, {}}, {}, {}};
  int clicks = 0;
  submit.AddListener([&] { ++clicks; });
  b.onClick();
  submit.RemoveAllListeners();
  // The second click comes after the listeners are gone, so the count stays at 1.
  b.onClick();
  EXPECT_EQ(clicks, 1);
  submit.SetButtonState(SubmitButtonState::Opponent);
  EXPECT_EQ(submit.buttonImage->sprite()->name, "Theirs");
  EXPECT_FALSE(b.spriteState().pressed);
  submit.SetButtonState(SubmitButtonState::PowerUpInvis);  // no set: the look stays
  EXPECT_EQ(submit.buttonImage->sprite()->name, "Theirs");
  submit.ResetToDefaultState();
  EXPECT_EQ(submit.buttonImage->sprite()->name, "Mine");
  EXPECT_EQ(b.spriteState().pressed->name, "MinePressed");
  submit.Disable();
  EXPECT_FALSE(b.interactable());
}

TEST(TurnDedicator, LooksForActiveAndPassedTurns) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::create("Turn");
  auto& turn = go.addComponent<Modules::GamePlay::Keyboard::TurnDedicator>();
  turn.State = ui::createImage(go, "State");
  turn.Icon = ui::createImage(go, "Icon");
  turn.ActiveTurnIcon = ui::Sprite{"Arrow", "", {}, {}, {}};
  // The sign of the icon's horizontal scale tells the two sides apart: the same arrow is mirrored
  // by a negative x for false and turned back by a positive one for true.
  turn.IndicateAsActiveTurn(false);
  EXPECT_LT(turn.Icon->transform().localScale().x, 0.0f);
  turn.IndicateAsActiveTurn(true);
  EXPECT_GT(turn.Icon->transform().localScale().x, 0.0f);
  turn.IndicateAsPassedTurn();
  EXPECT_FALSE(turn.Icon->gameObject().activeSelf());
  // The passed turn has just hidden the icon, so this also proves that Initilize shows it again,
  // and in this mode hides the state image instead.
  turn.AsExclamationMark = true;
  turn.Initilize();
  EXPECT_FALSE(turn.State->gameObject().activeSelf());
  EXPECT_TRUE(turn.Icon->gameObject().activeSelf());
}

TEST(SmallEffectWidgets, CoinsConfettiAndAnimatorResets) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::create("Coins");
  auto& value = go.addComponent<RewardItemValue>();
  value.valueText = ui::createText(go, "Value");
  value.shadowText = ui::createText(go, "Shadow");
  auto& coins = go.addComponent<EndGameCoinReward>();
  coins.coinAmount = value;
  coins.SetAmount(0);
  EXPECT_EQ(value.valueText->text(), "0");
  coins.SetAmount(150);
  EXPECT_EQ(value.shadowText->text(), "150");

  GameObject& card = GameObject::create("Card");
  auto& animator = card.addComponent<ui::Animator>();
  GameObject& confetti = GameObject::create("Confetti", &card);
  confetti.setActive(false);
  auto& vfx = card.addComponent<GameModeVFXController>();
  vfx.anim = animator;
  vfx.confettiOpaqueParticle = confetti;
  vfx.PlayVFX();
  // Played twice without a stop between: each call must rebind the animator, so that the effect
  // starts from the beginning. Hence two "rebind" entries in the history.
  vfx.PlayVFX();
  EXPECT_TRUE(confetti.activeSelf());
  EXPECT_EQ(std::count(animator.history().begin(), animator.history().end(), "rebind"), 2);
  vfx.StopVFX();
  EXPECT_FALSE(confetti.activeSelf());
  EXPECT_FALSE(animator.enabled());

  GameObject& boxObject = GameObject::create("Box");
  auto& box = boxObject.addComponent<ui::Animator>();
  auto& last = boxObject.addComponent<LastCheckmarkAnimator>();
  last.PlayLastCheckmarkAnimation(box);
  // With the time scale at 0 a delay on the game clock would never end. The animation is still
  // missing after 4.5 s and there after 4.6 s, so the delay runs on unscaled time.
  t.engine().setTimeScale(0);
  t.runFor(4.5);
  auto played = [&] {
    return std::any_of(box.history().begin(), box.history().end(),
                       [](const std::string& h) { return h.rfind("play Checkmark", 0) == 0; });
  };
  EXPECT_FALSE(played());
  t.runFor(0.1);  // real time: the stopped game clock does not hold it
  EXPECT_TRUE(played());
}

// Each time its page is shown: the active mode's picture, none for a mode
// without one, and of the grey backgrounds exactly the active mode's.
TEST(SmallEffectWidgets, TheInfoPageShowsTheActiveModesPictureAndGreyBackground) {
  engine::testing::TestEngine t;
  GameObject& page = GameObject::create("InfoPage");
  // The page is hidden before the setter is added, so the first showing happens in the loop, when
  // the pictures and backgrounds are already filled in.
  page.setActive(false);
  auto& setter = page.addComponent<InfoPageSetter>();
  setter.InfoImage = &ui::createImage(page, "InfoImage");
  const std::map<GameMode, std::string> pictures{{GameMode::PVP_TURN_BASE, "Classic"},
                                                  {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "Knockout"}};
  for (const auto& [mode, name] : pictures) setter.gameModeInfoSprites[mode] = ui::Sprite{name, "Info", {}, {}, {}};
  const GameMode withGrey[] = {GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP,
                               GameMode::PVP_DIFFICULTY_FREE};
  for (GameMode mode : withGrey) setter.gameModeGreyBackgrounds[mode] = &GameObject::create("Grey", &page);

  // A mode with both, another with both, one with a grey background but no
  // picture, and one with neither.
  for (GameMode active : {GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP,
                          GameMode::PVP_DIFFICULTY_FREE, GameMode::PVP_TURN_BASE_REAL_REWARD}) {
    SCOPED_TRACE(static_cast<int>(active));
    Managers::GameManager::ChangeActiveGameMode(active);
    page.setActive(true);
    const auto& shown = setter.InfoImage->sprite();
    const auto picture = pictures.find(active);
    // The mode without a picture comes right after the knockout mode, so a sprite left over from
    // the previous showing would fail here.
    if (picture == pictures.end()) {
      EXPECT_FALSE(shown.has_value());
    } else {
      ASSERT_TRUE(shown.has_value());
      EXPECT_EQ(shown->name, picture->second);
    }
    for (const auto& [mode, grey] : setter.gameModeGreyBackgrounds) {
      EXPECT_EQ(grey->activeSelf(), mode == active) << "grey background of mode " << static_cast<int>(mode);
    }
    // Hidden again so that the next round's setActive(true) is a real change from hidden to shown.
    page.setActive(false);
  }
  // The active mode is set through a static call and outlives this test, so it is put back to the
  // classic one.
  Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
}
