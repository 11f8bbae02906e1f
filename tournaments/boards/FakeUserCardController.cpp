#include "tournaments/boards/FakeUserCardController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "network/ServerAndData/UserData.h"

void FakeUserCardController::onEnable() {
  if (list) {
    if (auto* scroll = list->getComponent<engine::ui::ScrollRect>()) {
      scrolled_ = scroll->onValueChanged += [this](engine::Vec2) { follow(); };
    }
  }
  SetupFakeCards();
}

void FakeUserCardController::lateUpdate() {
  if (ownIndex_ >= 0) follow();
}

void FakeUserCardController::onDisable() {
  scrolled_ = {};
  hideAtOnce();
}

// Tweens are stopped first, since a running one would go on changing the scale. One stopped
// halfway leaves a partial size, hence the reset to 1.
void FakeUserCardController::hideAtOnce() {
  for (auto* motion : {&topMotion_, &botMotion_}) motion->kill();
  topShown_ = botShown_ = false;
  for (LeaderBoardDetailCardPooledView* copy : {topCard.get(), botCard.get()}) {
    if (!copy) continue;
    copy->transform().setLocalScale({1, 1, 1});
    copy->gameObject().setActive(false);
  }
}

void FakeUserCardController::SetupFakeCards() {
  ownIndex_ = -1;
  hideAtOnce();
  if (!DataProvider) return;
  const std::string me = ServerAndData::UserData::LoadUserId();
  auto& rows = DataProvider->GetData();
  // An empty user id ends the search before the first row, so it can't match a row whose id is
  // empty too.
  for (std::size_t i = 0; i < rows.size() && !me.empty(); ++i) {
    if (rows[i].UserID != me) continue;
    ownIndex_ = static_cast<int>(i);
    // A reference into the provider's rows: the edits below change the list's own data, not just
    // the copies.
    LeaderBoardDetailPooledData& own = rows[i];
    own.UserName = ServerAndData::UserData::LoadUserName();
    own.Rank = ownIndex_ + 1;
    own.userCosmetic = ServerAndData::UserData::GetUserCosmetics();
    if (topCard) topCard->SetData(own);
    if (botCard) botCard->SetData(own);
    break;
  }
  follow();
}

void FakeUserCardController::follow() {
  if (ownIndex_ < 0 || !list) return showCopies(false, false);
  auto* scroll = list->getComponent<engine::ui::ScrollRect>();
  engine::Transform* content = scroll ? scroll->content() : nullptr;
  if (!content) return showCopies(false, false);
  const float stride = list->rowHeight() + list->spacing();
  const float scrolled = content->worldRect().yMax() - scroll->viewport().worldRect().yMax();
  const float top = static_cast<float>(ownIndex_) * stride;
  const float viewHeight = scroll->viewport().worldRect().height;
  // With rows of 100, spacing 10 and a window of 800, row 12 starts at 1320. Scrolled by 400 it is
  // below (1320 >= 1200), by 600 in view, by 1420 above (1420 <= 1420). A partly visible row
  // counts as in view.
  const bool above = top + list->rowHeight() <= scrolled;
  const bool below = top >= scrolled + viewHeight;
  showCopies(above, below);
}

void FakeUserCardController::showCopies(bool top, bool bottom) {
  showCopy(topCard.get(), topMotion_, topShown_, top);
  showCopy(botCard.get(), botMotion_, botShown_, bottom);
}

void FakeUserCardController::showCopy(LeaderBoardDetailCardPooledView* copy, engine::tween::Tween& motion,
                                      bool& wanted, bool shown) {
  // Already shown, hidden or on its way there: nothing to start.
  if (!copy || wanted == shown) return;
  wanted = shown;
  // A shrink left running would keep pulling the scale to 0 and then deactivate a copy that is
  // wanted again.
  motion.kill();
  engine::GameObject& object = copy->gameObject();
  engine::Transform& box = copy->transform();
  if (shown) {
    object.setActive(true);
    box.setLocalScale({0, 0, 1});
    motion = engine::tween::scale(box, 1, AnimationTime);
    motion.setTarget(&object);
    return;
  }
  engine::Ref<engine::GameObject> target(object);
  motion = engine::tween::scale(box, 0, AnimationTime);
  motion.setTarget(&object).onComplete([target] {
    if (!target) return;
    target->setActive(false);
    target->transform().setLocalScale({1, 1, 1});
  });
}

void FakeUserCardController::onCloned(const engine::CloneMap& map) {
  topCard = map.resolve(topCard);
  botCard = map.resolve(botCard);
  DataProvider = map.resolve(DataProvider);
  list = map.resolve(list);
}
