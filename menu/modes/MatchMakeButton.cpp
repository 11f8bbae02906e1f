/*
 * Turns a price into the play button's face and reports presses to the mode carousel.
 * SetButtonVisuals parses the price and goes through Lock, which sets the common locked or
 * unlocked look; a free or priced mode then replaces parts of it. The helpers do nothing when the
 * part they change is unset.
 */
#include "menu/modes/MatchMakeButton.h"

#include "core/localization/LocalizationController.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Text.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "shop/Affordability.h"

namespace {
constexpr engine::Color kUnaffordable{1, 0, 0, 1};
}  // namespace

void MatchMakeButton::start() {
  auto* target = button.get();
  if (!target) return;
  press_ = target->onClick.add([] {
    // The mode is read at the press, not at start, so the argument follows the current selection:
    // true for PVP_DIFFICULTY_FREE, false for the rest.
    if (ButtonInfinitScroll::AllowScroll) {
      ButtonInfinitScroll::AllowScroll(Managers::GameManager::ActiveGameMode == ::GameMode::PVP_DIFFICULTY_FREE);
    }
  });
}

void MatchMakeButton::onCloned(const engine::CloneMap& map) {
  // The copy constructor took over the source's references; each is mapped here to the clone's own
  // part.
  buttonImage = map.resolve(buttonImage);
  priceField = map.resolve(priceField);
  textImage = map.resolve(textImage);
  priceTag = map.resolve(priceTag);
  button = map.resolve(button);
}

void MatchMakeButton::SetBackground(int index) {
  auto* image = buttonImage.get();
  if (!image) return;
  if (index >= static_cast<int>(sprites.size())) {
    engine::Log::warning("MatchMakeButton: no picture {} among its {}", index, sprites.size());
    return;
  }
  image->setSprite(sprites[static_cast<std::size_t>(index)]);
}

void MatchMakeButton::PlaceLabel(engine::Vec2 position) {
  if (auto* label = textImage.get()) label->transform().setLocalPosition({position.x, position.y, 0});
}

void MatchMakeButton::ShowPriceHolder(bool shown) {
  auto* field = priceField.get();
  if (!field) return;
  // A price text without a parent is switched itself.
  engine::GameObject* holder = field->gameObject().parent();
  (holder ? *holder : field->gameObject()).setActive(shown);
}

void MatchMakeButton::Lock(bool isLocked) {
  locked = isLocked;
  SetBackground(isLocked ? LockedBg : NonLockedBg);
  if (auto* label = textImage.get()) {
    if (Modules::Notification::LocalizationController::CurrentLanguageIsPersian()) {
      // Only the Persian labels are taken from sprites by index, so only they need the bounds
      // check.
      const int index = isLocked ? ComingSoon : Available;
      if (index < static_cast<int>(sprites.size())) label->setSprite(sprites[static_cast<std::size_t>(index)]);
    } else {
      label->setSprite(isLocked ? comingSoon_en_Sprite : available_en_Sprite);
    }
  }
  if (auto* b = button.get()) b->setInteractable(!isLocked);
  ShowPriceHolder(!isLocked);
  PlaceLabel(isLocked ? noPriceTextImagePosition : pricedTextImagePosition);
}

void MatchMakeButton::SetButtonVisuals(const Modules::Shop::Models::Price& price) {
  // As examples, "-1" locks the button, "0" gives the free face and "250" the priced one.
  const auto value = json::parseInteger<long long>(price.Value);
  if (!value) {
    engine::Log::warning("MatchMakeButton: price \"{}\" is not a number; shown as not open", price.Value);
    Lock(true);
    return;
  }
  if (*value < 0) {
    Lock(true);
    return;
  }
  // Has to run before the free and priced steps, which replace the background it sets.
  Lock(false);
  if (*value == 0) {
    SetBackground(Price0);
    PlaceLabel(noPriceTextImagePosition);
    ShowPriceHolder(false);
    return;
  }
  SetBackground(Priced);
  PlaceLabel(pricedTextImagePosition);
  if (auto* tag = priceTag.get()) tag->SetCurrencySprite(price.Currency);
  ShowPriceHolder(true);
  auto* field = priceField.get();
  if (!field) return;
  // The text is shown as received and the parsed value is only compared: 250 against a balance of
  // 100 turns red, against 250 white.
  field->setText(price.Value);
  // Without a wallet (or for a store price) the colour stays as it was.
  if (const auto balance = Modules::Shop::BalanceIn(price.Currency)) {
    field->setColor(*balance < *value ? kUnaffordable : engine::Color::white());
  }
}
