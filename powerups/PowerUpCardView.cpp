/*
 * Drives one deck card through its life in a match: Init wires it up, uses are counted locally or
 * taken from the server, and a cooldown or the last use changes its face. The use count, the
 * cooldown flag and the sold-out flag decide together what is drawn. Selling out waits for a
 * running cooldown, so both the count changes and the cooldown's end lead to the same check.
 */
#include "powerups/PowerUpCardView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "json/Text.h"
#include "network/content/Rewards.h"
#include "powerups/PowerUpMatchState.h"
#include "shop/Affordability.h"

namespace {

constexpr engine::Color kShortPrice{1, 0, 0, 1};
constexpr engine::Color kPayablePrice{1, 1, 1, 1};
constexpr int kFullHealth = 2;

// A sprite that is not configured leaves the image's present picture in place rather than clearing
// it.
void setSprite(engine::ui::Image* image, const std::optional<engine::ui::Sprite>& sprite) {
  if (image && sprite) image->setSprite(*sprite);
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->setActive(shown);
}

// The cast yields null for a missing reward or one of another kind, so only a common KEY_LIMITER
// power-up reward matches.
bool isTutorialLimiterItem(const Modules::Shop::Models::ShopItem& item) {
  const auto* reward = dynamic_cast<const PowerUpReward*>(item.Reward.get());
  return reward && reward->GetValue() == PowerUpValue(PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON);
}

}  // namespace

void PowerUpCardView::onCloned(const engine::CloneMap& map) {
  background = map.resolve(background);
  cardImage = map.resolve(cardImage);
  cooldownMask = map.resolve(cooldownMask);
  button = map.resolve(button);
  soldOutText = map.resolve(soldOutText);
  priceHolder = map.resolve(priceHolder);
  priceText = map.resolve(priceText);
  for (auto& pip : usedCountImages) pip = map.resolve(pip);
}

void PowerUpCardView::Init() {
  setSprite(background.get(), config.backgroundSprite);
  setSprite(cardImage.get(), config.cardSprite);
  // Dropping the earlier connection lets Init run again without one tap raising Clicked twice.
  click_.disconnect();
  if (auto* b = button.get()) click_ = b->onClick.add([this] { Clicked(*this); });
  ResetState();
}

// The only way back from sold out. The shop item and the price text stay as they were until
// UpdatePrice replaces them.
void PowerUpCardView::ResetState() {
  // Stopped first, so that an old cooldown cannot go on to move the mask or run its completion on
  // the reset card.
  cooldownTween_.kill();
  for (auto& pip : usedCountImages) setSprite(pip.get(), notUsedCounterSprite);
  timesUsed_ = 0;
  // Matches no round numbered 0 or higher, so the one-per-round limit does not block a first use.
  lastRoundUsed_ = -1;
  onCooldown_ = false;
  soldOut_ = false;
  setSprite(background.get(), config.backgroundSprite);
  setSprite(cardImage.get(), config.cardSprite);
  setShown(soldOutText, false);
  setShown(priceHolder, true);
  if (auto* mask = cooldownMask.get()) mask->gameObject().setActive(false);
  if (auto* b = button.get()) b->setInteractable(true);
}

// Checks the rules only: neither the price nor the button's state is looked at here. With
// maxUsages 0 the answer is false from the start.
bool PowerUpCardView::CanBeUsed(int currentRound) const {
  if (onCooldown_) return false;
  if (timesUsed_ >= config.maxUsages) return false;
  if (config.limitToOnePerRound && lastRoundUsed_ == currentRound) return false;
  if (!PowerUpMatchState::PlayersTurn()) return false;
  if (config.ability == PowerUpAbility::HEAL && PowerUpMatchState::Health() == kFullHealth) return false;
  return true;
}

void PowerUpCardView::SetInteractable(bool value) {
  if (auto* b = button.get()) b->setInteractable(value);
  auto* mask = cooldownMask.get();
  if (!mask) return;
  if (value) {
    // During a cooldown the mask belongs to the tween, whose completion hides it.
    if (!onCooldown_) mask->gameObject().setActive(false);
  } else {
    mask->setFillAmount(DisabledOverlayFill);
    mask->gameObject().setActive(true);
  }
}

