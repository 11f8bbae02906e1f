/*
 * Shows the player's power-ups as cards with a detail area for the selected one. Each time the
 * panel is enabled it asks for the owned stock, and only that reply starts the request for the
 * shop items, from which the cards are built. A tap runs from the card's ShowDetails to the
 * panel's LoadDetails, which moves the selection and fills the detail area. Hiding the panel
 * cancels its calls, and an unreadable reply leaves the present cards in place.
 */
#include "items/inventory/PowerUpsInventoryPanel.h"

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/AtlasManager.h"
#include "items/InventoryLook.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/content/IReward.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using Modules::Shop::Models::ShopItem;

namespace {

// What a power-up does, for the detail area, when the catalogue has no card.
std::string descriptionOf(PowerUpAbility ability) {
  switch (ability) {
    case PowerUpAbility::KEY_LIMITER: return "چند حرف نادرست از صفحه‌کلید حذف می‌شود.";
    case PowerUpAbility::SUBMIT_TIME_INCREASE: return "زمان نوبتت بیشتر می‌شود.";
    case PowerUpAbility::HEAL: return "یک جان از دست‌رفته برمی‌گردد.";
    case PowerUpAbility::HIDE_WORD: return "کلمه‌ای که فرستادی از چشم حریف پنهان می‌ماند.";
  }
  return {};
}

}  // namespace

// PowerUpDetailHandler --------------------------------------------------------

void PowerUpDetailHandler::Show(const IReward& reward) {
  // The reward's value can be of several kinds. One that is no power-up is logged and leaves the
  // area as it was.
  const auto* power = std::get_if<PowerUpValue>(&reward.Value());
  if (!power) {
    engine::Log::warning("A power-up card holds no power-up; its details are not shown");
    return;
  }
  const PowerCard* card = AtlasManager::GetPowerUpCardOrDefault(*power);
  if (powerUpIcon) {
    // The catalogue card's picture is used only if its sprite has a name; otherwise the picture
    // comes from the reward's own sprite name.
    powerUpIcon->setSprite(card && !card->VisualSprite.name.empty()
                               ? card->VisualSprite
                               : InventoryLook::Sprite(InventoryLook::RewardSpriteName(reward)));
  }
  if (description) description->setText(card ? card->Description : descriptionOf(power->Ability));
  const std::string condition = card ? card->ConditionItemName : std::string();
  if (subDescription) {
    subDescription->setText(condition.empty() ? std::string()
                                              : "این قدرت فقط پس از قدرت " + condition + " قابل استفاده است.");
  }
  const std::string title = InventoryLook::PowerUpName(*power);
  if (name) name->setText(title);
  if (nameShadow) nameShadow->setText(title);
  if (content) content->setActive(true);
}

void PowerUpDetailHandler::Hide() {
  if (content) content->setActive(false);
}

// InventoryPowerUp ------------------------------------------------------------

void InventoryPowerUp::awake() {
  if (!button) return;
  engine::Ref<InventoryPowerUp> self(this);
  button->onClick += [self] {
    if (self) self->ShowDetails(true);
  };
}

// Fills a fresh card and keeps the item and its owner for later taps. The count has to be stored
// before UnSelectItem runs at the end, because the status text depends on it: 3 reads as
// available, 0 as unavailable.
void InventoryPowerUp::SetData(const ShopItem& item, int count, PowerUpsInventoryPanel& owner) {
  powerUpItem = item;
  quantity = count;
  panel = &owner;
  if (quantityText) quantityText->setText(std::to_string(count) + "<size=70%>x</size>");
  if (item.Reward) {
    if (const auto* power = std::get_if<PowerUpValue>(&item.Reward->Value())) {
      if (nameText) nameText->setText(InventoryLook::PowerUpName(*power));
      const PowerCard* card = AtlasManager::GetPowerUpCardOrDefault(*power);
      if (picture) {
        picture->setSprite(card && !card->VisualSprite.name.empty()
                               ? card->VisualSprite
                               : InventoryLook::Sprite(InventoryLook::RewardSpriteName(*item.Reward)));
      }
      if (background && card && !card->BackgroundSprite.name.empty()) background->setSprite(card->BackgroundSprite);
    }
  }
  UnSelectItem();
}

// Selection is left to the panel, since only it knows which other card must be released. Without
// an owner or a reward, nothing but the sound happens.
void InventoryPowerUp::ShowDetails(bool playSound) {
  if (playSound) {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(ClickSound);
  }
  if (panel && powerUpItem.Reward) panel->LoadDetails(*powerUpItem.Reward, *this);
}

void InventoryPowerUp::SelectItem() {
  if (selectedIndicator) selectedIndicator->setActive(true);
  if (statusText) statusText->setText("انتخاب شده");
  // The selected card cannot be tapped again until UnSelectItem makes its button pressable.
  if (button) button->setInteractable(false);
}

