/*
 * Draws the avatar preview from the stored user cosmetics on enable and again on each user data
 * update. The connection made in onEnable is dropped in onDisable, so a disabled view does not
 * rebuild its preview.
 */
#include "items/cosmetics/CosmeticsView.h"

#include "network/ServerAndData/UserData.h"

using ServerAndData::UserData;

void CosmeticsView::drawPreview() {
  if (builder) builder->Build(UserData::GetUserCosmetics(), false);
}

void CosmeticsView::onEnable() {
  drawPreview();
  // The preview follows each equip's answer.
  engine::Ref<CosmeticsView> self(this);
  userUpdated_ = UserData::OnUserDataUpdate += [self](const ::User&) {
    if (self) self->drawPreview();
  };
  if (tabChanger) tabChanger->SetCurrentIndex(0, false);
}

void CosmeticsView::onDisable() { userUpdated_.disconnect(); }

void CosmeticsView::onCloned(const engine::CloneMap& map) {
  builder = map.resolve(builder);
  tabChanger = map.resolve(tabChanger);
}
