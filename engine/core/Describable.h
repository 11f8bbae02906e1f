#pragma once
// Components that describe themselves in a readable line (texts, images,
// buttons) implement this; object dumps for logs and test failures use it.

#include <string>

namespace engine {

class Describable {
 public:
  virtual ~Describable() = default;
  virtual std::string describe() const = 0;
};

}  // namespace engine
