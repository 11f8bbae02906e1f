/*
 * Turns a shop item into a power-up use request and sends it over both transports as one
 * ServerCall. The item's reward supplies the ability and rarity; the price is not part of the
 * body.
 */
#include "powerups/PowerUpNetworkFacade.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "network/content/Rewards.h"

using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

std::string PowerUpNetworkFacade::ConvertToRequestBody(PowerUpAbility ability, PowerUpRarity rarity) {
  // Doubled braces are fmt's escape for literal ones: a legendary HIDE_WORD gives
  // {"ability":3,"rarity":2}.
  return fmt::format(R"({{"ability":{},"rarity":{}}})", static_cast<int>(ability), static_cast<int>(rarity));
}

std::shared_ptr<ServerCall> PowerUpNetworkFacade::SendUse(const Modules::Shop::Models::ShopItem& shopItem,
                                                          ServerCall::Handler onDecided) {
  const auto* reward = dynamic_cast<const PowerUpReward*>(shopItem.Reward.get());
  if (reward == nullptr) {
    engine::Log::warning("The shop item \"{}\" names no power-up; nothing is used", shopItem.Id);
    return nullptr;
  }
  const PowerUpValue value = reward->GetValue();
  auto call = ServerCall::Create(EventName::UsePowerUp, EndPointName::use_power_up, platform::http::Method::Post);
  call->SetBody(ConvertToRequestBody(value.Ability, value.Rarity));
  // Attached before Send, so the handler is in place before any reply can come.
  if (onDecided) call->OnDecided(std::move(onDecided));
  call->Send();
  return call;
}
