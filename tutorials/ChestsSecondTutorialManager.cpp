/*
 * Supplies the configuration of a one-step tutorial and builds its manager. CreateManager
 * configures the presentation, wraps it in the step, configures the step, and gives it to a
 * manager that is set up before it is returned.
 */
#include "tutorials/ChestsSecondTutorialManager.h"

#include "tutorials/ChestsTutorialStepPrefabs.h"

ChestsSecondTutorialConfigurerService ChestsSecondTutorialConfigurerService::Default() {
  ChestsSecondTutorialConfigurerService service;
  service.stepConfigurers = {ChestsSecondTutorialStepConfigurer(0, 500)};
  service.presentationConfigurers = {ChestsSecondTutorialStepPresentationConfigurer(
      ChestsSecondTutorialStepPrefab::TemplateName,
      "صندوقچه‌ها رو با کلید باز می‌کنی! دکمه‌ی باز کردن نشون میده چند تا کلید لازمه. بزن ببینیم توش چیه!",
      MessageImpressionType::VeryHappy)};
  return service;
}

std::unique_ptr<TarnwickTutorialManager<ChestsSecondTutorialStep>> ChestsSecondTutorialManagerFactory::CreateManager() {
  auto presentation = std::make_unique<ChestsFirstTutorialStepPresentation<ChestsSecondTutorialStepPrefab>>();
  // Done while the presentation is still owned here; the move into the step leaves this pointer
  // null.
  configurerService_.Configure(0, *presentation);
  auto step = std::make_unique<ChestsSecondTutorialStep>(std::move(presentation));
  configurerService_.Configure(0, *step);
  std::vector<std::unique_ptr<ChestsSecondTutorialStep>> steps;
  // Added with push_back because a braced list would have to copy its elements, and a unique_ptr
  // cannot be copied.
  steps.push_back(std::move(step));
  auto manager = std::make_unique<ChestsSecondTutorialManager>(std::move(steps), ChestsSecondTutorialManager::SaveKey,
                                                               preferences_);
  manager->Setup();
  return manager;
}
