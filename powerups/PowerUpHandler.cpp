#include "powerups/PowerUpHandler.h"

#include <algorithm>

#include "core/SaveFileUtility.h"
#include "engine/storage/SaveFile.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Rest/API/EndPointName.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/EventName.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/content/Rewards.h"
#include "network/converters/RewardConverter.h"
#include "network/converters/TreeLookup.h"
#include "powerups/PowerUpMatchState.h"
#include "powerups/PowerUpShopItem.h"
#include "powerups/PowerUpNetworkFacade.h"

using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::Shop::Enums::ShopItemCategory;

namespace {

constexpr const char* kLoadPowerUps = "LoadPowerUps";
constexpr const char* kUsedPowerUpKey = "UserUsedPowerUp";

json::ReadSettings rewardSettings() { return json::ReadSettings{{std::make_shared<RewardConverter>()}, true}; }

void sendRead(EventName event, EndPointName endpoint) {
  ServerCall::Create(event, endpoint, ServerCall::Method::Get)->Send();
}

// Connects `handle` to both transports' slots of one reply.
template <class SocketSlot, class RestSlot, class Handle>
void connectBoth(std::vector<engine::Connection>& out, SocketSlot& socket, RestSlot& rest, Handle handle) {
  out.push_back(socket.add([handle](const SocketIO3Response& reply) { handle(reply.Response); }));
  out.push_back(rest.add([handle](const RestResponse& reply) { handle(reply.Response()); }));
}

void disconnectAll(std::vector<engine::Connection>& connections) {
  for (auto& c : connections) c.disconnect();
  connections.clear();
}

}  // namespace

void PowerUpHandler::onEnable() {
  // Each enabling starts from the server's state again.
  liveUserPowerUp_.reset();
  InitializePowerUpUses();
  RegisterEvents();
  LoadPowerUps();
  GetUserShopData();
}

void PowerUpHandler::onDisable() {
  UnregisterEvents();
  if (catalogueCall_) catalogueCall_->Cancel();
  catalogueCall_.reset();
}

void PowerUpHandler::onDestroy() {
  UnregisterEvents();
  SetWalletSubscribed(false);
  MonoSingleton::onDestroy();
}

void PowerUpHandler::InitializePowerUpUses() {
  powerUpUses_.clear();
  for (auto ability : {PowerUpAbility::HEAL, PowerUpAbility::KEY_LIMITER, PowerUpAbility::SUBMIT_TIME_INCREASE,
                       PowerUpAbility::HIDE_WORD}) {
    powerUpUses_[ability] = 0;
  }
}

int PowerUpHandler::PowerUpUses(PowerUpAbility ability) const {
  const auto found = powerUpUses_.find(ability);
  return found == powerUpUses_.end() ? 0 : found->second;
}

void PowerUpHandler::RegisterStateEvents(bool on) {
  disconnectAll(stateEvents_);
  if (!on) return;
  engine::Ref<PowerUpHandler> self(*this);
  connectBoth(stateEvents_, SocketIOHandler::GetUserPowerUp(), RestHandler::GetUserPowerUp(),
              [self](const std::optional<std::string>& response) {
                if (self) self->HandleUserPowerUp(response);
              });
}

void PowerUpHandler::RegisterCatalogueEvents(bool on) {
  disconnectAll(catalogueEvents_);
  if (!on) return;
  engine::Ref<PowerUpHandler> self(*this);
  connectBoth(catalogueEvents_, SocketIOHandler::GetShopItems(), RestHandler::GetShopItems(),
              [self](const std::optional<std::string>& response) {
                if (self) self->HandleShopItems(response);
              });
}

void PowerUpHandler::RegisterEvents() {
  RegisterStateEvents(true);
  RegisterCatalogueEvents(true);
  catalogueRead_ = false;
}

void PowerUpHandler::UnregisterEvents() {
  RegisterStateEvents(false);
  RegisterCatalogueEvents(false);
}

void PowerUpHandler::LoadPowerUps() { sendRead(EventName::GetUserPowerUp, EndPointName::get_user_power_up); }

