#pragma once
// Fills a list up to a number of visible slots by repeating it cyclically.

#include <cstddef>
#include <vector>

class ScrollDataPadder {
 public:
  // [a, b, c] for 7 slots gives [a, b, c, a, b, c, a]; never shorter than the
  // source; empty for an empty source.
  template <typename T>
  static std::vector<T> PadForVisibleSlots(const std::vector<T>& source, int visibleSlots) {
    std::vector<T> out = source;
    if (source.empty()) return out;
    while (static_cast<long long>(out.size()) < visibleSlots) out.push_back(source[out.size() % source.size()]);
    return out;
  }
};
