#include "shop/ShopPanel.h"

#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/connection/NumberCounter.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/ScrollRect.h"
#include "items/ChestUnlockedModal.h"
#include "menu/FooterButtonsController.h"
#include "network/Common/ServerCall.h"
#include "services/AnalyticsManager.h"
#include "shop/ShopBuyModal.h"
#include "shop/UserShopComparer.h"

namespace Modules::Shop {

using Enums::ShopItemCategory;

int ShopPanel::NextOpenedAverage(int openedInSession, int storedAverage, int sessions) {
  if (sessions == 0) return 0;
  return static_cast<int>((static_cast<long long>(openedInSession) +
                           static_cast<long long>(storedAverage) * (sessions - 1)) / sessions);
}

void ShopPanel::awake() {
  if (!Instance) Instance = this;
}

void ShopPanel::onDestroy() {
  onPanelHidden();
  if (Instance.get() == this) Instance = nullptr;
}

void ShopPanel::ReloadSpecificContentFiller(ShopItemCategory) {}

void ShopPanel::SectionLoaded() {
  if (Instance) Instance->sectionLoaded.push_back(true);
}

void ShopPanel::ScrollToTarget(const engine::GameObject&) {}

void ShopPanel::initializeSections() {}

void ShopPanel::UpdateTopPanelCoins(int coin) {
  if (coins) coins->Value(coin);
}

void ShopPanel::UpdateTopPanelKeys(int key) {
  if (keys) keys->Value(key);
}

void ShopPanel::onPanelShown() {
  shown_ = true;
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    back->ClearBackActions();
    engine::Ref<ShopPanel> self(this);
    homeBackAction_ = back->AddBackAction([self] {
      if (self) self->homeBackAction_ = 0;  // the Back key has taken it
      FooterButtonsController::ChangePageRequest(HomePage);
    });
  }
  RegisterToShopBuy();
  Marketplace = ::Marketplace::Instance();
}

void ShopPanel::onPanelHidden() {
  shown_ = false;
  if (buyModal && buyModal->IsOpen()) buyModal->DisableContainer();
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && homeBackAction_ != 0) {
    back->RemoveBackAction(homeBackAction_);
  }
  homeBackAction_ = 0;
  UnRegisterFromShopBuy();
}

void ShopPanel::onCloned(const engine::CloneMap& map) {
  coins = map.resolve(coins);
  keys = map.resolve(keys);
  buyModal = map.resolve(buyModal);
  loadingOverlay = map.resolve(loadingOverlay);
  ChestUnlockedModal = map.resolve(ChestUnlockedModal);
  userShopComparer = map.resolve(userShopComparer);
  scrollRect = map.resolve(scrollRect);
}

}  // namespace Modules::Shop
