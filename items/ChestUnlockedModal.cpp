/*
 * Plays the reveal of an opened chest and builds its reward cards in code. ShowModal resets the
 * view, locks the back button and queues a tween sequence whose steps call ShowReward; when it
 * completes, a short delay leads to ConfirmStep, which enables the confirm button and trades the
 * back lock for a back action. Coins, keys and cosmetics are credited to the local shop in the
 * step that shows them, as long as CreditsLocally allows it. Teardown sits in onDisable, which
 * stops the pending tweens, gives back the lock or action and reports the close once.
 */
#include "items/ChestUnlockedModal.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/InventoryLook.h"
#include "json/Enum.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"

using ServerAndData::UserData;
namespace tw = engine::tween;

// Cards ---------------------------------------------------------------------

void ChestUnlockedItem::onCloned(const engine::CloneMap& map) {
  // These references go through the clone map one by one, so a new reference added to the card
  // needs its own line here.
  appearance = map.resolve(appearance);
  type = map.resolve(type);
  value = map.resolve(value);
  quantitySection = map.resolve(quantitySection);
  quantityTxt = map.resolve(quantityTxt);
}

namespace {

// A card without this label skips the text, so the SetData methods need no checks of their own.
void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

void draw(const engine::Ref<engine::ui::Image>& image, const IReward& reward) {
  if (!image) return;
  // A reward with no art name leaves the picture as it was.
  const std::string art = InventoryLook::RewardSpriteName(reward);
  if (!art.empty()) image->setSprite(InventoryLook::Sprite(art));
}

}  // namespace

void ChestUnlockedCoinItem::SetData(int amount) {
  setText(type, "سکه");
  setText(value, std::to_string(amount));
  if (appearance) appearance->setSprite(InventoryLook::Sprite("CoinIcon"));
}

void ChestUnlockedKeyItem::SetData(int count) {
  setText(type, "کلید");
  // The tag colours only the number. It needs rich text, which MakeCard turns on for this label.
  setText(value, "<color=orange>" + std::to_string(count) + "</color> عدد");
  if (appearance) appearance->setSprite(InventoryLook::Sprite("KeyIcon"));
}

void ChestUnlockedChestItem::SetData(const IReward& chest) {
  draw(appearance, chest);
  const auto rarity = InventoryLook::RewardNumber(chest);
  // A chest reward without a number gets an empty name rather than that of some default rarity.
  setText(value, rarity ? InventoryLook::ChestName(static_cast<ChestRarity>(*rarity)) : std::string());
}

void ChestUnlockedCosmeticItem::SetData(const IReward& cosmetic) {
  draw(appearance, cosmetic);
  setText(type, "تزیینات");
  // get_if gives null when the reward holds another kind of value; the label is then empty, as it
  // is for a part without a name.
  const auto* item = std::get_if<ItemConstants::CosmeticItem>(&cosmetic.Value());
  setText(value, item ? InventoryLook::PartName(item->Type).value_or("") : std::string());
}

void ChestUnlockedPowerUpItem::SetData(const IReward& powerUp) {
  // A single power-up shows no badge. The count starts at 1 and the badge appears with the second
  // equal reward.
  if (quantitySection) quantitySection->setActive(false);
  quantity = 1;
  draw(appearance, powerUp);
  setText(type, "قدرت ویژه");
  const auto* power = std::get_if<PowerUpValue>(&powerUp.Value());
  setText(value, power ? InventoryLook::PowerUpName(*power) : std::string());
}

// Called by ShowReward instead of making another card: the second equal power-up shows the badge
// with 2, the third with 3.
void ChestUnlockedPowerUpItem::IncreaseQuantity() {
  if (quantitySection) quantitySection->setActive(true);
  ++quantity;
  setText(quantityTxt, std::to_string(quantity));
}

// The reveal ------------------------------------------------------------------

std::size_t ChestUnlockedModal::ChestSpriteIndex(ChestRarity rarity) {
  // Rarity values 1 to 7 pick the sprite of the same index, anything else picks index 0: 3 gives
  // 3, while 8 and -1 give 0. ShowModal still checks the index against the list, so a shorter list
  // leaves the image unchanged.
  const int value = static_cast<int>(rarity);
  return value >= 1 && value <= 7 ? static_cast<std::size_t>(value) : 0;
}

