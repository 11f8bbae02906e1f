#pragma once
// The power-up use request: socket "UsePowerUp" and POST use_power_up, both
// with the body {"ability": number, "rarity": number}. The server charges
// the price, records the use, decides its effect and answers with the
// player's power-up state after it.
#include <memory>
#include <string>

#include "network/Common/ServerCall.h"
#include "powerups/PowerUpTypes.h"
#include "shop/ShopItem.h"

class PowerUpNetworkFacade {
 public:
  using ServerCall = Modules::Network::Common::ServerCall;

  // The request body: {"ability":2,"rarity":1} for a rare heal.
  static std::string ConvertToRequestBody(PowerUpAbility ability, PowerUpRarity rarity);

  // Asks to use the power-up the item's reward names. `onDecided` hears the
  // one reply that decides the use (the first success of either transport,
  // else the refusal or the give-up). The call, so its sender can cancel it;
  // none (logged) for an item whose reward is not a power-up.
  static std::shared_ptr<ServerCall> SendUse(const Modules::Shop::Models::ShopItem& shopItem,
                                             ServerCall::Handler onDecided = {});
};
