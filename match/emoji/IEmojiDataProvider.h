#pragma once
// The emoji catalogue as the emoji system reads it.

#include <string_view>
#include <vector>

#include "match/emoji/EmojiCard.h"

class IEmojiDataProvider {
 public:
  virtual ~IEmojiDataProvider() = default;
  // Every card, in the order of the panel's buttons.
  virtual const std::vector<EmojiCard>& GetEmojis() const = 0;
  // The card with that id, or none.
  virtual const EmojiCard* GetEmojiById(std::string_view id) const = 0;
};