// Compares the replacement count with the one ShowModal noted. Once the shop has been replaced
// during the reveal, ShowReward stops adding to it, so nothing is added on top of the newer shop.
// Without a shop nothing is credited, and this check also guards the dereferences of UserShop in
// ShowReward.
bool ChestUnlockedModal::CreditsLocally() const {
  return UserData::UserShop.has_value() && UserData::userShopReplacements == shopAtStart_;
}

void ChestUnlockedModal::ShowModal(const ChestUnlockedModalData& data) {
  shown_ = true;
  // backLocked_ pairs one Lock with one Unlock. If the modal is shown again before the first
  // reveal ends, the lock is already held and must not be taken twice.
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && !backLocked_) {
    back->Lock();
    backLocked_ = true;
  }
  // A back action left from an earlier reveal would let the back button close the modal while this
  // one is still running.
  if (backAction_) {
    if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  if (scrollRect) scrollRect->setVerticalNormalizedPosition(1);
  if (confirmButton) {
    confirmButton->setInteractable(false);
    // Kept for ConfirmStep, which fades this image in. The button stays disabled until that fade
    // has ended.
    _confirmImage = confirmButton->gameObject().getComponent<engine::ui::Image>();
    if (_confirmImage) _confirmImage->setAlpha(0);
  }
  if (blackPanel) {
    blackPanel->setAlpha(0);
    engine::ui::fade(*blackPanel, blackPaneMaxAlpha, blackPanelFadeInDuration);
  }
  if (chestContentTitle) {
    chestContentTitle->setAlpha(0);
    engine::ui::fade(*chestContentTitle, 1, titleFadeInDuration);
  }
  if (itemContainer) InventoryLook::DestroyChildrenNow(*itemContainer);
  // Tweens of an earlier reveal must stop here, or their callbacks would add old rewards to the
  // emptied container and enable the confirm button too early.
  _rewardSequence.kill();
  confirmDelay_.kill();
  confirmFade_.kill();

  const std::size_t index = ChestSpriteIndex(data.rarity);
  if (openChestImage && index < chestOppenedSprites.size()) openChestImage->setSprite(chestOppenedSprites[index]);
  if (closedChestImage && index < chestClosedSprites.size()) closedChestImage->setSprite(chestClosedSprites[index]);
  if (auto* animator = gameObject().getComponentInChildren<engine::ui::Animator>()) animator->play(OpeningState);
  if (chestRarityText) chestRarityText->setText("");
  // The cards of the last reveal were just destroyed, so their entries must go too; a repeated
  // power-up then starts a new card instead of counting on an old one.
  powerUpCards_.clear();
  // Noted before any reward step can run, since CreditsLocally measures against it.
  shopAtStart_ = UserData::userShopReplacements;
  running_ = true;

  // The callbacks run later, when the modal may be gone, so they hold a reference and test it
  // first.
  engine::Ref<ChestUnlockedModal> self(this);
  // A copy, because the steps run after this call has returned and `data` may no longer exist.
  const RewardList rewards = data.rewards;
  auto sequence = tw::sequence();
  sequence.appendInterval(rewardAnimDelay);
  // The first SingleSteps rewards each get a step of their own, followed by a pause; the remaining
  // ones appear together in one last step. With two rewards more than SingleSteps, that last step
  // shows both at once. With no rewards the sequence is just the opening delay, and the confirm
  // step still follows.
  const std::size_t singles = std::min(rewards.size(), SingleSteps);
  for (std::size_t i = 0; i < singles; ++i) {
    sequence.appendCallback([self, reward = rewards[i]] {
      if (self) self->ShowReward(reward);
    });
    sequence.appendInterval(delayBetweenEachReward);
  }
  if (rewards.size() > SingleSteps) {
    sequence.appendCallback([self, rewards] {
      // `self` is part of the loop condition, so it is tested again before each reward.
      for (std::size_t i = SingleSteps; self && i < rewards.size(); ++i) self->ShowReward(rewards[i]);
    });
  }
  sequence.setUnscaled(true).setTarget(this).onComplete([self] {
    if (!self) return;
    // Stored in confirmDelay_ because the sequence is over by now: closing during this half second
    // has to stop the delay separately.
    self->confirmDelay_ = tw::delayedCall(0.5, [self] {
      if (self) self->ConfirmStep();
    }, true);
    self->confirmDelay_.setTarget(self.get());
  });
  _rewardSequence = sequence;
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(OpenSound);
}

