#pragma once
// How a tutorial is built: its factory makes, for each step k in order, the
// presentation, applies presentation configurer k, makes the step around it,
// applies step configurer k, and then the manager over the steps, whose
// Setup() it calls before handing it out. The configurers are a tutorial's
// data (its delays, overlay templates, messages and faces), kept per step in
// two lists of the same length.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/configs/TarnwickConfigurer.h"
#include "tutorials/TarnwickTutorialManager.h"
#include "tutorials/TarnwickTutorialStep.h"
#include "tutorials/TarnwickTutorialStepPresentationBase.h"

template <typename T>
class TarnwickTutorialManagerFactory {
 public:
  virtual ~TarnwickTutorialManagerFactory() = default;
  virtual std::unique_ptr<TarnwickTutorialManager<T>> CreateManager() = 0;
};

class TarnwickTutorialStepFactory {
 public:
  virtual ~TarnwickTutorialStepFactory() = default;
  virtual std::unique_ptr<TarnwickTutorialStepBase> CreateStep() = 0;
};

// A step's delays, in milliseconds.
template <typename T = ITarnwickTutorialStepConfigureable>
class TarnwickTutorialStepConfigurer : public Base::Configs::TarnwickConfigurerBase<T> {
 public:
  TarnwickTutorialStepConfigurer() = default;
  TarnwickTutorialStepConfigurer(int autoProceed, int show) : autoProceedDelay(autoProceed), showDelay(show) {}
  int autoProceedDelay = 0;
  int showDelay = 0;
  void Configure(T& step) override { step.Configure(autoProceedDelay, showDelay); }
};

// A step's overlay template, message and face.
template <typename T = ITarnwickTutorialAssetConfigureable>
class TarnwickTutorialStepPresentationConfigurer : public Base::Configs::TarnwickConfigurerBase<T> {
 public:
  TarnwickTutorialStepPresentationConfigurer() = default;
  TarnwickTutorialStepPresentationConfigurer(std::string prefab, std::string text, MessageImpressionType face)
      : prefabAsset(std::move(prefab)), message(std::move(text)), faceExpression(face) {}
  std::string prefabAsset;
  std::string message;
  MessageImpressionType faceExpression = MessageImpressionType::Happy;
  void Configure(T& presentation) override { presentation.Configure(prefabAsset, message, faceExpression); }
};

// A tutorial's configurer data: entry k of each list is applied to step k
// and its presentation. A step beyond a list keeps its defaults.
class TarnwickTutorialConfigurerService {
 public:
  std::vector<TarnwickTutorialStepPresentationConfigurer<>> presentationConfigurers;
  std::vector<TarnwickTutorialStepConfigurer<>> stepConfigurers;

  void Configure(std::size_t index, ITarnwickTutorialAssetConfigureable& presentation) {
    if (index < presentationConfigurers.size()) presentationConfigurers[index].Configure(presentation);
  }
  void Configure(std::size_t index, ITarnwickTutorialStepConfigureable& step) {
    if (index < stepConfigurers.size()) stepConfigurers[index].Configure(step);
  }
};
