/*
 * Indexes the emoji cards by id in start() so that GetEmojiById can answer with a pointer into
 * emojiCards, which is good only until that vector changes.
 */
#include "match/emoji/EmojiSystemDataProviderBase.h"

#include "engine/core/Log.h"

void EmojiSystemDataProviderBase::start() {
  _emojiCards.clear();
  for (std::size_t i = 0; i < emojiCards.size(); ++i) {
    // try_emplace leaves an existing entry alone, so the first index stays.
    if (!_emojiCards.try_emplace(emojiCards[i].emojiID, i).second) {
      engine::Log::error("The emoji catalogue holds the id '{}' twice; the first card keeps it", emojiCards[i].emojiID);
    }
  }
}

const EmojiCard* EmojiSystemDataProviderBase::GetEmojiById(std::string_view id) const {
  auto it = _emojiCards.find(id);
  // emojiCards is public and may shrink after start(), hence the range check on the stored index.
  if (it == _emojiCards.end() || it->second >= emojiCards.size()) return nullptr;
  return &emojiCards[it->second];
}

void EmojiSystemDataProviderBase::onCloned(const engine::CloneMap& map) {
  for (EmojiCard& card : emojiCards) card.emoji = map.resolve(card.emoji);
}
