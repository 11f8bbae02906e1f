// The match screen's entrance animation and its information page.
#include <algorithm>

#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "match/panels/GamePanel.h"

namespace Panels {

namespace tw = engine::tween;

namespace {

constexpr float kHeaderStartScale = 1.26f;
constexpr double kHeaderDelay = 0.75;
constexpr double kHeaderSeconds = 0.5;
constexpr float kCardsStartSpacing = 30;
constexpr float kCardsSpacing = 100;
constexpr double kCardsSeconds = 0.75;
constexpr double kFadeSeconds = 1.0;
// The fades follow both the header and the cards.
constexpr double kFadeStart = kHeaderDelay + std::max(kHeaderSeconds, kCardsSeconds);

}  // namespace

void GamePanel::resolveEntranceReferences(const engine::CloneMap& map) {
  InfoPage = map.resolve(InfoPage);
  header = map.resolve(header);
  userInfosLayoutGroup = map.resolve(userInfosLayoutGroup);
  opponentHearts = map.resolve(opponentHearts);
  powerUpBorder = map.resolve(powerUpBorder);
}

void GamePanel::ApplyEarlyJuice() {
  earlyJuice_.kill();
  engine::ui::CanvasGroup* groups[] = {userHearts.get(), opponentHearts.get(), powerUpBorder.get()};
  for (auto* group : groups) {
    if (group) group->setAlpha(0);
  }
  if (auto* cards = userInfosLayoutGroup.get()) cards->setSpacing(kCardsStartSpacing);
  if (auto* top = header.get()) top->setLocalScale({kHeaderStartScale, kHeaderStartScale, kHeaderStartScale});

  // After a pause the header shrinks into place while the cards move apart;
  // once both are done the hearts and the power-up border fade in together.
  earlyJuice_ = tw::sequence();
  if (auto* top = header.get()) earlyJuice_.insert(kHeaderDelay, tw::scale(*top, 1.0f, kHeaderSeconds));
  if (auto* cards = userInfosLayoutGroup.get()) {
    earlyJuice_.insert(kHeaderDelay,
                       engine::ui::spacing(*cards, kCardsSpacing, kCardsSeconds).setEase(tw::Ease::OutBack));
  }
  for (auto* group : groups) {
    if (group) earlyJuice_.insert(kFadeStart, engine::ui::fade(*group, 1, kFadeSeconds).setEase(tw::Ease::InSine));
  }
  earlyJuice_.setTarget(this);
}

void GamePanel::ShowInfoPage() {
  if (auto* page = InfoPage.get()) page->setActive(true);
}

void GamePanel::InfoBackButtonAction() {
  BackButtonHandler* back = BackButtonHandler::Instance();
  if (!back) return;
  // One Back action per open page, however often the button is pressed.
  if (infoBackAction_ != 0) back->RemoveBackAction(infoBackAction_);
  infoBackAction_ = back->AddBackAction([screen = engine::Ref<GamePanel>(this)] {
    if (screen) screen->HideInfoPageBackButton();
  });
}

void GamePanel::HideInfoPageBackButton() {
  // Back has taken the action off the stack already.
  infoBackAction_ = 0;
  if (auto* page = InfoPage.get()) page->setActive(false);
}

void GamePanel::HideInfoPage() {
  // Only the page's own action: whatever another screen pushed stays.
  if (infoBackAction_ != 0) {
    if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction(infoBackAction_);
    infoBackAction_ = 0;
  }
  if (auto* page = InfoPage.get()) page->setActive(false);
}

}  // namespace Panels
