#include "powerups/PowerUpDeckController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/events/EventToggle.h"
#include "engine/core/Log.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/PowerUpApplier.h"

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIOHandler;

void PowerUpCardView::start() {
  if (auto* b = button.get()) {
    b->onClick.add([this] {
      if (auto* deck = PowerUpDeckController::Instance()) deck->UsePowerUp(config.ability, config.rarity);
    });
  }
}

void PowerUpDeckController::awake() {
  MonoSingleton::awake();
  setSubscribed(true);
}

void PowerUpDeckController::onDestroy() {
  setSubscribed(false);
  MonoSingleton::onDestroy();
}

void PowerUpDeckController::setSubscribed(bool on) {
  if (subscribed_ == on) return;
  subscribed_ = on;
  using Socket = void (PowerUpDeckController::*)(const SocketIO3Response&);
  using Rest = void (PowerUpDeckController::*)(const RestResponse&);
  engine::toggleHandler(SocketIOHandler::UsePowerUp(), this, static_cast<Socket>(&PowerUpDeckController::OnUsePowerUp),
                        on);
  engine::toggleHandler(RestHandler::UsePowerUp(), this, static_cast<Rest>(&PowerUpDeckController::OnUsePowerUp), on);
  engine::toggleHandler(SocketIOHandler::GetUserPowerUp(), this,
                        static_cast<Socket>(&PowerUpDeckController::OnUserPowerUp), on);
  engine::toggleHandler(RestHandler::GetUserPowerUp(), this, static_cast<Rest>(&PowerUpDeckController::OnUserPowerUp),
                        on);
  engine::toggleHandler(SocketIOHandler::OpponentUsedPowerUp(), this, &PowerUpDeckController::OnOpponentUsedPowerUp,
                        on);
  engine::toggleHandler(RestHandler::GetOpponentUsedPowerUps(), this, &PowerUpDeckController::OnOpponentUsedPowerUps,
                        on);
}

void PowerUpDeckController::refreshCards() {
  for (const auto& ref : cards) {
    PowerUpCardView* card = ref.get();
    if (!card) continue;
    card->SetInteractable(!locked_ && !card->soldOut && !card->InCooldown(round_));
  }
}

void PowerUpDeckController::NextRound() {
  ++round_;
  refreshCards();
}

void PowerUpDeckController::EnableAllCards() {
  locked_ = false;
  refreshCards();
}

void PowerUpDeckController::DisableAllCards() {
  locked_ = true;
  for (const auto& card : cards) {
    if (card) card->SetInteractable(false);
  }
}

void PowerUpDeckController::ResetCooldownsAndDisableUntilNextRound() {
  for (const auto& card : cards) {
    if (card) card->StartCooldown(round_, 0);
  }
  refreshCards();
}

void PowerUpDeckController::ApplyLatestServerState() {
  round_ = TurnNumberSource ? TurnNumberSource() : round_;
  if (state_ && state_->UsedPowers) {
    for (const auto& ref : cards) {
      PowerUpCardView* card = ref.get();
      if (!card) continue;
      card->usedCount = 0;
      card->lastUsedTurn = 0;
      for (const auto& use : *state_->UsedPowers) {
        if (!use || use->Ability() != card->config.ability) continue;
        ++card->usedCount;
        card->lastUsedTurn = std::max(card->lastUsedTurn, use->TurnNumber());
      }
    }
  }
  refreshCards();
}

void PowerUpDeckController::ResetUsed() {
  round_ = 0;
  ownUsesRaised_ = 0;
  ShownPowerUpsByIndex.clear();
  state_.reset();
  for (const auto& ref : cards) {
    PowerUpCardView* card = ref.get();
    if (!card) continue;
    card->usedCount = 0;
    card->lastUsedTurn = 0;
    card->cooldownStartRound.reset();
    card->cooldownLength = 0;
    card->soldOut = false;
  }
  refreshCards();
}

engine::GameObject& PowerUpDeckController::GetPowerUp(PowerUpAbility ability) const {
  for (const auto& card : cards) {
    if (card && card->config.ability == ability) return card->gameObject();
  }
  throw std::out_of_range("Sequence contains no matching element");
}

void PowerUpDeckController::UsePowerUp(PowerUpAbility ability, PowerUpRarity rarity) {
  const std::string body =
      fmt::format(R"({{"ability":{},"rarity":{}}})", static_cast<int>(ability), static_cast<int>(rarity));
  ServerCall::Create(EventName::UsePowerUp, EndPointName::use_power_up, platform::http::Method::Post)
      ->SetBody(body)
      .Send();
}

void PowerUpDeckController::SetVisible(bool visible) {
  gameObject().setActive(visible);
  if (auto* b = board.get()) b->setActive(visible);
}

void PowerUpDeckController::ownUseReply(const std::optional<std::string>& response) {
  if (!response) return;
  auto state = LiveUserPowerUp::Read(*response);
  if (!state) return;
  state_ = *state;
  // With both transports the same reply comes twice; its use is shown once.
  if (state->UsedPowers && state->UsedPowers->size() > ownUsesRaised_) {
    ownUsesRaised_ = state->UsedPowers->size();
    PowerUpApplier::RaiseUsed(state->UsedPowers->back(), false);
  }
  PowerUpApplier::RaiseModified(*state);
}

void PowerUpDeckController::stateReply(const std::optional<std::string>& response) {
  if (!response) return;
  auto state = LiveUserPowerUp::Read(*response);
  if (!state) return;
  state_ = *state;
  PowerUpApplier::RaiseModified(*state);
}

void PowerUpDeckController::opponentUses(const std::optional<std::string>& response) {
  if (!response || response->empty()) return;
  auto uses = ReadUsedPowerUps(*response);
  if (!uses) return;
  // The server sends the opponent's whole list each time: only its newest
  // entry is considered, announced once per position.
  if (uses->empty()) return;
  const int position = static_cast<int>(uses->size()) - 1;
  if (ShownPowerUpsByIndex.insert(position).second) PowerUpApplier::RaiseUsed(uses->back(), true);
}

void PowerUpDeckController::OnUsePowerUp(const SocketIO3Response& reply) { ownUseReply(reply.Response); }
void PowerUpDeckController::OnUsePowerUp(const RestResponse& reply) { ownUseReply(reply.Response()); }
void PowerUpDeckController::OnUserPowerUp(const SocketIO3Response& reply) { stateReply(reply.Response); }
void PowerUpDeckController::OnUserPowerUp(const RestResponse& reply) { stateReply(reply.Response()); }
void PowerUpDeckController::OnOpponentUsedPowerUp(const SocketIO3Response& reply) { opponentUses(reply.Response); }
void PowerUpDeckController::OnOpponentUsedPowerUps(const RestResponse& reply) { opponentUses(reply.Response()); }
