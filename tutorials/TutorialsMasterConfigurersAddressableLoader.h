#pragma once
// The gameplay tutorials' configurer data (their steps' delays, overlay
// templates, messages and faces), found in the scene by the tutorial master
// when it builds one of them; a tutorial without data keeps its steps'
// defaults. The chest tutorials carry their own data.

#include <memory>

#include "engine/core/Behaviour.h"
#include "tutorials/TarnwickTutorialFactory.h"

class TutorialsMasterConfigurersAddressableLoader : public engine::Behaviour {
 public:
  using Service = std::shared_ptr<TarnwickTutorialConfigurerService>;

  Service firstGamePlayTutorialConfigurerService;
  Service secondGamePlayTutorialConfigurerService;
  Service thirdGamePlayTutorialConfigurerService;

  const Service& FirstGamePlayTutorialConfigurerService() const { return firstGamePlayTutorialConfigurerService; }
  const Service& SecondGamePlayTutorialConfigurerService() const { return secondGamePlayTutorialConfigurerService; }
  const Service& ThirdGamePlayTutorialConfigurerService() const { return thirdGamePlayTutorialConfigurerService; }
};
