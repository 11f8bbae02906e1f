/*
 * Derives the clip from the object's world rectangle on each call.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Transform.h"

namespace engine::ui {

Rect MaskBase::clipRect() const { return transform().worldRect(); }

}  // namespace engine::ui
