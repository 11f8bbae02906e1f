#pragma once
// A growable list that tells its listeners of every change made through
// Add, Shift, Pop and Clear (OnModified(cleared)). Reads raise nothing.
// Shift and Pop on an empty list are errors: callers test the count first.
#include "engine/events/Event.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace GamePlay::Keyboard {

template <typename T>
class ObservableList {
 public:
  engine::Event<bool> OnModified;

  void Add(T item) {
    items_.push_back(std::move(item));
    OnModified(false);
  }
  void Shift() {
    if (items_.empty()) throw std::out_of_range("Shift on an empty list");
    items_.erase(items_.begin());
    OnModified(false);
  }
  void Pop() {
    if (items_.empty()) throw std::out_of_range("Pop on an empty list");
    items_.pop_back();
    OnModified(false);
  }
  void Clear() {
    items_.clear();
    OnModified(true);
  }

  std::size_t Count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_.back(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  template <typename Pred>
  bool Any(Pred pred) const {
    return std::any_of(items_.begin(), items_.end(), pred);
  }

 private:
  std::vector<T> items_;
};

}  // namespace GamePlay::Keyboard
