/*
 * Fills the per-ability match cards from a combined load of power-up state and shop catalogue, and
 * sends the uses made from them. Each finished load stores its results and passes through
 * UpdatePowerUpCards, which takes use counts from the server's list. Between loads UsePowerUp
 * raises the count itself, without waiting for a reply. ContentChanged and GetUserShopData work on
 * the singleton instance and do nothing when there is none.
 */
#include "powerups/PowerUpHandler.h"

#include <algorithm>

#include "core/SaveFileUtility.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "powerups/PowerUpMatchState.h"
#include "powerups/PowerUpNetworkFacade.h"
#include "powerups/PowerUpShopItem.h"

using Modules::Shop::Enums::ShopItemCategory;

namespace {

constexpr const char* kLoadPowerUps = "LoadPowerUps";
constexpr const char* kUsedPowerUpKey = "UserUsedPowerUp";

}  // namespace

void PowerUpHandler::onEnable() {
  // Zeroed before the load starts, because UpdatePowerUpCards overwrites a count only when the
  // server lists uses for that ability.
  InitializePowerUpUses();
  StartLoad(true);
  GetUserShopData();
}

// Only the load ends here; a wallet request goes on until onDestroy.
void PowerUpHandler::onDisable() { load_.Stop(); }

void PowerUpHandler::onDestroy() {
  load_.Stop();
  wallet_.Stop();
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

void PowerUpHandler::StartLoad(bool askForState) {
  engine::Ref<PowerUpHandler> self(*this);
  load_.Start(
      [self](const LiveUserPowerUp& state, const std::vector<ShopItem>& shopItems) {
        // The load's callback may outlive the handler, hence the tested reference instead of
        // `this`.
        if (!self) return;
        // Stored before the cards are updated: UpdatePowerUpCards reads the state from this member
        // and returns early without it.
        self->liveUserPowerUp_ = state;
        self->shopItemsCached_ = shopItems;
        self->UpdatePowerUpCards(shopItems);
      },
      askForState);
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
    // Stays empty when the state lists nothing owned for this ability; the card is set up all the
    // same.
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
    // With no listed uses the local count stays, so a use already sent but not yet in the server's
    // list is not lost.
    if (count > 0) {
      powerUpUses_[ability] = count;
      // Only HIDE_WORD is marked as used for the turn. If its last listed use was in turn 4, the
      // mark holds while the current turn is 4 and is gone at the next load in turn 5.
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
  // The cooldown starts and the count rises without a confirmed reply; the next load that lists
  // uses of this ability replaces the count.
  SetAllCardsOnCoolDown(value->Ability);
  PowerUpNetworkFacade::SendUse(item);
  ++powerUpUses_[value->Ability];
  if (Managers::GameManager::ActiveGameMode != GameMode::Third_GamePlay_Tutorial) return;
  engine::SaveFile* save = SaveFileUtility::File();
  int n = 1;
  if (save) {
    n = save->get<int>(kUsedPowerUpKey).valueOr(1);
  }
  // Keeps the index below within the three names. A saved 3 sends "Three Powers Used" and stores
  // 4, after which this returns early.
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
  // Unknown health does not count as full, so the HEAL card is then enabled with the others.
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
  // Listening starts without a request; the state is asked for only in the wallet callback below,
  // and its reply then drives the load.
  self->StartLoad(false);
  GetUserShopData(kLoadPowerUps, [] { PowerUpCatalogueLoad::AskForState(); });
}

void PowerUpHandler::GetUserShopData(const std::string& key, std::function<void()> callback) {
  if (PowerUpHandler* self = Instance()) self->wallet_.Ask(key, std::move(callback));
}