void InventoryPowerUp::UnSelectItem() {
  if (selectedIndicator) selectedIndicator->setActive(false);
  if (button) button->setInteractable(true);
  if (statusText) statusText->setText(quantity > 0 ? "موجود" : "نا موجود");
}

// PowerUpsInventoryPanel ------------------------------------------------------

void PowerUpsInventoryPanel::onEnable() {
  if (detailHandler) detailHandler->Hide();
  engine::Ref<PowerUpsInventoryPanel> self(this);
  auto call = ServerCall::Create(EventName::GetUserPowerUp, EndPointName::get_user_power_up, ServerCall::Method::Get);
  call->OnEachReply([self](const CallReply& reply) {
    if (self && reply.response()) self->HandleUserPowerUp(*reply.response());
  });
  // Stored before sending, so EndCalls can cancel the call from the moment it is under way.
  calls_.push_back(call);
  call->Send();
}

void PowerUpsInventoryPanel::onDisable() { EndCalls(); }

void PowerUpsInventoryPanel::EndCalls() {
  for (const auto& call : calls_) call->Cancel();
  calls_.clear();
}

void PowerUpsInventoryPanel::HandleUserPowerUp(const std::string& response) {
  auto stock = json::read<UserPowerUp>(response);
  if (!stock) {
    engine::Log::error("The power-up stock is unreadable; the tab keeps what it shows: {}", stock.error().describe());
    return;
  }
  // A reply without a stock counts as owning nothing, so every card shows 0. The map must be set
  // before the shop items are requested, as OwnedCount reads it while the cards are built.
  ownedPowerUps = stock->OwnedPowerUps ? *stock->OwnedPowerUps : OwnedPowerUpMap{};
  RequestShopItems();
}

void PowerUpsInventoryPanel::RequestShopItems() {
  engine::Ref<PowerUpsInventoryPanel> self(this);
  auto call = ServerCall::Create(EventName::GetShopItems, EndPointName::get_shop_items, ServerCall::Method::Get);
  call->OnEachReply([self](const CallReply& reply) {
    if (self && reply.response()) self->HandleShopItems(*reply.response());
  });
  calls_.push_back(call);
  call->Send();
}

// Looks up the ability first and then the rarity within it. A reward that is no power-up, or an
// ability the player does not own, gives 0.
int PowerUpsInventoryPanel::OwnedCount(const IReward& powerUp) const {
  const auto* power = std::get_if<PowerUpValue>(&powerUp.Value());
  if (!power) return 0;
  const auto ability = ownedPowerUps.find(power->Ability);
  if (ability == ownedPowerUps.end()) return 0;
  return ability->second.Count(power->Rarity);
}

void PowerUpsInventoryPanel::HandleShopItems(const std::string& response) {
  auto tree = json::parse(response);
  if (!tree || !tree->is_object() || !tree->contains("shopItems")) {
    engine::Log::error("The shop items reply holds no \"shopItems\"; the power-ups stay as they are: {}",
                       json::utf8Excerpt(response, 120));
    return;
  }
  // Only the shopItems part is turned back into text and read as typed items, with RewardConverter
  // handling the rewards. Both failure checks come before the old cards are destroyed.
  auto items = json::read<std::vector<ShopItem>>(json::dump((*tree)["shopItems"]),
                                                 json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!items) {
    engine::Log::error("The shop items are unreadable; the power-ups stay as they are: {}", items.error().describe());
    return;
  }
  // Cleared before the cards are destroyed, so neither field refers to an old card, and the first
  // new card counts as the default again.
  DefaultSelectedPowerUp = nullptr;
  currentSelected = nullptr;
  if (!container || !cardTemplate) return;
  InventoryLook::DestroyChildrenNow(*container);
  for (const ShopItem& item : *items) {
    if (item.Category != Modules::Shop::Enums::ShopItemCategory::POWER || !item.Reward) continue;
    if (!std::holds_alternative<PowerUpValue>(item.Reward->Value())) {
      engine::Log::warning("Shop item {} is a POWER item without a power-up; it is not shown", item.Id);
      continue;
    }
    InventoryPowerUp& card = cardTemplate(*container);
    card.SetData(item, OwnedCount(*item.Reward), *this);
    // The first card built becomes the default. It takes the same path as a tap, so
    // currentSelected and the detail area are set too, but without the click sound.
    if (!DefaultSelectedPowerUp) {
      DefaultSelectedPowerUp = &card;
      card.ShowDetails(false);
      card.SelectItem();
    }
  }
}

void PowerUpsInventoryPanel::LoadDetails(const IReward& powerUp, InventoryPowerUp& card) {
  // With card A selected and B tapped, A is released before B is marked. If the same card comes
  // again it is not released first, so it stays selected throughout.
  if (currentSelected && currentSelected.get() != &card) currentSelected->UnSelectItem();
  currentSelected = &card;
  card.SelectItem();
  if (detailHandler) detailHandler->Show(powerUp);
}
