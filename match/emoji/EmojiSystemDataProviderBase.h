#pragma once
// The emoji catalogue on the match screen: the cards in panel order, indexed
// by id before the first frame. Ids are unique; a repeated id is logged and
// only its first card is found by id (every card still gets its button).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "match/emoji/IEmojiDataProvider.h"

class EmojiSystemDataProviderBase : public engine::Behaviour, public IEmojiDataProvider {
 public:
  // Editor setting: the catalogue.
  std::vector<EmojiCard> emojiCards;

  const std::vector<EmojiCard>& GetEmojis() const override { return emojiCards; }
  const EmojiCard* GetEmojiById(std::string_view id) const override;

  void start() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  std::map<std::string, std::size_t, std::less<>> _emojiCards;
};
