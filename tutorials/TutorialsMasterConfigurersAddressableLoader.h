#pragma once
// The five tutorials' configurer data (their steps' delays, overlay
// templates, messages and faces), found in the scene by the tutorial master
// when it builds a tutorial. A tutorial without data keeps its steps'
// defaults.

#include <memory>

#include "engine/core/Behaviour.h"
#include "tutorials/TarnwickTutorialFactory.h"

class TutorialsMasterConfigurersAddressableLoader : public engine::Behaviour {
 public:
  using Service = std::shared_ptr<TarnwickTutorialConfigurerService>;

  Service firstGamePlayTutorialConfigurerService;
  Service chestsFirstTutorialConfigurerService;
  Service secondGamePlayTutorialConfigurerService;
  Service thirdGamePlayTutorialConfigurerService;
  Service chestsSecondtTutorialConfigurerService;

  const Service& FirstGamePlayTutorialConfigurerService() const { return firstGamePlayTutorialConfigurerService; }
  const Service& ChestsFirstTutorialConfigurerService() const { return chestsFirstTutorialConfigurerService; }
  const Service& SecondGamePlayTutorialConfigurerService() const { return secondGamePlayTutorialConfigurerService; }
  const Service& ThirdGamePlayTutorialConfigurerService() const { return thirdGamePlayTutorialConfigurerService; }
  const Service& ChestsSecondtTutorialConfigurerService() const { return chestsSecondtTutorialConfigurerService; }
};
