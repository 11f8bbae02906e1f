// An idle frame with a gameplay tutorial's step shown must not touch the
// heap: the ring breathing around its copy of the target, the speech box
// settled, the rewards-bar step keeping its ring and copy on the reward.
// This executable counts every global allocation.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "items/RewardsBarPrefabHandler.h"
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/TutorialStepPresentation.h"

namespace {

TEST(TutorialStepIdleAllocationTest, AnIdleFrameWithAStepShownAllocatesNothing) {
  engine::testing::TestEngine t;
  TutorialStepPrefab::AddTemplates(engine::Resources::current());
  engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
  engine::GameObject& key = engine::ui::createButton(canvas, "Key", "س").gameObject();
  key.transform().setSize({110, 150});
  engine::GameObject& step = engine::GameObject::create("Step1", &canvas);
  engine::GameObject& reward = engine::ui::createImage(step, "Reward").gameObject();
  reward.transform().setSize({100, 110});
  reward.addComponent<engine::ui::Animator>().setEnabled(false);
  engine::GameObject::create("quote", &reward);
  t.step();

  TutorialStepPresentation<FirstGamePlayTutorialStepPrefab> keyStep;
  keyStep.Configure(FirstGamePlayTutorialStep1Prefab::TemplateName, "اول حرف «س» را بزن.", MessageImpressionType::Happy);
  keyStep.TargetHighlightObject = &key;
  keyStep.Show({}, 0);
  TutorialStepPresentation<SecondGamePlayTutorialStep15Prefab> rewardStep;
  rewardStep.Configure(SecondGamePlayTutorialStep15Prefab::TemplateName, "", MessageImpressionType::Happy);
  rewardStep.TargetHighlightObject = &reward;
  rewardStep.Show({}, 0);
  for (int i = 0; i < 60; ++i) t.step();  // the ring settles into its pulse, the speech box into place
  ASSERT_TRUE(keyStep.prefabController);
  ASSERT_TRUE(rewardStep.prefabController && rewardStep.prefabController->clonedRect);

  const std::size_t before = engine::testing::allocationCount();
  for (int frame = 0; frame < 240; ++frame) t.step();  // four seconds: several pulses
  EXPECT_EQ(engine::testing::allocationCount() - before, 0u);
  const auto probe = std::make_unique<int>(1);
  EXPECT_GT(engine::testing::allocationCount(), before) << "the counter sees allocations";
  keyStep.Destroy();
}

}  // namespace