void PowerUpCardView::BeginCooldown(float seconds, std::function<void()> onDone) {
  cooldownTween_.kill();
  onCooldown_ = true;
  // A sold-out card keeps its disabled background, here and when the cooldown ends.
  if (!soldOut_) setSprite(background.get(), cooldownBackgroundSprite);
  auto* mask = cooldownMask.get();
  if (mask) {
    mask->setFillAmount(1);
    mask->gameObject().setActive(true);
  }
  // Without a mask the fill lives here, so that the cooldown still takes
  // its time on the tween engine.
  cooldownTween_ = engine::tween::to(
                       this, [this] { return cooldownMask ? cooldownMask->fillAmount() : 1.0f; },
                       [this](float fill) {
                         if (auto* m = cooldownMask.get()) m->setFillAmount(fill);
                       },
                       0.0f, std::max(0.0f, seconds))
                       .setEase(engine::tween::Ease::Linear)
                       .onComplete([this, done = std::move(onDone)] {
                         if (auto* m = cooldownMask.get()) m->gameObject().setActive(false);
                         // Cleared before the sold-out check, which does nothing while the flag is
                         // set. The caller's action comes last and so finds the card already
                         // settled.
                         onCooldown_ = false;
                         if (!soldOut_) setSprite(background.get(), config.backgroundSprite);
                         soldOutOnceCooledDown();
                         if (done) done();
                       });
}

void PowerUpCardView::ApplyServerState(int timesUsed, int lastTurn) {
  // The inner max keeps the upper bound from falling below 0, as std::clamp needs. With maxUsages
  // 3, a reported 5 becomes 3 and a reported -1 becomes 0.
  timesUsed_ = std::clamp(timesUsed, 0, std::max(0, config.maxUsages));
  lastRoundUsed_ = lastTurn;
  markPips();
  soldOutOnceCooledDown();
}

void PowerUpCardView::MarkUsed(int round) {
  // The count before the increment is the index of the next free pip: with one use made, the
  // second use marks pip 1.
  if (timesUsed_ >= 0 && static_cast<std::size_t>(timesUsed_) < usedCountImages.size()) {
    setSprite(usedCountImages[static_cast<std::size_t>(timesUsed_)].get(), usedCounterSprite);
  }
  ++timesUsed_;
  lastRoundUsed_ = round;
  soldOutOnceCooledDown();
}

void PowerUpCardView::markPips() {
  for (std::size_t i = 0; i < usedCountImages.size(); ++i) {
    setSprite(usedCountImages[i].get(),
              static_cast<int>(i) < timesUsed_ ? usedCounterSprite : notUsedCounterSprite);
  }
}

// The soldOut_ test lets the face change happen once, however often the count is reported
// afterwards.
void PowerUpCardView::soldOutOnceCooledDown() {
  if (!onCooldown_ && !soldOut_ && timesUsed_ >= config.maxUsages) setSoldOut();
}

void PowerUpCardView::setSoldOut() {
  setSprite(background.get(), disabledBackgroundSprite);
  setSprite(cardImage.get(), config.disabledSprite);
  setShown(soldOutText, true);
  setShown(priceHolder, false);
  if (auto* b = button.get()) b->setInteractable(false);
  soldOut_ = true;
}

void PowerUpCardView::UpdatePrice(const std::optional<ShopItem>& shopItem, const std::optional<UserShop>& userShop) {
  // Returning here also keeps the earlier shop item, and stops the price holder that setSoldOut
  // hid from coming back.
  if (soldOut_) return;
  currentShopItem_ = shopItem;
  const Modules::Shop::Models::Price* price = shopItem ? shopItem->Price.get() : nullptr;
  // Empty for a missing item, a missing price or a value that is not an integer. Past the check
  // below, both the item and its price are therefore known to exist.
  const std::optional<int> amount = price ? json::parseInteger<int>(price->Value) : std::nullopt;
  if (!amount) {
    if (shopItem) engine::Log::warning("The power-up item \"{}\" has no price in coins or keys", shopItem->Id);
    setShown(priceHolder, false);
    return;
  }
  const bool freeInTutorial =
      PowerUpMatchState::CurrentGameType() == GameMode::Third_GamePlay_Tutorial && isTutorialLimiterItem(*shopItem);
  // Only the displayed price and its colour use the 0; the stored shop item keeps its real price.
  const int shown = freeInTutorial ? 0 : *amount;
  setShown(priceHolder, true);
  auto* text = priceText.get();
  if (!text) return;
  text->setText(std::to_string(shown));
  // A missing shop, or a currency without a balance, counts as 0: a price of 50 then turns red,
  // while a free item stays white because 0 is not below 0.
  const int balance = userShop ? Modules::Shop::BalanceIn(*userShop, price->Currency).value_or(0) : 0;
  text->setColor(balance < shown ? kShortPrice : kPayablePrice);
}
