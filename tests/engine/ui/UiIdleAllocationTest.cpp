// An idle frame over a built screen must not touch the heap: the input
// module, the layout pass, scroll views and labels all run every frame.
// This executable counts every global allocation.
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>


namespace engine::ui {
namespace {

// Copies one label into another every frame and polls the Back key, as the
// game's shadow labels and back-button handler do.
class EveryFrame : public Behaviour {
 public:
  EveryFrame(Text* from, Text* to) : from_(from), to_(to) {}
  void update() override {
    if (Input::getKeyDown(Key::Escape)) ++backs;
    to_->setText(from_->text());
  }
  int backs = 0;

 private:
  Text* from_;
  Text* to_;
};

TEST(UiIdleAllocationTest, IdleFramesAllocateNothing) {
  engine::testing::TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& panel = GameObject::create("Panel", &canvas.gameObject());
  panel.transform().stretch();
  panel.addComponent<CanvasGroup>();
  auto& column = panel.addComponent<VerticalLayoutGroup>();
  column.setSpacing(10);
  column.setChildControlSize(true, false);
  Text& title = createText(panel, "Title", "یک عنوان طولانی‌تر از بافر کوچک رشته‌ها");
  title.gameObject().addComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
  Text& shadow = createText(panel, "Shadow");
  createButton(panel, "OK", "تایید");
  createToggle(panel, "Music", "موسیقی");
  createSlider(panel, "Volume").setValue(0.5f);
  createInputField(panel, "Name", "نام");
  ScrollRect& scroll = createScrollView(panel, "Board");
  auto& list = scroll.gameObject().addComponent<RecyclingList>();
  list.setRowFactory([](GameObject& content) -> GameObject& { return createText(content, "Row").gameObject(); });
  list.setRowBinder([](GameObject& row, int index) { row.getComponent<Text>()->setText(std::to_string(index)); });
  list.setRowHeight(40);
  list.setCount(300);
  auto& poller = canvas.gameObject().addComponent<EveryFrame>(&title, &shadow);
  Input::current().queueClick({540, 960});
  for (int i = 0; i < 5; ++i) t.step();

  const std::size_t before = engine::testing::allocationCount();
  for (int frame = 0; frame < 100; ++frame) t.step();
  EXPECT_EQ(engine::testing::allocationCount() - before, 0u);
  EXPECT_EQ(shadow.text(), title.text());
  EXPECT_EQ(poller.backs, 0);

  createText(panel, "Extra");
  const std::size_t after = engine::testing::allocationCount();
  EXPECT_GT(after, before) << "the counter sees allocations";
}

}  // namespace
}  // namespace engine::ui
