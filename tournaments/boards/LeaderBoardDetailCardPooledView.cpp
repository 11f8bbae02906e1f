#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"

#include "engine/core/GameObject.h"
#include "network/ServerAndData/UserData.h"

void LeaderBoardDetailCardPooledView::SetData(const LeaderBoardDetailPooledData& row) {
  data_ = row;
  if (!specialBoolean && BackgroundImage) BackgroundImage->setSprite(defaultCardBG);
  if (RankHandler) RankHandler->UpdateScore(row.Cup);
  if (UserNameText) UserNameText->setText(row.UserName);
  if (cosmetic && row.userCosmetic) cosmetic->Build(*row.userCosmetic, false);

  static const LeaderboardPageStyle kNoStyle;
  const PlaceLook look =
      LeaderboardPlace::Show(row.Rank, style ? *style : kNoStyle, personImg, RankText.get(), ImageOfRank.get());
  if (look == PlaceLook::Medal && BackgroundImage && gameMode == ::GameMode::PVP_TURN_BASE && style &&
      style->platinumView) {
    if (auto it = rankedBackGroundSprites.find(row.Rank); it != rankedBackGroundSprites.end()) {
      BackgroundImage->setSprite(it->second);
    }
  }

  // The own row is marked only where a place is counted (below 1000).
  ownRow_ = !specialBoolean && look != PlaceLook::Person && !row.UserID.empty() &&
            row.UserID == ServerAndData::UserData::LoadUserId();
  if (ownRowMarker) ownRowMarker->setActive(ownRow_);
  if (!ownRow_) return;
  if (UserNameText) UserNameText->setText(ServerAndData::UserData::LoadUserName());
  if (BackgroundImage) BackgroundImage->setSprite(userCardBG);
  if (onOwnRowBound) onOwnRowBound();
}

void LeaderBoardDetailCardPooledView::onCloned(const engine::CloneMap& map) {
  cosmetic = map.resolve(cosmetic);
  UserNameText = map.resolve(UserNameText);
  RankText = map.resolve(RankText);
  ImageOfRank = map.resolve(ImageOfRank);
  BackgroundImage = map.resolve(BackgroundImage);
  RankHandler = map.resolve(RankHandler);
  ownRowMarker = map.resolve(ownRowMarker);
}
