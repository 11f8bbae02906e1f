#pragma once
// The colours the screens' own widgets are drawn in, from the art's palette
// (assets/art/STYLE.md), for what the screens draw without a sprite.
#include "engine/core/Math.h"

namespace widgets {

// Behind every full screen: loading, match-making, the match.
inline constexpr engine::Color kScreenBackground{0x2A / 255.f, 0x1F / 255.f, 0x3D / 255.f, 1};
// Inner wells and boards (the keyboard's bed, the rows' sections).
inline constexpr engine::Color kSurfaceDeep{0x43 / 255.f, 0x34 / 255.f, 0x5E / 255.f, 1};
// Deeper still: the wells inside a board or a card.
inline constexpr engine::Color kWell{0x33 / 255.f, 0x27 / 255.f, 0x4A / 255.f, 1};
// Text on those.
inline constexpr engine::Color kCream{0xFF / 255.f, 0xF6 / 255.f, 0xE8 / 255.f, 1};

}  // namespace widgets
