#include "tournaments/boards/FakeUserCardController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "network/ServerAndData/UserData.h"

void FakeUserCardController::onEnable() {
  if (list) {
    if (auto* scroll = list->getComponent<engine::ui::ScrollRect>()) {
      scrolled_ = scroll->onValueChanged += [this](engine::Vec2) { follow(); };
    }
  }
  SetupFakeCards();
}

void FakeUserCardController::onDisable() {
  scrolled_ = {};
  showCopies(false, false);
}

void FakeUserCardController::SetupFakeCards() {
  ownIndex_ = -1;
  showCopies(false, false);
  if (!DataProvider) return;
  const std::string me = ServerAndData::UserData::LoadUserId();
  auto& rows = DataProvider->GetData();
  for (std::size_t i = 0; i < rows.size() && !me.empty(); ++i) {
    if (rows[i].UserID != me) continue;
    ownIndex_ = static_cast<int>(i);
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
  const bool above = top + list->rowHeight() <= scrolled;
  const bool below = top >= scrolled + viewHeight;
  showCopies(above, below);
}

void FakeUserCardController::showCopies(bool top, bool bottom) {
  if (topCard) topCard->gameObject().setActive(top);
  if (botCard) botCard->gameObject().setActive(bottom);
}

void FakeUserCardController::onCloned(const engine::CloneMap& map) {
  topCard = map.resolve(topCard);
  botCard = map.resolve(botCard);
  DataProvider = map.resolve(DataProvider);
  list = map.resolve(list);
}
