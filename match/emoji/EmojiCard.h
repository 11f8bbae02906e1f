#pragma once
// One emoji of the catalogue: its id on the wire, the picture on its button
// in the emoji panel and the template shown when it is cast or received.

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "match/emoji/EmojiBase.h"

struct EmojiCard {
  std::string emojiID;
  std::optional<engine::ui::Sprite> thumbnail;
  // An inactive object kept as the template; each showing is a copy of it.
  engine::Ref<EmojiBase> emoji;
  std::string description;
};
