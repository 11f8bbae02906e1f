// Running tweens must not touch the heap from frame to frame: the idle frame
// of the game plays a couple of hundred of them. This executable counts every
// global allocation (with the benchmarks' counter).
#include <gtest/gtest.h>

#include "engine/testing/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

TEST(TweenAllocationTest, RunningTweensAllocateNothingPerFrame) {
  int ticks = 0;
  engine::testing::TestEngine engine;
  auto& root = GameObject::create("Root");
  std::vector<Tween> doomed;
  for (int i = 0; i < 40; ++i) {
    Transform& t = GameObject::create("Item", &root).transform();
    // Short endless loops, so that loop ends and yoyo turns happen while measured.
    scale(t, 1.2f, 0.25 + 0.01 * i).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutSine);
    localMoveY(t, 9, 0.5).setRelative().setLoops(-1, LoopType::Incremental);
    localRotateZ(t, -15, 0.3).setRelative().setLoops(-1, LoopType::Yoyo).onStepComplete([&ticks] { ++ticks; });
    path(t, {{1, 2, 0}, {3, 0, 0}}, 0.4).setLoops(-1, LoopType::Restart);
    Sequence s = sequence();
    s.append(scaleX(t, 0.7f, 0.1)).join(localMoveX(t, 5, 0.1)).appendInterval(0.05);
    s.appendCallback([&ticks] { ++ticks; }).append(scaleY(t, 1.3f, 0.1)).setLoops(-1);
    doomed.push_back(delayedCall(0.5 + 0.01 * i, [&ticks] { ++ticks; }).setTarget(&t));
  }
  for (int frame = 0; frame < 5; ++frame) engine.step();  // starts: paths measure themselves
  ASSERT_EQ(TweenManager::current().tweenCount(), 240u);

  const std::size_t before = engine::testing::allocationCount();
  for (int frame = 0; frame < 120; ++frame) {
    engine.step();
    if (frame == 60) doomed[0].kill();  // removing a tween frees, it does not allocate
  }
  EXPECT_EQ(engine::testing::allocationCount() - before, 0u);
  EXPECT_GT(ticks, 100);
  EXPECT_EQ(TweenManager::current().tweenCount(), 200u);  // the delayed calls are done

  delayedCall(1, [] {});
  EXPECT_GT(engine::testing::allocationCount(), before) << "the counter sees allocations (creating a tween allocates)";
}

}  // namespace
}  // namespace engine::tween
