/*
 * Joins three server feeds (shop items, wallet, power-up state) with the player's taps to decide
 * what each card costs and whether it can be pressed. Socket and REST replies meet in the same
 * Handle methods, which replace the stored data only after a successful read. A tap goes from
 * OnCardClicked through the network facade to HandleUse, with selectedCard_ and pendingUse_
 * marking the use in flight. Turn steps and cooldown callbacks then refresh the cards from
 * currentRound_ and uiLocked_.
 */
#include "powerups/PowerUpDeckController.h"

#include <algorithm>

#include "core/SaveFileUtility.h"
#include "core/alerts/AlertSystem.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/EventToggle.h"
#include "engine/storage/SaveFile.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/RewardConverter.h"
#include "network/converters/TreeLookup.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/PowerUpApplier.h"
#include "powerups/PowerUpMatchState.h"
#include "powerups/PowerUpNetworkFacade.h"
#include "shop/Affordability.h"

using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::Shop::Enums::CurrencyType;
using Modules::Shop::Enums::ShopItemCategory;

namespace {

constexpr int kStatusOk = 200;
// Holds the number of the next tutorial use, not the uses so far: a missing value counts as 1, and
// it is 4 after the third use. PowerUpHandler.cpp reads and writes the same key.
constexpr const char* kUsedPowerUpKey = "UserUsedPowerUp";

json::ReadSettings rewardSettings() { return json::ReadSettings{{std::make_shared<RewardConverter>()}, true}; }

std::optional<PowerUpValue> powerUpOf(const Modules::Shop::Models::ShopItem& item) {
  // The cast gives null both for an item without a reward and for a reward of another kind, so
  // either yields no value.
  const auto* reward = dynamic_cast<const PowerUpReward*>(item.Reward.get());
  return reward ? std::optional(reward->GetValue()) : std::nullopt;
}

void sendRead(EventName event, EndPointName endpoint) {
  ServerCall::Create(event, endpoint, platform::http::Method::Get)->Send();
}

}  // namespace

void PowerUpDeckController::onCloned(const engine::CloneMap& map) {
  for (auto& card : cards) card = map.resolve(card);
  board = map.resolve(board);
}

void PowerUpDeckController::onEnable() {
  clicks_.clear();
  for (const auto& ref : cards) {
    PowerUpCardView* card = ref.get();
    if (!card) continue;
    card->Init();
    clicks_.push_back(card->Clicked.add(this, &PowerUpDeckController::OnCardClicked));
  }
  // Handlers are connected before the requests go out, so no reply can come while nobody listens.
  setSubscribed(true);
  sendRead(EventName::GetShopItems, EndPointName::get_shop_items);
  sendRead(EventName::GetUserPowerUp, EndPointName::get_user_power_up);
  requestUserShop();
}

void PowerUpDeckController::onDisable() {
  for (auto& click : clicks_) click.disconnect();
  clicks_.clear();
  setSubscribed(false);
  dropPendingUse();
}

void PowerUpDeckController::setSubscribed(bool on) {
  // Makes repeated calls harmless: a second "on" would otherwise connect every handler twice, and
  // each reply would be processed twice.
  if (subscribed_ == on) return;
  subscribed_ = on;
  using Socket = void (PowerUpDeckController::*)(const SocketIO3Response&);
  using Rest = void (PowerUpDeckController::*)(const RestResponse&);
  // The typed member pointers pick the right overload, since most handlers share one name for the
  // socket and the REST reply.
  auto both = [&](auto& socketSlot, auto& restSlot, Socket onSocket, Rest onRest) {
    engine::toggleHandler(socketSlot, this, onSocket, on);
    engine::toggleHandler(restSlot, this, onRest, on);
  };
  both(SocketIOHandler::GetShopItems(), RestHandler::GetShopItems(), &PowerUpDeckController::OnShopItems,
       &PowerUpDeckController::OnShopItems);
  both(SocketIOHandler::GetUserShop(), RestHandler::GetUserShop(), &PowerUpDeckController::OnUserShop,
       &PowerUpDeckController::OnUserShop);
  both(SocketIOHandler::GetUserPowerUp(), RestHandler::GetUserPowerUp(), &PowerUpDeckController::OnUserPowerUp,
       &PowerUpDeckController::OnUserPowerUp);
  both(SocketIOHandler::OpponentUsedPowerUp(), RestHandler::GetOpponentUsedPowerUps(),
       &PowerUpDeckController::OnOpponentUsedPowerUp, &PowerUpDeckController::OnOpponentUsedPowerUps);
}

