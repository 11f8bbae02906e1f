/*
 * Runs the hint cycle as a routine: each pass shows one hint, stores the index after it and waits,
 * until onDisable stops the routine.
 */
#include "menu/HintTextHandler.h"

#include "core/localization/LocalizationController.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void HintTextHandler::onEnable() {
  if (HintTexts.empty()) {
    engine::Log::warning("HintTexts array is empty!");
    return;
  }
  currentIndex_ = Utils::RandomIntBetween(0, static_cast<int>(HintTexts.size()) - 1);
  cycle_ = startRoutine(Cycle());
}

void HintTextHandler::onDisable() { stopRoutine(cycle_); }

engine::Routine HintTextHandler::Cycle() {
  while (true) {
    ShowNextHintText();
    co_await engine::waitSeconds(Delay);
  }
}

void HintTextHandler::ShowNextHintText() {
  if (HintTexts.empty()) return;
  // The stored index may equal the list size, so it wraps here: with 3 hints, showing index 2
  // stores 3, and 3 % 3 shows hint 0 next.
  const int index = currentIndex_ % static_cast<int>(HintTexts.size());
  ShowHintText(index);
  currentIndex_ = index + 1;
}

void HintTextHandler::ShowHintText(int index) {
  if (index < 0 || index >= static_cast<int>(HintTexts.size()) || !HintTextUI) return;
  auto* localization = Modules::Notification::LocalizationController::Instance();
  const std::string& key = HintTexts[static_cast<std::size_t>(index)];
  // Without a localization controller the key itself is shown.
  HintTextUI->setText(localization ? localization->GetString(key) : key);
}