void PowerUpHandler::GetShopPowerUps() {
  // One catalogue request at a time: the poll's power-up states do not pile
  // requests up while one is on its way.
  if (catalogueRead_ || (catalogueCall_ && !catalogueCall_->Ended())) return;
  catalogueCall_ = ServerCall::Create(EventName::GetShopItems, EndPointName::get_shop_items, ServerCall::Method::Get);
  catalogueCall_->OnDecided([](const Modules::Network::Common::CallReply&) {}).Send();
}

void PowerUpHandler::HandleUserPowerUp(const std::optional<std::string>& response) {
  if (!response) return;
  auto state = LiveUserPowerUp::Read(*response);
  if (!state) return;
  liveUserPowerUp_ = std::move(*state);
  if (catalogueRead_) {
    // The catalogue came first: the cards are set up with this state.
    RegisterStateEvents(false);
    UpdatePowerUpCards(shopItemsCached_);
    return;
  }
  GetShopPowerUps();
}

void PowerUpHandler::HandleShopItems(const std::optional<std::string>& response) {
  if (!response) return;
  const auto tree = json::parse(*response);
  const json::Tree* items = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "shopItems") : nullptr;
  if (!items) {
    engine::Log::error("The shop catalogue reply has no \"shopItems\"");
    return;
  }
  auto list = json::fromTree<std::vector<ShopItem>>(*items, rewardSettings());
  if (!list) {
    engine::Log::error("The shop catalogue could not be read: {}", list.error().describe());
    return;
  }
  shopItemsCached_ = std::move(*list);
  catalogueRead_ = true;
  RegisterCatalogueEvents(false);
  if (!liveUserPowerUp_) return;  // set up once the first power-up state arrives
  RegisterStateEvents(false);
  UpdatePowerUpCards(shopItemsCached_);
}

std::vector<PowerUpHandler::ShopItem> PowerUpHandler::ExtractShopItemsForAbility(const std::vector<ShopItem>& shopItems,
                                                                                 PowerUpAbility ability) {
  std::vector<ShopItem> out;
  for (const ShopItem& item : shopItems) {
    if (item.Category != ShopItemCategory::POWER) continue;
    if (const auto value = PowerUpValueOf(item); value && value->Ability == ability) out.push_back(item);
  }
  return out;
}

void PowerUpHandler::UpdatePowerUpCards(const std::vector<ShopItem>& shopItems) {
  if (!liveUserPowerUp_) return;
  const LiveUserPowerUp& state = *liveUserPowerUp_;
  for (const auto& [ability, ref] : powerUpViews) {
    InGamePowerUp* card = ref.get();
    if (!card) continue;
    std::map<PowerUpRarity, int> quantities;
    if (state.LiveOwnedPowerUps) {
      if (const auto owned = state.LiveOwnedPowerUps->find(ability); owned != state.LiveOwnedPowerUps->end()) {
        if (owned->second.Rarities) quantities = *owned->second.Rarities;
      }
    }
    int count = 0;
    int lastTurn = 0;
    if (state.UsedPowers) {
      for (const auto& use : *state.UsedPowers) {
        if (!use || use->Ability() != ability) continue;
        ++count;
        lastTurn = use->TurnNumber();
      }
    }
    bool isUsed = false;
    if (count > 0) {
      powerUpUses_[ability] = count;
      if (ability == PowerUpAbility::HIDE_WORD) isUsed = lastTurn == PowerUpMatchState::CurrentTurnNumber();
    }
    card->SetupCard(powerUpUses_[ability], quantities, ExtractShopItemsForAbility(shopItems, ability),
                    kCooldownSeconds, isUsed);
  }
}

void PowerUpHandler::SetAllCardsOnCoolDown(PowerUpAbility ability) {
  for (const auto& [cardAbility, ref] : powerUpViews) {
    if (InGamePowerUp* card = ref.get(); card && !card->IsDisabled()) card->GoOnCooldown(ability);
  }
}

