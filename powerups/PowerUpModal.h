#pragma once
// The in-match power-up list: a modal window with one per-ability card for
// every power-up item of the shop's catalogue, and the player's coins.
//
// ShowModal opens it (the Back key closes it), asks for the wallet each
// time and, the first time after the modal was hidden, loads the power-up
// state and the catalogue (read once per modal) and builds the list. A
// listed card shows its item's rarity with the owned count or the price; a
// click uses it, or buys it through the in-match shop and then uses it. The
// end of the match empties the list; it is built again only after the modal
// was hidden once.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Text.h"
#include "powerups/InGamePowerUp.h"
#include "network/content/PowerUpValue.h"
#include "powerups/LiveUserPowerUp.h"
#include "powerups/PowerUpCatalogueLoad.h"
#include "powerups/WalletRequest.h"
#include "shop/ShopItem.h"

class PowerUpModal : public engine::Behaviour {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;

  static constexpr const char* ObjectName = "PowerUpModal";

  // Editor data.
  engine::Ref<engine::GameObject> modalBox;
  engine::Ref<engine::GameObject> powerUpsContainer;
  engine::Ref<engine::ui::Text> coinQuantity;
  engine::Ref<InGamePowerUp> powerUpItemCardPrefab;
  engine::Ref<engine::GameObject> darkBG;
  engine::Ref<engine::GameObject> loadingBox;
  // Read only by CanUsePowerUp; nothing fills them.
  std::map<std::string, std::vector<int>> usedPowerUps;
  std::map<std::string, int> powerUpInventory;

  // The first live modal.
  static PowerUpModal* Instance();

  void ShowModal();
  void CloseModal();
  static void ContentChanged(bool closeModal);
  // Sends the use request of the item's power-up; the reply is not read.
  void UsePowerUp(const ShopItem& item);
  bool CanUsePowerUp(const std::string& type, int id) const;
  static void SetCoin(int coin);

  const std::vector<engine::Ref<InGamePowerUp>>& CreatedPowerUps() const { return createdPowerUps_; }
  bool Updated() const { return updated_; }
  bool Open() const;

  // The modal as the layout holds it, under `parent` (over the whole
  // screen): backdrop, window with title, coins, close button, the card
  // grid and a loading line; closed.
  static PowerUpModal& Create(engine::GameObject& parent);
  // What a match screen holds of the list: the modal, the button that opens
  // it and the in-match shop its cards buy through.
  static PowerUpModal& AddToMatchScreen(engine::GameObject& screen);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void CloseModalWBack();
  void ActivateModalView(bool active);
  void ActivateLoading(bool active);
  void UpdateCoinQuantity();
  void UpdatePowerUpsStatus();
  void LoadPowerUps();
  void FillPowerUps(const std::vector<ShopItem>& allShopItems);
  void SetupPowerUpCard(const ShopItem& shopItem);
  bool CheckIfAbilityIsUsed(const PowerUpValue& value) const;
  void ClearCards();

  bool updated_ = false;
  std::optional<LiveUserPowerUp> liveUserPowerUp_;
  std::vector<engine::Ref<InGamePowerUp>> createdPowerUps_;
  std::optional<std::uint64_t> backAction_;
  WalletRequest wallet_;
  PowerUpCatalogueLoad load_;
  std::vector<engine::Connection> endGame_;
};
