/*
 * Holds two optionals, the power-up state and the catalogue, and lets whichever readable reply
 * completes the pair end the load. Each topic is heard on a socket slot and a REST slot through
 * one handler. A state arriving without a catalogue triggers the catalogue request; an unreadable
 * reply leaves the slots connected, so a later one can still complete the load.
 */
#include "powerups/PowerUpCatalogueLoad.h"

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/converters/RewardConverter.h"
#include "network/converters/TreeLookup.h"
#include "powerups/BothSlots.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIOHandler;

void PowerUpCatalogueLoad::Start(Loaded loaded, bool askForState, bool keepCatalogue) {
  // Connections of an earlier Start go first; otherwise each reply would be heard once per Start.
  Stop();
  loaded_ = std::move(loaded);
  state_.reset();
  if (!keepCatalogue) catalogue_.reset();
  ConnectBothSlots(stateSlots_, SocketIOHandler::GetUserPowerUp(), RestHandler::GetUserPowerUp(),
                   [this](const std::optional<std::string>& response) { HeardState(response); });
  // With a kept catalogue no catalogue slot is connected, and the first readable state finishes
  // the load without a shop request.
  if (!catalogue_) {
    ConnectBothSlots(catalogueSlots_, SocketIOHandler::GetShopItems(), RestHandler::GetShopItems(),
                     [this](const std::optional<std::string>& response) { HeardCatalogue(response); });
  }
  if (askForState) AskForState();
}

void PowerUpCatalogueLoad::Stop() {
  DisconnectAll(stateSlots_);
  DisconnectAll(catalogueSlots_);
  if (catalogueCall_) catalogueCall_->Cancel();
  catalogueCall_.reset();
}

void PowerUpCatalogueLoad::AskForState() {
  ServerCall::Create(EventName::GetUserPowerUp, EndPointName::get_user_power_up, ServerCall::Method::Get)->Send();
}

void PowerUpCatalogueLoad::AskForCatalogue() {
  // One catalogue request at a time: the poll's power-up states do not pile
  // requests up while one is on its way.
  if (catalogueCall_ && !catalogueCall_->Ended()) return;
  catalogueCall_ = ServerCall::Create(EventName::GetShopItems, EndPointName::get_shop_items, ServerCall::Method::Get);
  // The reply is read through catalogueSlots_, so there is nothing to do here; the call is held
  // only for Ended and Cancel.
  catalogueCall_->OnDecided([](const CallReply&) {}).Send();
}

std::optional<std::vector<PowerUpCatalogueLoad::ShopItem>> PowerUpCatalogueLoad::ReadShopItems(
    const std::string& response) {
  const auto tree = json::parse(response);
  // The pointer leads into `tree`, which has to outlive the conversion below.
  const json::Tree* items = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "shopItems") : nullptr;
  if (!items) {
    engine::Log::error("The shop catalogue reply has no \"shopItems\"");
    return std::nullopt;
  }
  auto list = json::fromTree<std::vector<ShopItem>>(*items,
                                                    json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!list) {
    engine::Log::error("The shop catalogue could not be read: {}", list.error().describe());
    return std::nullopt;
  }
  return std::move(*list);
}

void PowerUpCatalogueLoad::HeardState(const std::optional<std::string>& response) {
  if (!response) return;
  auto state = LiveUserPowerUp::Read(*response);
  if (!state) return;
  // A newer state replaces the held one, so Finish hands out the latest if several arrive before
  // the catalogue.
  state_ = std::move(*state);
  if (catalogue_) {
    Finish();
    return;
  }
  AskForCatalogue();
}

void PowerUpCatalogueLoad::HeardCatalogue(const std::optional<std::string>& response) {
  if (!response) return;
  auto items = ReadShopItems(*response);
  if (!items) return;
  catalogue_ = std::move(*items);
  DisconnectAll(catalogueSlots_);
  // A catalogue that came before any state waits for the first state.
  if (state_) Finish();
}

void PowerUpCatalogueLoad::Finish() {
  // Disconnecting comes before the callback: done afterwards, it would tear down the slots of a
  // load the callback had just started.
  Stop();
  // The handler may start another load: it gets copies.
  const Loaded loaded = loaded_;
  const LiveUserPowerUp state = *state_;
  const std::vector<ShopItem> items = *catalogue_;
  if (loaded) loaded(state, items);
}
