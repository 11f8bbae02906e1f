/*
 * Runs the chests tab as a loop around the wallet: a wallet reply rebuilds the cards, the first
 * card is selected, and an opening ends by asking for the wallet again. Selection travels through
 * the static changeSelectedItem event, which cards raise and the panel handles only while enabled.
 * opening_ is the shared lock: SetPrice, UnlockChest, UnlockSingleChest and FillContainer all
 * consult it, so it must be set before the controls are refreshed and cleared before they are
 * released. Replies hold a Ref to the panel and do nothing once it is gone.
 */
#include "items/inventory/ChestViewPanel.h"

#include "core/SaveFileUtility.h"
#include "core/badges/BadgeCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/ChestUnlockedModal.h"
#include "items/InventoryLook.h"
#include "items/RewardSorter.h"
#include "items/inventory/ChestOpeningAnalytics.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "items/inventory/InventoryItem.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"
#include "network/dto/UserShop.h"
#include "tutorials/ChestsFirstTutorialManager.h"
#include "tutorials/ChestsSecondTutorialManager.h"
#include "tutorials/FTUEManager.h"
#include "tutorials/TutorialMasterManager.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

namespace {

// Rewards are read through RewardConverter, so both the wallet and the opening reply need these
// settings to yield IReward objects.
json::ReadSettings rewardSettings() { return json::ReadSettings{{std::make_shared<RewardConverter>()}, true}; }

// The body of an opening: the chest's inventory item id.
struct OpenChestBody {
  std::string Id;
  static constexpr auto jsonMembers = json::members(json::member("Id", &OpenChestBody::Id));
};

}  // namespace

// InventoryUnlockButton -------------------------------------------------------

void InventoryUnlockButton::SetPrice(int price) {
  // The price is stored so that RefreshUnlockButtons can pass it back in and have affordability
  // and the opening lock worked out afresh.
  itemPrice = price;
  if (priceHolder) priceHolder->setText(price == 0 ? std::string("رایگان") : std::to_string(price));
  const bool affordable = UserData::UserHasEnoughKeys(price);
  if (priceHolder) priceHolder->setColor(affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
  const ChestViewPanel* panel = ChestViewPanel::Instance();
  // Both conditions must hold: with enough keys the button is still blocked during an opening.
  // Without a panel instance only the keys decide.
  if (thisButton) thisButton->setInteractable(affordable && !(panel && panel->Opening()));
}

void InventoryUnlockButton::UnlockChest() {
  ChestViewPanel* panel = ChestViewPanel::Instance();
  // The checks come before the keys are touched, so a press during an opening or with nothing
  // selected costs nothing.
  if (!panel || panel->Opening() || !panel->CurrentSelected()) return;
  // This is a local deduction ahead of the server: with 12 keys and a price of 5 the wallet shows
  // 7 until the next wallet reply replaces it entirely.
  if (UserData::UserShop) UserData::UserShop->key -= itemPrice;
  panel->UnlockSingleChest();
}

void InventoryUnlockButton::UnlockChests() {
  if (ChestViewPanel* panel = ChestViewPanel::Instance()) panel->UnlockChests();
}

// ChestViewPanel --------------------------------------------------------------

void ChestViewPanel::awake() {
  // The first panel stays the instance. A later one destroys its own object and returns before it
  // can take over the pointer.
  if (instance_ && instance_.get() != this) {
    engine::destroy(gameObject());
    return;
  }
  instance_ = this;
}

void ChestViewPanel::onDestroy() {
  if (openingCall_) openingCall_->Cancel();
  // A duplicate removed in awake also ends up here, so the pointer is cleared only by the panel
  // that owns it.
  if (instance_.get() == this) instance_ = nullptr;
}

void ChestViewPanel::onEnable() {
  // The connection lives from enable to disable, so card events raised while the tab is hidden do
  // not reach this panel.
  selection_ = changeSelectedItem.add(this, &ChestViewPanel::changeSelectedCard);
  RequestUserShop();
  if (inventoryDetailHandler) {
    engine::Ref<ChestViewPanel> self(this);
    // The handler keeps this callback beyond the current call, so it captures a Ref and tests it
    // rather than relying on a raw pointer.
    inventoryDetailHandler->OnDetailesInitialized = [self] {
      if (self) self->OnInventoryDetailsInitialized();
    };
  }
}

void ChestViewPanel::onDisable() {
  // Disconnecting comes first, then the highlight is removed and the selection dropped. An opening
  // under way is left alone, since its reply works from its own copy of the chest.
  selection_.reset();
  if (currentSelected) currentSelected->DeselectCard();
  currentSelected = nullptr;
}

void ChestViewPanel::RequestUserShop() {
  engine::Ref<ChestViewPanel> self(this);
  ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get)
      ->OnEachReply([self](const CallReply& reply) {
        if (self && reply.response()) self->HandleGetUserShopWithChestFiltering(*reply.response());
      })
      .Send();
}

