#pragma once
// The controller of the per-ability in-match cards (scene singleton): each
// time it is enabled it asks for the player's power-up state, then for the
// shop's catalogue, and for the wallet; with both it sets each card up for
// the uses the server counted, and it sends the use request of a card.
//
// The state and the catalogue are loaded as PowerUpCatalogueLoad says; the
// wallet as WalletRequest says (its follow-ups attached once each).
//
// The match screen does not drive these cards (it drives the deck); the
// turn switches (DisableAllCards, EnableAllCards, ResetUsed) are offered to
// whatever does.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "powerups/InGamePowerUp.h"
#include "powerups/LiveUserPowerUp.h"
#include "powerups/PowerUpCatalogueLoad.h"
#include "powerups/WalletRequest.h"
#include "shop/ShopItem.h"

class PowerUpHandler : public Packages::Singleton::MonoSingleton<PowerUpHandler> {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;

  // Every card's cooldown, in seconds.
  static constexpr float kCooldownSeconds = 2.0f;

  // Editor data: one card per ability, in the layout's order.
  std::vector<std::pair<PowerUpAbility, engine::Ref<InGamePowerUp>>> powerUpViews;
  engine::Ref<engine::GameObject> board;

  void UsePowerUp(const ShopItem& item);
  void DisableAllCards();
  // Every card on again, except HEAL while the player is at full health.
  void EnableAllCards();
  void ResetUsed();
  // The first card of that ability; none (logged) when there is no such card.
  engine::GameObject* GetPowerUp(PowerUpAbility type) const;
  engine::GameObject* Board() const { return board.get(); }

  // Subscribes again and asks for the wallet, which then asks for the
  // power-up state after each wallet reply.
  static void ContentChanged();
  // Asks for the wallet; `callback` (named by `key`, attached once) runs
  // after this and every later wallet reply the controller handles.
  static void GetUserShopData(const std::string& key = {}, std::function<void()> callback = {});

  const std::optional<LiveUserPowerUp>& LiveState() const { return liveUserPowerUp_; }
  const std::vector<ShopItem>& ShopItemsCached() const { return shopItemsCached_; }
  int PowerUpUses(PowerUpAbility ability) const;

  // The POWER items of an ability, in catalogue order.
  static std::vector<ShopItem> ExtractShopItemsForAbility(const std::vector<ShopItem>& shopItems,
                                                          PowerUpAbility ability);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void InitializePowerUpUses();
  void StartLoad(bool askForState);
  void UpdatePowerUpCards(const std::vector<ShopItem>& shopItems);
  void SetAllCardsOnCoolDown(PowerUpAbility ability);

  WalletRequest wallet_;
  PowerUpCatalogueLoad load_;
  std::map<PowerUpAbility, int> powerUpUses_;
  std::optional<LiveUserPowerUp> liveUserPowerUp_;
  std::vector<ShopItem> shopItemsCached_;
};
