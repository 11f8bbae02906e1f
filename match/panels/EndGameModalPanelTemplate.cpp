// The scene objects of the results panel, as an editor would lay them out on
// the 1080x1920 reference screen.
#include "core/widgets/ButtonLook.h"
#include "core/widgets/ScreenColours.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widgets.h"
#include "items/RewardItemValue.h"
#include "match/panels/EndGameModalPanel.h"

namespace Panels {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// The other builders here start from this: the object is created under its parent first, then
// positioned and sized in units of the reference screen.
GameObject& placed(GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  GameObject& go = GameObject::create(std::move(name), &parent);
  go.transform().setAnchoredPosition(at);
  go.transform().setSize(size);
  return go;
}

// Text left at its default stays empty until the panel fills it in at run time. Digits are
// switched to Persian here, so a number set later needs no conversion by its caller.
ui::Text& label(GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size, float fontSize,
                std::string_view text = "") {
  ui::Text& t = placed(parent, std::move(name), at, size).addComponent<ui::Text>();
  t.setText(text);
  t.setFontSize(fontSize);
  t.setAlignment(ui::TextAlignment::Center);
  t.setPersianDigits(true);
  return t;
}

ui::Sprite sprite(std::string name, engine::Color averageColor = engine::Color::white()) {
  // The colour is assigned afterwards because the aggregate leaves the remaining fields empty.
  // White is the default; the two backgrounds pass a surface colour instead.
  ui::Sprite s{std::move(name), "EndGame", {}, {}, {}};
  s.averageColor = averageColor;
  return s;
}

// The coins earned: a number in three text layers.
EndGameCoinReward& coinReward(GameObject& area) {
  GameObject& go = placed(area, "CoinReward", {0, 0}, {300, 90});
  go.addComponent<ui::Image>().setSprite(sprite("Coin"));
  auto& value = go.addComponent<RewardItemValue>();
  // The three layers share size and font, and only the shadow is moved: from {40, 0} to {42, -3},
  // two units right and three down. Move one layer and the others must follow, or the number looks
  // doubled.
  value.overlayText = &label(go, "Overlay", {40, 0}, {200, 80}, 48);
  value.shadowText = &label(go, "Shadow", {42, -3}, {200, 80}, 48);
  value.valueText = &label(go, "Value", {40, 0}, {200, 80}, 48);
  auto& reward = go.addComponent<EndGameCoinReward>();
  reward.coinAmount = &value;
  // The area around it is switched off as well at the end of the build, so showing the coins takes
  // both objects.
  go.setActive(false);
  return reward;
}

// Fills in two owners at once: the ad component gets its button and group, while the value and
// label texts go to the panel. The panel component must therefore exist before this is called.
RewardedAdButton& adButton(GameObject& root, EndGameModalPanel& panel) {
  ui::Button& button = ui::createButton(root, "RewardedAdButton");
  button.gameObject().transform().setAnchoredPosition({0, -450});
  button.gameObject().transform().setSize({560, 120});
  auto& ad = button.gameObject().addComponent<RewardedAdButton>();
  ad.placement = "GameResult";
  ad.button = &button;
  ad.group = &button.gameObject().addComponent<ui::CanvasGroup>();
  panel.rewardedAdValue = &label(button.gameObject(), "Value", {160, 0}, {160, 80}, 40);
  panel.rewardedAdText = &label(button.gameObject(), "Label", {-80, 0}, {300, 80}, 40, EndGameModalPanel::ClaimText);
  widgets::secondaryButton(button);
  button.gameObject().setActive(false);
  return ad;
}

GameObject& build(GameObject* parent) {
  // Lives until the function returns, so the batch spans the creation of all objects and the
  // wiring of the panel's fields.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  GameObject& root = GameObject::create(EndGameModalPanel::TemplateName, parent);
  root.transform().stretch(0, 0, 0, 0);
  // Fades in over the match screen.
  root.addComponent<engine::Panel>().transition = engine::PanelTransition::Fade;
  // Black at 60 percent over the whole stretched root dims the match behind the card.
  root.addComponent<ui::Image>().setColor({0, 0, 0, 0.6f});
  auto& panel = root.addComponent<EndGameModalPanel>();

  // The card is only a backdrop: the pieces below are children of the root, not of the card, so
  // moving or resizing it leaves them where they are.
  GameObject& card = placed(root, "Modal", {0, 0}, {960, 1500});
  // Dark, as the match screen: the labels are light.
  ui::Image& cardImage = card.addComponent<ui::Image>();
  cardImage.setSprite(sprite("ModalBackground", widgets::kSurfaceDeep));

  panel.resultImage = &ui::createImage(root, "ResultImage");
  panel.resultImage->gameObject().transform().setAnchoredPosition({0, 620});
  panel.resultImage->gameObject().transform().setSize({600, 180});
  // Kept in the order win, draw, lose; reordering the list changes which picture a position gives.
  panel.resultSprite = {sprite("Win"), sprite("Draw"), sprite("Lose")};

  panel.userInfoBuilder = &InfoBuilder::Create(&root, "UserInfo");
  panel.userInfoBuilder->gameObject().transform().setAnchoredPosition({230, 260});
  panel.opponentInfoBuilder = &InfoBuilder::Create(&root, "OpponentInfo");
  panel.opponentInfoBuilder->gameObject().transform().setAnchoredPosition({-230, 260});
  for (InfoBuilder* builder : {panel.userInfoBuilder.get(), panel.opponentInfoBuilder.get()}) {
    // A card may come without a health indicator, hence the check; where there is one, the results
    // hide it.
    if (builder->healthIndicator) builder->healthIndicator->gameObject().setActive(false);
  }

  GameObject& word = placed(root, "MainWord", {0, -30}, {600, 120});
  ui::Image& wordImage = word.addComponent<ui::Image>();
  wordImage.setSprite(sprite("WordBackground", widgets::kWell));
  panel.mainWordText = &label(word, "Text", {0, 0}, {560, 110}, 72);

  GameObject& reward = placed(root, "EndGameReward", {0, -200}, {600, 120});
  // The panel keeps three handles on the same reward: the component, its own object, and the
  // surrounding area.
  panel.coinRewardItem = &coinReward(reward);
  panel.endGameCoinReward = &panel.coinRewardItem->gameObject();
  reward.setActive(false);
  panel.EndGameReward = &reward;

  panel.knockoutCupEndGameResult = &KnockoutCupEndGameResult::Build(root, {0, -330});
  panel.rewardedAdButton = &adButton(root, panel);

  ui::Button& ok = ui::createButton(root, "OkButton", "تایید");
  // Inside the modal's card, near its bottom edge.
  ok.gameObject().transform().setAnchoredPosition({0, -620});
  // At y -620 and 120 high the button spans -680 to -560, which leaves 70 units to the card's
  // lower edge at -750.
  ok.gameObject().transform().setSize({420, 120});
  widgets::primaryButton(ok);
  panel.okButton = &ok;
  // The same object as okButton, seen through its image: hiding or disabling one affects the
  // other.
  panel.acceptButton = ok.gameObject().getComponent<ui::Image>();

  panel.gameModesWithoutRankHandler = {GameMode::First_GamePlay_TUTORIAL, GameMode::Second_GamePlay_TUTORIAL,
                                       GameMode::Third_GamePlay_Tutorial, GameMode::PVP_DIFFICULTY_FREE};
  for (GameMode mode : {GameMode::PVP_TURN_BASE, GameMode::First_GamePlay_TUTORIAL, GameMode::Second_GamePlay_TUTORIAL,
                        GameMode::Third_GamePlay_Tutorial, GameMode::PVP_TURN_BASE_REAL_REWARD,
                        GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, GameMode::PVP_DIFFICULTY_FREE}) {
    // Each listed mode gets its own entry, all equal for now; a mode missing from the list gets no
    // entry here.
    panel.acceptButtonDelay[mode] = 1.0f;
  }
  return root;
}

}  // namespace

// Registers the function, not a finished panel: the objects come into being when build is called
// with a parent.
void EndGameModalPanel::AddTemplate(engine::Resources& resources) { resources.add(TemplateName, &build); }

}  // namespace Panels