void ChestViewPanel::HandleGetUserShopWithChestFiltering(const std::string& response) {
  // Rebuilding selects a card, which runs event handlers; a call arriving from inside that work is
  // ignored instead of destroying the cards being walked.
  if (isFilling) return;
  auto shop = json::read<::UserShop>(response, rewardSettings());
  if (!shop) {
    engine::Log::error("The wallet reply is not a wallet; the chests stay as they are: {}", shop.error().describe());
    return;
  }
  // Set only after the text has parsed, so the early return above cannot leave the flag stuck and
  // block later replies.
  isFilling = true;
  // The wallet is stored before anything is drawn, because the key label and the affordability
  // test in SetPrice both read it.
  UserData::SetUserShop(*shop);
  UpdateKeyQuantity();
  std::vector<Modules::Shop::Models::ShopItem> chests;
  for (const auto& item : shop->inventory) {
    if (item.Reward && item.Reward->RewardType() == RewardType::CHEST) chests.push_back(item);
  }
  if (chests.empty()) {
    if (inventoryDetailHandler) inventoryDetailHandler->NoChestAvailableState();
    if (chestItemContainer) InventoryLook::DestroyChildrenNow(*chestItemContainer);
    currentSelected = nullptr;
  } else {
    // The prompt state must come before the fill: FillContainer selects the first card, whose
    // details replace the prompt. In the other order the prompt would hide them again.
    if (inventoryDetailHandler) inventoryDetailHandler->ChestNotSelectedState();
    FillContainer(chests);
    rewardableChestCount = static_cast<int>(chests.size());
  }
  isFilling = false;
}

// Groups the chests by rarity number and makes one card per group. For rarities 0, 0 and 3,
// counts[0] is 2 and counts[3] is 1, giving two cards; the first carries the second item met, and
// that item's Id is what an opening sends.
void ChestViewPanel::FillContainer(const std::vector<Modules::Shop::Models::ShopItem>& chests) {
  std::array<int, 8> counts{};
  chestsByRarity = {};
  if (chestItemContainer) InventoryLook::DestroyChildrenNow(*chestItemContainer);
  // The old cards have just been destroyed, so the selection must not go on naming one of them.
  currentSelected = nullptr;
  for (const auto& item : chests) {
    const auto rarity = InventoryLook::RewardNumber(*item.Reward);
    // The number indexes two arrays of eight, so anything outside 0 to 7 has to be dropped before
    // the cast to size_t, where a negative would become huge.
    if (!rarity || *rarity < 0 || *rarity > 7) {
      engine::Log::warning("Inventory chest {} has no chest rarity; it is not shown", item.Id);
      continue;
    }
    ++counts[static_cast<std::size_t>(*rarity)];
    chestsByRarity[static_cast<std::size_t>(*rarity)] = item;
  }
  if (!chestItemContainer || !chestItemPrefab) return;
  for (std::size_t rarity = 0; rarity < counts.size(); ++rarity) {
    if (counts[rarity] == 0) continue;
    InventoryItem& card = chestItemPrefab(*chestItemContainer);
    card.SetData(*chestsByRarity[rarity]);
    card.SetQuantity(counts[rarity]);
    if (static_cast<ChestRarity>(rarity) == ChestRarity::FirstBox && inventoryDetailHandler &&
        inventoryDetailHandler->singleUnlockButton) {
      ChestsFirstTutorialChestNeededKeysButton = &inventoryDetailHandler->singleUnlockButton->transform();
    }
    if (static_cast<ChestRarity>(rarity) == ChestRarity::FirstBox) {
      if (ChestsFirstTutorialManager* first = ChestsFirstTutorialManager::Instance()) first->StartNextStep();
    }
  }
  bool first = true;
  for (const auto& child : chestItemContainer->children()) {
    if (!child->activeSelf()) continue;
    auto* card = child->getComponent<InventoryItem>();
    if (!card) continue;
    if (first) {
      // This raises the same event as a click, which lets changeSelectedCard fill in the details.
      // The direct CardSelected call after it marks the card even when the panel is disabled and
      // not listening.
      card->SelectCardWithoutSound();
      card->CardSelected();
      first = false;
    } else {
      card->DeselectCard();
    }
  }
  // A wallet reply can arrive during an opening, and its new cards have not been through the lock
  // set by UnlockSingleChest, so it is applied again.
  if (Opening()) SetCardsInteractable(false);
}

