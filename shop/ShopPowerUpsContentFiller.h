#pragma once
// The shop's power-up shelf: one ShopPowerUp card per POWER item, showing
// the item's price and how many of that power-up (ability and rarity) the
// player owns. Initialize asks the server for the player's power-ups over
// both transports; the first readable reply of that request makes the cards
// anew and tells the shop page that the section is loaded (once per
// Initialize). A request made
// before, or one the section was hidden during, is not heard.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "powerups/LiveUserPowerUp.h"
#include "powerups/PowerUp.h"
#include "shop/ShopItem.h"

namespace Modules::Network::Common {
class ServerCall;
}

class ShopPowerUp : public PowerUp {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;

  engine::Ref<engine::ui::Text> discountIndicator, priceText;
  ShopItem powerUpItem;

  void SetData(const ShopItem& powerUp, int quantity);
  // The card's button: the shop page's buy modal for the item.
  void OpenPurchaseModal();

  void onCloned(const engine::CloneMap& map) override;
};

class ShopPowerUpsContentFiller : public engine::Behaviour {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;
  using CardTemplate = std::function<ShopPowerUp&(engine::GameObject& holder)>;

  // Layout.
  CardTemplate itemTemplate;
  engine::Ref<engine::GameObject> contentHolder;
  engine::Ref<engine::ui::Text> contentHeader;

  std::vector<ShopItem> ShopItems;
  OwnedPowerUpMap ownedPowerUps;

  void AddItem(const ShopItem& item);
  void ClearItemList();
  // Hides a section without items; else shows it and asks for the player's
  // power-ups.
  void Initialize();
  // A get_user_power_up reply's text: the cards anew. False when it cannot
  // be read (the cards stay).
  bool HandleUserPowerUp(const std::string& response);
  // The owned count of an item's power-up; 0 when the ability or rarity is
  // missing.
  int OwnedCount(const ShopItem& item) const;
  const std::map<std::string, engine::Ref<ShopPowerUp>>& InstantiatedCards() const { return InstantiatedCards_; }

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void onDisable() override { EndCall(); }

 private:
  void EndCall();
  void DestroyCards();

  std::map<std::string, engine::Ref<ShopPowerUp>> InstantiatedCards_;
  std::shared_ptr<Modules::Network::Common::ServerCall> call_;
};
