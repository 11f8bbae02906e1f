#pragma once
// The step-specific controllers of the first gameplay tutorial's overlays.
// Each replaces the template-driven Show(onButtonClicked), used when its step
// is configured with no message and given no target, by what its step shows;
// their waits run on the overlay itself, so an overlay removed while one is
// pending runs nothing more.

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "tutorials/TutorialStepPrefab.h"

namespace engine {
class Resources;
}

class FirstGamePlayTutorialStep0Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep0Prefab";
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;
};

// Behaves as the family's own template-driven path.
class FirstGamePlayTutorialStep1Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep1Prefab";
};

// A key ringed without the darkness or the speech box.
class FirstGamePlayTutorialStep2Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep2Prefab";
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;
};
class FirstGamePlayTutorialStep3Prefab : public FirstGamePlayTutorialStep2Prefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep3Prefab";
};
class FirstGamePlayTutorialStep4Prefab : public FirstGamePlayTutorialStep2Prefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep4Prefab";
};

class FirstGamePlayTutorialStep5Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep5Prefab";
  static constexpr float OwnRingScale = 0.04f;
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;

 protected:
  // Its own ring animation: always the same scale, whatever is asked.
  void AnimateRing(float scale);

 private:
  engine::Routine ShowNextFrame(std::function<void()> onButtonClicked);
};

// The speech box over the darkness, without a ring.
class FirstGamePlayTutorialStep6Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep6Prefab";
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;
};
class FirstGamePlayTutorialStep7Prefab : public FirstGamePlayTutorialStep6Prefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep7Prefab";
};

class FirstGamePlayTutorialStep8Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep8Prefab";
  static constexpr double ShowSeconds = 1.0;
  static constexpr double ClickAfterHideSeconds = 3.0;
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;

 private:
  engine::Routine ShowAfterWait(std::function<void()> onButtonClicked);
  engine::Routine ClickAfterHide(std::function<void()> onButtonClicked);
};

class FirstGamePlayTutorialStep9Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep9Prefab";
  static constexpr double SelfClickSeconds = 3.0;
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;

 private:
  engine::Routine ShowNextFrame(std::function<void()> onButtonClicked);
};

class FirstGamePlayTutorialStep10Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep10Prefab";
  static constexpr double ShowSeconds = 2.5;
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;

 private:
  engine::Routine ShowAfterWait(std::function<void()> onButtonClicked);
};

class FirstGamePlayTutorialStep11Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep11Prefab";
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;

 protected:
  // Its ring stays as the template leaves it.
  void AnimateRing(float) {}
};

class FirstGamePlayTutorialStep12Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep12Prefab";
  static constexpr double ShowSeconds = 1.5;
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;

 private:
  engine::Routine ShowAfterWait();
};

class FirstGamePlayTutorialStep13Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep13Prefab";
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;
};

// Only the ring's pulse; the rest stays as the template leaves it.
class FirstGamePlayTutorialStep14Prefab : public FirstGamePlayTutorialStepPrefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep14Prefab";
  void Show(std::function<void()> onButtonClicked) override;
  using FirstGamePlayTutorialStepPrefab::Show;
};
class FirstGamePlayTutorialStep15Prefab : public FirstGamePlayTutorialStep14Prefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep15Prefab";
};
class FirstGamePlayTutorialStep16Prefab : public FirstGamePlayTutorialStep14Prefab {
 public:
  static constexpr const char* TemplateName = "FirstGamePlayTutorialStep16Prefab";
};

// The number of steps of the first gameplay tutorial.
inline constexpr int FirstGamePlayTutorialStepCount = 18;

// The presentation of step `step` (0-17), looking on its overlay for the
// controller that step's template carries (steps 9 to 11 carry the
// controllers numbered one above them); null for any other number.
std::unique_ptr<TarnwickTutorialStepPresentationBase> MakeFirstGamePlayTutorialPresentation(int step);

// Registers the overlay template of every step-specific controller of the
// gameplay tutorials.
void AddGamePlayTutorialStepTemplates(engine::Resources& resources);