void PowerUpDeckController::requestUserShop() { sendRead(EventName::GetUserShop, EndPointName::get_user_shop); }

// Goes by CanBeUsed alone and does not look at uiLocked_; a caller that has to respect the lock
// tests it first, as applyServerStateToCards does.
void PowerUpDeckController::RefreshInteractables() {
  for (const auto& ref : cards) {
    if (PowerUpCardView* card = ref.get()) card->SetInteractable(card->CanBeUsed(currentRound_));
  }
}

void PowerUpDeckController::NextRound() {
  ++currentRound_;
  RefreshInteractables();
}

void PowerUpDeckController::EnableAllCards() {
  uiLocked_ = false;
  RefreshInteractables();
}

void PowerUpDeckController::DisableAllCards() {
  // The flag outlasts this call: a cooldown that ends or a server state that is applied later
  // keeps the cards unpressable until EnableAllCards clears it.
  uiLocked_ = true;
  for (const auto& ref : cards) {
    if (PowerUpCardView* card = ref.get()) card->SetInteractable(false);
  }
}

void PowerUpDeckController::ResetCooldownsAndDisableUntilNextRound() {
  for (const auto& ref : cards) {
    PowerUpCardView* card = ref.get();
    if (!card) continue;
    // The cut-short cooldowns end on the next tween update; by then the
    // player's next turn may have begun, so the card follows the deck then.
    card->BeginCooldown(0, [this, self = engine::Ref<PowerUpDeckController>(*this), ref] {
      // The callback runs later, when the deck or the card may be gone, so both references are
      // tested.
      if (self && ref) refreshAfterCooldown(*ref);
    });
    card->SetInteractable(false);
  }
}

void PowerUpDeckController::refreshAfterCooldown(PowerUpCardView& card) {
  card.SetInteractable(!uiLocked_ && card.CanBeUsed(currentRound_));
}

void PowerUpDeckController::ApplyLatestServerState() {
  currentRound_ = PowerUpMatchState::CurrentTurnNumber();
  // An older wait is stopped first, so at most one routine is waiting to apply a state.
  if (serverStateWait_) stopRoutine(serverStateWait_);
  serverStateWait_ = {};
  if (liveUserPowerUp_ && liveUserPowerUp_->UsedPowers) {
    applyServerStateToCards();
  } else {
    serverStateWait_ = startRoutine(waitForStateAndUpdateCards());
  }
}

engine::Routine PowerUpDeckController::waitForStateAndUpdateCards() {
  co_await engine::waitUntil([this] { return liveUserPowerUp_ && liveUserPowerUp_->UsedPowers; });
  // Cleared before the state is applied, so a later ApplyLatestServerState does not try to stop a
  // routine that has already run through.
  serverStateWait_ = {};
  applyServerStateToCards();
}

void PowerUpDeckController::applyServerStateToCards() {
  // Requires a held state with a use list; both callers make sure of that before the call.
  const UsedPowerUpList& uses = *liveUserPowerUp_->UsedPowers;
  for (const auto& ref : cards) {
    PowerUpCardView* card = ref.get();
    if (!card) continue;
    // The turn comes from the last matching entry in list order, not from the highest number. Uses
    // of one ability in turns 2 and 5 give count 2 and turn 5; an ability without uses gives 0 and
    // -1.
    int count = 0;
    int lastTurn = -1;
    for (const auto& use : uses) {
      if (!use || use->Ability() != card->Ability()) continue;
      ++count;
      lastTurn = use->TurnNumber();
    }
    card->ApplyServerState(count, lastTurn);
    // Follows ApplyServerState because the price depends on the card's use count.
    updateCardPrice(*card);
    if (uiLocked_) card->SetInteractable(false);
  }
  if (!uiLocked_) RefreshInteractables();
}

