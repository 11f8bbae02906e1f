/*
 * Runs the cosmetics page from showing to hiding. Showing it resets the Back actions, requests the
 * player's shop, redraws the player card and counts the opening; hiding it cancels the request and
 * drops the subscriptions made for that showing. The tutorial subscriptions last longer, from
 * awake to destruction, so their handler checks whether the page is shown. The Back action that
 * leads Home is tracked by its id, where 0 means that none is pushed, and it is withheld while a
 * chest tutorial runs.
 */
#include "items/cosmetics/CosmeticsPanel.h"

#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/localization/LocalizationController.h"
#include "core/managers/GameManager.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/SaveFile.h"
#include "items/cosmetics/ItemContentFiller.h"
#include "items/inventory/ChestViewPanel.h"
#include "menu/FooterButtonsController.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/VersionHandler/NativeUserController.h"
#include "network/dto/UserShop.h"
#include "services/AnalyticsManager.h"

using CosmeticType = ItemConstants::CosmeticType;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

namespace {

constexpr std::pair<CosmeticType, const char*> kHeaderKeys[] = {
    {CosmeticType::Body, "Inventory_CosmeticsTab_Bodies"},  {CosmeticType::Cloth, "Inventory_CosmeticsTab_Clothes"},
    {CosmeticType::Eye, "Inventory_CosmeticsTab_Eyes"},     {CosmeticType::Mouth, "Inventory_CosmeticsTab_Mouthes"},
    {CosmeticType::SpotLight, "Inventory_CosmeticsTab_Lights"}, {CosmeticType::Banner, "Inventory_CosmeticsTab_Banners"},
};

}  // namespace

void CosmeticsPanel::awake() {
  // A page made while another holds Instance stops here, without header keys or tutorial
  // subscriptions.
  if (Instance) return;
  Instance = this;
  for (const auto& [type, key] : kHeaderKeys) headerTexts_[type] = key;
  engine::Ref<CosmeticsPanel> self(this);
  for (const char* event : {ChestsFirstTutorialFinishEvent, ChestsSecondTutorialFinishEvent}) {
    tutorialEvents_.push_back(engine::EventBus::current().subscribe(event, [self](std::string_view) {
      if (self) self->onChestTutorialFinished();
    }));
  }
}

void CosmeticsPanel::start() {
  if (ShopPanelButton) {
    engine::Ref<CosmeticsPanel> self(this);
    ShopPanelButton->onClick += [self] {
      if (!self) return;
      // Left before the page change is requested, so the entry is already there when the shop page
      // opens.
      MenuDataHolder::AddObject("ScrollToKeys", 1);
      FooterButtonsController::ChangePageRequest(self->ShopPageNumber);
    };
  }
  // The template puts the shop button in this list, so players who are not native users don't see
  // it.
  if (!Modules::VersionHandler::NativeUserController::IsNativeUser()) {
    for (const auto& item : localizationItems) {
      if (item) item->setActive(false);
    }
  }
}

void CosmeticsPanel::onDestroy() {
  // A page can be destroyed while shown, so the request, the subscriptions and the Back action of
  // that showing are released here too.
  onPanelHidden();
  for (engine::Connection& c : tutorialEvents_) c.disconnect();
  if (Instance.get() == this) Instance = nullptr;
}

void CosmeticsPanel::SetItemTypeText(CosmeticType type) {
  if (!itemTypeText) return;
  auto it = headerTexts_.find(type);
  if (it == headerTexts_.end()) {
    itemTypeText->setText("");
    return;
  }
  // Looked up when shown: the page may be made before the texts are loaded.
  const auto* texts = Modules::Notification::LocalizationController::Instance();
  // Without a localization controller the key itself is shown.
  itemTypeText->setText(texts ? texts->GetString(it->second) : it->second);
}

InfoBuilder* CosmeticsPanel::GetUserInfoBuilder() { return Instance ? Instance->userInfo.get() : nullptr; }

int CosmeticsPanel::TotalNumberOpenedAvg() {
  const engine::SaveFile* save = SaveFileUtility::File();
  // 1 stands in for the average when there is no save file or nothing has been stored yet.
  return save ? save->get<int>(TotalNumberOpenedAvgKey, 1) : 1;
}

int CosmeticsPanel::NextOpenedAverage(int openedInSession, int storedAverage, int sessions) {
  if (sessions == 0) return 0;
  // With 3 openings, a stored average of 5 and 4 sessions this is (3 + 5 × 3) / 4 = 18 / 4, cut to
  // 4. In the first session the stored average is multiplied by 0 and drops out. The sum is made
  // in long long because the product can exceed an int.
  return static_cast<int>((static_cast<long long>(openedInSession) +
                           static_cast<long long>(storedAverage) * (sessions - 1)) / sessions);
}