ChestUnlockedItem* ChestUnlockedModal::MakeCard(const char* name) {
  // Without a container there is no card. ShowReward tests for null, and what it credited
  // beforehand stays credited.
  if (!itemContainer) return nullptr;
  engine::GameObject& card = engine::GameObject::create(name, itemContainer.get());
  card.transform().setSize({300, 360});
  auto& face = card.addComponent<engine::ui::Image>();
  engine::ui::Sprite faceSprite = InventoryLook::Sprite("PageCard");
  faceSprite.textureRect = {0, 0, 960, 520};
  faceSprite.border = {32, 32, 32, 32};
  face.setSprite(faceSprite);
  face.setType(engine::ui::ImageType::Sliced);
  face.setColor({0.17f, 0.20f, 0.36f, 1});
  face.setRaycastTarget(false);
  auto& picture = engine::GameObject::create("Appearance", &card).addComponent<engine::ui::Image>();
  picture.transform().setAnchoredPosition({0, 50});
  picture.transform().setSize({180, 180});
  picture.setRaycastTarget(false);
  auto label = [&card](const char* labelName, float y, float size) -> engine::ui::Text& {
    auto& text = engine::GameObject::create(labelName, &card).addComponent<engine::ui::Text>();
    text.transform().setAnchoredPosition({0, y});
    text.transform().setSize({290, 60});
    text.setFontSize(size);
    text.setAlignment(engine::ui::TextAlignment::Center);
    text.setPersianDigits(true);
    text.setRichText(true);
    text.setRaycastTarget(false);
    return text;
  };
  engine::ui::Text& type = label("Type", -80, 34);
  engine::ui::Text& value = label("Value", -135, 40);
  ChestUnlockedItem* item = nullptr;
  const std::string kind = name;
  // The name chooses the component class, and ShowReward casts the result to that class without a
  // check. Name, branch and cast must therefore change together; any unknown name becomes a
  // power-up card.
  if (kind == "Coin") item = &card.addComponent<ChestUnlockedCoinItem>();
  else if (kind == "Key") item = &card.addComponent<ChestUnlockedKeyItem>();
  else if (kind == "Chest") item = &card.addComponent<ChestUnlockedChestItem>();
  else if (kind == "Cosmetic") item = &card.addComponent<ChestUnlockedCosmeticItem>();
  else item = &card.addComponent<ChestUnlockedPowerUpItem>();
  item->appearance = &picture;
  item->type = &type;
  item->value = &value;
  // Only power-up cards get the quantity badge; on the others these two references stay unset.
  if (kind == "PowerUp") {
    auto& section = engine::GameObject::create("QuantitySection", &card);
    section.transform().setAnchoredPosition({110, 140});
    section.transform().setSize({80, 80});
    section.addComponent<engine::ui::Image>().setSprite(InventoryLook::Sprite("BadgeDot"));
    auto& count = engine::GameObject::create("Quantity", &section).addComponent<engine::ui::Text>();
    count.transform().stretch();
    count.setFontSize(40);
    count.setAlignment(engine::ui::TextAlignment::Center);
    count.setPersianDigits(true);
    section.setActive(false);
    item->quantitySection = &section;
    item->quantityTxt = &count;
  }
  // The card starts at zero size so that the tween can grow it to full size.
  card.transform().setLocalScale({0, 0, 0});
  tw::scale(card.transform(), 1, rewardScaleAnimDuration).setEase(tw::Ease::OutBack).setUnscaled(true);
  return item;
}