void ChestViewPanel::changeSelectedCard(InventoryItem* card) {
  if (!card) return;
  if (buyButton) buyButton->setInteractable(false);
  // Deselecting before selecting matters when the same card is pressed twice: it is unmarked and
  // then marked again, and so stays highlighted.
  if (currentSelected) currentSelected->DeselectCard();
  currentSelected = card;
  card->CardSelected();
  if (inventoryDetailHandler) inventoryDetailHandler->SelectChest(card->thisItem);
  if (card->thisItem.Reward) {
    if (const auto rarity = InventoryLook::RewardNumber(*card->thisItem.Reward)) {
      // Selecting a chest counts as having seen it, so the badge for that rarity is consumed here,
      // including for the card selected automatically after a fill.
      BadgeCenter::ConsumeBadge(BadgeNotificationLocation::Chests, static_cast<int>(*rarity));
    }
  }
}

void ChestViewPanel::UnlockSingleChest() {
  if (Opening() || !currentSelected || !currentSelected->thisItem.Reward) return;
  const auto number = InventoryLook::RewardNumber(*currentSelected->thisItem.Reward);
  if (!number || *number < 0 || *number > 7) {
    engine::Log::warning("The selected chest has no chest rarity; it is not opened");
    return;
  }
  // From here Opening() is true. The two calls below depend on it: RefreshUnlockButtons would
  // otherwise leave an affordable button pressable.
  opening_ = OpeningChest{currentSelected->thisItem, static_cast<ChestRarity>(*number)};
  SetCardsInteractable(false);
  RefreshUnlockButtons();
  BadgeCenter::ChestConsumed(opening_->rarity);
  engine::Ref<ChestViewPanel> self(this);
  // The callback gets its own copy because the handler resets opening_ before it reads the chest's
  // Id and rarity.
  const OpeningChest sent = *opening_;
  openingCall_ = ServerCall::Create(EventName::PurchaseFromInventory, EndPointName::purchase_from_inventory,
                                    ServerCall::Method::Post);
  openingCall_->SetBody(json::write(OpenChestBody{opening_->chest.Id}))
      .OnDecided([self, sent](const CallReply& reply) {
        if (self) self->HandlePurchaseFromInventory(reply, sent);
      })
      .Send();
  if (loading) loading->setActive(true);
}

