/*
 * Finds the text on its own object once, in start(), and overwrites it in every lateUpdate while a
 * target exists; without one the last copy stays.
 */
#include "core/ui/TextRepeater.h"

#include "engine/core/GameObject.h"

namespace Modules::Utilities {

void TextRepeater::start() { text_ = gameObject().getComponent<engine::ui::Text>(); }

void TextRepeater::lateUpdate() {
  engine::ui::Text* own = text_.get();
  const engine::ui::Text* source = target.get();
  if (!own || !source) return;
  own->setText(source->text());
  own->setAlignment(source->alignment());
  if (copyFontColor) own->setColor(source->color());
  if (copyFontSize) own->setFontSize(source->fontSize());
  if (copyFontStyle) own->setFontStyle(source->fontStyle());
}

}  // namespace Modules::Utilities