void PowerUpHandler::UsePowerUp(const ShopItem& item) {
  const auto value = PowerUpValueOf(item);
  if (!value) {
    engine::Log::warning("The shop item \"{}\" names no power-up; nothing is used", item.Id);
    return;
  }
  SetAllCardsOnCoolDown(value->Ability);
  PowerUpNetworkFacade::SendUse(item);
  ++powerUpUses_[value->Ability];
  if (Managers::GameManager::ActiveGameMode != GameMode::Third_GamePlay_Tutorial) return;
  engine::SaveFile* save = SaveFileUtility::File();
  int n = 1;
  if (save) {
    n = save->get<int>(kUsedPowerUpKey).valueOr(1);
  }
  if (n < 1 || n > 3) return;
  static const char* const kEvents[] = {"One Power Used", "Two Powers Used", "Three Powers Used"};
  if (PowerUpMatchState::TutorialAnalytic) PowerUpMatchState::TutorialAnalytic(11, kEvents[n - 1], 0);
  if (save) save->set(kUsedPowerUpKey, n + 1);
}

void PowerUpHandler::DisableAllCards() {
  for (const auto& [ability, ref] : powerUpViews) {
    if (InGamePowerUp* card = ref.get()) card->TempDisable();
  }
}

void PowerUpHandler::EnableAllCards() {
  const auto health = PowerUpMatchState::Health();
  const bool fullHealth = health && *health == InGamePowerUp::kFullHealth;
  for (const auto& [ability, ref] : powerUpViews) {
    InGamePowerUp* card = ref.get();
    if (!card || (ability == PowerUpAbility::HEAL && fullHealth)) continue;
    card->EnableTempDisabledCard();
  }
}

void PowerUpHandler::ResetUsed() {
  for (const auto& [ability, ref] : powerUpViews) {
    if (InGamePowerUp* card = ref.get()) card->ResetUse();
  }
}

engine::GameObject* PowerUpHandler::GetPowerUp(PowerUpAbility type) const {
  for (const auto& [ability, ref] : powerUpViews) {
    if (ability == type && ref) return &ref->gameObject();
  }
  engine::Log::warning("No per-ability power-up card for {}", json::enumName(type).value_or("?"));
  return nullptr;
}

void PowerUpHandler::ContentChanged() {
  PowerUpHandler* self = Instance();
  if (!self) return;
  self->RegisterEvents();
  GetUserShopData(kLoadPowerUps, [] {
    if (auto* handler = Instance()) handler->LoadPowerUps();
  });
}

void PowerUpHandler::SetWalletSubscribed(bool on) {
  if (!on) {
    disconnectAll(walletEvents_);
    return;
  }
  if (!walletEvents_.empty()) return;
  engine::Ref<PowerUpHandler> self(*this);
  connectBoth(walletEvents_, SocketIOHandler::GetUserShop(), RestHandler::GetUserShop(),
              [self](const std::optional<std::string>& response) {
                if (self) self->HandleUserShop(response);
              });
}

void PowerUpHandler::GetUserShopData(const std::string& key, std::function<void()> callback) {
  PowerUpHandler* self = Instance();
  if (!self) return;
  if (callback) {
    auto& chain = self->getUserShopCallback_;
    const bool attached =
        std::any_of(chain.begin(), chain.end(), [&](const auto& entry) { return !key.empty() && entry.first == key; });
    if (!attached) chain.emplace_back(key, std::move(callback));
  }
  self->SetWalletSubscribed(true);
  sendRead(EventName::GetUserShop, EndPointName::get_user_shop);
}

void PowerUpHandler::HandleUserShop(const std::optional<std::string>& response) {
  // One-shot: the first wallet reply is this request's.
  SetWalletSubscribed(false);
  if (!response) return;
  auto shop = json::read<::UserShop>(*response, rewardSettings());
  if (!shop) {
    engine::Log::error("The wallet reply is not a wallet: {}", shop.error().describe());
    return;
  }
  ServerAndData::UserData::SetUserShop(*shop);
  const auto chain = getUserShopCallback_;
  for (const auto& [key, callback] : chain) {
    if (callback) callback();
  }
}