void PowerUpDeckController::ResetUsed() {
  // Comes first so that a use sent in the old match cannot be counted in the new one.
  dropPendingUse();
  currentRound_ = 0;
  for (const auto& ref : cards) {
    if (PowerUpCardView* card = ref.get()) card->ResetState();
  }
  // List positions start at 0 again in a new match; with the old ones kept, the opponent's first
  // uses would pass as already announced.
  ShownPowerUpsByIndex.clear();
  TryUpdateCardPrices();
  RefreshInteractables();
}

engine::GameObject* PowerUpDeckController::GetPowerUp(PowerUpAbility ability) const {
  for (const auto& ref : cards) {
    if (PowerUpCardView* card = ref.get(); card && card->Ability() == ability) return &card->gameObject();
  }
  engine::Log::warning("The power-up deck has no {} card", json::enumName(ability).value_or("unknown"));
  return nullptr;
}

void PowerUpDeckController::SetVisible(bool visible) {
  gameObject().setActive(visible);
  if (auto* b = board.get()) b->setActive(visible);
}

std::optional<PowerUpDeckController::ShopItem> PowerUpDeckController::ItemForNextUse(
    const PowerUpCardView& card) const {
  const auto found = shopItems_.find(card.Ability());
  if (found == shopItems_.end() || found->second.empty()) return std::nullopt;
  // Sorts pointers into shopItems_, so only the chosen item is copied, on return.
  std::vector<const ShopItem*> byRarity;
  for (const ShopItem& item : found->second) byRarity.push_back(&item);
  std::stable_sort(byRarity.begin(), byRarity.end(), [](const ShopItem* a, const ShopItem* b) {
    // Dereferencing without a test relies on HandleShop, which stores only items that have a
    // power-up value.
    return powerUpOf(*a)->Rarity < powerUpOf(*b)->Rarity;
  });
  const int last = static_cast<int>(byRarity.size()) - 1;
  // With three items, use counts 0, 1 and 2 pick indexes 0, 1 and 2, and a count of 3 or more
  // stays at 2.
  return *byRarity[static_cast<std::size_t>(std::clamp(card.TimesUsed(), 0, last))];
}

void PowerUpDeckController::updateCardPrice(PowerUpCardView& card) {
  // An ability with no stored items keeps whatever price its card shows.
  if (!shopItems_.count(card.Ability())) return;
  card.UpdatePrice(ItemForNextUse(card), userShop_);
}

void PowerUpDeckController::TryUpdateCardPrices() {
  if (!shopReady_ || !userShopReady_) return;
  for (const auto& ref : cards) {
    if (PowerUpCardView* card = ref.get()) updateCardPrice(*card);
  }
}

bool PowerUpDeckController::canAfford(const ShopItem& item) const {
  if (!userShop_ || !item.Price) return false;
  const std::optional<int> price = json::parseInteger<int>(item.Price->Value);
  if (!price) return false;  // a store price is not paid in coins or keys
  // A currency the wallet has no balance for counts as 0. A balance equal to the price is enough:
  // 100 pays for 100.
  return Modules::Shop::BalanceIn(*userShop_, item.Price->Currency).value_or(0) >= *price;
}

void PowerUpDeckController::OnCardClicked(PowerUpCardView& card) {
  // One use at a time: a tap before the pending use is decided sends nothing.
  if (selectedCard_) return;
  const std::optional<ShopItem> item = ItemForNextUse(card);
  if (!item) return;
  if (!canAfford(*item)) {
    RefreshInteractables();
    // An item without a price also fails canAfford, so the toast needs a currency to fall back on.
    const CurrencyType currency = item->Price ? item->Price->Currency : CurrencyType::COIN;
    AlertSystem::ShowAlert(std::string(Modules::Shop::NotEnoughCurrencyToast(currency)), 0, "FFFFFF");
    return;
  }
  card.SetLastRoundUsed(PowerUpMatchState::CurrentTurnNumber());
  for (const auto& ref : cards) {
    if (PowerUpCardView* c = ref.get()) c->SetInteractable(false);
  }
  engine::Ref<PowerUpDeckController> self(*this);
  // The lambda holds a reference that can be tested instead of `this`, because the reply may come
  // after the deck is destroyed.
  pendingUse_ = PowerUpNetworkFacade::SendUse(*item, [self](const CallReply& reply) {
    if (auto* deck = self.get()) deck->HandleUse(reply);
  });
  // Without a call no reply will ever come to free the cards, so they are refreshed here.
  if (!pendingUse_) {
    RefreshInteractables();
    return;
  }
  // Set only once a call exists: it is what marks a use as pending, and setting it without one
  // would make the check at the top refuse every later tap.
  selectedCard_ = card;
  if (Managers::GameManager::ActiveGameMode == GameMode::Third_GamePlay_Tutorial) countTutorialUse(card);
}