void CosmeticsPanel::pushHomeBackAction() {
  BackButtonHandler* back = BackButtonHandler::Instance();
  // A non-zero id means the action is already pushed; a second one would overwrite the id and
  // leave the first impossible to remove.
  if (!back || homeBackAction_ != 0) return;
  engine::Ref<CosmeticsPanel> self(this);
  // The id is cleared before the page change, so when the page is then hidden,
  // removeHomeBackAction doesn't try to remove an action that has already run.
  homeBackAction_ = back->AddBackAction([self] {
    if (self) self->homeBackAction_ = 0;  // the Back key has taken it
    FooterButtonsController::ChangePageRequest(HomePage);
  });
}

void CosmeticsPanel::removeHomeBackAction() {
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && homeBackAction_ != 0) {
    back->RemoveBackAction(homeBackAction_);
  }
  homeBackAction_ = 0;
}

// Besides answering, this refreshes both public flags, so they are as recent as the last call. A
// manager that doesn't exist counts as not running.
bool CosmeticsPanel::noteChestTutorials() {
  const ChestsFirstTutorialManager* first = ChestsFirstTutorialManager::Instance();
  const ChestsSecondTutorialManager* second = ChestsSecondTutorialManager::Instance();
  isChestsFirstTutorialActive = first && first->IsActive();
  isChestsSecondTutorialActive = second && second->IsActive();
  return isChestsFirstTutorialActive || isChestsSecondTutorialActive;
}

void CosmeticsPanel::onChestTutorialFinished() {
  // Back leads Home again once no chest tutorial runs. The chests-first
  // tutorial announces its first step too, while its second still runs.
  if (!shown_ || noteChestTutorials()) return;
  pushHomeBackAction();
}

void CosmeticsPanel::onPanelShown() {
  shown_ = true;
  if (BackButtonHandler* back = BackButtonHandler::Instance()) back->ClearBackActions();
  // ClearBackActions has dropped this page's action as well; with the old id kept,
  // pushHomeBackAction would refuse to push a new one.
  homeBackAction_ = 0;
  if (!noteChestTutorials()) pushHomeBackAction();
  // The chests tab starts its tutorial after the page is shown.
  engine::Ref<CosmeticsPanel> self(this);
  // The tutorial check above can therefore come too early, and this signal takes the Home action
  // away again. It returns through onChestTutorialFinished.
  chestsTutorialHolds_ = ChestViewPanel::chestsSecondTutorialHoldsPage += [self] {
    if (self) self->removeHomeBackAction();
  };

  // Cancels the request of an earlier showing, so at most one is kept by the page.
  if (shopCall_) shopCall_->Cancel();
  shopCall_ = ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get);
  shopCall_->OnEachReply([self](const CallReply& reply) {
    if (self) self->onShopReply(reply);
  });
  shopCall_->Send();

  // The subscription covers later changes only; the card is first filled from the data already
  // held, if there is any.
  userUpdated_ = UserData::OnUserDataUpdate += [self](const ::User& user) {
    if (self && self->userInfo) self->userInfo->Build(user, false);
  };
  if (userInfo) {
    if (const auto& user = UserData::GetUserData()) userInfo->Build(*user, false);
  }
  countOpening();
}

void CosmeticsPanel::countOpening() {
  ++TotalNumberOpenedInSession;
  // The session count is raised first, so the average includes this opening. Without a save file
  // the average isn't stored, but both analytics events are still sent.
  const int average = NextOpenedAverage(TotalNumberOpenedInSession, TotalNumberOpenedAvg(),
                                        Managers::GameManager::SessionNumber());
  if (engine::SaveFile* save = SaveFileUtility::File()) save->set(TotalNumberOpenedAvgKey, average);
  AnalyticsManager::SendAnalyticEvent("InventoryOpened_Counter", "TotalNumberOpened", TotalNumberOpenedInSession);
  AnalyticsManager::SendAnalyticEvent("InventoryOpened_Average", "AVGNumberOpened", average);
}

void CosmeticsPanel::onShopReply(const CallReply& reply) {
  std::optional<::UserShop> shop = ItemContentFiller::ReadUserShop(reply);
  // A reply that can't be read as a shop leaves the stored cosmetics and shop as they were.
  if (!shop) return;
  UserData::SaveUserOwnedCosmetics(shop->ownedCosmetics);
  UserData::SetUserShop(*shop);
}

// Can run twice for one page, on hiding and again from onDestroy, so each step must tolerate
// having nothing left to release.
void CosmeticsPanel::onPanelHidden() {
  shown_ = false;
  if (shopCall_) shopCall_->Cancel();
  shopCall_.reset();
  userUpdated_.disconnect();
  chestsTutorialHolds_.disconnect();
  removeHomeBackAction();
}

// Points the copied references at the copy's own objects; otherwise a page made from a template
// would drive the widgets of the original.
void CosmeticsPanel::onCloned(const engine::CloneMap& map) {
  userInfo = map.resolve(userInfo);
  itemTypeText = map.resolve(itemTypeText);
  ShopPanelButton = map.resolve(ShopPanelButton);
  ChestTabButton = map.resolve(ChestTabButton);
  CosmeticsTabButton = map.resolve(CosmeticsTabButton);
  for (auto& item : localizationItems) item = map.resolve(item);
}
