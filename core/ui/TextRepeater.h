#pragma once
// Mirrors another text component after every frame's updates: its unshaped
// text and alignment, and, by choice, its colour, font size and style.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Modules::Utilities {

class TextRepeater : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> target;
  bool copyFontSize = true;
  bool copyFontColor = true;
  bool copyFontStyle = true;

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  engine::Ref<engine::ui::Text> text_;
};

}  // namespace Modules::Utilities