void ChestViewPanel::HandlePurchaseFromInventory(const CallReply& reply, const OpeningChest& opening) {
  if (loading) loading->setActive(false);
  // The lock is lifted before the buttons are refreshed, since SetPrice would still see an opening
  // and keep them disabled. This happens for success and failure alike.
  opening_.reset();
  openingCall_.reset();
  SetCardsInteractable(true);
  RefreshUnlockButtons();

  std::optional<RewardList> rewards;
  // Success needs status 200, a body that parses and a reward list in it. A list that is present
  // but empty still counts as opened; an absent one takes the failure path.
  if (reply.statusCode() == 200 && reply.response()) {
    auto parsed = json::read<PurchaseGameProgressShopItemResponse>(*reply.response(), rewardSettings());
    if (parsed) rewards = parsed->RewardList;
  }
  if (!rewards) {
    engine::Log::warning("Chest {} was not opened (status {}); the wallet is asked for again", opening.chest.Id,
                         reply.statusCode());
    RequestUserShop();
    return;
  }
  const RewardList sorted = RewardSorter::SortRewards(*rewards);
  if (ChestUnlockedModal* reveal = chestUnlockedModal.get()) {
    reveal->gameObject().setActive(true);
    // The first-cosmetic hint, still to come, waits while the reveal is up.
    engine::SaveFile* save = SaveFileUtility::File();
    if (save && save->hasKey(FTUEManager::CosmeticTriggeredKey) &&
        !save->get<bool>(FTUEManager::CosmeticTriggeredKey, true)) {
      FTUEManager::ChangeChestModalOpenStatus(true);
    }
    // Resetting the scoped connection replaces the handler of an earlier reveal, so handlers do
    // not pile up over repeated openings. It is attached before ShowModal so that a close cannot
    // be missed.
    revealClosed_.reset(reveal->onClosed.add([] { FTUEManager::ChangeChestModalOpenStatus(false); }));
    reveal->ShowModal({sorted, opening.rarity});
  }
  for (const auto& reward : sorted) {
    if (!reward || reward->RewardType() != RewardType::COSMETIC) continue;
    if (const auto* item = std::get_if<ItemConstants::CosmeticItem>(&reward->Value())) {
      // Each new cosmetic is registered under its Index, so the cosmetics area can badge that very
      // item.
      BadgeCenter::RegisterToNotification(BadgeNotificationLocation::Cosmetics, item->Index);
    }
  }
  // UnlockChest lowers the keys without touching the label, so the label is brought up to date
  // here, ahead of the wallet reply.
  UpdateKeyQuantity();
  ChestOpeningAnalytics::SendOpening(opening.rarity, sorted);
  RequestUserShop();
}

void ChestViewPanel::SetCardsInteractable(bool interactable) {
  if (!chestItemContainer) return;
  // Works on the buttons found under the container now; cards made later need another call.
  for (auto* button : chestItemContainer->getComponentsInChildren<engine::ui::Button>(true)) {
    button->setInteractable(interactable);
  }
}

void ChestViewPanel::RefreshUnlockButtons() {
  if (!inventoryDetailHandler) return;
  for (auto* button : {inventoryDetailHandler->singleUnlockButton.get(), inventoryDetailHandler->multiUnlockButton.get()}) {
    // Passing the stored price back changes no price, only the colour and whether the button can
    // be pressed.
    if (button) button->SetPrice(button->itemPrice);
  }
}

void ChestViewPanel::UpdateKeyQuantity() {
  if (keyQuantity && UserData::UserShop) keyQuantity->setText(std::to_string(UserData::UserShop->key));
}

void ChestViewPanel::HandleChestsSecondTutorialStepChanged(int stepIndex) {
  ChestsSecondTutorialManager* tutorial = ChestsSecondTutorialManager::Instance();
  if (!tutorial) return;
  engine::GameObject* target = nullptr;
  if (stepIndex == static_cast<int>(ChestsSecondTutorialManager::ChestsSecondTutorialState::IntroduceChests) &&
      ChestsFirstTutorialChestNeededKeysButton) {
    target = &ChestsFirstTutorialChestNeededKeysButton->gameObject();
  }
  tutorial->SetCurrentStepTargetObject(target);
}

void ChestViewPanel::OnInventoryDetailsInitialized() {
  // Runs from SelectChest each time a chest's details are filled in, so the conditions below are
  // tested on every selection.
  if (rewardableChestCount <= 0) return;
  const TutorialMasterManager* tutorials = TutorialMasterManager::Instance();
  if (tutorials && tutorials->IsSecondGamePlayTutorialPassed() && !tutorials->IsChestsSecondTutorialPassed() &&
      gameObject().activeInHierarchy()) {
    engine::EventBus::current().trigger(SecondTutorialStartEvent);
  }
  // Checked after the trigger, because a listener may have started the tutorial in response to it.
  const ChestsSecondTutorialManager* tutorial = ChestsSecondTutorialManager::Instance();
  if (tutorial && tutorial->IsActive()) chestsSecondTutorialHoldsPage();
}