// Runs when the use is sent, not when it is confirmed. A stored 2 reports "Two Powers Used" and
// saves 3; once 4 is stored, nothing more is reported.
void PowerUpDeckController::countTutorialUse(PowerUpCardView& card) {
  engine::SaveFile* save = SaveFileUtility::File();
  int used = 1;
  if (save) {
    if (auto stored = save->get<int>(kUsedPowerUpKey)) used = stored.value();
  }
  if (used > 3) return;
  static constexpr const char* kSteps[] = {"One Power Used", "Two Powers Used", "Three Powers Used"};
  // The lower bound keeps a stored 0 or negative number from indexing before the start of kSteps.
  if (used >= 1 && PowerUpMatchState::TutorialAnalytic) PowerUpMatchState::TutorialAnalytic(11, kSteps[used - 1], 0);
  if (save) save->set(kUsedPowerUpKey, used + 1);
  updateCardPrice(card);
}

void PowerUpDeckController::dropPendingUse() {
  if (pendingUse_) pendingUse_->Cancel();
  pendingUse_.reset();
  // Emptying this also lets the next tap through.
  selectedCard_ = {};
}

void PowerUpDeckController::HandleUse(const CallReply& reply) {
  // The card is copied out and both pending fields are emptied before the reply is judged, so
  // success and failure alike leave the deck ready for another tap.
  engine::Ref<PowerUpCardView> card = selectedCard_;
  pendingUse_.reset();
  selectedCard_ = {};
  // A reply with nothing pending (a late one, after a hide or a new match)
  // counts nothing.
  if (!card) return;
  std::optional<LiveUserPowerUp> state;
  if (reply.statusCode() == kStatusOk && reply.response()) state = LiveUserPowerUp::Read(*reply.response());
  // An empty use list counts as unconfirmed, which also guarantees that back() below has an
  // element.
  if (!state || !state->UsedPowers || state->UsedPowers->empty()) {
    engine::Log::warning("The power-up use was not confirmed (status {}); nothing was used", reply.statusCode());
    RefreshInteractables();
    return;
  }
  liveUserPowerUp_ = std::move(state);
  // The last entry is taken as the use just made. The flag tells the sides apart: false for the
  // player, true for the opponent.
  PowerUpApplier::RaiseUsed(liveUserPowerUp_->UsedPowers->back(), false);
  PowerUpApplier::RaiseModified(*liveUserPowerUp_);
  beginGlobalCooldown();
  // The wallet held here dates from before the purchase, so a fresh one is requested for the
  // prices and for canAfford.
  requestUserShop();
  // Marking comes after beginGlobalCooldown, whose CanBeUsed test thus sees the card before this
  // use is marked. The reference is looked up again because the announcements above ran other code
  // in between.
  if (PowerUpCardView* used = card.get()) used->MarkUsed(currentRound_);
}

void PowerUpDeckController::beginGlobalCooldown() {
  const int turn = PowerUpMatchState::CurrentTurnNumber();
  for (const auto& ref : cards) {
    PowerUpCardView* card = ref.get();
    // Cards that cannot be used this turn get no cooldown, so no callback refreshes them later.
    if (!card || !card->CanBeUsed(turn)) continue;
    card->SetInteractable(false);
    const auto special = specialCooldowns.find(card->Ability());
    const bool justUsed = card->GetLastTurnUsed() == turn;
    // With a global time of 2 and a special time of 5 for one ability, that card waits 5 if it was
    // the one just used and 2 otherwise; all other cards wait 2.
    const float seconds =
        special != specialCooldowns.end() && justUsed ? special->second : globalCooldownSeconds;
    card->BeginCooldown(seconds, [this, self = engine::Ref<PowerUpDeckController>(*this), ref] {
      if (self && ref) refreshAfterCooldown(*ref);
    });
  }
}

