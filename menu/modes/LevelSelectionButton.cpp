/*
 * Shows one difficulty's figures and reports a click with that difficulty. Each enable starts a
 * routine that waits for the cost text to differ from the placeholder, then paints it red or white
 * against the player's balance. That colour doubles as state: OnClick reads it to choose between
 * the toast and the callback.
 */
#include "menu/modes/LevelSelectionButton.h"

#include <string>

#include "core/alerts/AlertSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Enum.h"
#include "json/Text.h"
#include "menu/modes/LevelSelectionPanelDataProvider.h"
#include "shop/Affordability.h"

namespace {
// OnClick tests for exactly this colour, so a cost painted in any other red would count as
// affordable.
constexpr engine::Color kUnaffordable{1, 0, 0, 1};

void write(const engine::Ref<engine::ui::Text>& text, std::string_view value) {
  if (auto* t = text.get()) t->setText(value);
}
}  // namespace

void LevelSelectionButton::awake() {
  _button = getComponent<engine::ui::Button>();
  if (auto* button = _button.get()) click_ = button->onClick.add(this, &LevelSelectionButton::OnClick);
}

void LevelSelectionButton::onEnable() {
  // Decided once per showing: a later change of balance does not recolour.
  stopRoutine(colouring_);
  colouring_ = startRoutine(ColourCostWhenSet());
}

engine::Routine LevelSelectionButton::ColourCostWhenSet() {
  // The routine ends with this button, so the condition never outlives it.
  co_await engine::waitUntil([this] {
    const auto* text = entryCostText.get();
    // A missing text also ends the wait, which would otherwise go on for as long as the button is
    // enabled.
    return !text || text->text() != kPlaceholder;
  });
  auto* text = entryCostText.get();
  if (!text) co_return;
  const auto cost = json::parseInteger<int>(text->text());
  if (!cost) {
    engine::Log::warning("Difficulty {}: entry cost \"{}\" is not a number; its colour stays",
                         json::enumName(difficulty).value_or("?"), text->text());
    co_return;
  }
  const auto balance = Modules::Shop::BalanceIn(entryCurrency_);
  // With no balance known the colour stays, so a white cost still lets the click through.
  if (!balance) co_return;
  // An exact match is enough: a cost of 100 is white at a balance of 100 and red at 99.
  text->setColor(*balance < *cost ? kUnaffordable : engine::Color::white());
}

void LevelSelectionButton::SetupData(const IlevelSelectionPanelData& data) {
  const auto* figures = dynamic_cast<const DifficultyTurnBasedPanelData*>(&data);
  if (!figures) return;
  // Set before the texts, because a changed cost text is what releases the waiting routine, and
  // that routine reads this currency.
  entryCurrency_ = figures->EntryCurrency;
  InitializeData(figures->EntryPrice, figures->Reward, figures->Keys);
}

void LevelSelectionButton::InitializeData(int entryCost, int winReward, int numberOfKeyboards) {
  write(entryCostText, std::to_string(entryCost));
  write(winRewardText, std::to_string(winReward));
  write(numberOfKeyboardsText, std::to_string(numberOfKeyboards));
}

void LevelSelectionButton::ClearData() {
  _onClick = nullptr;
  for (const auto* text : {&entryCostText, &winRewardText, &numberOfKeyboardsText}) write(*text, kPlaceholder);
  // A red left from earlier figures would make OnClick keep showing the toast.
  if (auto* cost = entryCostText.get()) cost->setColor(engine::Color::white());
}

void LevelSelectionButton::Lock() {
  if (auto* button = _button.get()) button->setInteractable(false);
}

void LevelSelectionButton::Unlock() {
  if (auto* button = _button.get()) button->setInteractable(true);
}

void LevelSelectionButton::OnClick() {
  const auto* cost = entryCostText.get();
  if (cost && cost->color() == kUnaffordable) {
    AlertSystem::ShowAlert(std::string(Modules::Shop::NotEnoughCurrencyToast(entryCurrency_)), 0, "FFFFFF");
    return;
  }
  if (_onClick) _onClick(difficulty);
}
