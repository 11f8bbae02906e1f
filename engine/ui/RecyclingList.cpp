/*
 * Keeps a small pool of row objects in slots_ and moves them to whichever indices are in view.
 * Setters and scroll events lead to relayout(), which guards against re-entry and calls
 * fillWindow() to size the content, find the visible indices, free the slots outside them and fill
 * the gaps. A slot with index -1 is free.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// The slots, the scroll subscription and the updating flag start at their defaults, so the copy
// makes its own rows and subscribes for itself.
RecyclingList::RecyclingList(const RecyclingList& other)
    : Behaviour(other),
      factory_(other.factory_),
      binder_(other.binder_),
      rowHeight_(other.rowHeight_),
      spacing_(other.spacing_),
      paddingTop_(other.paddingTop_),
      paddingBottom_(other.paddingBottom_),
      extraRows_(other.extraRows_),
      count_(other.count_) {}

void RecyclingList::setRowHeight(float height) {
  // Together with the non-negative spacing, this keeps stride() at 1 or more, and fillWindow()
  // divides by it.
  rowHeight_ = std::max(1.0f, height);
  relayout(true);
}

void RecyclingList::setSpacing(float spacing) {
  spacing_ = std::max(0.0f, spacing);
  relayout(true);
}

void RecyclingList::setPadding(float top, float bottom) {
  paddingTop_ = top;
  paddingBottom_ = bottom;
  relayout(true);
}

void RecyclingList::setExtraRows(int rows) {
  extraRows_ = std::max(0, rows);
  relayout(false);
}

void RecyclingList::setCount(int count) {
  count_ = std::max(0, count);
  // Tried again here in case the ScrollRect was added after onEnable().
  listen();
  relayout(true);
}

void RecyclingList::listen() {
  // A subscription already held is not added twice.
  if (listening_ || !isActiveAndEnabled()) return;
  if (ScrollRect* scroll = getComponent<ScrollRect>()) {
    scroll->onValueChanged.add(this, &RecyclingList::onScrolled);
    listening_ = scroll;
  }
}

void RecyclingList::onDisable() {
  if (ScrollRect* scroll = listening_.get()) scroll->onValueChanged.remove(this, &RecyclingList::onScrolled);
  listening_.reset();
}

GameObject* RecyclingList::rowFor(int index) const {
  for (const Slot& s : slots_) {
    // Free slots hold -1, so without the lower bound asking for -1 would return an unused row.
    if (s.index == index && index >= 0) return s.row.get();
  }
  return nullptr;
}

int RecyclingList::indexOf(const GameObject& row) const {
  for (const Slot& s : slots_) {
    if (s.row.get() == &row) return s.index;
  }
  return -1;
}

void RecyclingList::place(GameObject& row, int index) const {
  Transform& t = row.transform();
  t.setAnchors({0, 1}, {1, 1});
  t.setPivot({0.5f, 1});
  t.setSizeDelta({0, rowHeight_});
  // With top padding 10, height 100 and spacing 5, index 2 sits at -(10 + 210) = -220.
  t.setAnchoredPosition({0, -(paddingTop_ + static_cast<float>(index) * stride())});
}

void RecyclingList::bind(GameObject& row, int index) {
  if (binder_) Engine::guarded("row binder", &row, [&] { binder_(row, index); });
}

void RecyclingList::relayout(bool rebindAll) {
  ScrollRect* scroll = getComponent<ScrollRect>();
  Transform* content = scroll ? scroll->content() : nullptr;
  if (content == nullptr || updating_) return;
  // Moving the content below raises the scroll event; this pass covers it.
  updating_ = true;
  // The destructor clears the flag on every way out, including an early return or an exception.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{updating_};
  fillWindow(*scroll, *content, rebindAll);
}

void RecyclingList::fillWindow(ScrollRect& scroll, Transform& content, bool rebindAll) {
  // The content holds every row, stacked from its top.
  const float height = paddingTop_ + paddingBottom_ + static_cast<float>(count_) * rowHeight_ +
                       static_cast<float>(std::max(0, count_ - 1)) * spacing_;
  const Rect own = content.rect();
  if (own.height != height) {
    content.setSize({own.width, height});
    scroll.clampContent();  // a shorter list may leave the view past its end
  }

  // The window of indices in view, plus the margin.
  const Rect view = scroll.viewport().worldRect();
  const Rect area = content.worldRect();
  const float scale = content.lossyScale().y == 0 ? 1.0f : content.lossyScale().y;
  // The top edge is yMax, so this is how far the view's top lies below the content's, divided by
  // the scale to get the content's own units.
  const float scrolled = (area.yMax() - view.yMax()) / scale;
  const float viewHeight = view.height / scale;
  // With stride 100, no padding, scrolled 250, a view of 400 and two extra rows, the window runs
  // from 2 - 2 = 0 to 6 + 2 = 8.
  int first = static_cast<int>(std::floor((scrolled - paddingTop_) / stride())) - extraRows_;
  int last = static_cast<int>(std::floor((scrolled + viewHeight - paddingTop_) / stride())) + extraRows_;
  first = std::max(first, 0);
  // A count of 0 makes last -1, so every slot is freed and the loop does nothing.
  last = std::min(last, count_ - 1);

  // Slots whose row is gone are dropped first, because the loop below dereferences the rows.
  std::erase_if(slots_, [](const Slot& s) { return !s.row; });
  for (Slot& s : slots_) {
    if (s.index < first || s.index > last) s.index = -1;
  }
  for (int i = first; i <= last; ++i) {
    auto shown = std::find_if(slots_.begin(), slots_.end(), [i](const Slot& s) { return s.index == i; });
    if (shown != slots_.end()) {
      if (rebindAll) bind(*shown->row, i);
      continue;
    }
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.index < 0; });
    if (free == slots_.end()) {
      if (!factory_) {
        Log::error("recycling list '{}' has no row factory", gameObject().path());
        return;
      }
      GameObject& row = factory_(content.gameObject());
      if (row.parent() != &content.gameObject()) row.setParent(&content.gameObject());
      slots_.push_back({Ref<GameObject>(row), -1});
      // push_back() may have moved the slots, so the iterator is taken anew.
      free = slots_.end() - 1;
    }
    // Set before binding, so that indexOf() already answers correctly inside the binder.
    free->index = i;
    GameObject& row = *free->row;
    place(row, i);
    row.setActive(true);
    bind(row, i);
  }
  // Leftover rows are hidden only now, so that a row reused in this pass is not switched off and
  // on again.
  for (const Slot& s : slots_) {
    if (s.index < 0 && s.row) s.row->setActive(false);
  }
}

}  // namespace engine::ui