void PowerUpDeckController::HandleShop(const std::string& json) {
  auto tree = json::parse(json);
  if (!tree || !tree->is_object()) {
    engine::Log::error("The shop items reply is not an object; the prices stay as they are");
    return;
  }
  const json::Tree* items = content::memberIgnoringCase(*tree, "shopItems");
  // An object without "shopItems" reads as an empty list and so empties the stored items, whereas
  // a reply that is not an object leaves them alone.
  auto list = items ? json::fromTree<std::vector<ShopItem>>(*items, rewardSettings())
                    : json::Result<std::vector<ShopItem>>(std::vector<ShopItem>{});
  if (!list) {
    engine::Log::error("The shop items could not be read: {}", list.error().describe());
    return;
  }
  // Cleared only after the new list has been read, so a failed read keeps the old items and
  // prices.
  shopItems_.clear();
  for (ShopItem& item : *list) {
    if (item.Category != ShopItemCategory::POWER) continue;
    const std::optional<PowerUpValue> value = powerUpOf(item);
    if (!value) {
      engine::Log::warning("The POWER item \"{}\" names no power-up; it is left out", item.Id);
      continue;
    }
    // The ability was copied into `value` beforehand, so moving the item away does not affect the
    // key.
    shopItems_[value->Ability].push_back(std::move(item));
  }
  shopReady_ = true;
  TryUpdateCardPrices();
}

void PowerUpDeckController::HandleUserShop(const std::string& json) {
  auto shop = json::read<UserShop>(json, rewardSettings());
  if (!shop) {
    engine::Log::error("The wallet reply could not be read: {}", shop.error().describe());
    return;
  }
  // The deck keeps its own copy for prices and canAfford, besides the one handed to UserData.
  userShop_ = *shop;
  ServerAndData::UserData::SetUserShop(*shop);
  userShopReady_ = true;
  TryUpdateCardPrices();
}

void PowerUpDeckController::HandleUserPowerUp(const std::string& json) {
  auto state = LiveUserPowerUp::Read(json);
  if (!state) return;
  // Storing the state is enough to release waitForStateAndUpdateCards, whose condition reads this
  // field; the cards' use counts are not touched here.
  liveUserPowerUp_ = std::move(state);
  PowerUpApplier::RaiseModified(*liveUserPowerUp_);
}

void PowerUpDeckController::HandleOpponentUsedPowerUp(const std::string& json) {
  if (json.empty()) return;
  auto uses = ReadUsedPowerUps(json);
  if (!uses || uses->empty()) return;
  // The server sends the opponent's whole list each time: only its newest
  // entry is considered, announced once per position.
  const int position = static_cast<int>(uses->size()) - 1;
  // A list of 3 gives position 2; when the same list comes again, over either transport, 2 is
  // already in the set and nothing is announced.
  if (ShownPowerUpsByIndex.insert(position).second) PowerUpApplier::RaiseUsed(uses->back(), true);
}

namespace {
const std::string& text(const std::optional<std::string>& response) {
  // Static because a reference is returned: a local string would be gone by the time the caller
  // reads it.
  static const std::string none;
  return response ? *response : none;
}
}  // namespace

void PowerUpDeckController::OnShopItems(const SocketIO3Response& reply) { HandleShop(text(reply.Response)); }
void PowerUpDeckController::OnShopItems(const RestResponse& reply) { HandleShop(text(reply.Response())); }
void PowerUpDeckController::OnUserShop(const SocketIO3Response& reply) { HandleUserShop(text(reply.Response)); }
void PowerUpDeckController::OnUserShop(const RestResponse& reply) { HandleUserShop(text(reply.Response())); }
void PowerUpDeckController::OnUserPowerUp(const SocketIO3Response& reply) {
  HandleUserPowerUp(text(reply.Response));
}
void PowerUpDeckController::OnUserPowerUp(const RestResponse& reply) { HandleUserPowerUp(text(reply.Response())); }
void PowerUpDeckController::OnOpponentUsedPowerUp(const SocketIO3Response& reply) {
  HandleOpponentUsedPowerUp(text(reply.Response));
}
void PowerUpDeckController::OnOpponentUsedPowerUps(const RestResponse& reply) {
  // The only one of these transport handlers that looks at the status: with any other code the
  // body is not read as a use list.
  if (reply.StatusCode() == kStatusOk) HandleOpponentUsedPowerUp(text(reply.Response()));
}
