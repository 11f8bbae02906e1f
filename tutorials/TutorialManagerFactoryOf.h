#pragma once
// The parts every tutorial of the game shares around the framework: a
// manager class with its static Instance, and the factory that builds a
// tutorial's steps, configures them from the tutorial's configurer data and
// hands out the manager after its Setup().

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tutorials/TarnwickSimpleTutorialManager.h"
#include "tutorials/TarnwickTutorialFactory.h"

// A tutorial's manager whose class M keeps its Instance: the first manager
// of that class constructed (later ones leave it), cleared when it goes.
template <typename M, typename Step>
class InstancedTutorialManager : public TarnwickSimpleTutorialManager<Step> {
 public:
  InstancedTutorialManager(std::vector<std::unique_ptr<Step>> steps, std::string key,
                           engine::PreferenceStore* preferences)
      : TarnwickSimpleTutorialManager<Step>(std::move(steps), std::move(key), preferences) {
    if (!instance_) instance_ = this;
  }
  ~InstancedTutorialManager() override {
    if (instance_ == this) instance_ = nullptr;
  }
  static M* Instance() { return static_cast<M*>(instance_); }
  // Created and not passed.
  bool IsActive() const { return !this->isPassed; }

 private:
  static inline InstancedTutorialManager* instance_ = nullptr;
};

// Builds M::StepCount steps of Step, each around the presentation that
// MakePresentation gives for its number, applies entry k of the configurer
// data to step k and its presentation, and constructs M over them.
template <typename M, typename Step>
class TutorialManagerFactoryOf : public TarnwickTutorialManagerFactory<Step> {
 public:
  explicit TutorialManagerFactoryOf(std::shared_ptr<TarnwickTutorialConfigurerService> configurerService,
                                    engine::PreferenceStore* preferences = nullptr)
      : configurerService_(std::move(configurerService)), preferences_(preferences) {}

  std::unique_ptr<TarnwickTutorialManager<Step>> CreateManager() override { return Create(); }

  std::unique_ptr<M> Create() {
    std::vector<std::unique_ptr<Step>> steps;
    for (std::size_t k = 0; k < M::StepCount; ++k) {
      std::unique_ptr<TarnwickTutorialStepPresentationBase> presentation = MakePresentation(k);
      if (configurerService_ && presentation) configurerService_->Configure(k, *presentation);
      auto step = std::make_unique<Step>(std::move(presentation));
      step->CanProceedToNextStep = ProceedsByItself(k);
      if (configurerService_) configurerService_->Configure(k, *step);
      steps.push_back(std::move(step));
    }
    auto manager = std::make_unique<M>(std::move(steps), preferences_);
    manager->Setup();
    return manager;
  }

 protected:
  // The presentation of step `step`, looking for its own controller on the overlay.
  virtual std::unique_ptr<TarnwickTutorialStepPresentationBase> MakePresentation(std::size_t step) const = 0;
  // Whether the tutorial starts the next step itself when step `step` completes.
  virtual bool ProceedsByItself(std::size_t) const { return true; }

 private:
  std::shared_ptr<TarnwickTutorialConfigurerService> configurerService_;
  engine::PreferenceStore* preferences_;
};
