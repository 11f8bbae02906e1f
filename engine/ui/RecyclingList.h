#pragma once
// A long list in a scroll view (leaderboards of hundreds of rows) drawn with
// only as many row objects as the viewport shows plus a margin: as the list
// scrolls, rows that leave the window are moved to the indices that enter it
// and bound again.
//
//   auto& list = scrollView.gameObject().addComponent<ui::RecyclingList>();
//   list.setRowFactory([&](GameObject& content) -> GameObject& { return rowTemplate.clone(&content); });
//   list.setRowBinder([&](GameObject& row, int index) { bindRow(row, rows[index]); });
//   list.setRowHeight(160);
//   list.setCount(static_cast<int>(rows.size()));
//
// It needs a ScrollRect with a content on its own object. Rows are stacked
// from the top of the content, each stretched to its width.

#include "engine/core/Behaviour.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <vector>

namespace engine::ui {

class RecyclingList : public Behaviour {
 public:
  using RowFactory = std::function<GameObject&(GameObject& content)>;
  using RowBinder = std::function<void(GameObject& row, int index)>;

  RecyclingList() = default;
  // The copy has the settings, but none of the rows.
  RecyclingList(const RecyclingList& other);

  void setRowFactory(RowFactory factory) { factory_ = std::move(factory); }
  void setRowBinder(RowBinder binder) { binder_ = std::move(binder); }

  float rowHeight() const { return rowHeight_; }
  void setRowHeight(float height);
  float spacing() const { return spacing_; }
  void setSpacing(float spacing);
  // Space above the first row and below the last.
  void setPadding(float top, float bottom);
  // Rows kept bound beyond each edge of the viewport.
  int extraRows() const { return extraRows_; }
  void setExtraRows(int rows);

  int count() const { return count_; }
  // Sizes the content for `count` rows and binds every row in view.
  void setCount(int count);
  // Binds every row in view again (the data changed, not the count).
  void refresh() { relayout(true); }

  // Row objects made so far.
  std::size_t rowViewCount() const { return slots_.size(); }
  // The row showing `index`, when it is in the window.
  GameObject* rowFor(int index) const;
  // The index a row shows, or -1.
  int indexOf(const GameObject& row) const;

  void onEnable() override { listen(); }
  void onDisable() override;

 private:
  struct Slot {
    Ref<GameObject> row;
    int index = -1;
  };
  void listen();
  void onScrolled(const Vec2&) {
    if (!updating_) relayout(false);
  }
  void relayout(bool rebindAll);
  void fillWindow(ScrollRect& scroll, Transform& content, bool rebindAll);
  void place(GameObject& row, int index) const;
  void bind(GameObject& row, int index);
  float stride() const { return rowHeight_ + spacing_; }

  RowFactory factory_;
  RowBinder binder_;
  float rowHeight_ = 100;
  float spacing_ = 0;
  float paddingTop_ = 0;
  float paddingBottom_ = 0;
  int extraRows_ = 2;
  int count_ = 0;
  std::vector<Slot> slots_;
  Ref<ScrollRect> listening_;
  bool updating_ = false;
};

}  // namespace engine::ui
