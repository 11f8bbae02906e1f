#pragma once
// The holder of one cached value; subclasses decide what a set means beyond
// storing (the base ignores the callback).

#include <functional>
#include <utility>

template <typename T>
class DataCacheBase {
 public:
  virtual ~DataCacheBase() = default;

  virtual T GetData() { return data; }
  virtual void SetData(T value, std::function<void()> callback = nullptr) {
    (void)callback;
    data = std::move(value);
  }

 protected:
  DataCacheBase() = default;
  T data{};
};