void ChestUnlockedModal::ShowReward(const std::shared_ptr<IReward>& reward) {
  if (!reward) return;
  // Read once, before the reward is handled, so the whole step uses one answer.
  const bool credit = CreditsLocally();
  switch (reward->RewardType()) {
    case RewardType::COIN: {
      const int amount = static_cast<int>(InventoryLook::RewardNumber(*reward).value_or(0));
      // Credited before the card is made, so the amount counts even if no card can be shown. A
      // reward without a number counts as 0.
      if (credit) UserData::UserShop->coin += amount;
      if (auto* card = static_cast<ChestUnlockedCoinItem*>(MakeCard("Coin"))) card->SetData(amount);
      return;
    }
    case RewardType::KEY: {
      const int count = static_cast<int>(InventoryLook::RewardNumber(*reward).value_or(0));
      if (credit) UserData::UserShop->key += count;
      if (auto* card = static_cast<ChestUnlockedKeyItem*>(MakeCard("Key"))) card->SetData(count);
      return;
    }
    // A chest is only shown; this step adds nothing to the shop.
    case RewardType::CHEST:
      if (auto* card = static_cast<ChestUnlockedChestItem*>(MakeCard("Chest"))) card->SetData(*reward);
      return;
    case RewardType::COSMETIC: {
      // The cast gives null unless the reward really is a CosmeticReward; then nothing is added to
      // the owned list, though a card is still made.
      if (auto cosmetic = std::dynamic_pointer_cast<CosmeticReward>(reward); cosmetic && credit) {
        UserData::UserShop->ownedCosmetics.push_back(cosmetic);
      }
      if (auto* card = static_cast<ChestUnlockedCosmeticItem*>(MakeCard("Cosmetic"))) card->SetData(*reward);
      return;
    }
    case RewardType::POWERUP: {
      const auto* power = std::get_if<PowerUpValue>(&reward->Value());
      const auto key = power ? std::make_pair(power->Ability, power->Rarity)
                             : std::make_pair(PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON);
      // Rewards with the same ability and rarity share one card: three equal ones make a single
      // card that ends at 3. The second test covers an entry whose card no longer exists, in which
      // case a new card takes its place below.
      if (auto found = powerUpCards_.find(key); found != powerUpCards_.end() && found->second) {
        found->second->IncreaseQuantity();
        return;
      }
      if (auto* card = static_cast<ChestUnlockedPowerUpItem*>(MakeCard("PowerUp"))) {
        card->SetData(*reward);
        powerUpCards_[key] = card;
      }
      return;
    }
    default:
      engine::Log::error("Unhandled RewardType: {}", json::enumName(reward->RewardType()).value_or("?"));
      return;
  }
}

void ChestUnlockedModal::ConfirmStep() {
  engine::Ref<ChestUnlockedModal> self(this);
  // The last step of the reveal, run after the fade or at once when there is no image. The back
  // lock is released first, then the back action is added, so from here on the back button closes
  // the modal.
  auto ready = [self] {
    if (!self) return;
    self->ReleaseBack();
    if (BackButtonHandler* back = BackButtonHandler::Instance()) {
      self->backAction_ = back->AddBackAction([self] {
        if (!self) return;
        // The handler took the action off the stack itself.
        self->backAction_.reset();
        // Must follow the reset: onDisable removes any back action still held, and this one has
        // already left the stack.
        self->gameObject().setActive(false);
      });
    }
    if (self->confirmButton) self->confirmButton->setInteractable(true);
    self->running_ = false;
  };
  if (!_confirmImage) {
    ready();
    return;
  }
  // Kept so that closing during the fade can kill it before it enables the button.
  confirmFade_ = engine::ui::fade(*_confirmImage, 1, confirmButtonFadeInDelay).setUnscaled(true).onComplete(ready);
}

void ChestUnlockedModal::CloseModal() {
  // Resetting the action here means that onDisable finds none left and does not remove it a second
  // time.
  if (backAction_) {
    if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  gameObject().setActive(false);
}

// The flag makes repeated calls do nothing, so ConfirmStep and onDisable may both call this. It is
// cleared even when the handler no longer exists.
void ChestUnlockedModal::ReleaseBack() {
  if (!backLocked_) return;
  if (BackButtonHandler* back = BackButtonHandler::Instance()) back->Unlock();
  backLocked_ = false;
}

std::vector<ChestUnlockedItem*> ChestUnlockedModal::Cards() const {
  std::vector<ChestUnlockedItem*> cards;
  if (!itemContainer) return cards;
  for (const auto& child : itemContainer->children()) {
    // Children of the container without a card component are passed over.
    if (auto* card = child->getComponent<ChestUnlockedItem>()) cards.push_back(card);
  }
  return cards;
}

void ChestUnlockedModal::onDisable() {
  // Rewards not yet shown are not shown.
  _rewardSequence.kill();
  confirmDelay_.kill();
  confirmFade_.kill();
  running_ = false;
  // Closing before ConfirmStep has finished means that the lock is still held; without this the
  // back button would stay locked after the modal is gone.
  ReleaseBack();
  if (backAction_) {
    if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  // Reports one close per ShowModal, and none for a modal that was never shown. The flag is
  // cleared before the call, so a listener that shows the modal again keeps its new flag.
  if (shown_) {
    shown_ = false;
    onClosed();
  }
}

// Covers destruction while the modal is still open. After an earlier onDisable the flags are
// already cleared, so nothing is released or reported twice.
void ChestUnlockedModal::onDestroy() { onDisable(); }
