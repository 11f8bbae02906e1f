#pragma once
// How the three gameplay tutorials are built: each factory holds its
// tutorial's configurer data (per step: the overlay template, message and
// face of the presentation, the show and automatic-completion delays of the
// step), makes the steps in order with their configurer entries, marks the
// steps after which the tutorial waits for its screen, and hands out the
// manager with its Setup() done.

#include <memory>
#include <vector>

#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/TarnwickTutorialFactory.h"

namespace engine {
class PreferenceStore;
}

// The first tutorial's configurer data: 18 entries in each list.
class ConfigurerService : public TarnwickTutorialConfigurerService {
 public:
  // The built-in data: every step shows at once and waits for the player.
  static ConfigurerService Default();
};

// The second tutorial's: 16 entries in each list, of which 0, 1, 6-11, 14
// and 15 are used.
class SecondGamePLayTutorialConfigurerService : public TarnwickTutorialConfigurerService {
 public:
  static SecondGamePLayTutorialConfigurerService Default();
};

// The third tutorial's: one entry in each list.
class ThirdGamePLayTutorialConfigurerService : public TarnwickTutorialConfigurerService {
 public:
  static ThirdGamePLayTutorialConfigurerService Default();
};

// What the three factories share: the configurer data, and the manager made
// over Derived::CreateSteps(configurerService) with its Setup() done.
template <typename Derived, typename Manager, typename Step, typename Service>
class GamePlayTutorialManagerFactory : public TarnwickTutorialManagerFactory<Step> {
 public:
  explicit GamePlayTutorialManagerFactory(Service service, engine::PreferenceStore* preferences = nullptr)
      : configurerService(std::move(service)), preferences_(preferences) {}
  std::unique_ptr<TarnwickTutorialManager<Step>> CreateManager() override { return InternalCreateManaegr(); }
  std::unique_ptr<Manager> InternalCreateManaegr() {
    auto manager =
        std::make_unique<Manager>(Derived::CreateSteps(configurerService), Manager::SaveKey, preferences_);
    manager->Setup();
    return manager;
  }
  // The steps as the built-in configuration makes them.
  static std::vector<std::unique_ptr<Step>> DefaultSteps() {
    Service service = Service::Default();
    return Derived::CreateSteps(service);
  }

  Service configurerService;

 private:
  engine::PreferenceStore* preferences_;
};

class FirstGamePlayTutorialManagerFactory
    : public GamePlayTutorialManagerFactory<FirstGamePlayTutorialManagerFactory, FirstGamePlayTutorialManager,
                                            FirstGamePlayTutorialStep, ConfigurerService> {
 public:
  using GamePlayTutorialManagerFactory::GamePlayTutorialManagerFactory;
  // The 18 steps, configured; step 10 waits for the opponent's answer.
  static std::vector<std::unique_ptr<FirstGamePlayTutorialStep>> CreateSteps(ConfigurerService& service);
};

class SecondGamePlayTutorialManagerFactory
    : public GamePlayTutorialManagerFactory<SecondGamePlayTutorialManagerFactory, SecondGamePlayTutorialManager,
                                            SecondGamePlayTutorialStep, SecondGamePLayTutorialConfigurerService> {
 public:
  using GamePlayTutorialManagerFactory::GamePlayTutorialManagerFactory;
  // The ten steps: the configurer entry of each, which go on by themselves,
  // and the lost-life warning at index 2, shown while the match screen's
  // player has no health left.
  static std::vector<std::unique_ptr<SecondGamePlayTutorialStep>> CreateSteps(
      SecondGamePLayTutorialConfigurerService& service);
  // The configurer entry of each of the ten steps.
  static constexpr int ConfigurerEntries[] = {0, 1, 6, 7, 8, 9, 10, 11, 14, 15};
};

class ThirdGamePlayTutorialManagerFactory
    : public GamePlayTutorialManagerFactory<ThirdGamePlayTutorialManagerFactory, ThirdGamePlayTutorialManager,
                                            ThirdGamePlayTutorialStep, ThirdGamePLayTutorialConfigurerService> {
 public:
  using GamePlayTutorialManagerFactory::GamePlayTutorialManagerFactory;
  static std::vector<std::unique_ptr<ThirdGamePlayTutorialStep>> CreateSteps(
      ThirdGamePLayTutorialConfigurerService& service);
};
