#pragma once
// The in-match card deck (scene singleton): one card per power-up, the
// prices of their next uses, the player's coins and keys, the round counter,
// and the deck's side of the server's power-up replies.
//
// Shown, it asks for the POWER shop items, the player's power-up state and
// the wallet, and listens to their replies and to the opponent's uses;
// hidden, it stops listening and gives up a use still waiting for its reply.
// Prices appear once both the shop items and the wallet have arrived.
//
// A tap on an affordable card sends one use (never a second before the
// first is decided). Only the decided reply of that use (the first
// success of either transport) completes it, and only a 200 with a state
// holding the use announces it, starts the cooldowns and counts the card;
// anything else frees the cards. Every power-up state raises
// LiveUserPowerUpModified; the newest entry of each opponent list is
// announced once per position.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "engine/events/Connection.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"
#include "network/dto/UserShop.h"
#include "powerups/LiveUserPowerUp.h"
#include "powerups/PowerUpCardView.h"
#include "shop/ShopItem.h"

class PowerUpDeckController : public Packages::Singleton::MonoSingleton<PowerUpDeckController> {
 public:
  using RestResponse = Modules::Network::Rest::API::RestResponse;
  using SocketIO3Response = Modules::Network::Socket::IO::SocketIO3Response;
  using CallReply = Modules::Network::Common::CallReply;
  using ShopItem = Modules::Shop::Models::ShopItem;

  // Positions in the opponent's use list already announced; one set for the
  // whole process, emptied only by ResetUsed.
  static inline std::set<int> ShownPowerUpsByIndex;

  // The cards in screen order.
  std::vector<engine::Ref<PowerUpCardView>> cards;
  float globalCooldownSeconds = 2;
  // The cooldown of a card just used, by ability, in place of the global one.
  std::map<PowerUpAbility, float> specialCooldowns;
  engine::Ref<engine::GameObject> board;

  // The match screen's turn steps.
  void NextRound();
  void EnableAllCards();
  void DisableAllCards();
  void ResetCooldownsAndDisableUntilNextRound();
  // The round becomes the screen's turn number; once a state with a use
  // list is held, each card takes its use count and the turn of its last use.
  void ApplyLatestServerState();
  void ResetUsed();
  // The scene object of the first card of that ability; none (logged) when
  // the deck has no such card.
  engine::GameObject* GetPowerUp(PowerUpAbility ability) const;
  // Shows or hides the deck and its board.
  void SetVisible(bool visible);

  void TryUpdateCardPrices();
  void RefreshInteractables();
  // The item that prices the card's next use: its ability's POWER items by
  // rarity (COMMON first, the server's order kept within one), the one at
  // the card's use count, the last once every rarity was used.
  std::optional<ShopItem> ItemForNextUse(const PowerUpCardView& card) const;

  int Round() const { return currentRound_; }
  bool Locked() const { return uiLocked_; }
  PowerUpCardView* SelectedCard() const { return selectedCard_.get(); }
  const std::optional<LiveUserPowerUp>& LatestState() const { return liveUserPowerUp_; }

  // Reply handlers, one per transport, each handing the text on.
  void OnShopItems(const SocketIO3Response& reply);
  void OnShopItems(const RestResponse& reply);
  void OnUserShop(const SocketIO3Response& reply);
  void OnUserShop(const RestResponse& reply);
  void OnUserPowerUp(const SocketIO3Response& reply);
  void OnUserPowerUp(const RestResponse& reply);
  void OnOpponentUsedPowerUp(const SocketIO3Response& reply);
  void OnOpponentUsedPowerUps(const RestResponse& reply);

  void HandleShop(const std::string& json);
  void HandleUserShop(const std::string& json);
  void HandleUserPowerUp(const std::string& json);
  void HandleOpponentUsedPowerUp(const std::string& json);
  // The decided reply of the pending use.
  void HandleUse(const CallReply& reply);
  void OnCardClicked(PowerUpCardView& card);

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void setSubscribed(bool on);
  void requestUserShop();
  void updateCardPrice(PowerUpCardView& card);
  bool canAfford(const ShopItem& item) const;
  void beginGlobalCooldown();
  // A card whose cooldown ended: pressable when the deck is unlocked and
  // the card can be used in this round.
  void refreshAfterCooldown(PowerUpCardView& card);
  void applyServerStateToCards();
  engine::Routine waitForStateAndUpdateCards();
  void countTutorialUse(PowerUpCardView& card);
  void dropPendingUse();

  bool subscribed_ = false;
  int currentRound_ = 0;
  bool uiLocked_ = false;
  bool shopReady_ = false;
  bool userShopReady_ = false;
  std::map<PowerUpAbility, std::vector<ShopItem>> shopItems_;
  std::optional<UserShop> userShop_;
  std::optional<LiveUserPowerUp> liveUserPowerUp_;
  engine::Ref<PowerUpCardView> selectedCard_;
  std::shared_ptr<Modules::Network::Common::ServerCall> pendingUse_;
  engine::RoutineHandle serverStateWait_;
  std::vector<engine::Connection> clicks_;
};
